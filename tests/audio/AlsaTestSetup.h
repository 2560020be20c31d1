#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tv::testing {

// Sets an environment variable for as long as it lives (unset when the value is null).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// Points ALSA's default card at the fake mixer plugin, with the given elements, for as long as it lives.
class FakeCard {
 public:
  explicit FakeCard(const std::string& elements);
  ~FakeCard();
  FakeCard(const FakeCard&) = delete;
  FakeCard& operator=(const FakeCard&) = delete;

  std::map<std::string, std::string> State() const;  // "Master volume" -> "26 26", as the plugin keeps it
  void Unplug();                                       // the card stops answering
  void PlugIn();

 private:
  std::filesystem::path folder_;
  ScopedEnv config_;
};

// Keeps everything written to file descriptor 2 while it lives.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  std::string Finish();  // what was written; stderr is itself again

 private:
  int saved_ = -1;
  std::filesystem::path file_;
};

}  // namespace tv::testing
