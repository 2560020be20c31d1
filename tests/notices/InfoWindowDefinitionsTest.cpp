// The four information windows as designed: size, skin, dragging, and every control in its place.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "ProgramData.h"
#include "ShippedWindows.h"
#include "site_settings.h"

namespace tv {
namespace {

// Compares the shipped definitions of the four windows with a table written out by hand. Designs
// builds the table, and the first test walks it window by window and control by control, finding
// each definition through Window and each control by its name. What the table leaves out is
// covered by the other two tests: link and page targets, the handlers of the closing buttons, and
// the statement text of the about window. Only definitions are read here; no window is opened.
const WindowDef& Window(const std::string& name) { return testing::ShippedWindow(name); }

// Expected on every transparent label of the four windows; controls of other kinds are not held to
// it.
constexpr std::uint32_t kLabelBlue = 0x0088FF;

// One row per control. The fields are filled by position in Designs, so a new field has to go in
// at the same place in each row there.
struct Expected {
  const char* name;
  ControlKind kind;
  std::array<int, 4> rect;
  int font_height;  // 0: the kind's default font; otherwise 宋体 bold of this height
  bool wrap;
  // The optional keeps two cases apart: "" demands an empty text, while nullopt skips the
  // comparison. Only 编辑框1 of the about window uses nullopt, because the last test examines its
  // statement by its properties.
  std::optional<std::string> text;  // "" where the control carries none; none: checked on its own
  std::vector<std::string> pictures;
};

// The number of controls matters as much as their contents, since it is compared with the number
// in the definition.
struct ExpectedWindow {
  const char* name;
  int width, height;
  const char* background;
  bool draggable;
  const char* created;  // "" for none
  std::vector<Expected> controls;
};

// Built by a function because some texts are joined from the site settings at run time. A changed
// sponsor account therefore changes the expected label with it, and the table needs no edit.
std::vector<ExpectedWindow> Designs() {
  using K = ControlKind;
  const std::string site(settings::SiteAddress);
  // Order counts, as the picture lists are compared whole: the plain picture comes first and the
  // hot one second.
  const std::vector<std::string> small_cross = {"close_small", "close_small_hot"};
  return {
      {"AboutWindow", 282, 234, "panel_background", false, "ShowAboutNotices", {
          {"透明标签1", K::TransparentLabel, {8, 8, 80, 16}, 14, false, "关于我们", {}},
          {"图片框1", K::PictureBox, {8, 32, 264, 40}, 0, false, "", {"banner"}},
          {"透明标签2", K::TransparentLabel, {8, 80, 264, 16}, 14, false, "Tavilo网络电视Ⅲ — V3.1.1", {}},
          {"透明标签3", K::TransparentLabel, {8, 96, 264, 24}, 0, false, "制作：Tavilo软件工作室", {}},
          {"透明标签4", K::TransparentLabel, {8, 120, 264, 32}, 12, true, "版权所有（C）Tavilo软件工作室，保留所有权利。", {}},
          {"超级链接框1", K::HyperlinkBox, {8, 144, 136, 24}, 0, false, site, {}},
          {"编辑框1", K::EditBox, {8, 168, 264, 48}, 0, false, std::nullopt, {}},
          {"图形按钮1", K::PictureButton, {260, 7, 15, 15}, 0, false, "", small_cross},
      }},
      {"VersionWindow", 283, 231, "panel_background", true, "ShowVersionNotices", {
          {"透明标签1", K::TransparentLabel, {8, 8, 64, 16}, 14, false, "版本检测", {}},
          {"透明标签2", K::TransparentLabel, {8, 40, 240, 24}, 12, false, "当前版本：Tavilo网络电视3 — V3.1.1", {}},
          {"透明标签3", K::TransparentLabel, {8, 72, 232, 24}, 12, false, "最新版本：", {}},
          {"透明标签4", K::TransparentLabel, {8, 104, 264, 32}, 12, true,
           "*如果不是最新版本，请从官方网站下载最新版本！已达到最好的稳定性和最新的功能！", {}},
          {"透明标签5", K::TransparentLabel, {96, 136, 88, 16}, 12, false, "最新版本下载", {}},
          {"超文本浏览框1", K::HtmlView, {8, 160, 264, 56}, 0, false, "", {}},
          {"图形按钮1", K::PictureButton, {260, 7, 15, 15}, 0, false, "", small_cross},
      }},
      {"SponsorWindow", 282, 234, "panel_background", false, "", {
          {"透明标签1", K::TransparentLabel, {8, 8, 64, 16}, 14, false, "网银赞助", {}},
          {"透明标签2", K::TransparentLabel, {40, 40, 216, 40}, 14, true,
           "大家可通过以下网银赞助我们！\r\n     谢谢大家的支持！", {}},
          {"图片框1", K::PictureBox, {80, 72, 120, 48}, 0, false, "", {"pay_logo_1"}},
          {"透明标签3", K::TransparentLabel, {24, 120, 248, 16}, 12, false,
           "支付宝赞助账号：" + std::string(settings::SponsorAccount1), {}},
          {"图片框2", K::PictureBox, {80, 144, 120, 48}, 0, false, "", {"pay_logo_2"}},
          {"透明标签4", K::TransparentLabel, {24, 200, 240, 16}, 12, false,
           "财付通赞助账号：" + std::string(settings::SponsorAccount2), {}},
          {"图形按钮1", K::PictureButton, {260, 7, 15, 15}, 0, false, "", small_cross},
      }},
      {"WebPageWindow", 477, 491, "webpage_background", true, "", {
          {"超文本浏览框1", K::HtmlView, {8, 32, 464, 456}, 0, false, "", {}},
          {"图形按钮1", K::PictureButton, {448, 5, 22, 22}, 0, false, "", {"close_large", "close_large_hot"}},
      }},
  };
}

TEST(InfoWindowDefinitions, EachWindowHasItsControlsWhereTheyBelongWithTheirLook) {
  for (const ExpectedWindow& expected : Designs()) {
    SCOPED_TRACE(expected.name);
    const WindowDef& def = Window(expected.name);
    EXPECT_EQ(def.width, expected.width);
    EXPECT_EQ(def.height, expected.height);
    EXPECT_EQ(def.background, expected.background);
    EXPECT_EQ(def.draggable, expected.draggable);
    EXPECT_TRUE(def.title.empty());
    // The contains check comes first because at() throws for a missing key. A window without a
    // "created" handler thus yields "", which is what the sponsor and web-page rows expect.
    EXPECT_EQ(def.events.contains("created") ? def.events.at("created") : "", expected.created);
    // With equal counts and every expected name found below, the definition can hold no extra
    // control, because names do not repeat within a window's rows. For the about window that means
    // exactly eight.
    ASSERT_EQ(def.AllControls().size(), expected.controls.size());
    for (const Expected& e : expected.controls) {
      SCOPED_TRACE(e.name);
      const ControlDef* control = def.FindControl(e.name);
      // Must be an ASSERT, since the pointer is dereferenced from the next line on. It ends the
      // whole test, so later windows go unchecked after a missing control.
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->kind, e.kind);
      EXPECT_EQ(testing::Placement(*control), e.rect);
      EXPECT_TRUE(control->visible);
      EXPECT_FALSE(control->disabled);
      if (e.text) {
        EXPECT_EQ(control->text, *e.text);
      }
      EXPECT_EQ(control->wrap, e.wrap);
      EXPECT_EQ(control->pictures, e.pictures);
      // Height 0 demands that the control has no font of its own, not a font of height 0. Any
      // other height, such as 14 for the headings, also requires face 宋体 and weight 700.
      if (e.font_height == 0) {
        EXPECT_FALSE(control->font.has_value());
      } else {
        // An ASSERT because reading through an empty optional is undefined behaviour.
        ASSERT_TRUE(control->font.has_value());
        EXPECT_EQ(control->font->face, "宋体");
        EXPECT_EQ(control->font->pixel_height, e.font_height);
        EXPECT_EQ(control->font->weight, 700);
      }
      if (e.kind == ControlKind::TransparentLabel) {
        EXPECT_EQ(control->color, kLabelBlue);
      }
    }
  }
}

TEST(InfoWindowDefinitions, LinksAndPagesPointAtTheSiteSettings) {
  const std::string site(settings::SiteAddress);
  EXPECT_EQ(Window("AboutWindow").FindControl("超级链接框1")->target, site);
  EXPECT_EQ(Window("VersionWindow").FindControl("超文本浏览框1")->target, site + "/jc.htm");
  EXPECT_EQ(Window("WebPageWindow").FindControl("超文本浏览框1")->target, std::string(settings::HomePageAddress));
  // The closing button has the same name in all four windows, so the handler name alone tells them
  // apart, and a definition copied from another window would show up here.
  const std::pair<const char*, const char*> closers[] = {{"AboutWindow", "CloseAboutWindow"},
                                                         {"VersionWindow", "CloseVersionWindow"},
                                                         {"SponsorWindow", "CloseSponsorWindow"},
                                                         {"WebPageWindow", "CloseWebPageWindow"}};
  for (const auto& [window, handler] : closers) EXPECT_EQ(Window(window).FindControl("图形按钮1")->events.at("clicked"), handler);
}

TEST(InfoWindowDefinitions, TheStatementIsOneReadOnlyParagraphNamingTheSupportGroup) {
  const ControlDef* box = Window("AboutWindow").FindControl("编辑框1");
  EXPECT_TRUE(box->multiline);
  EXPECT_TRUE(box->read_only);
  EXPECT_TRUE(box->vertical_scroll_bar);
  EXPECT_EQ(box->color, 0x000000u);
  EXPECT_EQ(box->background_color, 0xFFFFFFu);
  const std::string& text = box->text;
  EXPECT_NE(text.find(std::string(settings::SupportGroupNumber)), std::string::npos);
  // No carriage return or line feed anywhere keeps the statement a single paragraph; line breaks
  // on screen can only come from wrapping.
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("."));
  // Counts ASCII full stops only, so a Chinese 。 would not add to the number. The one that ends
  // the text is included, which leaves at least two before it.
  EXPECT_GE(std::count(text.begin(), text.end(), '.'), 3);  // short sentences, each ended by a full stop
}

}  // namespace
}  // namespace tv
