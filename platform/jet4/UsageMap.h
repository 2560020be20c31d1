#pragma once
// Usage maps: the pages a table owns, as an inline bitmap or through 0x05 bitmap pages.
#include <cstdint>
#include <optional>
#include <vector>

#include "PageFile.h"

namespace tv::jet4 {

// Pages the map at pgRow lists, ascending, each once, inside the file and never page 0;
// nullopt when the map itself is missing or malformed.
std::optional<std::vector<std::uint32_t>> ReadUsageMap(const PageFile& file, std::uint32_t pgRow);

}  // namespace tv::jet4
