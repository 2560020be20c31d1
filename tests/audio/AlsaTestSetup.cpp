/*
 * Gives a test its own ALSA configuration and a file in place of stderr, and undoes both on
 * destruction. FakeCard writes a configuration naming the plugin and a state file; the plugin
 * keeps its values in that file, State reads them back, and a marker file beside it makes the card
 * vanish.
 */
#include "AlsaTestSetup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tv::testing {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnv(const std::string& name, const std::optional<std::string>& value) {
  if (value) ::setenv(name.c_str(), value->c_str(), 1);
  else ::unsetenv(name.c_str());
}

// mkdtemp replaces the X characters inside the buffer, so pattern holds the real folder name
// afterwards.
fs::path TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tavilo-alsa-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return pattern;
}

}  // namespace

// ALSA reads the variable at every open and loads the named file in place of its own configuration.
FakeCard::FakeCard(const std::string& elements)
    : folder_(TempFolder()), config_("ALSA_CONFIG_PATH", (folder_ / "asound.conf").c_str()) {
  std::ofstream config(folder_ / "asound.conf");
  config << "ctl_type.tavilo_fake { lib \"" << TAVILO_FAKE_MIXER_PLUGIN << "\" }\n"
         << "ctl.!default { type tavilo_fake state \"" << (folder_ / "state").string() << "\" elements \"" << elements
         << "\" }\n";
}

// The folder goes first; config_ is destroyed after this body and then restores the variable. The
// error code keeps a failed removal from throwing.
FakeCard::~FakeCard() {
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::map<std::string, std::string> FakeCard::State() const {
  std::map<std::string, std::string> state;
  std::ifstream in(folder_ / "state");
  std::string line;
  while (std::getline(in, line)) {
    // For "Master volume 26 26" the second space is at 13, giving the key "Master volume" and the
    // value "26 26".
    const auto second_space = line.find(' ', line.find(' ') + 1);
    state[line.substr(0, second_space)] = second_space == std::string::npos ? "" : line.substr(second_space + 1);
  }
  return state;
}

void FakeCard::Unplug() { std::ofstream(folder_ / "state.gone") << ""; }
void FakeCard::PlugIn() { fs::remove(folder_ / "state.gone"); }

StderrCapture::StderrCapture() : file_(TempFolder() / "stderr") {
  // Flushed first so that text buffered earlier still goes to the old stderr.
  std::fflush(stderr);
  saved_ = ::dup(2);
  const int target = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(target, 2);
  ::close(target);
}

StderrCapture::~StderrCapture() {
  Finish();
  std::error_code error;
  fs::remove_all(file_.parent_path(), error);
}

// A saved_ of -1 means stderr is already restored, so a second call, such as the destructor's,
// only reads the file again.
std::string StderrCapture::Finish() {
  if (saved_ >= 0) {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  std::ostringstream text;
  text << std::ifstream(file_).rdbuf();
  return text.str();
}

// previous_ is read before the body changes the variable; an unset variable is remembered as
// nullopt and unset again later.
ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name), previous_(Env(name)) {
  SetEnv(name_, value ? std::optional<std::string>(value) : std::nullopt);
}

ScopedEnv::~ScopedEnv() { SetEnv(name_, previous_); }

}  // namespace tv::testing
