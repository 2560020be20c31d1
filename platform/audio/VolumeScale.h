#pragma once
#include <cstdint>

namespace tv::audio {

// A wave-out volume value: the left level in the low 16 bits, the right level in the high 16 bits.
inline std::uint16_t LeftLevel(std::uint32_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }
inline std::uint16_t RightLevel(std::uint32_t value) { return static_cast<std::uint16_t>(value >> 16); }

// Maps a level of 0 (silent) to 65535 (full) onto a mixer's raw range, to the nearest step.
long ScaleLevel(std::uint16_t level, long minimum, long maximum);

}  // namespace tv::audio
