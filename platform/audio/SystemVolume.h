#pragma once
#include <memory>

namespace tv::audio {

class AlsaMixer;

// The system volume component: the mute of the default sound card's main output.
class SystemVolume {
 public:
  // The one selector there is: the main output, the card's "Master" element, else its "PCM".
  static constexpr int kMainOutput = 4;

  SystemVolume();
  ~SystemVolume();
  SystemVolume(const SystemVolume&) = delete;
  SystemVolume& operator=(const SystemVolume&) = delete;

  // False when no mixer can be attached, the card has no switchable main output, or the selector is
  // another. Opening again while open succeeds as long as the card still answers.
  bool Open(int selector);
  void SetMute(bool on);      // does nothing unless open
  void FollowUp(int value);   // takes in the mixer changes made outside; the value is not used

 private:
  std::unique_ptr<AlsaMixer> mixer_;
};

}  // namespace tv::audio
