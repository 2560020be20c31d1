// The open-address window, the exit confirmation and the help messages, on the recording fake.
#include <gtest/gtest.h>

#include "ProgramFake.h"
#include "site_settings.h"

namespace tv::testing {
namespace {

TEST(ExitConfirmation, OkEndsWithCodeZeroAlsoFromInsideAnotherModalLoad) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  int routines = 0;
  rt.RegisterExitRoutine([&] { ++routines; });
  rt.Open("MainWindow");
  rt.WhenShown("AddressWindow", [](FakeRuntime& f) { f.Click("MainWindow", "图形按钮1"); });  // close glyph meanwhile
  rt.WhenShown("ExitConfirmWindow", [](FakeRuntime& f) { f.Click("ExitConfirmWindow", "图形按钮1"); });
  try {
    rt.Choose("MainWindow", "MainMenu", "打开网址");
    FAIL() << "the program went on";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.code, 0);
  }
  EXPECT_EQ(routines, 1);
}

TEST(ExitConfirmation, CancelCrossAndEscReturnToTheOpenerUnchanged) {
  const std::pair<const char*, std::function<void(FakeRuntime&)>> ways[] = {
      {"cancel", [](FakeRuntime& f) { f.Click("ExitConfirmWindow", "图形按钮2"); }},
      {"cross", [](FakeRuntime& f) { f.Click("ExitConfirmWindow", "图形按钮3"); }},
      {"Esc", [](FakeRuntime& f) { f.PressEsc("ExitConfirmWindow"); }},
  };
  for (const auto& [way, action] : ways) {
    SCOPED_TRACE(way);
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    rt.WriteProperty("MainWindow", "播放器1", Role::Url, "http://127.0.0.1:1/playing");
    const auto before = rt.Snapshot("MainWindow");
    const size_t writes = rt.writes().size();
    rt.WhenShown("ExitConfirmWindow", action);
    rt.Click("MainWindow", "图形按钮1");
    EXPECT_FALSE(rt.IsOpen("ExitConfirmWindow"));
    EXPECT_TRUE(rt.IsOpen("MainWindow"));
    EXPECT_EQ(rt.writes().size(), writes);
    EXPECT_EQ(rt.State("MainWindow", "播放器1").text, before.at("播放器1").text);
    EXPECT_EQ(std::count(rt.calls().begin(), rt.calls().end(), "close MainWindow.播放器1"), 0);
  }
}

TEST(AddressWindow, PlaysExactlyWhatWasTypedAndChangesNothingElse) {
  for (const std::string typed : {"", "  mms://127.0.0.1:9/live  ", "http://127.0.0.1:9/a b?c=中文"}) {
    SCOPED_TRACE(typed);
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    const size_t writes = rt.writes().size();
    rt.WhenShown("AddressWindow", [&](FakeRuntime& f) {
      f.State("AddressWindow", "编辑框1").text = typed;
      f.Click("AddressWindow", "图形按钮1");
    });
    rt.Choose("MainWindow", "MainMenu", "打开网址");
    EXPECT_FALSE(rt.IsOpen("AddressWindow"));
    ASSERT_EQ(rt.writes().size(), writes + 1);
    EXPECT_EQ(rt.writes().back(), (FakeRuntime::Write{0, "MainWindow", "播放器1", Role::Url, typed}));
  }
}

TEST(AddressWindow, CancelCrossAndEscPlayNothingAndASecondOpeningIsEmpty) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.Open("MainWindow");
  std::vector<std::string> seen;
  const std::function<void(FakeRuntime&)> ways[] = {
      [](FakeRuntime& f) { f.Click("AddressWindow", "图形按钮2"); },
      [](FakeRuntime& f) { f.Click("AddressWindow", "图形按钮3"); },
      [](FakeRuntime& f) { f.PressEsc("AddressWindow"); },
  };
  for (const auto& leave : ways) {
    rt.WhenShown("AddressWindow", [&](FakeRuntime& f) {
      seen.push_back(f.State("AddressWindow", "编辑框1").text);
      f.State("AddressWindow", "编辑框1").text = "http://127.0.0.1:9/typed";
      leave(f);
    });
    rt.Choose("MainWindow", "MainMenu", "打开网址");
    EXPECT_FALSE(rt.IsOpen("AddressWindow"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(rt.writes().empty());
}

TEST(HelpMessages, EachItemShowsItsTextAndTitleAndChangesNothing) {
  const std::string group(settings::SupportGroupNumber);
  const std::string forum(settings::ForumAddress);
  const std::string mail = std::string(settings::ContactMailAddresses[0]) + " 或 " +
                           std::string(settings::ContactMailAddresses[1]);
  const std::pair<const char*, std::string> items[] = {
      {"频道报错", "大家可在软件聊天室和Q群中向我们报告错误频道\r\n\r\n谢谢你们的支持！ | 0 | 温馨提示"},
      {"Q群帮助", "请加入官方Q群,已达到最好的服务！\r\n\r\n官方QQ群：" + group + " | 0 | Q群帮助"},
      {"论坛帮助", "Tavilo官方论坛地址：\r\n\r\n" + forum + " | 0 | 论坛帮助"},
      {"邮箱帮助", "如有任何问题，可发邮件到作者邮箱！\r\n\r\n" + mail + " | 0 | 邮箱帮助"},
      {"广告点击赞助", "请大家到广告区点击广告赞助我们\r\n\r\n谢谢你们的支持！ | 0 | 温馨提示"},
  };
  for (const auto& [item, shown] : items) {
    SCOPED_TRACE(item);
    ProgramFake program;
    FakeRuntime& rt = program.rt();
    rt.Open("MainWindow");
    rt.Choose("MainWindow", "MainMenu", item);
    rt.Choose("MainWindow", "MainMenu", item);
    EXPECT_EQ(rt.calls(), (std::vector<std::string>{"ShowMessage " + shown, "ShowMessage " + shown}));
    EXPECT_TRUE(rt.writes().empty());
  }
}

}  // namespace
}  // namespace tv::testing
