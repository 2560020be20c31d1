// The fake's sound output: every call is recorded; the system volume opens as the test says.
#include <cstdio>

#include "FakeRuntime.h"

namespace tv::testing {

namespace {

// Gives the window.control form that InvokeMethod also logs, so tests can compare against one
// spelling.
std::string Component(std::string_view window, std::string_view control) {
  return std::string(window) + "." + std::string(control);
}

}  // namespace

void FakeRuntime::SetOutputVolume(std::uint32_t value) {
  // Room for 0x, eight digits and the closing null. The zero padding gives each value the same
  // width, so 65535 is logged as 0x0000FFFF.
  char hex[11];
  std::snprintf(hex, sizeof hex, "0x%08X", value);
  calls_.push_back("SetOutputVolume " + std::string(hex));
}

bool FakeRuntime::OpenSystemVolume(std::string_view window, std::string_view control, int selector) {
  // Logged before the answer, so a refused opening is on record too.
  calls_.push_back("OpenSystemVolume " + Component(window, control) + " " + std::to_string(selector));
  return system_volume_opens;
}

void FakeRuntime::SetSystemMute(std::string_view window, std::string_view control, bool on) {
  calls_.push_back("SetSystemMute " + Component(window, control) + (on ? " on" : " off"));
}

void FakeRuntime::SystemVolumeFollowUp(std::string_view window, std::string_view control, int value) {
  calls_.push_back("SystemVolumeFollowUp " + Component(window, control) + " " + std::to_string(value));
}

}  // namespace tv::testing
