#pragma once
#include <cstdint>
#include <span>
#include <string>

// The runtime's file operations, shared by every runtime implementation.
namespace tv::files {

bool Exists(const std::string& path);  // a regular file is there
void Remove(const std::string& path);
// Creates or replaces the file with exactly these bytes, creating a missing parent folder. The bytes go to a
// temporary file first, so a failed write never leaves a half-written file under the name.
bool WriteWhole(const std::string& path, std::span<const std::uint8_t> bytes);
std::int64_t Size(const std::string& path);  // 0 for a missing file

}  // namespace tv::files
