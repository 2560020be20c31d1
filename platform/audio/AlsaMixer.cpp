#include "AlsaMixer.h"

#include "VolumeScale.h"

namespace tv::audio {
namespace {

void Silent(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib reports a missing card on stderr; the program only needs the result. The handler is
// process-wide, so the previous one comes back as soon as the call is done.
class QuietAlsa {
 public:
  QuietAlsa() : previous_(snd_lib_error) { snd_lib_error_set_handler(Silent); }
  ~QuietAlsa() { snd_lib_error_set_handler(previous_); }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  snd_lib_error_handler_t previous_;
};

bool Has(snd_mixer_elem_t* element, AlsaMixer::Need need) {
  if (need == AlsaMixer::Need::Volume) return snd_mixer_selem_has_playback_volume(element) != 0;
  return snd_mixer_selem_has_playback_switch(element) != 0;
}

snd_mixer_elem_t* FindElement(snd_mixer_t* handle, const char* name, AlsaMixer::Need need) {
  snd_mixer_selem_id_t* id = nullptr;
  snd_mixer_selem_id_alloca(&id);
  snd_mixer_selem_id_set_index(id, 0);
  snd_mixer_selem_id_set_name(id, name);
  snd_mixer_elem_t* element = snd_mixer_find_selem(handle, id);
  return element != nullptr && Has(element, need) ? element : nullptr;
}

bool IsRightChannel(snd_mixer_selem_channel_id_t channel) {
  return channel == SND_MIXER_SCHN_FRONT_RIGHT || channel == SND_MIXER_SCHN_REAR_RIGHT ||
         channel == SND_MIXER_SCHN_SIDE_RIGHT;
}

}  // namespace

std::unique_ptr<AlsaMixer> AlsaMixer::Open(std::initializer_list<const char*> names, Need need) {
  QuietAlsa quiet;
  snd_mixer_t* handle = nullptr;
  if (snd_mixer_open(&handle, 0) < 0) return nullptr;
  // A failed attach leaves an empty mixer that still loads; nothing may be looked up in it.
  if (snd_mixer_attach(handle, "default") < 0 || snd_mixer_selem_register(handle, nullptr, nullptr) < 0 ||
      snd_mixer_load(handle) < 0) {
    snd_mixer_close(handle);
    return nullptr;
  }
  for (const char* name : names) {
    if (snd_mixer_elem_t* element = FindElement(handle, name, need))
      return std::unique_ptr<AlsaMixer>(new AlsaMixer(handle, element));
  }
  snd_mixer_close(handle);
  return nullptr;
}

AlsaMixer::~AlsaMixer() {
  QuietAlsa quiet;
  snd_mixer_close(handle_);
}

// ALSA writes back every part of an element from what it last read: changes made outside are taken in
// first, or setting the volume would undo a mute made meanwhile, and muting would undo a volume.
bool AlsaMixer::SetVolume(std::uint16_t left, std::uint16_t right) {
  QuietAlsa quiet;
  long minimum = 0, maximum = 0;
  if (snd_mixer_handle_events(handle_) < 0) return false;
  if (snd_mixer_selem_get_playback_volume_range(element_, &minimum, &maximum) < 0) return false;
  // A mono element has only the front-left channel and takes the left level, as a mono wave-out device does.
  for (int c = 0; c <= SND_MIXER_SCHN_LAST; ++c) {
    const auto channel = static_cast<snd_mixer_selem_channel_id_t>(c);
    if (!snd_mixer_selem_has_playback_channel(element_, channel)) continue;
    const long raw = ScaleLevel(IsRightChannel(channel) ? right : left, minimum, maximum);
    if (snd_mixer_selem_set_playback_volume(element_, channel, raw) < 0) return false;
  }
  return true;
}

bool AlsaMixer::SetSoundOn(bool on) {
  QuietAlsa quiet;
  return snd_mixer_handle_events(handle_) >= 0 && snd_mixer_selem_set_playback_switch_all(element_, on ? 1 : 0) >= 0;
}

bool AlsaMixer::Refresh() {
  QuietAlsa quiet;
  return snd_mixer_handle_events(handle_) >= 0;
}

}  // namespace tv::audio
