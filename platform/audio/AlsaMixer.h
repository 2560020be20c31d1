#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>

#include <alsa/asoundlib.h>

namespace tv::audio {

// One playback element of the default card's simple mixer, attached for as long as this object lives.
// Every call keeps ALSA's own error messages off stderr.
class AlsaMixer {
 public:
  enum class Need { Volume, Switch };

  // The first of `names` that has the playback part `need`; null when the card cannot be attached or has
  // none of them.
  static std::unique_ptr<AlsaMixer> Open(std::initializer_list<const char*> names, Need need);
  ~AlsaMixer();
  AlsaMixer(const AlsaMixer&) = delete;
  AlsaMixer& operator=(const AlsaMixer&) = delete;

  // Each returns false when the card did not take it, e.g. because it has gone. Changes made outside since
  // the last call are taken in first.
  bool SetVolume(std::uint16_t left, std::uint16_t right);
  bool SetSoundOn(bool on);  // the playback switch: off is muted
  bool Refresh();            // takes in the changes others made, so the cached state stays current

 private:
  AlsaMixer(snd_mixer_t* handle, snd_mixer_elem_t* element) : handle_(handle), element_(element) {}
  snd_mixer_t* handle_;
  snd_mixer_elem_t* element_;
};

}  // namespace tv::audio
