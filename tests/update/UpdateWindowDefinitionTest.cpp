// The update window's definition: size, skin, and every control where it belongs, bound as designed.
#include <gtest/gtest.h>

#include "ProgramData.h"
#include "ShippedWindows.h"

namespace tv {
namespace {

// Both tests read the shipped definition itself, so a change to the window's design has to be
// matched here.
const WindowDef& UpdateWindow() { return testing::ShippedWindow("CatalogueUpdateWindow"); }

TEST(UpdateWindowDefinition, IsASmallDraggableSkinnedWindowThatRunsItsCreatedHandler) {
  const WindowDef& def = UpdateWindow();
  EXPECT_EQ(def.width, 282);
  EXPECT_EQ(def.height, 229);
  EXPECT_EQ(def.background, "update_background");
  EXPECT_EQ(def.title, "");
  EXPECT_TRUE(def.draggable);
  // Compares the whole map, so a further window event fails as much as a missing one.
  EXPECT_EQ(def.events, (std::map<std::string, std::string>{{"created", "OnCatalogueUpdateWindowCreated"}}));
  EXPECT_TRUE(def.menus.empty());
}

// One row per control. Absent parts have their own marks: -1 for a place, nullptr for a caption or
// handler, an empty optional for a colour.
struct Expected {
  const char* name;
  ControlKind kind;
  std::array<int, 4> rect;  // all -1: no place on the screen
  const char* caption;      // nullptr: none
  std::optional<std::uint32_t> color;
  std::vector<std::string> pictures;
  bool hand;
  const char* clicked;  // handler of its event, nullptr for none
};

TEST(UpdateWindowDefinition, HasItsElevenControlsWithTheirPicturesColoursAndBindings) {
  using K = ControlKind;
  const Expected expected[] = {
      {"图形按钮1", K::PictureButton, {260, 7, 15, 15}, nullptr, {}, {"close_small", "close_small_hot"}, false,
       "AskExitFromUpdate"},
      {"透明标签4", K::TransparentLabel, {144, 8, 104, 16}, "透明标签", 0x0088FF, {}, false, nullptr},
      {"图片框1", K::PictureBox, {8, 32, 264, 40}, nullptr, {}, {"banner"}, false, nullptr},
      {"进度条1", K::ProgressBar, {8, 80, 264, 16}, nullptr, {}, {}, false, nullptr},
      {"透明标签2", K::TransparentLabel, {8, 104, 80, 16}, "最新公告：", 0x0060C0, {}, false, nullptr},
      {"透明标签1", K::TransparentLabel, {8, 128, 264, 48}, "透明标签", 0x0079FF, {}, false, nullptr},
      {"透明标签3", K::TransparentLabel, {16, 168, 248, 24}, "透明标签", 0x0088FF, {}, false, nullptr},
      {"图形按钮2", K::PictureButton, {32, 192, 63, 24}, nullptr, {}, {"line_telecom"}, true, "DownloadFromMirror1"},
      {"图形按钮3", K::PictureButton, {112, 192, 63, 24}, nullptr, {}, {"line_netcom"}, true, "DownloadFromMirror2"},
      {"图形按钮4", K::PictureButton, {192, 192, 63, 24}, nullptr, {}, {"line_tietong"}, true, "DownloadFromMirror3"},
      {"时钟1", K::Timer, {-1, -1, -1, -1}, nullptr, {}, {}, false, nullptr},
  };
  const WindowDef& def = UpdateWindow();
  // Together with the lookup by name below, the count makes the list exact: with eleven controls
  // and eleven different names all found, there is no room for an unlisted one.
  ASSERT_EQ(def.AllControls().size(), std::size(expected));
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const ControlDef* control = def.FindControl(e.name);
    // Stops the test here, as the lines below dereference the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, e.kind);
    EXPECT_EQ(testing::Placement(*control), e.rect);
    EXPECT_TRUE(control->visible);
    EXPECT_FALSE(control->disabled);
    // A missing caption is compared as empty text, because a string can't be built from nullptr.
    EXPECT_EQ(control->text, e.caption ? e.caption : "");
    EXPECT_EQ(control->color, e.color);
    EXPECT_EQ(control->pictures, e.pictures);
    EXPECT_EQ(control->hand_cursor, e.hand);
    const auto clicked = control->events.find("clicked");
    // A control without a clicked handler reads as "", the same as a row with nullptr.
    EXPECT_EQ(clicked == control->events.end() ? "" : clicked->second, e.clicked ? e.clicked : "");
    // Clicked has to be the sole event of a control that has one. The timer has a tick instead,
    // which is checked after the loop.
    if (e.kind != K::Timer) {
      EXPECT_EQ(control->events.size(), e.clicked ? 1u : 0u);
    }
    // Exactly one control carries its own font. The name becomes a std::string so that the text is
    // compared, not the pointers.
    EXPECT_EQ(control->font.has_value(), std::string(e.name) == "透明标签2");
  }
  // No null check is needed from here on: the loop has already ended the test if a listed name was
  // missing.
  const ControlDef* heading = def.FindControl("透明标签2");
  EXPECT_EQ(heading->font->face, "宋体");
  EXPECT_EQ(heading->font->pixel_height, 12);
  EXPECT_EQ(heading->font->weight, 700);
  const ControlDef* bar = def.FindControl("进度条1");
  // The range of 0 to 100 lets a percent be set as the position without scaling.
  EXPECT_EQ((std::array{bar->minimum, bar->maximum, bar->position}), (std::array{0, 100, 0}));
  const ControlDef* timer = def.FindControl("时钟1");
  EXPECT_EQ(timer->interval, 100);
  // The tick runs the check that closes the window once the bar reads 100, so losing this binding
  // would leave a finished download waiting.
  EXPECT_EQ(timer->events, (std::map<std::string, std::string>{{"tick", "CheckDownloadDone"}}));
}

}  // namespace
}  // namespace tv
