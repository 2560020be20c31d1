/*
 * Turns the slider position into an output volume and the mute button's state into the system
 * mute. The two paths are separate: the slider writes one packed value through Runtime, while the
 * mute must first open the system volume component and gives up with a message if that fails.
 */
#include "VolumeAndMute.h"

#include <algorithm>
#include <cstdint>

#include "Names.h"
#include "Runtime.h"

namespace tv::player {
namespace {

constexpr std::string_view kVolumeSlider = "音量大小";
constexpr std::string_view kMuteButton = "音量按钮";
constexpr std::string_view kSystemVolume = "系统音量1";
constexpr int kMainOutputSelector = 4;
constexpr int kFollowUp = 2;
constexpr const char* kOpenFailedMessage = "系统音量打开失败!,您可能听不到声音!";

// The slider's 0..100 onto one channel's 0..65535, truncated: 50 gives 32767.
std::uint32_t ChannelLevel(int position) {
  const int clamped = std::clamp(position, 0, 100);  // the slider's range; anything else is not a level
  return static_cast<std::uint32_t>(clamped * 65535.0 / 100);
}

// The level must fit in 16 bits, as ChannelLevel ensures; 50 gives 0x7FFF and so 0x7FFF7FFF, the
// same level in both halves.
std::uint32_t BothChannels(std::uint32_t level) { return level | (level << 16); }

}  // namespace

void OnVolumeSliderChanged(Runtime& rt) {
  const int position = rt.ReadInt(kMainWindow, kVolumeSlider, Role::Position);
  rt.SetOutputVolume(BothChannels(ChannelLevel(position)));
}

void ToggleMute(Runtime& rt) {
  const bool pressed = rt.ReadBool(kMainWindow, kMuteButton, Role::Pressed);
  if (!rt.OpenSystemVolume(kMainWindow, kSystemVolume, kMainOutputSelector)) {
    rt.ShowMessage(kOpenFailedMessage, kMessageExclamation, std::nullopt);
    return;
  }
  rt.SetSystemMute(kMainWindow, kSystemVolume, pressed);
  rt.SystemVolumeFollowUp(kMainWindow, kSystemVolume, kFollowUp);
}

}  // namespace tv::player
