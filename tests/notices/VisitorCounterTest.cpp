// The visitor counter's worker and its one hand-off to the UI thread, on the recording fake.
#include <gtest/gtest.h>

#include <map>

#include "HttpRequests.h"
#include "ProgramFake.h"
#include "site_settings.h"

namespace tv::testing {
namespace {

const std::string kSite(settings::SiteAddress);
const std::string kId1 = kSite + "/count/count.asp?id=1";
const std::string kId2 = kSite + "/count/count.asp?id=2";
const std::string kId3 = kSite + "/count/count.asp?id=3";

Bytes Page(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Serves the given pages; any other address fails.
std::function<std::optional<Bytes>(const std::string&)> Serve(std::map<std::string, std::optional<Bytes>> pages) {
  // The map is moved into the lambda, which outlives this call once it is stored in rt.http.
  return [pages = std::move(pages)](const std::string& address) -> std::optional<Bytes> {
    auto it = pages.find(address);
    // A page can fail in two ways, by being absent from the map or by being listed with nullopt;
    // the caller sees the same result.
    return it == pages.end() ? std::nullopt : it->second;
  };
}

TEST(VisitorCounter, AsksForThreePagesInOrderAndHandsOverTheFirstIdsCountOnceAtTheEnd) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.Open("MainWindow");
  // Three different counts show which page is used: 128 must come out, not 7, 35 or their sum of
  // 170.
  auto serve = Serve({{kId3, Page("<span class=none>7</span>")},
                      {kId1, Page("<span class=none>128</span>")},
                      {kId2, Page("<span class=none>35</span>")}});
  std::vector<std::string> seen;  // the label and the pending hand-offs as each request goes out
  rt.http = [&](const std::string& address) {
    // Reading the caption and the number of hand-offs at each request proves that nothing is
    // passed on between pages. "标签 0" is the unchanged caption followed by zero pending hand-offs.
    seen.push_back(rt.State("MainWindow", "标签2").text + " " + std::to_string(rt.posted.size()));
    return serve(address);
  };
  rt.Click("MainWindow", "按钮1");
  ASSERT_EQ(rt.threads.size(), 1u);
  EXPECT_TRUE(Requests(rt).empty()) << "the requests belong to the worker";
  // The worker runs here, on the test's own thread, so its requests are complete when the call
  // returns.
  rt.threads[0]();
  EXPECT_EQ(Requests(rt), (std::vector<std::string>{kId3, kId1, kId2}));
  EXPECT_EQ(seen, (std::vector<std::string>{"标签 0", "标签 0", "标签 0"}));
  EXPECT_TRUE(rt.writes().empty()) << "the worker touched a window";
  ASSERT_EQ(rt.posted.size(), 1u);
  rt.RunPosted();
  EXPECT_EQ(rt.writes(), (std::vector<FakeRuntime::Write>{{0, "MainWindow", "标签2", Role::Caption, "128人与您同在"}}));
}

TEST(VisitorCounter, EveryReplyOfTheFirstIdStillGivesACaptionAndTheOtherTwoNeverCount) {
  // In the zero-byte reply the text stops after the 9, so the closing < is never reached and the
  // count is 0 rather than 9.
  const std::pair<const char*, std::optional<Bytes>> id1_replies[] = {
      {"failed", std::nullopt},
      {"empty", Bytes{}},
      {"no marker", Page("nothing here")},
      {"ends at a zero byte", Bytes{'n', 'o', 'n', 'e', '>', '9', 0, '<'}},
      {"a count", Page("none>42<")},
  };
  // Matched to the replies by index, so both lists must keep the same order and length.
  const char* captions[] = {"0人与您同在", "0人与您同在", "0人与您同在", "0人与您同在", "42人与您同在"};
  for (size_t i = 0; i < std::size(id1_replies); ++i) {
    SCOPED_TRACE(id1_replies[i].first);
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    rt.http = Serve({{kId3, Page("none>333<")}, {kId1, id1_replies[i].second}, {kId2, Page("none>222<")}});
    rt.Fire("MainWindow", "时钟2", "tick");
    ASSERT_EQ(rt.threads.size(), 1u);
    rt.threads[0]();
    rt.RunPosted();
    EXPECT_EQ(Requests(rt), (std::vector<std::string>{kId3, kId1, kId2}));
    EXPECT_EQ(rt.State("MainWindow", "标签2").text, captions[i]);
  }
}

TEST(VisitorCounter, FailedPagesDoNotStopTheOthers) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.Open("MainWindow");
  rt.Click("MainWindow", "按钮1");
  rt.threads[0]();  // every request fails
  rt.RunPosted();
  EXPECT_EQ(Requests(rt), (std::vector<std::string>{kId3, kId1, kId2}));
  EXPECT_EQ(rt.State("MainWindow", "标签2").text, "0人与您同在");
}

TEST(VisitorCounter, TheStartSequenceStartsOneWorkerLastAndTheLatestHandOffWins) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  int id1_requests = 0;
  rt.http = [&](const std::string& address) -> std::optional<Bytes> {
    if (address != kId1) return std::nullopt;
    // The reply numbers the requests for the first id, so the count shows which worker asked
    // first, whichever was started first.
    return Page("none>" + std::to_string(++id1_requests) + "<");
  };
  rt.LoadWindow("MainWindow");
  ASSERT_EQ(rt.threads.size(), 1u);
  EXPECT_EQ(rt.calls().back(), "StartThread");
  EXPECT_EQ(rt.State("MainWindow", "标签2").text, "标签");
  rt.Click("MainWindow", "按钮1");  // a second worker, not waiting for the first
  ASSERT_EQ(rt.threads.size(), 2u);
  // The second worker runs first and gets 1, then the first gets 2. Hand-offs are carried out in
  // the order they were posted, so the caption ends at 2.
  rt.threads[1]();
  rt.threads[0]();
  rt.RunPosted();
  EXPECT_EQ(rt.State("MainWindow", "标签2").text, "2人与您同在");
}

TEST(VisitorCounter, AHandOffAfterTheMainWindowIsGoneIsDropped) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.Open("MainWindow");
  rt.http = Serve({{kId1, Page("none>5<")}});
  rt.Click("MainWindow", "按钮1");
  rt.threads[0]();
  // The window closes after the hand-off was posted and before it runs, which is the gap this test
  // is about.
  rt.PressEsc("MainWindow");
  rt.RunPosted();
  EXPECT_TRUE(rt.writes().empty());
  EXPECT_FALSE(rt.IsOpen("MainWindow"));
}

}  // namespace
}  // namespace tv::testing
