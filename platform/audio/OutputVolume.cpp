#include "OutputVolume.h"

#include "AlsaMixer.h"
#include "VolumeScale.h"

namespace tv::audio {

OutputVolume::OutputVolume() = default;
OutputVolume::~OutputVolume() = default;

void OutputVolume::Set(std::uint32_t value) {
  if (mixer_ == nullptr) mixer_ = AlsaMixer::Open({"PCM", "Master"}, AlsaMixer::Need::Volume);
  if (mixer_ == nullptr) return;
  // A card that stopped answering is let go, to be attached afresh next time.
  if (!mixer_->SetVolume(LeftLevel(value), RightLevel(value))) mixer_.reset();
}

}  // namespace tv::audio
