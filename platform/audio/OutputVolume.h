#pragma once
#include <cstdint>
#include <memory>

namespace tv::audio {

class AlsaMixer;

// The wave-out volume of the default sound card: its "PCM" playback element, or "Master" where there is no
// such element (as on a sound server's mixer). Takes one 32-bit value, the left level in the low 16 bits and
// the right level in the high 16 bits, each 0 (silent) to 65535 (full). Failures go unnoticed; without a
// mixer the next call tries again, so a card that appears later is used.
class OutputVolume {
 public:
  OutputVolume();
  ~OutputVolume();
  OutputVolume(const OutputVolume&) = delete;
  OutputVolume& operator=(const OutputVolume&) = delete;

  void Set(std::uint32_t value);

 private:
  std::unique_ptr<AlsaMixer> mixer_;
};

}  // namespace tv::audio
