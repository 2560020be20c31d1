// Choosing, replaying and stopping a channel, as timelines on the virtual clock.
#include <gtest/gtest.h>

#include <functional>

#include "ProgramFake.h"

namespace tv::testing {
namespace {

constexpr const char* kStatus = "电视信息标签";
constexpr const char* kPlay = "播放按钮";
constexpr const char* kStop = "停止按钮";
constexpr const char* kPicture = "缓冲图片框";
constexpr const char* kPlayer = "播放器1";
constexpr const char* kRemembered = "缓存电视";
constexpr const char* kRememberedStatus = "缓存电视信息";
constexpr const char* kNow = "电视地址";

using Action = std::function<void(ProgramFake&)>;

Action Choose(const std::string& item, const char* event, int nth = 0) {
  return [=](ProgramFake& p) {
    p.rt().SelectTreeItem("MainWindow", "列表1", p.TreeIndexOf(item, nth));
    p.rt().Fire("MainWindow", "列表1", event);
  };
}
Action ChooseNothing(const char* event) {
  return [=](ProgramFake& p) {
    p.rt().SelectTreeItem("MainWindow", "列表1", -1);
    p.rt().Fire("MainWindow", "列表1", event);
  };
}
Action Click(const char* control) {
  return [=](ProgramFake& p) { p.rt().Click("MainWindow", control); };
}


struct Check {
  int time;
  const char* control;
  Role role;
  PropertyValue value;
};

struct Case {
  const char* name;
  std::vector<std::pair<int, Action>> steps;
  std::vector<Check> checks;
  std::vector<std::string> only_written;  // when not empty: no other control may be written
};

const std::string kHk = "http://movie.example.com/hk";
const std::string kDup1 = "http://dup.example.com/first";
const std::string kDup2 = "http://dup.example.com/second";
const std::string kDup3 = "http://dup.example.com/third";

std::vector<Case> Cases() {
  using R = Role;
  return {
      {"first event, one row: empty at once, loading after 100 ms, playing 5000 ms later",
       {{0, Choose("港片", "first")}},
       {{0, kPlayer, R::Url, kHk}, {0, kStatus, R::Caption, ""}, {0, kPlay, R::Disabled, false},
        {0, kPicture, R::Visible, true}, {99, kStatus, R::Caption, ""},
        {100, kStatus, R::Caption, "载入节目..."}, {100, kPlay, R::Disabled, true}, {100, kStop, R::Disabled, false},
        {100, kPicture, R::Visible, true}, {5099, kStatus, R::Caption, "载入节目..."},
        {5100, kStatus, R::Caption, "正常播放"}, {5100, kPicture, R::Visible, false},
        {5100, kRemembered, R::Content, kHk}, {5100, kRememberedStatus, R::Content, "正常播放"}},
       {}},
      {"second event, one row: only the address and the player change",
       {{0, Choose("港片", "second")}},
       {{0, kPlayer, R::Url, kHk}, {0, kNow, R::Content, kHk}, {0, kStatus, R::Caption, "节目信息"},
        {0, kPicture, R::Visible, true}, {0, kRemembered, R::Content, ""}},
       {kNow, kPlayer}},
      {"first event, three rows: each played in lookup order, the last one left",
       {{0, Choose("同名频道", "first")}},
       {{0, kPlayer, R::Url, kDup1}, {5100, kPlayer, R::Url, kDup2}, {5200, kStatus, R::Caption, "载入节目..."},
        {10200, kPlayer, R::Url, kDup3}, {15300, kStatus, R::Caption, "正常播放"}, {15300, kRemembered, R::Content, kDup3}},
       {}},
      {"second event, three rows: handed over at once, the last one stays",
       {{0, Choose("同名频道", "second")}},
       {{0, kPlayer, R::Url, kDup3}, {0, kNow, R::Content, kDup3}},
       {kNow, kPlayer}},
      {"a channel without an address still ends in the playing status",
       {{0, Choose("无地址", "first")}},
       {{0, kPlayer, R::Url, ""}, {5100, kStatus, R::Caption, "正常播放"}, {5100, kPicture, R::Visible, false},
        {5100, kPlay, R::Disabled, true}},
       {}},
      {"an address with blanks around it reaches the player with them",
       {{0, Choose("空白地址", "second")}},
       {{0, kPlayer, R::Url, "  http://live.example.com/blank  "}},
       {}},
      {"a category item plays nothing when no channel bears its name",
       {{0, Choose("空分类", "first")}}, {}, {"(none)"}},
      {"no selection plays nothing", {{0, ChooseNothing("first")}, {1, ChooseNothing("second")}}, {}, {"(none)"}},
      {"play after stop replays the remembered channel",
       {{0, Choose("港片", "first")}, {6000, Click(kStop)}, {7000, Click(kPlay)}},
       {{6000, kStatus, R::Caption, "已停止"}, {6000, kPicture, R::Visible, true}, {6000, kPlay, R::Disabled, false},
        {6000, kStop, R::Disabled, true}, {7000, kPlayer, R::Url, kHk}, {7000, kStatus, R::Caption, "已停止"},
        {7100, kStatus, R::Caption, "载入节目..."}, {7100, kPlay, R::Disabled, true}, {7100, kStop, R::Disabled, false},
        {10099, kPicture, R::Visible, true}, {10100, kPicture, R::Visible, false}, {10100, kStatus, R::Caption, "正常播放"}},
       {}},
      {"stop during a replay's wait: the replay still ends over the stopped display",
       {{0, Choose("港片", "first")}, {6000, Click(kPlay)}, {7000, Click(kStop)}},
       {{7000, kStatus, R::Caption, "已停止"}, {7000, kPicture, R::Visible, true}, {9099, kStatus, R::Caption, "已停止"},
        {9100, kStatus, R::Caption, "正常播放"}, {9100, kPicture, R::Visible, false}, {9100, kPlay, R::Disabled, false},
        {9100, kStop, R::Disabled, true}},
       {}},
      {"play before anything was chosen: empty address, empty status at the end",
       {{0, Click(kPlay)}},
       {{0, kPlayer, R::Url, ""}, {0, kStatus, R::Caption, "节目信息"}, {100, kStatus, R::Caption, "载入节目..."},
        {3100, kStatus, R::Caption, ""}, {3100, kPicture, R::Visible, false}},
       {}},
      {"stop before anything was played",
       {{0, Click(kStop)}},
       {{0, kStatus, R::Caption, "已停止"}, {0, kPicture, R::Visible, true}, {0, kPlay, R::Disabled, false},
        {0, kStop, R::Disabled, true}},
       {}},
      {"the second event does not change what play replays",
       {{0, Choose("港片", "first")}, {6000, Click(kStop)}, {6500, Choose("同名频道", "second")}, {7000, Click(kPlay)}},
       {{6500, kPlayer, R::Url, kDup3}, {6500, kStop, R::Disabled, true}, {6500, kStatus, R::Caption, "已停止"},
        {7000, kPlayer, R::Url, kHk}},
       {}},
      {"full screen, twice, with nothing loaded",
       {{0, Click("全屏按钮")}, {10, Click("全屏按钮")}},
       {{0, kPlayer, R::FullScreen, true}, {10, kPlayer, R::FullScreen, true}},
       {kPlayer}},
  };
}

PropertyValue ValueAt(FakeRuntime& rt, const std::map<std::string, FakeRuntime::ControlState, std::less<>>& initial,
                      int time, const std::string& control, Role role) {
  std::optional<PropertyValue> value;
  for (const auto& write : rt.writes()) {
    if (write.time <= time && write.window == "MainWindow" && write.control == control && write.role == role)
      value = write.value;
  }
  if (value) return *value;
  const auto& c = initial.at(control);
  switch (role) {
    case Role::Disabled: return c.disabled;
    case Role::Visible: return c.visible;
    case Role::FullScreen: return c.full_screen;
    default: return c.text;
  }
}

TEST(PlayingTimeline, FollowsTheLoadingSequenceOfEachCase) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ProgramFake program;
    program.InstallCatalogue(FixturePath("catalogues/catalogue-edge.mdb"));
    program.OpenMainWindowWithCatalogue();
    const auto initial = program.rt().Snapshot("MainWindow");
    const size_t writes_before = program.rt().writes().size();
    for (const auto& [time, action] : c.steps) {
      program.rt().At(time, [&program, action = action](FakeRuntime&) { action(program); });
    }
    program.rt().Delay(30000);  // the idle event loop, for the whole scenario

    for (const Check& check : c.checks) {
      EXPECT_EQ(ToString(ValueAt(program.rt(), initial, check.time, check.control, check.role)), ToString(check.value))
          << check.control << " " << RoleName(check.role) << " at " << check.time << " ms";
    }
    if (!c.only_written.empty()) {
      for (size_t i = writes_before; i < program.rt().writes().size(); ++i) {
        const auto& write = program.rt().writes()[i];
        EXPECT_NE(std::find(c.only_written.begin(), c.only_written.end(), write.control), c.only_written.end())
            << "wrote " << write.control << " " << RoleName(write.role) << " at " << write.time;
      }
    }
  }
}

TEST(PlayingTimeline, StopCallsThePlayersCloseEvenWithNothingLoaded) {
  ProgramFake program;
  program.rt().Open("MainWindow");
  program.rt().Click("MainWindow", kStop);
  EXPECT_EQ(program.rt().calls().back(), "close MainWindow.播放器1");
}

}  // namespace
}  // namespace tv::testing
