// The player's start-up work on a large catalogue: open the file, then one selection per category.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DatabaseComponent.h"
#include "DatabaseWriter.h"

namespace {

using tv::jet4::DatabaseComponent;

// Zero-padded to at least four digits, so category 12 becomes "0012"; the category rows and the
// channel rows must both use it, or the selections by 分类 would find nothing.
std::string Number4(std::size_t n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04zu", n);
  return buf;
}

// 1,000 categories and 200,000 channels, laid out like the big fixture.
const std::string& GeneratedCatalogue() {
  // The static initialiser writes the file on the first call only; later calls, the exit routine's
  // included, just return the path.
  static const std::string path = [] {
    constexpr std::size_t kCategories = 1000, kChannels = 200000;
    tv::jet4::NewTable categories{"电视分类", {{"分类", 50}}, {}};
    tv::jet4::NewTable channels{"电视列表", {{"分类", 255}, {"列表", 255}, {"地址", 255}, {"介绍", 255}}, {}};
    for (std::size_t j = 1; j <= kCategories; ++j) categories.rows.push_back({"分类" + Number4(j)});
    // The remainder spreads the channels evenly: k = 0, 1000, 2000 and so on fall into 分类0001,
    // which makes 200 channels per category.
    for (std::size_t k = 0; k < kChannels; ++k) {
      const std::string n = std::to_string(k);
      channels.rows.push_back({"分类" + Number4(k % kCategories + 1), "频道" + n, "http://127.0.0.1:9/ch/" + n,
                               "第" + n + "个频道"});
    }
    const std::string file = (std::filesystem::temp_directory_path() / "jet4-bench-200k.mdb").string();
    const std::string error = tv::jet4::WriteDatabaseFile(file, {categories, channels}, {});
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return file;
  }();
  // Registered once the path exists, so it runs before the path is destroyed.
  static const bool removeAtExit = std::atexit([] { std::remove(GeneratedCatalogue().c_str()); }) == 0;
  // Only the initialiser's side effect is wanted; the cast keeps the variable from being reported
  // as unused.
  static_cast<void>(removeAtExit);
  return path;
}

// Returns the number of children added, so the work cannot be optimised away.
std::size_t FillTree(const std::string& path) {
  // A fresh component for each call, so every iteration pays for opening the file again.
  DatabaseComponent db;
  db.OpenDatabase(path);
  std::vector<std::string> names;
  const int rs = db.RunQuery("select * from 电视分类 ");
  // Fields are numbered from 1: field 1 is 分类 here, and field 2 in the channel loop below is 列表.
  for (db.MoveFirst(rs); !db.IsPastEnd(rs); db.MoveNext(rs)) names.push_back(tv::jet4::FieldText(db.ReadField(rs, 1)));
  db.CloseRecordSet(rs);
  std::size_t children = 0;
  // Walks the categories from last to first. The test comes before the decrement, so three names
  // give i = 2, 1, 0, and an empty list skips the body without the unsigned index wrapping.
  for (std::size_t i = names.size(); i-- > 0;) {
    // The name is passed as a parameter for the question mark, not pasted into the query text.
    const int ch = db.RunQuery("select * from 电视列表 where 分类 = ?", names[i]);
    for (db.MoveFirst(ch); !db.IsPastEnd(ch); db.MoveNext(ch)) {
      benchmark::DoNotOptimize(db.ReadField(ch, 2));
      ++children;
    }
    db.CloseRecordSet(ch);
  }
  return children;
}

void BM_FillTreeFixture300x60000(benchmark::State& state) {
  for (auto _ : state) state.counters["children"] = static_cast<double>(FillTree(TAVILO_BIG_CATALOGUE));
}
BENCHMARK(BM_FillTreeFixture300x60000)->Unit(benchmark::kMillisecond);

void BM_FillTreeGenerated1000x200000(benchmark::State& state) {
  // Fetched ahead of the loop, so generating the file stays outside the measured time.
  const std::string& path = GeneratedCatalogue();
  for (auto _ : state) state.counters["children"] = static_cast<double>(FillTree(path));
}
BENCHMARK(BM_FillTreeGenerated1000x200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
