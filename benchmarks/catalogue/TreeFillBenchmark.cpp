// Start-up work on a large catalogue as the program does it: open the file and fill the real tree widget.
#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>

#include "Catalogue.h"
#include "DatabaseComponent.h"
#include "DatabaseWriter.h"
#include "QtRuntime.h"
#include "WindowDefinitionParser.h"

namespace {

namespace fs = std::filesystem;

// Pads with zeros to at least four digits: 7 gives "0007", 1000 stays "1000".
std::string Number4(std::size_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%04zu", n);
  return text;
}

// An existing file of that name is reused, so a change to the rows or columns written here shows
// up only after the old file is deleted from the temporary folder.
fs::path Generated(std::size_t categories, std::size_t channels) {
  fs::path file = fs::temp_directory_path() / ("tavilo-tree-" + std::to_string(channels) + ".mdb");
  if (fs::exists(file)) return file;
  tv::jet4::NewTable category_table{"电视分类", {{"分类", 50}}, {}};
  tv::jet4::NewTable channel_table{"电视列表", {{"分类", 255}, {"列表", 255}, {"地址", 255}, {"介绍", 255}}, {}};
  for (std::size_t j = 1; j <= categories; ++j) category_table.rows.push_back({"分类" + Number4(j)});
  // Deals the channels out to the categories in turn: with 1000 categories, channel 0 goes to
  // 分类0001, channel 999 to 分类1000 and channel 1000 to 分类0001 again, so 200000 channels give each
  // category 200.
  for (std::size_t k = 0; k < channels; ++k) {
    const std::string n = std::to_string(k);
    channel_table.rows.push_back(
        {"分类" + Number4(k % categories + 1), "频道" + n, "http://127.0.0.1:9/ch/" + n, "第" + n + "个频道"});
  }
  tv::jet4::WriteDatabaseFile(file.string(), {category_table, channel_table}, {});
  return file;
}

// The main window reduced to what the fill touches: the tree and the database component.
std::unique_ptr<tv::qt::QtRuntime> TreeRuntime(const tv::HandlerRegistry& handlers) {
  // An empty context is enough, because the definition below names no picture, handler or setting.
  tv::DefinitionContext context;
  auto def = tv::ParseWindowDefinition(R"({"window": "MainWindow", "size": [525, 491], "controls": [
      {"name": "列表1", "kind": "tree_box", "rect": [0, 0, 166, 319]}, {"name": "外部数据库1", "kind": "database"}]})",
                                       context);
  tv::qt::RuntimeServices services;
  services.make_database = [] { return std::make_shared<tv::jet4::DatabaseComponent>(); };
  std::map<std::string, tv::WindowDef, std::less<>> windows{{"MainWindow", def}};
  return std::make_unique<tv::qt::QtRuntime>(handlers, windows, services);
}

// Loading the window and copying the catalogue into the program's data folder happen before the
// loop, so only opening and filling are timed. Each iteration repeats both on the same runtime and
// window.
void OpenAndFill(benchmark::State& state, fs::path catalogue) {
  tv::HandlerRegistry handlers;
  auto rt = TreeRuntime(handlers);
  rt->LoadStartupWindow("MainWindow");
  const fs::path target = rt->ProgramFolder() + "/data/list.mdb";
  fs::create_directories(target.parent_path());
  fs::copy_file(catalogue, target, fs::copy_options::overwrite_existing);
  for (auto _ : state) {
    tv::player::OpenChannelCatalogue(*rt);
    tv::player::FillChannelTree(*rt);
  }
  // Read after the loop, so counting costs no measured time; it shows how many items the tree
  // holds after the last fill.
  state.counters["items"] = rt->TreeItemCount("MainWindow", "列表1");
  fs::remove(target);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform plugin while QApplication is constructed, so the variable has to be
  // set before that.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::RegisterBenchmark("OpenAndFillTree/big_fixture_300x60000", OpenAndFill,
                               fs::path(TAVILO_FIXTURES) / "catalogues/catalogue-big.mdb")
      ->Unit(benchmark::kMillisecond);
  // Generated runs here, as an argument of the registration, so writing the file is never part of
  // a measurement.
  benchmark::RegisterBenchmark("OpenAndFillTree/generated_1000x200000", OpenAndFill, Generated(1000, 200000))
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
