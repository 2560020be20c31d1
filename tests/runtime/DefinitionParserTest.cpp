// The window definition format: what loads, and that every fault is refused with its name.
#include <gtest/gtest.h>

#include "WindowDefinitionParser.h"

namespace tv {
namespace {

DefinitionContext Context() {
  DefinitionContext context;
  context.picture = [](std::string_view name) -> std::optional<PictureSize> {
    if (name == "skin" || name == "face" || name == "face_hot") return PictureSize{10, 10};
    return std::nullopt;
  };
  context.handler_exists = [](std::string_view name) { return name == "Known" || name == "Created"; };
  context.settings = {{"SiteAddress", "http://127.0.0.1:1"}};
  return context;
}

std::string Window(const std::string& controls, const std::string& extra = "") {
  return R"({"window": "W", "size": [100, 50], "background": "skin", "draggable": true)" + extra +
         R"(, "controls": [)" + controls + "]}";
}

TEST(DefinitionParser, ReadsAWindowWithItsControlsPagesAndMenu) {
  WindowDef def = ParseWindowDefinition(
      Window(R"({"name": "按钮", "kind": "picture_button", "rect": [1, 2, 3, 4], "disabled": true,
                 "pictures": ["face", "face_hot"], "hand_cursor": true, "events": {"clicked": "Known"}},
                {"name": "tabs", "kind": "tab_control", "rect": [0, 0, 50, 50], "pages": [
                  {"caption": "页", "controls": [{"name": "view", "kind": "html_view", "rect": [1, 1, 9, 9],
                                                 "address": "{SiteAddress}/chat.html"}]}]},
                {"name": "skin1", "kind": "menu_skin", "color": "#0088FF"},
                {"name": "clock", "kind": "timer", "interval": 100, "events": {"tick": "Known"}})",
             R"(, "title": "标题", "events": {"created": "Created"},
                "menus": [{"name": "Menu", "skin": "skin1", "items": [{"caption": "文件", "hidden": true,
                   "items": [{"caption": "项", "chosen": "Known"}]}]}])"),
      Context());
  EXPECT_EQ(def.name, "W");
  EXPECT_EQ(def.title, "标题");
  EXPECT_EQ(def.events.at("created"), "Created");
  ASSERT_EQ(def.AllControls().size(), 5u);
  const ControlDef* button = def.FindControl("按钮");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rect->x, 1);
  EXPECT_EQ(button->rect->height, 4);
  EXPECT_TRUE(button->disabled);
  EXPECT_TRUE(button->hand_cursor);
  EXPECT_EQ(button->pictures, (std::vector<std::string>{"face", "face_hot"}));
  EXPECT_EQ(def.FindControl("view")->target, "http://127.0.0.1:1/chat.html");
  EXPECT_EQ(def.FindControl("skin1")->color, 0x0088FFu);
  EXPECT_FALSE(def.FindControl("clock")->rect.has_value());
  ASSERT_NE(def.FindMenu("Menu"), nullptr);
  EXPECT_EQ(def.FindMenu("Menu")->items[0].items[0].handler, "Known");
}

struct BadCase {
  const char* what;
  std::string text;
  const char* message;  // the error must name the fault
};

TEST(DefinitionParser, RefusesEveryFaultLoudlyAndNamesIt) {
  const BadCase cases[] = {
      {"unknown handler", Window(R"({"name": "b", "kind": "button", "rect": [0,0,1,1], "events": {"clicked": "Nope"}})"),
       "unknown handler 'Nope'"},
      {"unknown kind", Window(R"({"name": "b", "kind": "gizmo", "rect": [0,0,1,1]})"), "unknown kind 'gizmo'"},
      {"unknown key", Window(R"({"name": "b", "kind": "button", "rect": [0,0,1,1], "colour": "#000000"})"),
       "unknown key 'colour'"},
      {"key of another kind", Window(R"({"name": "b", "kind": "button", "rect": [0,0,1,1], "pictures": ["face"]})"),
       "unknown key 'pictures'"},
      {"unknown picture", Window(R"({"name": "b", "kind": "picture_box", "rect": [0,0,1,1], "picture": "nope"})"),
       "unknown picture 'nope'"},
      {"unknown event", Window(R"({"name": "b", "kind": "label", "rect": [0,0,1,1], "events": {"clicked": "Known"}})"),
       "unknown event 'clicked'"},
      {"unknown setting", Window(R"({"name": "b", "kind": "label", "rect": [0,0,1,1], "caption": "{Nope}"})"),
       "unknown setting '{Nope}'"},
      {"control twice", Window(R"({"name": "b", "kind": "timer"}, {"name": "b", "kind": "timer"})"),
       "'b' defined twice"},
      {"missing rect", Window(R"({"name": "b", "kind": "label"})"), "missing key 'rect'"},
      {"unknown window key", Window("", R"(, "icon": "skin")"), "unknown key 'icon'"},
      {"bad colour", Window(R"({"name": "b", "kind": "label", "rect": [0,0,1,1], "color": "blue"})"), "blue"},
      {"menu handler", Window("", R"(, "menus": [{"name": "M", "items": [{"caption": "x", "chosen": "Nope"}]}])"),
       "unknown handler 'Nope'"},
      {"not JSON", "{", "not valid JSON"},
  };
  for (const auto& c : cases) {
    try {
      ParseWindowDefinition(c.text, Context());
      ADD_FAILURE() << c.what << ": was accepted";
    } catch (const DefinitionError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": message was " << error.what();
    }
  }
}

}  // namespace
}  // namespace tv
