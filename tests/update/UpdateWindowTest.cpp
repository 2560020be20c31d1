// The catalogue update window on the recording fake: its notices, its line buttons, its check of the bar,
// its close button, and the start sequence that waits for it.
#include <gtest/gtest.h>

#include <filesystem>

#include "DownloadState.h"
#include "ProgramFake.h"
#include "platform/text/gbk.h"
#include "site_settings.h"

namespace tv::testing {
namespace {

constexpr const char* kWindow = "CatalogueUpdateWindow";
constexpr const char* kBar = "进度条1";
constexpr const char* kCloseButton = "图形按钮1";

// The path brings its own leading slash.
std::string Site(const char* path) { return std::string(settings::SiteAddress) + path; }

Bytes Gbk(const std::string& text) {
  // The parameter doesn't hide the namespace of the same name, since a name before :: is looked up
  // among namespaces and types, not variables.
  std::string encoded = text::EncodeGbk(text);
  return Bytes(encoded.begin(), encoded.end());
}

// Counts whole entries, arguments included; Contains matches by prefix, for calls whose arguments
// don't matter.
std::size_t Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

bool Contains(const std::vector<std::string>& calls, const std::string& prefix) {
  return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(prefix); });
}

// The program on the fake as its entry prepares it: the download state made, its release registered.
class UpdateWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    update::InitDownloadState(rt());
    // Ending the program runs this routine. Tests that don't end it rely on TearDown, and where
    // both run, the second release has nothing to do.
    rt().RegisterExitRoutine([this] { update::ReleaseDownloadState(rt()); });
  }
  void TearDown() override { update::ReleaseDownloadState(rt()); }
  FakeRuntime& rt() { return program_.rt(); }
  int Bar() { return rt().State(kWindow, kBar).position; }
  void Tick() { rt().Fire(kWindow, "时钟1", "tick"); }
  // What the transfer component does: the file in place, then its size, then the bytes done.
  void Complete(const std::filesystem::path& catalogue) {
    // The catalogue's folder may not exist yet, as opening the window doesn't make it.
    std::filesystem::create_directories(program_.catalogue().parent_path());
    std::filesystem::copy_file(catalogue, program_.catalogue(), std::filesystem::copy_options::overwrite_existing);
    auto& callback = rt().transfers.back().params.progress_callback;
    callback(3, 0, 0, 0, 0);
    rt().transferred_bytes = static_cast<std::int32_t>(std::filesystem::file_size(catalogue));
    callback(16, 0, 0, 0, 0);
  }
  // Every control's text and position, to see that nothing changed.
  std::vector<std::string> Look() {
    std::vector<std::string> look;
    for (const auto& [name, state] : rt().Snapshot(kWindow))
      look.push_back(name + "|" + state.text + "|" + std::to_string(state.position) + "|" +
                     std::to_string(state.interval));
    return look;
  }

  ProgramFake program_;
};

TEST_F(UpdateWindow, CreationDeletesTheCatalogueThenFetchesTheThreeNoticesInOrder) {
  // Put in place first, so that its absence afterwards proves the deletion.
  program_.InstallCatalogue(FixturePath("catalogues/catalogue-edge.mdb"));
  // Answers in GBK, while the labels are expected to hold the decoded text. Any other address
  // fails.
  rt().http = [](const std::string& address) -> std::optional<Bytes> {
    if (address == Site("/gg.txt")) return Gbk("最新公告：今晚有球赛\r\n欢迎收看");
    if (address == Site("/bb.txt")) return Gbk("版本 3.1");
    if (address == Site("/xl.txt")) return Gbk("请选择线路：");
    return std::nullopt;
  };
  rt().LoadWindow(kWindow);
  const std::vector<std::string> order = {"LoadWindow CatalogueUpdateWindow", "RemoveFile " + program_.catalogue().string(),
                                          "HttpRead " + Site("/gg.txt"), "HttpRead " + Site("/bb.txt"),
                                          "HttpRead " + Site("/xl.txt")};
  EXPECT_EQ(std::vector<std::string>(rt().calls().begin() + 1, rt().calls().end()), order);  // after the handle
  EXPECT_FALSE(std::filesystem::exists(program_.catalogue()));
  EXPECT_EQ(rt().State(kWindow, "透明标签1").text, "最新公告：今晚有球赛\r\n欢迎收看");
  EXPECT_EQ(rt().State(kWindow, "透明标签4").text, "版本 3.1");
  EXPECT_EQ(rt().State(kWindow, "透明标签3").text, "请选择线路：");
  // The heading keeps the caption from the window's definition; no notice is written to it.
  EXPECT_EQ(rt().State(kWindow, "透明标签2").text, "最新公告：");
  EXPECT_TRUE(rt().IsOpen(kWindow));
  EXPECT_TRUE(rt().transfers.empty());
}

TEST_F(UpdateWindow, FailedNoticesLeaveEmptyLabelsAndNoFolderIsMade) {
  rt().LoadWindow(kWindow);
  // The definition gives these labels a placeholder caption, so empty text shows that a failed
  // read still overwrites them.
  for (const char* label : {"透明标签1", "透明标签4", "透明标签3"}) EXPECT_EQ(rt().State(kWindow, label).text, "");
  EXPECT_EQ(rt().State(kWindow, "透明标签2").text, "最新公告：");
  EXPECT_FALSE(std::filesystem::exists(program_.folder() / "data"));
  rt().Click(kWindow, "图形按钮2");  // the window works as usual
  EXPECT_EQ(rt().transfers.size(), 1u);
}

TEST_F(UpdateWindow, EachLineDownloadsItsMirrorsListOverTheCatalogueAndDrivesTheBar) {
  const std::pair<const char*, std::string_view> lines[] = {
      {"图形按钮2", settings::CatalogueMirror1},
      {"图形按钮3", settings::CatalogueMirror2},
      {"图形按钮4", settings::CatalogueMirror3},
  };
  rt().Open(kWindow);
  for (const auto& [button, mirror] : lines) {
    SCOPED_TRACE(button);
    // A press starts the transfer and then checks the bar. The window stays open here because the
    // bar is still at 0.
    rt().Click(kWindow, button);
    const TransferParams& params = rt().transfers.back().params;
    EXPECT_EQ(params.source_address, std::string(mirror) + "/list.mdb");
    EXPECT_EQ(params.local_path, program_.catalogue().string());
    EXPECT_EQ(rt().transfers.back().handle, update::CurrentDownloadState().transfer_handle);
    EXPECT_EQ(update::CurrentDownloadState().progress_target.window, kWindow);
    EXPECT_EQ(update::CurrentDownloadState().progress_target.control, kBar);
    EXPECT_TRUE(rt().IsOpen(kWindow));
  }
  EXPECT_EQ(rt().transfers.size(), 3u);
  // The bar already stands at 0, so its position couldn't prove that the last start drives it. The
  // recorded write does.
  rt().transferred_bytes = 0;
  rt().transfers.back().params.progress_callback(16, 0, 0, 0, 0);
  EXPECT_EQ(rt().writes().back(), (FakeRuntime::Write{0, kWindow, kBar, Role::Position, 0}));
}

TEST_F(UpdateWindow, APressWhileADownloadRunsStartsAgainAndTheBarKeepsItsPosition) {
  rt().Open(kWindow);
  rt().Click(kWindow, "图形按钮2");
  // Set directly, without a report, so that a start which reset the bar would be noticed.
  rt().State(kWindow, kBar).position = 40;  // as the running download left it
  rt().Click(kWindow, "图形按钮2");
  rt().Click(kWindow, "图形按钮4");
  EXPECT_EQ(Bar(), 40);
  EXPECT_TRUE(rt().IsOpen(kWindow));
  ASSERT_EQ(rt().transfers.size(), 3u);
  for (const auto& started : rt().transfers) {
    EXPECT_EQ(started.handle, rt().transfers[0].handle);
    EXPECT_EQ(started.params.local_path, program_.catalogue().string());
  }
}

// The check tests for equality, not for at least 100. A bar that jumps from 99 to 102 therefore
// leaves the window open, while one that goes to 101 and then back to 100 closes it on the second
// tick, index 1.
TEST_F(UpdateWindow, TheCheckClosesTheWindowOnlyWhenTheBarReadsExactlyAHundred) {
  struct Case {
    const char* name;
    std::vector<int> positions;  // one tick after each
    int closes_at;               // index of the tick that closes, -1 for none
  };
  const Case cases[] = {
      {"passes over 100", {0, 50, 99, 102, 150}, -1},
      {"stays below", {0, 1, 98, 99}, -1},
      {"reaches 100", {0, 28, 56, 100}, 3},
      {"above, then exactly", {101, 100}, 1},
      {"negative", {-1, -100}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt().Open(kWindow);
    int closed_at = -1;
    // Stops at the tick that closes the window, so closed_at holds the first such index.
    for (std::size_t i = 0; i < c.positions.size() && closed_at < 0; ++i) {
      rt().State(kWindow, kBar).position = c.positions[i];
      Tick();
      if (!rt().IsOpen(kWindow)) closed_at = static_cast<int>(i);
    }
    EXPECT_EQ(closed_at, c.closes_at);
    // Closes what a case with -1 left open, so that the next case starts with a newly opened
    // window.
    rt().CloseWindow(kWindow);
  }
}

TEST_F(UpdateWindow, APressClosesAtOnceWhenTheBarAlreadyReadsAHundred) {
  rt().Open(kWindow);
  rt().State(kWindow, kBar).position = 100;
  rt().Click(kWindow, "图形按钮3");
  EXPECT_FALSE(rt().IsOpen(kWindow));
  const auto& calls = rt().calls();
  // If no transfer was started, this is the end of the list and the comparison below fails, so
  // presence and order are checked together.
  const auto start = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.starts_with("StartTransfer"); });
  const auto close = std::find(calls.begin(), calls.end(), "CloseWindow CatalogueUpdateWindow");
  EXPECT_LT(start, close);  // the download was started, then the press's own check closed the window
}

TEST_F(UpdateWindow, TheCloseButtonThenCancelCrossOrEscReturnsToTheWindowUnchanged) {
  // Control names repeat between windows: 图形按钮2 is cancel in the confirmation but a line button in
  // the update window, so the window's name decides which is meant.
  const std::pair<const char*, std::function<void(FakeRuntime&)>> ways[] = {
      {"cancel", [](FakeRuntime& f) { f.Click("ExitConfirmWindow", "图形按钮2"); }},
      {"cross", [](FakeRuntime& f) { f.Click("ExitConfirmWindow", "图形按钮3"); }},
      {"Esc", [](FakeRuntime& f) { f.PressEsc("ExitConfirmWindow"); }},
  };
  rt().Open(kWindow);
  rt().Click(kWindow, "图形按钮2");
  // A position that is neither 0 nor 100, so a reset would show and the window's check has no
  // reason to close it.
  rt().State(kWindow, kBar).position = 63;
  for (const auto& [way, action] : ways) {
    SCOPED_TRACE(way);
    const auto before = Look();
    const auto writes = rt().writes().size();
    const auto calls = rt().calls().size();
    // Registered before the click, because the confirmation has opened and closed again by the
    // time Click returns.
    rt().WhenShown("ExitConfirmWindow", action);
    rt().Click(kWindow, kCloseButton);
    EXPECT_FALSE(rt().IsOpen("ExitConfirmWindow"));
    EXPECT_TRUE(rt().IsOpen(kWindow));
    EXPECT_EQ(Look(), before);
    EXPECT_EQ(rt().writes().size(), writes);
    const std::vector<std::string> between(rt().calls().begin() + static_cast<long>(calls), rt().calls().end());
    // The exact list rules out any other recorded call between, such as a release or a new start
    // of the transfer.
    EXPECT_EQ(between, (std::vector<std::string>{"LoadWindow ExitConfirmWindow", "CloseWindow ExitConfirmWindow"}));
  }
  EXPECT_EQ(rt().transfers.size(), 1u);  // the download goes on: not started again, not released
}

TEST_F(UpdateWindow, TheCloseButtonThenOkEndsTheProgramBeforeAnyStartStepRuns) {
  program_.InstallCatalogue(FixturePath("catalogues/catalogue-edge.mdb"));
  // Both actions are registered before the main window loads, as its start sequence shows the
  // update window and goes on only after that closes. The first opens the confirmation, the second
  // answers it with OK.
  rt().WhenShown(kWindow, [](FakeRuntime& f) { f.Click(kWindow, kCloseButton); });
  rt().WhenShown("ExitConfirmWindow", [](FakeRuntime& f) { f.Click("ExitConfirmWindow", "图形按钮1"); });
  try {
    // On the fake, the program's end arrives as an exception that unwinds the start sequence. A
    // normal return means that the sequence went on, which is the failure here.
    rt().LoadWindow("MainWindow");
    FAIL() << "the start sequence went on";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.code, 0);
  }
  const auto& calls = rt().calls();
  EXPECT_FALSE(Contains(calls, "WriteWholeFile"));
  EXPECT_EQ(Count(calls, "HttpRead " + Site("/rq.txt")), 0u);
  EXPECT_FALSE(Contains(calls, "StartThread"));
  // Not one write may have reached the main window, since its start steps come after the update
  // window.
  for (const auto& write : rt().writes()) EXPECT_NE(write.window, "MainWindow") << RoleName(write.role);
  EXPECT_TRUE(rt().State("MainWindow", "列表1").tree.empty());
  EXPECT_FALSE(std::filesystem::exists(program_.catalogue()));  // deleted at creation, as at every start
  EXPECT_EQ(calls.back(), "ReleaseTransfer 1");                 // the exit routine ran
  EXPECT_EQ(calls[calls.size() - 2], "EndProgram 0");
}

TEST_F(UpdateWindow, EscBeforeAnyDownloadLeavesTheDefaultCatalogueInTheTree) {
  program_.InstallCatalogue(FixturePath("catalogues/catalogue-edge.mdb"));
  // Esc closes the update window without the exit confirmation, so the start sequence carries on.
  rt().WhenShown(kWindow, [](FakeRuntime& f) { f.PressEsc(kWindow); });
  rt().LoadWindow("MainWindow");
  EXPECT_EQ(program_.TreeLines().size(), 8u + 18u);
  const auto& calls = rt().calls();
  const auto closed = std::find(calls.begin(), calls.end(), "CloseWindow CatalogueUpdateWindow");
  // The installed catalogue was deleted when the update window was created, so a default one is
  // written before the tree is filled.
  const auto written = std::find(calls.begin(), calls.end(), "WriteWholeFile " + program_.catalogue().string());
  EXPECT_LT(closed, written);
  // Needed beside the comparison above, which would also hold if the write were missing and the
  // search had run to the end.
  EXPECT_NE(written, calls.end());
  EXPECT_TRUE(rt().transfers.empty());
}

TEST_F(UpdateWindow, ADownloadThatReachesAHundredClosesTheWindowAndTheTreeShowsItsCatalogue) {
  // The whole download plays out inside this action, because LoadWindow below doesn't return until
  // the update window has closed.
  rt().WhenShown(kWindow, [this](FakeRuntime& f) {
    f.Click(kWindow, "图形按钮3");
    // A tick before any bytes have arrived finds the bar at 0 and leaves the window open.
    Tick();
    EXPECT_TRUE(f.IsOpen(kWindow));
    Complete(FixturePath("catalogues/catalogue-edge.mdb"));
    EXPECT_EQ(Bar(), 100);
    // Reaching 100 doesn't close the window by itself; the next tick does.
    Tick();
  });
  rt().LoadWindow("MainWindow");
  EXPECT_FALSE(rt().IsOpen(kWindow));
  ProgramFake direct;  // the mirror's catalogue opened as it is, not the default one
  direct.InstallCatalogue(FixturePath("catalogues/catalogue-edge.mdb"));
  direct.OpenMainWindowWithCatalogue();
  EXPECT_EQ(program_.TreeLines(), direct.TreeLines());
  // Guards the comparison above, which would prove nothing if both trees came from the default
  // catalogue.
  EXPECT_NE(program_.TreeLines().size(), 8u + 18u);
  EXPECT_FALSE(Contains(rt().calls(), "WriteWholeFile"));
  EXPECT_EQ(rt().ReadInt("MainWindow", "", Role::Height), 491);
}

}  // namespace
}  // namespace tv::testing
