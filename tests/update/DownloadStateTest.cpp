// The download state: its record, the percent the transfer's events make of the bytes, and its release.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "DownloadState.h"
#include "ProgramFake.h"
#include "site_settings.h"

namespace tv::testing {
namespace {

using update::CurrentDownloadState;
using update::ProgressPercent;

// The open window and the bar in it that the fixture names as the progress target of a start.
constexpr const char* kWindow = "CatalogueUpdateWindow";
constexpr const char* kBar = "进度条1";

// The update window open on the fake, with a fresh download state and a file of `size` bytes to download to.
class DownloadStateTest : public ::testing::Test {
 protected:
  // The download state is reached through free functions and outlives a fixture object, so it is
  // made anew for each test here and let go in TearDown.
  void SetUp() override {
    update::InitDownloadState(rt());
    rt().Open(kWindow);
  }
  // Runs also after a test that has released the state itself; that second release finds nothing
  // left to let go.
  void TearDown() override { update::ReleaseDownloadState(rt()); }
  FakeRuntime& rt() { return program_.rt(); }
  std::string Path() const { return (program_.folder() / "download.mdb").string(); }
  // The temporary stream opens, truncates, writes and closes within this one statement, so the new
  // size is on disk before a following report reads it.
  void PutFile(std::size_t size) { std::ofstream(Path(), std::ios::binary) << std::string(size, 'x'); }
  // A start removes whatever lies at Path(), so a test that needs a file there during the transfer
  // has to call PutFile after this.
  void Start() { update::StartCatalogueDownload(rt(), "http://127.0.0.1:9/list.mdb", Path(), {kWindow, kBar}); }
  // What the transfer does when it reports: through the callback it was handed.
  std::int32_t Report(std::int32_t code) {
    // Goes through the callback of the latest start. The four numbers after the code are
    // arbitrary; the expected results depend on the code alone.
    return rt().transfers.back().params.progress_callback(code, 11, 22, 33, 44);
  }
  int Bar() { return rt().State(kWindow, kBar).position; }

  ProgramFake program_;
};

// The division comes first and in floating point, and that order shows in the result. 29 / 100 is
// stored as slightly less than 0.29, times 100 gives 28.999..., and truncation leaves 28.
// Multiplying first would give 29.
TEST(ProgressPercent, QuotientFirstThenTimesAHundredTruncatedAndNotClamped) {
  struct Case {
    std::int32_t done, total, percent;
  };
  // Besides rounding, the rows fix the edges: a total of zero gives 0 instead of dividing, results
  // above 100 and below 0 pass through, and a result too large for the integer, INT_MAX * 100,
  // comes out as INT_MIN.
  const Case cases[] = {
      {29, 100, 28},  {57, 100, 56},   {100, 100, 100}, {0, 100, 0},       {99, 100, 99},  {201, 200, 100},
      {202, 200, 101}, {300, 200, 150}, {1, 3, 33},     {2, 3, 66},        {5, 0, 0},      {0, 0, 0},
      {-1, 100, -1},  {1, -3, -33},    {INT_MAX, 1, INT_MIN}, {INT_MIN, 1, INT_MIN}, {INT_MAX, INT_MAX, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressPercent(c.done, c.total), c.percent) << c.done << " of " << c.total;
  }
}

TEST_F(DownloadStateTest, EventsTurnTheFileSizeAndTheBytesDoneIntoTheBarsPosition) {
  struct Case {
    std::size_t file_size;  // at code 3
    std::int32_t bytes_done;
    int position;
  };
  const Case cases[] = {{100, 29, 28}, {100, 57, 56}, {100, 100, 100}, {200, 201, 100},
                        {200, 202, 101}, {200, 300, 150}, {0, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes_done) + " of " + std::to_string(c.file_size));
    // Start precedes PutFile because it deletes the old file; the other way round, code 3 would
    // find no file to measure.
    Start();
    PutFile(c.file_size);
    // Code 3 stores the size of the file as the total. Code 16 then takes the transferred bytes
    // and moves the bar, so 202 of 200 puts it at 101.
    EXPECT_EQ(Report(3), 0);
    rt().transferred_bytes = c.bytes_done;
    EXPECT_EQ(Report(16), 0);
    EXPECT_EQ(Bar(), c.position);
    EXPECT_EQ(CurrentDownloadState().total_size, static_cast<std::int32_t>(c.file_size));
    EXPECT_EQ(CurrentDownloadState().bytes_done, c.bytes_done);
  }
}

TEST_F(DownloadStateTest, ProgressBeforeTheFirstSizeIsZeroAndBeforeALaterOneUsesThePreviousSize) {
  Start();
  rt().transferred_bytes = 50;
  Report(16);
  EXPECT_EQ(Bar(), 0);  // no size yet
  PutFile(200);
  Report(3);
  Start();  // a new start keeps the total of the last one
  EXPECT_FALSE(rt().FileExists(Path()));
  // With the kept total of 200 this gives 150 / 200 * 100 = 75. Had the new start cleared the
  // total, the bar would read 0.
  rt().transferred_bytes = 150;
  Report(16);
  EXPECT_EQ(Bar(), 75);
  EXPECT_EQ(CurrentDownloadState().total_size, 200);
}

TEST_F(DownloadStateTest, OtherCodesChangeNothingAndReturnZero) {
  Start();
  PutFile(100);
  Report(3);
  rt().transferred_bytes = 40;
  Report(16);
  // Counts taken after one complete 3 and 16 round, so anything added later comes from the codes
  // in the loop.
  const auto writes = rt().writes().size();
  const auto calls = rt().calls().size();
  // Bytes and file size both change without a report. A code wrongly treated as 16 would store 90,
  // one treated as 3 would store 1000.
  rt().transferred_bytes = 90;
  PutFile(1000);
  // The list includes the direct neighbours of 3 and 16 and their negatives.
  for (std::int32_t code : {0, 1, 2, 4, 5, 7, 8, 15, 17, 19, 256, -3, -16, INT_MAX}) {
    EXPECT_EQ(Report(code), 0) << code;
  }
  EXPECT_EQ(rt().writes().size(), writes);
  EXPECT_EQ(rt().calls().size(), calls);  // nor asked for the bytes or the size
  EXPECT_EQ(CurrentDownloadState().total_size, 100);
  EXPECT_EQ(CurrentDownloadState().bytes_done, 40);
  EXPECT_EQ(Bar(), 40);
}

TEST_F(DownloadStateTest, TheRecordHasItsDefaultsAndEachStartWritesItsSevenFields) {
  const TransferParams& made = *CurrentDownloadState().download_params;
  // A copy, because the start below writes into the live record; the password is compared with it
  // at the end.
  const TransferParams defaults_as_made = made;
  EXPECT_EQ(made.option_a, 1);
  EXPECT_EQ(made.option_b, 1);
  EXPECT_EQ(made.option_l, 1);
  EXPECT_EQ(made.source_address, "");
  EXPECT_EQ(made.local_path, "");
  EXPECT_FALSE(made.option_m.has_value());
  EXPECT_FALSE(made.progress_callback);
  EXPECT_NE(CurrentDownloadState().transfer_handle, kNoTransfer);
  EXPECT_FALSE(CurrentDownloadState().download_path.has_value());

  PutFile(10);
  Start();
  EXPECT_FALSE(rt().FileExists(Path()));  // the old file goes before the transfer starts
  ASSERT_EQ(rt().transfers.size(), 1u);
  const TransferParams& given = rt().transfers[0].params;
  EXPECT_EQ(rt().transfers[0].handle, CurrentDownloadState().transfer_handle);
  // The same value as the default, so this line alone can't tell a write from none; option_b and
  // option_l do change.
  EXPECT_EQ(given.option_a, 1);
  EXPECT_EQ(given.source_address, "http://127.0.0.1:9/list.mdb");
  EXPECT_EQ(given.option_b, 10);
  // An empty optional doesn't equal "", so this shows that the start gave the field a value,
  // though an empty one.
  EXPECT_EQ(given.option_m, "");
  EXPECT_EQ(given.option_l, 4096);
  EXPECT_EQ(given.local_path, Path());
  EXPECT_TRUE(given.progress_callback);
  // Everything else stays as made, the anonymous login among it. Compared, never printed: it is a secret.
  EXPECT_TRUE(given.password == std::string(settings::AnonymousPassword));
  EXPECT_EQ(settings::AnonymousPassword.size(), 17u);
  EXPECT_EQ(given.user_name, "anonymous");
  EXPECT_EQ(given.file_types, ".exe|.rar|.zip|.gif|.jpg|.mp3|.rm");
  // Six four-character extensions, one of three and six separators: 24 + 3 + 6 = 33.
  EXPECT_EQ(given.file_types->size(), 33u);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::array{given.option_c, given.option_d, given.option_e, given.option_f, given.option_g,
                        given.option_h, given.option_i}),
            (std::array{0, 20000, 20000, 20000, 1000, 20480, 1024}));
  EXPECT_EQ(given.option_j, 0u);
  EXPECT_EQ(given.option_k, "");
  EXPECT_FALSE(given.option_n.has_value());
  EXPECT_TRUE(defaults_as_made.password == given.password);
  EXPECT_EQ(CurrentDownloadState().download_path, Path());
  EXPECT_EQ(CurrentDownloadState().progress_target.control, kBar);
}

TEST_F(DownloadStateTest, ASecondStartReplacesPathAndTargetAndStartsAgainOnTheSameHandle) {
  rt().Open("MainWindow");
  Start();
  PutFile(100);
  Report(3);
  const std::string second = (program_.folder() / "second.mdb").string();
  std::ofstream(second) << "old";
  update::StartCatalogueDownload(rt(), "http://127.0.0.1:9/b", second, {"MainWindow", "音量大小"});
  EXPECT_FALSE(rt().FileExists(second));
  ASSERT_EQ(rt().transfers.size(), 2u);
  EXPECT_EQ(rt().transfers[1].handle, rt().transfers[0].handle);
  EXPECT_EQ(rt().transfers[1].params.local_path, second);
  EXPECT_EQ(CurrentDownloadState().download_path, second);
  // No code 3 follows the second start, so the total is still 100 from the first file, and 100
  // bytes fill the new target's bar.
  rt().transferred_bytes = 100;
  Report(16);
  EXPECT_EQ(rt().State("MainWindow", "音量大小").position, 100);
  // The first bar had no progress report before the switch, and the later one goes to the new
  // target alone.
  EXPECT_EQ(Bar(), 0);
}

TEST_F(DownloadStateTest, ReleaseLetsGoOfTheTransferAndNoLaterEventIsHandled) {
  const TransferHandle handle = CurrentDownloadState().transfer_handle;
  Start();
  // Copied before the release, so that it can still be called once the record is gone, as a late
  // event of the transfer would do.
  const auto callback = rt().transfers.back().params.progress_callback;
  update::ReleaseDownloadState(rt());
  EXPECT_EQ(std::count(rt().calls().begin(), rt().calls().end(), "ReleaseTransfer " + std::to_string(handle)), 1);
  EXPECT_FALSE(CurrentDownloadState().download_params);
  EXPECT_FALSE(CurrentDownloadState().download_path.has_value());
  EXPECT_EQ(CurrentDownloadState().transfer_handle, kNoTransfer);
  const auto writes = rt().writes().size();
  rt().transferred_bytes = 5;
  // The progress code, which would otherwise write to the bar, returns 0 and writes nothing.
  EXPECT_EQ(callback(16, 0, 0, 0, 0), 0);
  EXPECT_EQ(rt().writes().size(), writes);
  update::StartCatalogueDownload(rt(), "http://127.0.0.1:9/x", Path(), {kWindow, kBar});  // nothing to start with
  EXPECT_EQ(rt().transfers.size(), 1u);
  update::ReleaseDownloadState(rt());  // a second release finds nothing left
  EXPECT_EQ(std::count(rt().calls().begin(), rt().calls().end(), "ReleaseTransfer " + std::to_string(handle)), 1);
}

// Without the fixture, which also opens a window, the whole call list can be compared: the handle
// is made, then released, with no start between.
TEST(DownloadStateLifetime, TheProgramsEndWithoutADownloadReleasesAHandleOnWhichNothingRan) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  update::InitDownloadState(rt);
  update::ReleaseDownloadState(rt);
  EXPECT_EQ(rt.calls(), (std::vector<std::string>{"NewTransferHandle 1", "ReleaseTransfer 1"}));
  EXPECT_TRUE(rt.transfers.empty());
}

}  // namespace
}  // namespace tv::testing
