#pragma once
#include <cstdint>
#include <span>

namespace tv {

// The catalogue written out, unchanged, when no catalogue file is there.
std::span<const std::uint8_t> DefaultCatalogue();

}  // namespace tv
