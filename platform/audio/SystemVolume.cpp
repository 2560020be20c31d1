#include "SystemVolume.h"

#include "AlsaMixer.h"

namespace tv::audio {

SystemVolume::SystemVolume() = default;
SystemVolume::~SystemVolume() = default;

bool SystemVolume::Open(int selector) {
  if (selector != kMainOutput) return false;
  if (mixer_ != nullptr && mixer_->Refresh()) return true;
  mixer_ = AlsaMixer::Open({"Master", "PCM"}, AlsaMixer::Need::Switch);
  return mixer_ != nullptr;
}

void SystemVolume::SetMute(bool on) {
  if (mixer_ != nullptr && !mixer_->SetSoundOn(!on)) mixer_.reset();
}

void SystemVolume::FollowUp(int) {
  if (mixer_ != nullptr && !mixer_->Refresh()) mixer_.reset();
}

}  // namespace tv::audio
