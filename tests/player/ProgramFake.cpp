#include "ProgramFake.h"

#include <unistd.h>

#include "Catalogue.h"
#include "DatabaseComponent.h"
#include "ProgramData.h"

namespace tv::testing {

namespace fs = std::filesystem;

ProgramFake::ProgramFake() {
  std::string pattern = (fs::temp_directory_path() / "tavilo-fake-XXXXXX").string();
  folder_ = ::mkdtemp(pattern.data());
  rt_ = std::make_unique<FakeRuntime>(app::ProgramHandlers(), app::LoadProgramWindows(app::ProgramHandlers()));
  rt_->program_folder = folder_.string();
  rt_->make_database = [] { return std::make_shared<jet4::DatabaseComponent>(); };
}

ProgramFake::~ProgramFake() {
  std::error_code error;
  fs::remove_all(folder_, error);
}

void ProgramFake::InstallCatalogue(const fs::path& source) {
  fs::create_directories(catalogue().parent_path());
  fs::copy_file(source, catalogue(), fs::copy_options::overwrite_existing);
}

void ProgramFake::OpenMainWindowWithCatalogue() {
  rt_->Open("MainWindow");
  player::OpenChannelCatalogue(*rt_);
  player::FillChannelTree(*rt_);
}

int ProgramFake::TreeIndexOf(const std::string& text, int nth) {
  const auto& tree = rt_->State("MainWindow", "列表1").tree;
  for (size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].second == text && nth-- == 0) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> ProgramFake::TreeLines() {
  const auto& tree = rt_->State("MainWindow", "列表1").tree;
  std::vector<std::string> lines;
  for (size_t top = 0; top < tree.size(); ++top) {
    if (tree[top].first != -1) continue;
    lines.push_back(tree[top].second);
    for (const auto& [parent, text] : tree)
      if (parent == static_cast<int>(top)) lines.push_back("  " + text);
  }
  return lines;
}

fs::path FixturePath(const std::string& relative) { return fs::path(TAVILO_FIXTURES) / relative; }

}  // namespace tv::testing
