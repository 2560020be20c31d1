#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "FakeRuntime.h"

namespace tv::testing {

// The program's own handlers and windows on the recording fake, with a program folder of its own.
class ProgramFake {
 public:
  ProgramFake();
  ~ProgramFake();
  FakeRuntime& rt() { return *rt_; }
  std::filesystem::path folder() const { return folder_; }
  std::filesystem::path catalogue() const { return folder_ / "data" / "list.mdb"; }
  void InstallCatalogue(const std::filesystem::path& source);  // copies a catalogue file into place
  void OpenMainWindowWithCatalogue();                          // opens the window, the catalogue and fills the tree
  int TreeIndexOf(const std::string& text, int nth = 0);
  std::vector<std::string> TreeLines();  // "top" and "  child" lines, in display order

 private:
  std::filesystem::path folder_;
  std::unique_ptr<FakeRuntime> rt_;
};

std::filesystem::path FixturePath(const std::string& relative);  // under shared/fixtures

}  // namespace tv::testing
