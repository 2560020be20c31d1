// The Qt window runtime: modal loads, Esc, Delay and EndProgram, on small windows of their own.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "QtRuntime.h"
#include "WindowDefinitionParser.h"
#include "WindowHost.h"

namespace tv::qt {
namespace {

std::vector<std::string> g_log;
std::string g_exit_file;

void Log(const std::string& line) { g_log.push_back(line); }
void Later(int ms, std::function<void()> work) { QTimer::singleShot(ms, qApp, std::move(work)); }

// Each window's created handler opens the next one modally, logging around the wait.
void OpenB(Runtime& rt) {
  Log("A waits for B");
  rt.LoadWindow("B");
  Log("A resumes");
  Later(0, [&rt] { rt.CloseWindow("A"); });
}
void OpenC(Runtime& rt) {
  Log("B waits for C");
  rt.LoadWindow("C");
  Log("B resumes");
  Later(0, [&rt] { rt.CloseWindow("B"); });
}
void CloseCSoon(Runtime& rt) {
  Log("C created");
  Later(20, [&rt] {
    Log("C closes");
    rt.CloseWindow("C");
  });
}
void PressEscSoon(Runtime& rt) {
  Later(0, [&rt] {
    auto* host = static_cast<QtRuntime&>(rt).Host("W");
    if (!QTest::qWaitForWindowActive(host)) Log("window never became active");
    QTest::keyClick(host->FindControl("edit")->widget(), Qt::Key_Escape);
    QTimer::singleShot(5000, host, [&rt] {  // keeps a broken Esc from hanging the suite
      Log("Esc did not close the window");
      rt.CloseWindow("W");
    });
  });
}
void WaitThenWrite(Runtime& rt) {
  Later(20, [&rt] { rt.CloseWindow("W"); });
  Later(50, [] { Log("event during delay"); });
  rt.Delay(200);
  rt.WriteProperty("W", "label", Role::Caption, std::string("too late"));
  Log("resumed after delay, open=" + std::to_string(static_cast<QtRuntime&>(rt).IsOpen("W")));
}
void EndFromInside(Runtime& rt) { rt.EndProgram(3); }
void OpenEnder(Runtime& rt) { rt.LoadWindow("Ender"); }

const HandlerEntry kTable[] = {
    {"OpenB", OpenB}, {"OpenC", OpenC}, {"CloseCSoon", CloseCSoon}, {"PressEscSoon", PressEscSoon},
    {"WaitThenWrite", WaitThenWrite}, {"EndFromInside", EndFromInside}, {"OpenEnder", OpenEnder},
};

std::string Def(const std::string& name, const std::string& created) {
  return R"({"window": ")" + name + R"(", "size": [120, 80], "draggable": true,
            "events": {"created": ")" + created + R"("},
            "controls": [{"name": "label", "kind": "transparent_label", "rect": [0, 0, 100, 20], "caption": "x"},
                         {"name": "edit", "kind": "edit_box", "rect": [0, 30, 100, 20]}]})";
}

class QtRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    registry_.Add(kTable);
    DefinitionContext context;
    context.handler_exists = [this](std::string_view name) { return registry_.Contains(name); };
    const std::pair<const char*, const char*> windows[] = {{"A", "OpenB"}, {"B", "OpenC"}, {"C", "CloseCSoon"},
                                                           {"W", "PressEscSoon"}, {"Slow", "WaitThenWrite"},
                                                           {"Outer", "OpenEnder"}, {"Ender", "EndFromInside"}};
    for (auto [name, created] : windows) {
      WindowDef def = ParseWindowDefinition(Def(name, created), context);
      if (std::string(name) == "Slow") def.name = "W";  // same window, another created handler
      definitions_[name] = def;
    }
  }
  std::unique_ptr<QtRuntime> Make(std::string renamed = "") {
    auto defs = definitions_;
    if (!renamed.empty()) defs["W"] = defs[renamed];
    return std::make_unique<QtRuntime>(registry_, defs, RuntimeServices{});
  }
  HandlerRegistry registry_;
  std::map<std::string, WindowDef, std::less<>> definitions_;
};

TEST_F(QtRuntimeTest, ModalLoadsNestAndEachOpenerResumesWhenItsWindowCloses) {
  auto rt = Make();
  rt->LoadWindow("A");
  EXPECT_EQ(g_log, (std::vector<std::string>{"A waits for B", "B waits for C", "C created", "C closes",
                                             "B resumes", "A resumes"}));
  EXPECT_FALSE(rt->IsOpen("A"));
  EXPECT_FALSE(rt->IsOpen("B"));
}

TEST_F(QtRuntimeTest, EscClosesTheWindowEvenWithTheFocusInAnEditBox) {
  auto rt = Make();
  rt->LoadWindow("W");  // returns only once Esc has closed it
  EXPECT_FALSE(rt->IsOpen("W"));
  EXPECT_TRUE(g_log.empty()) << g_log.front();
}

TEST_F(QtRuntimeTest, DelayLetsEventsThroughAndAWindowClosedMeanwhileIsHarmless) {
  auto rt = Make("Slow");
  rt->LoadWindow("W");
  QTest::qWait(10);  // let the deferred deletion run
  EXPECT_EQ(g_log, (std::vector<std::string>{"event during delay", "resumed after delay, open=0"}));
}

TEST_F(QtRuntimeTest, EndProgramRunsEachExitRoutineOnceAndExitsWithItsCodeFromANestedLoad) {
  g_exit_file = ::testing::TempDir() + "exit_routines.txt";
  std::remove(g_exit_file.c_str());
  EXPECT_EXIT(
      {
        auto rt = Make();
        rt->RegisterExitRoutine([] { std::ofstream(g_exit_file, std::ios::app) << "first "; });
        rt->RegisterExitRoutine([] { std::ofstream(g_exit_file, std::ios::app) << "second "; });
        rt->LoadWindow("Outer");
      },
      ::testing::ExitedWithCode(3), "");
  std::stringstream text;
  text << std::ifstream(g_exit_file).rdbuf();
  EXPECT_EQ(text.str(), "first second ");
}

TEST_F(QtRuntimeTest, AWorkersHandOffRunsOnTheUiThreadAndIsDroppedOnceTheRuntimeIsGone) {
  const std::thread::id ui = std::this_thread::get_id();
  std::atomic<int> on_ui{0}, elsewhere{0};
  const std::function<void()> hand_off = [&] { ++(std::this_thread::get_id() == ui ? on_ui : elsewhere); };
  {
    auto rt = Make();
    rt->StartThread([&rt = *rt, hand_off] { rt.PostToUi(hand_off); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return on_ui == 1; }, 5000));
    rt->StartThread([&rt = *rt, hand_off] { rt.PostToUi(hand_off); });
  }  // the runtime waits for its worker, whose hand-off is then still queued
  QTest::qWait(50);
  EXPECT_EQ(on_ui, 1);
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace tv::qt
