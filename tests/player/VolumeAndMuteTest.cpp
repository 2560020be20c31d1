// The volume slider and the mute button of the main window, on the recording fake.
#include <gtest/gtest.h>

#include "ProgramFake.h"

namespace tv::testing {
namespace {

const std::string kOpen = "OpenSystemVolume MainWindow.系统音量1 4";
const std::string kMuteOn = "SetSystemMute MainWindow.系统音量1 on";
const std::string kMuteOff = "SetSystemMute MainWindow.系统音量1 off";
const std::string kFollowUp = "SystemVolumeFollowUp MainWindow.系统音量1 2";
const std::string kOpenFailed = "ShowMessage 系统音量打开失败!,您可能听不到声音! | 48 | (no title)";

void MoveSlider(FakeRuntime& rt, int position) {
  rt.State("MainWindow", "音量大小").position = position;
  rt.Fire("MainWindow", "音量大小", "changed");
}

TEST(VolumeSlider, EachPositionSetsBothChannelsToItsTruncatedLevel) {
  const std::pair<int, const char*> cases[] = {
      {0, "0x00000000"},  {1, "0x028F028F"},  {30, "0x4CCC4CCC"},
      {50, "0x7FFF7FFF"}, {99, "0xFD6FFD6F"}, {100, "0xFFFFFFFF"},
  };
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.Open("MainWindow");
  std::vector<std::string> expected;
  for (const auto& [position, value] : cases) {
    MoveSlider(rt, position);
    expected.push_back(std::string("SetOutputVolume ") + value);
  }
  MoveSlider(rt, 30);  // back again: the position alone decides
  expected.push_back("SetOutputVolume 0x4CCC4CCC");
  EXPECT_EQ(rt.calls(), expected);
}

TEST(VolumeSlider, NothingSetsTheVolumeUntilTheSliderMoves) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.LoadWindow("MainWindow");  // the whole start sequence
  rt.Click("MainWindow", "音量按钮");
  EXPECT_EQ(rt.State("MainWindow", "音量大小").position, 30);
  for (const auto& call : rt.calls()) EXPECT_EQ(call.find("SetOutputVolume"), std::string::npos) << call;
}

TEST(MuteButton, EachPressOpensThenFollowsThePressedStateThenFollowsUp) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.Open("MainWindow");
  for (int press = 0; press < 3; ++press) rt.Click("MainWindow", "音量按钮");
  EXPECT_EQ(rt.calls(), (std::vector<std::string>{kOpen, kMuteOn, kFollowUp, kOpen, kMuteOff, kFollowUp, kOpen,
                                                  kMuteOn, kFollowUp}));
}

TEST(MuteButton, AFailedOpenWarnsAtEveryPressAndLeavesTheMuteAlone) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.Open("MainWindow");
  rt.system_volume_opens = false;
  rt.Click("MainWindow", "音量按钮");
  EXPECT_TRUE(rt.State("MainWindow", "音量按钮").pressed);  // the press keeps the state it left
  rt.Click("MainWindow", "音量按钮");
  rt.system_volume_opens = true;  // the next press tries again
  rt.Click("MainWindow", "音量按钮");
  EXPECT_EQ(rt.calls(), (std::vector<std::string>{kOpen, kOpenFailed, kOpen, kOpenFailed, kOpen, kMuteOn, kFollowUp}));
}

TEST(VolumeAndMute, ChangeNoPropertyAndLeaveThePlayerAlone) {
  for (bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "system volume opens" : "system volume fails");
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    rt.system_volume_opens = opens;
    const auto player = rt.State("MainWindow", "播放器1");
    rt.Click("MainWindow", "音量按钮");
    MoveSlider(rt, 77);
    rt.Click("MainWindow", "音量按钮");
    MoveSlider(rt, 0);
    EXPECT_TRUE(rt.writes().empty());
    EXPECT_EQ(rt.State("MainWindow", "播放器1").text, player.text);
    EXPECT_EQ(rt.State("MainWindow", "播放器1").full_screen, player.full_screen);
    for (const auto& call : rt.calls()) EXPECT_EQ(call.find("播放器1"), std::string::npos) << call;
  }
}

}  // namespace
}  // namespace tv::testing
