#include "WindowDefinitionParser.h"

#include <nlohmann/json.hpp>

#include <set>

namespace tv {
namespace {

using json = nlohmann::json;

struct KindRules {
  std::string_view name;
  ControlKind kind;
  bool placed;  // has a rectangle on the screen
  std::set<std::string_view> keys;
  std::set<std::string_view> events;
};

const std::vector<KindRules>& Kinds() {
  static const std::vector<KindRules> kinds = {
      {"label", ControlKind::Label, true, {"caption", "font", "color", "background_color", "wrap"}, {}},
      {"transparent_label", ControlKind::TransparentLabel, true, {"caption", "font", "color", "wrap"}, {}},
      {"edit_box", ControlKind::EditBox, true,
       {"content", "multiline", "read_only", "vertical_scroll_bar", "color", "background_color", "font"}, {}},
      {"button", ControlKind::Button, true, {"caption"}, {"clicked"}},
      {"picture_button", ControlKind::PictureButton, true, {"pictures", "hand_cursor"}, {"clicked"}},
      {"picture_box", ControlKind::PictureBox, true, {"picture"}, {}},
      {"progress_bar", ControlKind::ProgressBar, true, {"minimum", "maximum", "position"}, {}},
      {"timer", ControlKind::Timer, false, {"interval"}, {"tick"}},
      {"hyperlink_box", ControlKind::HyperlinkBox, true, {"caption", "target", "font"}, {}},
      {"tree_box", ControlKind::TreeBox, true, {"font", "images"}, {"first", "second"}},
      {"slider", ControlKind::Slider, true, {"minimum", "maximum", "position", "image_lists"}, {"changed"}},
      {"tab_control", ControlKind::TabControl, true, {"font", "pages"}, {}},
      {"html_view", ControlKind::HtmlView, true, {"address"}, {}},
      {"media_player", ControlKind::MediaPlayer, true, {"settings"}, {}},
      {"database", ControlKind::Database, false, {}, {}},
      {"system_volume", ControlKind::SystemVolume, false, {}, {}},
      {"menu_skin", ControlKind::MenuSkin, false, {"font", "color", "background_color", "highlight_color"},
       {"event"}},
      {"common_dialog", ControlKind::CommonDialog, false, {}, {}},
  };
  return kinds;
}

class Parser {
 public:
  Parser(const DefinitionContext& context) : context_(context) {}

  WindowDef Window(const json& doc) {
    Expect(doc.is_object(), "a window definition must be a JSON object");
    CheckKeys(doc, {"window", "size", "background", "title", "draggable", "events", "controls", "menus"}, "window");
    WindowDef window;
    window.name = String(doc, "window");
    where_ = window.name;
    const auto& size = Member(doc, "size");
    Expect(size.is_array() && size.size() == 2, "size must be [width, height]");
    window.width = Int(size[0], "size");
    window.height = Int(size[1], "size");
    if (doc.contains("background")) window.background = Picture(String(doc, "background"));
    if (doc.contains("title")) window.title = Text(String(doc, "title"));
    window.draggable = Bool(doc, "draggable", false);
    window.events = Events(doc, {"created"});
    if (doc.contains("controls")) window.controls = Controls(Member(doc, "controls"));
    if (doc.contains("menus")) {
      for (const auto& menu : Member(doc, "menus")) window.menus.push_back(Menu(menu, window));
    }
    return window;
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw DefinitionError("window definition '" + where_ + "': " + message);
  }
  void Expect(bool condition, const std::string& message) const {
    if (!condition) Fail(message);
  }

  const json& Member(const json& object, const char* key) const {
    auto it = object.find(key);
    if (it == object.end()) Fail(std::string("missing key '") + key + "'");
    return *it;
  }
  std::string String(const json& object, const char* key) const {
    const auto& value = Member(object, key);
    Expect(value.is_string(), std::string("'") + key + "' must be a text");
    return value.get<std::string>();
  }
  int Int(const json& value, const char* key) const {
    Expect(value.is_number_integer(), std::string("'") + key + "' must be a whole number");
    return value.get<int>();
  }
  int IntOr(const json& object, const char* key, int fallback) const {
    return object.contains(key) ? Int(object.at(key), key) : fallback;
  }
  bool Bool(const json& object, const char* key, bool fallback) const {
    if (!object.contains(key)) return fallback;
    Expect(object.at(key).is_boolean(), std::string("'") + key + "' must be true or false");
    return object.at(key).get<bool>();
  }

  void CheckKeys(const json& object, const std::set<std::string_view>& allowed, const std::string& what) const {
    for (const auto& [key, value] : object.items()) {
      if (!allowed.contains(key)) Fail("unknown key '" + key + "' in " + what);
    }
  }

  // Expands "{Setting}" from the site settings; an unknown name is an error, not an empty text.
  std::string Text(const std::string& raw) const {
    std::string out;
    for (size_t i = 0; i < raw.size();) {
      if (raw[i] != '{') {
        out += raw[i++];
        continue;
      }
      size_t close = raw.find('}', i);
      Expect(close != std::string::npos, "unclosed '{' in text '" + raw + "'");
      std::string name = raw.substr(i + 1, close - i - 1);
      auto it = context_.settings.find(name);
      Expect(it != context_.settings.end(), "unknown setting '{" + name + "}'");
      out += it->second;
      i = close + 1;
    }
    return out;
  }

  std::string Picture(const std::string& name) const {
    if (name.empty()) return name;
    Expect(context_.picture && context_.picture(name).has_value(), "unknown picture '" + name + "'");
    return name;
  }
  std::vector<std::string> Pictures(const json& list, size_t max_count, bool allow_empty) const {
    Expect(list.is_array() && !list.empty() && list.size() <= max_count, "a picture list of 1 to " +
                                                                            std::to_string(max_count) + " names");
    std::vector<std::string> names;
    for (const auto& item : list) {
      Expect(item.is_string(), "picture names are texts");
      std::string name = item.get<std::string>();
      Expect(allow_empty || !name.empty(), "empty picture name");
      names.push_back(Picture(name));
    }
    return names;
  }

  std::uint32_t Color(const json& value) const {
    Expect(value.is_string(), "colours are written \"#RRGGBB\"");
    std::string text = value.get<std::string>();
    Expect(text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos,
           "colours are written \"#RRGGBB\", not '" + text + "'");
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  }

  FontDef Font(const json& value) const {
    Expect(value.is_object(), "a font is an object");
    CheckKeys(value, {"face", "height", "weight"}, "font");
    return FontDef{String(value, "face"), IntOr(value, "height", 12), IntOr(value, "weight", 400)};
  }

  std::map<std::string, std::string> Events(const json& object, const std::set<std::string_view>& allowed) const {
    std::map<std::string, std::string> events;
    if (!object.contains("events")) return events;
    const auto& list = object.at("events");
    Expect(list.is_object(), "events map an event to a handler name");
    for (const auto& [event, handler] : list.items()) {
      Expect(allowed.contains(event), "unknown event '" + event + "'");
      Expect(handler.is_string(), "a handler is named by a text");
      std::string name = handler.get<std::string>();
      Expect(context_.handler_exists && context_.handler_exists(name), "unknown handler '" + name + "'");
      events[event] = name;
    }
    return events;
  }

  std::vector<ControlDef> Controls(const json& list) {
    Expect(list.is_array(), "controls must be a list");
    std::vector<ControlDef> controls;
    for (const auto& item : list) controls.push_back(Control(item));
    return controls;
  }

  ControlDef Control(const json& item) {
    Expect(item.is_object(), "a control must be an object");
    ControlDef control;
    control.name = String(item, "name");
    Expect(names_.insert(control.name).second, "control '" + control.name + "' defined twice");
    std::string kind_name = String(item, "kind");
    const KindRules* rules = nullptr;
    for (const auto& kind : Kinds()) {
      if (kind.name == kind_name) rules = &kind;
    }
    Expect(rules != nullptr, "control '" + control.name + "' has unknown kind '" + kind_name + "'");
    control.kind = rules->kind;

    std::set<std::string_view> allowed = rules->keys;
    allowed.insert({"name", "kind", "events"});
    if (rules->placed) allowed.insert({"rect", "visible", "disabled"});
    CheckKeys(item, allowed, "control '" + control.name + "'");

    if (rules->placed) {
      const auto& rect = Member(item, "rect");
      Expect(rect.is_array() && rect.size() == 4, "rect of '" + control.name + "' must be [left, top, width, height]");
      control.rect = Rect{Int(rect[0], "rect"), Int(rect[1], "rect"), Int(rect[2], "rect"), Int(rect[3], "rect")};
      control.visible = Bool(item, "visible", true);
      control.disabled = Bool(item, "disabled", false);
    }
    if (item.contains("caption")) control.text = Text(String(item, "caption"));
    if (item.contains("content")) control.text = Text(String(item, "content"));
    if (item.contains("target")) control.target = Text(String(item, "target"));
    if (item.contains("address")) control.target = Text(String(item, "address"));
    if (item.contains("font")) control.font = Font(item.at("font"));
    if (item.contains("color")) control.color = Color(item.at("color"));
    if (item.contains("background_color")) control.background_color = Color(item.at("background_color"));
    if (item.contains("highlight_color")) control.highlight_color = Color(item.at("highlight_color"));
    control.wrap = Bool(item, "wrap", false);
    control.multiline = Bool(item, "multiline", false);
    control.read_only = Bool(item, "read_only", false);
    control.vertical_scroll_bar = Bool(item, "vertical_scroll_bar", false);
    control.hand_cursor = Bool(item, "hand_cursor", false);
    if (item.contains("pictures")) control.pictures = Pictures(item.at("pictures"), 4, true);
    if (item.contains("picture")) control.pictures = {Picture(String(item, "picture"))};
    if (item.contains("images")) control.pictures = Pictures(item.at("images"), 64, false);
    if (item.contains("image_lists")) {
      const auto& lists = item.at("image_lists");
      Expect(lists.is_array() && lists.size() == 4, "a slider has four image lists");
      for (const auto& list : lists) control.image_lists.push_back(Pictures(list, 16, false));
    }
    control.interval = IntOr(item, "interval", 0);
    control.minimum = IntOr(item, "minimum", 0);
    control.maximum = IntOr(item, "maximum", 100);
    control.position = IntOr(item, "position", 0);
    if (item.contains("settings")) {
      const auto& settings = item.at("settings");
      Expect(settings.is_object(), "settings must be an object");
      for (const auto& [key, value] : settings.items())
        control.settings[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    if (item.contains("pages")) {
      for (const auto& page : item.at("pages")) {
        CheckKeys(page, {"caption", "controls"}, "a page of '" + control.name + "'");
        control.pages.push_back(TabPageDef{Text(String(page, "caption")), Controls(Member(page, "controls"))});
      }
    }
    control.events = Events(item, rules->events);
    return control;
  }

  MenuItemDef MenuItem(const json& item) const {
    Expect(item.is_object(), "a menu item must be an object");
    CheckKeys(item, {"caption", "hidden", "chosen", "items"}, "menu item");
    MenuItemDef def;
    def.caption = Text(String(item, "caption"));
    def.hidden = Bool(item, "hidden", false);
    if (item.contains("chosen")) {
      def.handler = String(item, "chosen");
      Expect(context_.handler_exists && context_.handler_exists(def.handler),
             "unknown handler '" + def.handler + "' on menu item '" + def.caption + "'");
    }
    if (item.contains("items")) {
      for (const auto& child : item.at("items")) def.items.push_back(MenuItem(child));
    }
    Expect(def.handler.empty() || def.items.empty(), "menu item '" + def.caption + "' is a submenu and bound");
    return def;
  }

  MenuDef Menu(const json& item, const WindowDef& window) const {
    Expect(item.is_object(), "a menu must be an object");
    CheckKeys(item, {"name", "skin", "items"}, "menu");
    MenuDef menu;
    menu.name = String(item, "name");
    if (item.contains("skin")) {
      menu.skin = String(item, "skin");
      const ControlDef* skin = window.FindControl(menu.skin);
      Expect(skin && skin->kind == ControlKind::MenuSkin, "menu skin '" + menu.skin + "' is no menu-skin control");
    }
    for (const auto& child : Member(item, "items")) menu.items.push_back(MenuItem(child));
    return menu;
  }

  const DefinitionContext& context_;
  std::string where_ = "?";
  std::set<std::string> names_;
};

void CollectControls(const std::vector<ControlDef>& controls, std::vector<const ControlDef*>& out) {
  for (const auto& control : controls) {
    out.push_back(&control);
    for (const auto& page : control.pages) CollectControls(page.controls, out);
  }
}

}  // namespace

std::vector<const ControlDef*> WindowDef::AllControls() const {
  std::vector<const ControlDef*> all;
  CollectControls(controls, all);
  return all;
}

const ControlDef* WindowDef::FindControl(const std::string& control_name) const {
  for (const ControlDef* control : AllControls()) {
    if (control->name == control_name) return control;
  }
  return nullptr;
}

const MenuDef* WindowDef::FindMenu(const std::string& menu_name) const {
  for (const auto& menu : menus) {
    if (menu.name == menu_name) return &menu;
  }
  return nullptr;
}

WindowDef ParseWindowDefinition(std::string_view json_text, const DefinitionContext& context) {
  json doc = json::parse(json_text, nullptr, false);
  if (doc.is_discarded()) throw DefinitionError("window definition is not valid JSON");
  return Parser(context).Window(doc);
}

}  // namespace tv
