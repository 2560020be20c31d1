#include "VolumeScale.h"

namespace tv::audio {

long ScaleLevel(std::uint16_t level, long minimum, long maximum) {
  if (maximum <= minimum) return minimum;
  // Ranges come from the driver; 128-bit arithmetic keeps even a full-width range from overflowing.
  const __int128 span = static_cast<__int128>(maximum) - minimum;
  const __int128 scaled = (span * level + 32767) / 65535;
  return static_cast<long>(minimum + scaled);
}

}  // namespace tv::audio
