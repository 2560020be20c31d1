// The about, version, sponsor and web-page windows: openers, notices and closing, on the recording fake.
#include <gtest/gtest.h>

#include "HttpRequests.h"
#include "ProgramFake.h"
#include "platform/text/gbk.h"
#include "site_settings.h"

namespace tv::testing {
namespace {

// Opens the information windows through the main window's menu or button and watches them on the
// fake runtime. A hook registered with WhenShown acts as the user while the window is up: it
// records what is visible and then closes the window. When OpenAsTheUser returns, the tests look
// at the recorded requests and calls. The main window has to be open first, and the hook has to be
// in place before the opening.
const std::string kSite(settings::SiteAddress);

// Replies have to carry GBK bytes, because the expected Chinese label texts only come out if the
// served bytes match the encoding the program reads.
Bytes Gbk(const std::string& text) {
  std::string encoded = text::EncodeGbk(text);
  return Bytes(encoded.begin(), encoded.end());
}

// Opens a window the way the user does: its menu item, or the picture button for the web page.
void OpenAsTheUser(FakeRuntime& rt, const std::string& window) {
  if (window == "WebPageWindow") return rt.Click("MainWindow", "图形按钮9");
  // Only the three menu windows are listed. at() throws for any other name, so a mistyped window
  // ends the test instead of choosing nothing.
  const std::map<std::string, std::string> items = {
      {"AboutWindow", "关于Tavilo"}, {"VersionWindow", "版本检测"}, {"SponsorWindow", "网银现金赞助"}};
  rt.Choose("MainWindow", "MainMenu", items.at(window));
}

struct NoticeWindow {
  const char* window;
  std::vector<std::pair<std::string, std::string>> notices;  // label, path, in the order fetched
};

// Paths stand in the order of fetching, which the first test compares exactly; a reordered row
// would fail even if each label got its text.
const NoticeWindow kNoticeWindows[] = {
    {"AboutWindow", {{"透明标签2", "/bhh.txt"}, {"透明标签3", "/zhh.txt"}, {"透明标签4", "/thh.txt"}}},
    {"VersionWindow", {{"透明标签2", "/dq.txt"}, {"透明标签3", "/xz.txt"}}},
};

TEST(InfoWindows, TheSitesTextsReplaceTheNoticeLabelsWholeAndNothingElseChanges) {
  for (const auto& [window, notices] : kNoticeWindows) {
    SCOPED_TRACE(window);
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    rt.Open(window);  // the design state, to compare with
    // Taken before the window closes, as the later comparison needs the texts the labels have
    // without any site reply.
    const auto design = rt.Snapshot(window);
    rt.CloseWindow(window);
    // Each reply repeats the address asked for, so a text landing in the wrong label is noticed.
    // 透明标签2 of the about window must show 站点： followed by the site address and /bhh.txt.
    rt.http = [](const std::string& address) -> std::optional<Bytes> { return Gbk("站点：" + address); };
    std::map<std::string, FakeRuntime::ControlState, std::less<>> shown;
    rt.WhenShown(window, [&, w = std::string(window)](FakeRuntime& f) {
      // The snapshot has to precede the click, which closes the window and takes its controls
      // away.
      shown = f.Snapshot(w);
      f.Click(w, "图形按钮1");
    });
    OpenAsTheUser(rt, window);
    EXPECT_FALSE(rt.IsOpen(window));
    std::vector<std::string> expected_requests;
    for (const auto& [label, path] : notices) {
      expected_requests.push_back(kSite + path);
      EXPECT_EQ(shown.at(label).text, "站点：" + kSite + path) << label;  // no design prefix left in front
      // Removing the checked labels leaves just the controls that must still have their design
      // text, which the last loop compares.
      shown.erase(label);
    }
    EXPECT_EQ(Requests(rt), expected_requests);
    for (const auto& [control, state] : shown) EXPECT_EQ(state.text, design.at(control).text) << control;
  }
}

TEST(InfoWindows, FailedNoticesLeaveEmptyLabelsAndTheWindowOpensAsUsual) {
  // No http function is set here, so each request fails.
  for (const auto& [window, notices] : kNoticeWindows) {
    SCOPED_TRACE(window);
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    std::vector<std::string> texts;
    bool shown = false;
    rt.WhenShown(window, [&, w = std::string(window)](FakeRuntime& f) {
      shown = true;
      for (const auto& notice : notices) texts.push_back(f.State(w, notice.first).text);
      f.PressEsc(w);
    });
    OpenAsTheUser(rt, window);
    EXPECT_TRUE(shown);
    // Each label must be emptied, not left with its design text: three empty strings for the about
    // window, two for the version window.
    EXPECT_EQ(texts, std::vector<std::string>(notices.size(), ""));
    EXPECT_EQ(std::count_if(rt.calls().begin(), rt.calls().end(),
                            [](const std::string& call) { return call.starts_with("ShowMessage"); }),
              0);
  }
}

TEST(InfoWindows, EveryOpeningFetchesItsNoticesAgain) {
  for (const auto& [window, notices] : kNoticeWindows) {
    SCOPED_TRACE(window);
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    int opening = 0;
    // opening is captured by reference, so the same function answers 第1次 during the first round
    // and 第2次 during the second. A cached notice would repeat the first text.
    rt.http = [&](const std::string&) -> std::optional<Bytes> { return Gbk("第" + std::to_string(opening) + "次"); };
    std::vector<std::string> first_labels;
    rt.WhenShown(window, [&, w = std::string(window)](FakeRuntime& f) {
      first_labels.push_back(f.State(w, notices.front().first).text);
      f.PressEsc(w);
    });
    for (opening = 1; opening <= 2; ++opening) OpenAsTheUser(rt, window);
    // Six requests for the about window and four for the version window.
    EXPECT_EQ(Requests(rt).size(), 2 * notices.size());
    EXPECT_EQ(first_labels, (std::vector<std::string>{"第1次", "第2次"}));
  }
}

TEST(InfoWindows, CrossAndEscCloseEachWindowAndSponsorAndWebPageAskNothing) {
  const std::pair<const char*, std::function<void(FakeRuntime&, const std::string&)>> ways[] = {
      {"cross", [](FakeRuntime& f, const std::string& w) { f.Click(w, "图形按钮1"); }},
      {"Esc", [](FakeRuntime& f, const std::string& w) { f.PressEsc(w); }},
  };
  // The number beside each window is how many requests one opening makes; a 0 proves that no
  // notice is fetched.
  const std::pair<std::string, size_t> windows[] = {
      {"AboutWindow", 3}, {"VersionWindow", 2}, {"SponsorWindow", 0}, {"WebPageWindow", 0}};
  for (const auto& [window, requests] : windows) {
    for (const auto& [way, leave] : ways) {
      SCOPED_TRACE(window + " by " + way);
      ProgramFake program;
      FakeRuntime& rt = program.rt();
      rt.Open("MainWindow");
      const auto main_before = rt.Snapshot("MainWindow");
      bool shown = false;
      rt.WhenShown(window, [&, leave = leave](FakeRuntime& f) {
        // Stores whether the window is open at that moment, so the later check fails both when the
        // hook never ran and when it ran too early.
        shown = f.IsOpen(window);
        leave(f, window);
      });
      OpenAsTheUser(rt, window);
      EXPECT_TRUE(shown);
      EXPECT_FALSE(rt.IsOpen(window));
      EXPECT_TRUE(rt.IsOpen("MainWindow"));
      EXPECT_EQ(Requests(rt).size(), requests);
      // The first and last recorded calls frame the visit: nothing comes before the loading or
      // after the closing.
      EXPECT_EQ(rt.calls().front(), "LoadWindow " + window);
      EXPECT_EQ(rt.calls().back(), "CloseWindow " + window);
      for (const auto& [control, state] : rt.Snapshot("MainWindow"))
        EXPECT_EQ(state.text, main_before.at(control).text) << control;
    }
  }
}

}  // namespace
}  // namespace tv::testing
