// The runtime's sound output: the wave-out volume and the windows' system volume components.
#include <stdexcept>

#include "OutputVolume.h"
#include "QtRuntime.h"
#include "SystemVolume.h"
#include "WindowHost.h"

namespace tv::qt {

void QtRuntime::SetOutputVolume(std::uint32_t value) {
  if (output_volume_ == nullptr) output_volume_ = std::make_shared<audio::OutputVolume>();
  output_volume_->Set(value);
}

// A window's component lives from its first use to the end of the program; nothing closes it.
audio::SystemVolume* QtRuntime::FindSystemVolume(std::string_view window, std::string_view control) {
  WindowHost* host = Host(window);
  if (host == nullptr) return nullptr;
  if (host->FindControl(control) == nullptr)
    throw std::logic_error("no control " + std::string(control) + " in " + std::string(window));
  std::string key = std::string(window) + "/" + std::string(control);
  auto it = system_volumes_.find(key);
  if (it == system_volumes_.end()) it = system_volumes_.emplace(key, std::make_shared<audio::SystemVolume>()).first;
  return it->second.get();
}

bool QtRuntime::OpenSystemVolume(std::string_view window, std::string_view control, int selector) {
  audio::SystemVolume* component = FindSystemVolume(window, control);
  return component != nullptr && component->Open(selector);
}

void QtRuntime::SetSystemMute(std::string_view window, std::string_view control, bool on) {
  if (audio::SystemVolume* component = FindSystemVolume(window, control)) component->SetMute(on);
}

void QtRuntime::SystemVolumeFollowUp(std::string_view window, std::string_view control, int value) {
  if (audio::SystemVolume* component = FindSystemVolume(window, control)) component->FollowUp(value);
}

}  // namespace tv::qt
