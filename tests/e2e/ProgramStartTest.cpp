// The program's own runtime, wired as at start-up, against the demo site on the site address.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "ProgramEntry.h"
#include "QtRuntime.h"
#include "UpdateWindowScript.h"
#include "WindowHost.h"
#include "site_settings.h"
#include "tools/demo_site/loopback_server.h"
#include "tools/demo_site/site_routes.h"

namespace tv {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    QUrl site(QString::fromUtf8(settings::SiteAddress.data(), settings::SiteAddress.size()));
    demo_site::AddSiteRoutes(site_.routes(), TAVILO_DEMO_SITE_DIR);
    ASSERT_TRUE(site_.Bind(site.host().toStdString(), site.port())) << "the site port is taken";
    site_.Start();
    std::filesystem::remove_all(QCoreApplication::applicationDirPath().toStdString() + "/data");
    app::PrepareApplication();
    runtime_ = app::MakeProgramRuntime();
    app::PrepareDownloadState(*runtime_);
    update_window_ = std::make_unique<testing::UpdateWindowScript>(*runtime_);  // Esc, unless a test says otherwise
  }
  void TearDown() override { site_.Stop(); }
  demo_site::LoopbackServer site_;
  std::unique_ptr<qt::QtRuntime> runtime_;
  std::unique_ptr<testing::UpdateWindowScript> update_window_;
};

TEST_F(ProgramStart, FillsTheTreeAndShowsTheSitesNoticeAboveIt) {
  runtime_->LoadStartupWindow("MainWindow");  // Esc in the update window: the default catalogue
  EXPECT_FALSE(update_window_->gave_up());
  EXPECT_EQ(runtime_->ReadText("MainWindow", "标签1", Role::Caption),
            ReadText(std::filesystem::path(TAVILO_DEMO_SITE_DIR) / "rq.txt"));
  EXPECT_EQ(runtime_->TreeItemCount("MainWindow", "列表1"), 8 + 18);
  EXPECT_EQ(runtime_->TreeItemText("MainWindow", "列表1", 0), "直播频道");
  EXPECT_EQ(runtime_->ReadInt("MainWindow", "", Role::Height), 491);
  runtime_->CloseWindow("MainWindow");
}

TEST_F(ProgramStart, EscClosesTheMainWindowWhileAWebViewHasTheFocus) {
  runtime_->LoadStartupWindow("MainWindow");
  auto* host = runtime_->Host("MainWindow");
  ASSERT_TRUE(QTest::qWaitForWindowActive(host));
  host->findChild<QTabBar*>()->setCurrentIndex(1);  // the page "聊天室"
  QWidget* view = host->FindControl("超文本浏览框1")->widget();
  QTest::qWait(300);  // the page loads from the demo site
  QWidget* target = view->focusProxy() ? view->focusProxy() : view;
  target->setFocus();
  for (int i = 0; i < 100 && !target->hasFocus(); ++i) QTest::qWait(50);
  ASSERT_TRUE(target->hasFocus());
  QTest::keyClick(target, Qt::Key_Escape);
  EXPECT_FALSE(runtime_->IsOpen("MainWindow"));
}

TEST_F(ProgramStart, ShowsTheVisitorCountOfTheFirstCounterPage) {
  runtime_->LoadStartupWindow("MainWindow");
  // The worker's hand-off arrives through the event loop, a while after the start sequence has returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return runtime_->ReadText("MainWindow", "标签2", Role::Caption) != "标签"; }, 10000));
  EXPECT_EQ(runtime_->ReadText("MainWindow", "标签2", Role::Caption), "128人与您同在");  // the id=1 page holds 128
  runtime_->CloseWindow("MainWindow");
}

TEST_F(ProgramStart, AboutAndVersionWindowsShowTheSitesTextsAndClose) {
  const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> windows[] = {
      {"AboutWindow", {{"透明标签2", "bhh.txt"}, {"透明标签3", "zhh.txt"}, {"透明标签4", "thh.txt"}}},
      {"VersionWindow", {{"透明标签2", "dq.txt"}, {"透明标签3", "xz.txt"}}},
  };
  for (const auto& [window, notices] : windows) {
    SCOPED_TRACE(window);
    std::vector<std::string> shown;
    QTimer::singleShot(0, [&, window = window, notices = notices] {
      for (const auto& notice : notices) shown.push_back(runtime_->ReadText(window, notice.first, Role::Caption));
      QTest::mouseClick(runtime_->Host(window)->FindControl("图形按钮1")->widget(), Qt::LeftButton);
    });
    runtime_->LoadWindow(window);
    EXPECT_FALSE(runtime_->IsOpen(window));
    std::vector<std::string> expected;
    for (const auto& notice : notices) expected.push_back(ReadText(std::filesystem::path(TAVILO_DEMO_SITE_DIR) / notice.second));
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(ProgramStart, ALineButtonDownloadsTheMirrorsCatalogueAndTheTreeShowsIt) {
  QUrl address(QString::fromUtf8(settings::CatalogueMirror1.data(), settings::CatalogueMirror1.size()));
  demo_site::LoopbackServer mirror;
  demo_site::AddMirrorRoutes(mirror.routes(), TAVILO_DEMO_SITE_DIR);
  ASSERT_TRUE(mirror.Bind(address.host().toStdString(), address.port())) << "the mirror port is taken";
  mirror.Start();
  std::vector<std::string> notices;
  update_window_->Do([&](qt::WindowHost& window) {
    for (const char* label : {"透明标签1", "透明标签4", "透明标签3"})
      notices.push_back(runtime_->ReadText("CatalogueUpdateWindow", label, Role::Caption));
    testing::UpdateWindowScript::Click(window, "图形按钮2");
  });
  runtime_->LoadStartupWindow("MainWindow");  // returns once the window has closed itself at 100
  EXPECT_FALSE(update_window_->gave_up());
  const std::filesystem::path site(TAVILO_DEMO_SITE_DIR);
  EXPECT_EQ(notices, (std::vector<std::string>{ReadText(site / "gg.txt"), ReadText(site / "bb.txt"),
                                               ReadText(site / "xl.txt")}));
  const std::string data = QCoreApplication::applicationDirPath().toStdString() + "/data";
  EXPECT_TRUE(ReadText(data + "/list.mdb") == ReadText(site / "list.mdb"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1);  // no temporary file stays
  // The demo catalogue's four categories and five channels, not the default eight and eighteen.
  std::vector<std::string> tree;
  for (int i = 0; i < runtime_->TreeItemCount("MainWindow", "列表1"); ++i)
    tree.push_back(runtime_->TreeItemText("MainWindow", "列表1", i));
  EXPECT_EQ(tree.size(), 4u + 5u);
  EXPECT_NE(std::find(tree.begin(), tree.end(), "演示电视"), tree.end());
  runtime_->CloseWindow("MainWindow");
}

TEST_F(ProgramStart, EnterInTheAddressBoxPlaysNothingAndLeavesTheWindowOpen) {
  bool open_after_enter = false;
  QTimer::singleShot(0, [&] {
    auto* host = runtime_->Host("AddressWindow");
    QWidget* box = host->FindControl("编辑框1")->widget();
    QTest::keyClicks(box, "http://127.0.0.1:9/typed");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::qWait(50);
    open_after_enter = runtime_->IsOpen("AddressWindow");
    runtime_->CloseWindow("AddressWindow");
  });
  runtime_->LoadWindow("AddressWindow");
  EXPECT_TRUE(open_after_enter);
}

}  // namespace
}  // namespace tv
