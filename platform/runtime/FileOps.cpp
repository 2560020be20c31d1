#include "FileOps.h"

#include <filesystem>
#include <fstream>

namespace tv::files {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::u8path(path), error);
}

void Remove(const std::string& path) {
  std::error_code error;
  if (fs::is_regular_file(fs::u8path(path), error)) fs::remove(fs::u8path(path), error);
}

bool WriteWhole(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  fs::path target = fs::u8path(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  fs::path temporary = target;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, target, error);
  if (error) fs::remove(temporary, error);
  return !error;
}

std::int64_t Size(const std::string& path) {
  std::error_code error;
  auto size = fs::file_size(fs::u8path(path), error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

}  // namespace tv::files
