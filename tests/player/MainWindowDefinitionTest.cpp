// The shipped window definitions: they all load, and the main window is laid out as designed.
#include <gtest/gtest.h>

#include "ProgramData.h"
#include "ShippedWindows.h"

namespace tv {
namespace {

// Checks the shipped definitions without opening a window. The first test loads the complete set
// through the program's own loader and handler table; the others read the main window through
// MainWindow and compare its controls, tab pages and menu with tables written out by hand.
// Controls, pages and menu items are tested separately because a definition keeps them in separate
// lists, although AllControls also includes what stands on the tab pages.
const WindowDef& MainWindow() { return testing::ShippedWindow("MainWindow"); }

TEST(ProgramWindows, AllEightWindowsShipAndLoad) {
  // Uses the program's real handler table, so a definition naming an unknown handler fails in this
  // call, before any name is compared.
  auto windows = app::LoadProgramWindows(app::ProgramHandlers());
  // Loading validates every handler name; what is left to check is that all eight windows ship.
  std::vector<std::string> names;
  for (const auto& [name, def] : windows) names.push_back(name);
  // Compared as a sequence, so a new window has to be added at its alphabetical place.
  EXPECT_EQ(names, (std::vector<std::string>{"AboutWindow", "AddressWindow", "CatalogueUpdateWindow",
                                             "ExitConfirmWindow", "MainWindow", "SponsorWindow", "VersionWindow",
                                             "WebPageWindow"}));
}

// Unlike a text, a caption of "" is a real expectation: the control must have none. nullptr is the
// value that skips the check.
struct Expected {
  const char* name;
  ControlKind kind;
  int x, y, width, height;  // -1: no place on the screen
  // Two separate flags: 图形按钮2 is visible but disabled, while the hidden edit boxes and buttons are
  // not disabled.
  bool visible, disabled;
  const char* caption;  // nullptr: not checked
};

TEST(MainWindowDefinition, HasItsThirtySevenControlsWhereTheyBelong) {
  using K = ControlKind;
  // Controls on a tab page have small coordinates of their own, such as 1, 23 for 标签1, although
  // the tab control itself starts at 352, 55. Timers, the database and other parts without a place
  // have -1 in all four numbers and still count as visible.
  const Expected expected[] = {
      {"图形按钮4", K::PictureButton, 431, 5, 22, 22, true, false, nullptr},
      {"图形按钮3", K::PictureButton, 453, 5, 22, 22, true, false, nullptr},
      {"图形按钮2", K::PictureButton, 475, 5, 22, 22, true, true, nullptr},
      {"图形按钮1", K::PictureButton, 497, 5, 22, 22, true, false, nullptr},
      {"播放器1", K::MediaPlayer, 16, 96, 328, 256, true, false, nullptr},
      {"缓冲图片框", K::PictureBox, 16, 96, 320, 256, true, false, nullptr},
      {"高级选择夹1", K::TabControl, 352, 55, 168, 361, true, false, nullptr},
      {"标签1", K::Label, 1, 23, 166, 18, true, false, "标签"},
      {"列表1", K::TreeBox, 1, 41, 166, 319, true, false, nullptr},
      {"超文本浏览框1", K::HtmlView, 1, 23, 166, 337, true, false, nullptr},
      {"标签4", K::Label, 8, 33, 152, 32, true, false, "★请点击下列广告！有了您的支持，我们会做得更好！"},
      {"超文本浏览框2", K::HtmlView, 8, 73, 152, 136, true, false, nullptr},
      {"超文本浏览框3", K::HtmlView, 8, 217, 152, 136, true, false, nullptr},
      {"电视信息标签", K::TransparentLabel, 8, 416, 200, 24, true, false, "节目信息"},
      {"公告标签", K::TransparentLabel, 100, 416, 252, 24, true, false, nullptr},
      {"标签3", K::Label, 353, 416, 47, 20, true, false, "当前有："},
      {"标签2", K::Label, 400, 416, 119, 20, true, false, "标签"},
      {"图形按钮5", K::PictureButton, 8, 457, 22, 22, true, false, nullptr},
      {"播放按钮", K::PictureButton, 31, 450, 32, 35, true, false, nullptr},
      {"图形按钮6", K::PictureButton, 65, 457, 22, 22, true, false, nullptr},
      {"停止按钮", K::PictureButton, 88, 457, 22, 22, true, false, nullptr},
      {"全屏按钮", K::PictureButton, 136, 457, 22, 22, true, false, nullptr},
      {"音量按钮", K::PictureButton, 160, 457, 22, 22, true, false, nullptr},
      {"音量大小", K::Slider, 189, 464, 53, 9, true, false, nullptr},
      {"图形按钮9", K::PictureButton, 487, 455, 25, 24, true, false, nullptr},
      {"电视地址", K::EditBox, 56, 280, 278, 19, false, false, ""},
      {"缓存电视", K::EditBox, 104, 136, 50, 15, false, false, ""},
      {"缓存电视信息", K::EditBox, 104, 120, 50, 15, false, false, ""},
      {"按钮1", K::Button, 200, 216, 48, 32, false, false, ""},
      {"按钮2", K::Button, 280, 216, 56, 32, false, false, "刷新列表按钮"},
      {"时钟2", K::Timer, -1, -1, -1, -1, true, false, nullptr},
      {"检测缓冲_时钟", K::Timer, -1, -1, -1, -1, true, false, nullptr},
      {"控制时钟", K::Timer, -1, -1, -1, -1, true, false, nullptr},
      {"外部数据库1", K::Database, -1, -1, -1, -1, true, false, nullptr},
      {"系统音量1", K::SystemVolume, -1, -1, -1, -1, true, false, nullptr},
      {"超级菜单1", K::MenuSkin, -1, -1, -1, -1, true, false, nullptr},
      {"通用对话框1", K::CommonDialog, -1, -1, -1, -1, true, false, nullptr},
  };
  const WindowDef& def = MainWindow();
  EXPECT_EQ(def.width, 525);
  EXPECT_EQ(def.height, 491);
  EXPECT_EQ(def.title, "Tavilo网络电视Ⅲ");
  EXPECT_TRUE(def.draggable);
  // The 37 rows include the six controls on the tab pages. Since no name repeats, equal counts and
  // successful lookups together rule out an extra control.
  ASSERT_EQ(def.AllControls().size(), std::size(expected));
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const ControlDef* control = def.FindControl(e.name);
    // Ends the test at a missing control, because the lines below read through the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, e.kind);
    EXPECT_EQ(testing::Placement(*control), (std::array{e.x, e.y, e.width, e.height}));
    EXPECT_EQ(control->visible, e.visible);
    EXPECT_EQ(control->disabled, e.disabled);
    // Tests the pointer and not the text, so an empty caption is still compared.
    if (e.caption) {
      EXPECT_EQ(control->text, e.caption);
    }
  }
  for (const char* timer : {"时钟2", "检测缓冲_时钟", "控制时钟"}) EXPECT_EQ(def.FindControl(timer)->interval, 0);
  const ControlDef* slider = def.FindControl("音量大小");
  EXPECT_EQ(slider->position, 30);
  EXPECT_EQ(slider->maximum, 100);
  // An ASSERT, since the next line indexes the third list and needs it to exist.
  ASSERT_EQ(slider->image_lists.size(), 4u);
  EXPECT_EQ(slider->image_lists[2].size(), 5u);
  // Only the fixed opening words are looked for, so whatever surrounds them in the notice can
  // change without touching this test.
  EXPECT_NE(def.FindControl("公告标签")->text.find("欢迎加入Tavilo官方QQ群："), std::string::npos);
}

TEST(MainWindowDefinition, TabPagesHoldTheirControlsInOrderWithTheirFonts) {
  const ControlDef* tabs = MainWindow().FindControl("高级选择夹1");
  // The loop indexes the pages by the table's three rows, so the number must be right before it
  // starts.
  ASSERT_EQ(tabs->pages.size(), 3u);
  const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
      {"播放列表", {"标签1", "列表1"}},
      {"聊天室", {"超文本浏览框1"}},
      {"广告区", {"标签4", "超文本浏览框2", "超文本浏览框3"}},
  };
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(tabs->pages[i].caption, pages[i].first);
    std::vector<std::string> names;
    for (const auto& control : tabs->pages[i].controls) names.push_back(control.name);
    // The order of names is part of the check: a control moved within its page fails as surely as
    // one moved to another page.
    EXPECT_EQ(names, pages[i].second);
  }
  ASSERT_TRUE(tabs->font.has_value());
  EXPECT_EQ(tabs->font->face, "宋体");
  EXPECT_EQ(tabs->font->pixel_height, 12);
  EXPECT_EQ(tabs->font->weight, 400);
  const ControlDef* tree = MainWindow().FindControl("列表1");
  EXPECT_EQ(tree->font->weight, 700);
  EXPECT_EQ(tree->pictures, std::vector<std::string>{"tree_monitor"});
  // Only the end of the address is compared, which keeps the test independent of the host it is
  // joined to.
  EXPECT_TRUE(MainWindow().FindControl("超文本浏览框2")->target.ends_with("/gg01.htm"));
}

// Takes captions from one level only and does not go down into submenus, so each level needs a
// call of its own.
std::vector<std::string> Captions(const std::vector<MenuItemDef>& items) {
  std::vector<std::string> captions;
  for (const auto& item : items) captions.push_back(item.caption);
  return captions;
}

TEST(MainWindowDefinition, MenuShowsFiveSubmenusAndExitUnderAHiddenTopItem) {
  const MenuDef* menu = MainWindow().FindMenu("MainMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->skin, "超级菜单1");
  // Guards items[0] below, and states that everything in the menu hangs under the one top item.
  ASSERT_EQ(menu->items.size(), 1u);
  const MenuItemDef& file = menu->items[0];
  EXPECT_EQ(file.caption, "文件");
  EXPECT_TRUE(file.hidden);
  EXPECT_EQ(Captions(file.items),
            (std::vector<std::string>{"文件打开", "辅助功能", "在线帮助", "赞助我们", "关于我们", "退出"}));
  // Rows follow the six entries of 文件 by index. 退出 has an empty row because it is a plain item
  // without a submenu.
  const std::vector<std::vector<std::string>> submenus = {
      {"打开网址"}, {"版本检测", "频道报错"}, {"Q群帮助", "论坛帮助", "邮箱帮助"}, {"广告点击赞助", "网银现金赞助"},
      {"关于Tavilo"}, {}};
  // Starts at 1 for the hidden top item. The loop adds the six entries and their 1 + 2 + 3 + 2 + 1
  // + 0 = 9 children, which makes 16.
  size_t count = 1;
  for (size_t i = 0; i < submenus.size(); ++i) {
    EXPECT_EQ(Captions(file.items[i].items), submenus[i]);
    count += 1 + file.items[i].items.size();
    // Just the top item is meant to be hidden; a hidden child would be missing from its submenu
    // although its caption matches.
    for (const auto& item : file.items[i].items) EXPECT_FALSE(item.hidden);
  }
  EXPECT_EQ(count, 16u);
  EXPECT_EQ(MainWindow().FindControl("超级菜单1")->font->face, "宋体");
}

}  // namespace
}  // namespace tv
