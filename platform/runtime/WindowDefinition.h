#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tv {

enum class ControlKind {
  Label, TransparentLabel, EditBox, Button, PictureButton, PictureBox, ProgressBar, Timer, HyperlinkBox,
  TreeBox, Slider, TabControl, HtmlView, MediaPlayer, Database, SystemVolume, MenuSkin, CommonDialog,
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct FontDef {
  std::string face;
  int pixel_height = 12;
  int weight = 400;
};

struct ControlDef;

struct TabPageDef {
  std::string caption;
  std::vector<ControlDef> controls;
};

struct ControlDef {
  std::string name;
  ControlKind kind = ControlKind::Label;
  std::optional<Rect> rect;  // none for timers and components
  bool visible = true;
  bool disabled = false;
  std::string text;    // caption, content, hyperlink text
  std::string target;  // hyperlink target, HTML view start address
  std::optional<FontDef> font;
  std::optional<std::uint32_t> color;             // 0xRRGGBB
  std::optional<std::uint32_t> background_color;  // 0xRRGGBB
  bool wrap = false, multiline = false, read_only = false, vertical_scroll_bar = false;
  bool hand_cursor = false;
  std::vector<std::string> pictures;                 // picture button slots ("" = empty), picture box, tree images
  std::vector<std::vector<std::string>> image_lists;  // slider skin
  int interval = 0;
  int minimum = 0, maximum = 100, position = 0;
  std::map<std::string, std::string> events;    // event -> handler name
  std::map<std::string, std::string> settings;  // media player's stored settings, as text
  std::vector<TabPageDef> pages;                // tab control
  std::optional<std::uint32_t> highlight_color;  // menu skin
};

struct MenuItemDef {
  std::string caption;
  bool hidden = false;
  std::string handler;  // chosen event; empty for submenus and unbound items
  std::vector<MenuItemDef> items;
};

struct MenuDef {
  std::string name;
  std::string skin;  // the menu-skin control that styles it
  std::vector<MenuItemDef> items;
};

struct WindowDef {
  std::string name;
  int width = 0, height = 0;
  std::string background;
  std::string title;
  bool draggable = false;
  std::map<std::string, std::string> events;  // "created" -> handler name
  std::vector<ControlDef> controls;
  std::vector<MenuDef> menus;

  // Every control, tab pages included, in definition order.
  std::vector<const ControlDef*> AllControls() const;
  const ControlDef* FindControl(const std::string& name) const;
  const MenuDef* FindMenu(const std::string& name) const;
};

}  // namespace tv
