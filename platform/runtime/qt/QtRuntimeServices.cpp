// The runtime's message box, popup menu and file operations.
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>

#include "FileOps.h"
#include "Fonts.h"
#include "QtRuntime.h"
#include "WindowHost.h"

namespace tv::qt {
namespace {

QString Css(std::uint32_t rgb) { return QString("#%1").arg(rgb, 6, 16, QChar('0')); }

QString MenuStyle(const ControlDef& skin) {
  QString style = "QMenu {";
  if (skin.background_color) style += " background-color: " + Css(*skin.background_color) + ";";
  if (skin.color) style += " color: " + Css(*skin.color) + ";";
  style += " } QMenu::item:selected {";
  if (skin.highlight_color) style += " background-color: " + Css(*skin.highlight_color) + ";";
  return style + " }";
}

void AddItems(QMenu* menu, const std::vector<MenuItemDef>& items, const std::function<void(const std::string&)>& fire) {
  for (const auto& item : items) {
    if (item.hidden) {
      // A hidden top item shows no menu bar; its items are what the popup shows.
      AddItems(menu, item.items, fire);
    } else if (!item.items.empty()) {
      AddItems(menu->addMenu(QString::fromStdString(item.caption)), item.items, fire);
    } else {
      QAction* action = menu->addAction(QString::fromStdString(item.caption));
      if (!item.handler.empty()) QObject::connect(action, &QAction::triggered, [fire, h = item.handler] { fire(h); });
    }
  }
}

}  // namespace

void QtRuntime::ShowMessage(std::string_view text, int style, std::optional<std::string_view> title) {
  QString shown = QString::fromStdString(std::string(text)).replace("\r\n", "\n");
  QString caption = title ? QString::fromStdString(std::string(*title))
                          : QApplication::applicationDisplayName();
  QMessageBox box(style == kMessageExclamation ? QMessageBox::Warning : QMessageBox::NoIcon, caption, shown,
                  QMessageBox::Ok);
  box.exec();
}

void QtRuntime::PopupMenu(std::string_view window, std::string_view menu_name) {
  WindowHost* host = Host(window);
  if (host == nullptr) return;
  const MenuDef* def = host->definition().FindMenu(std::string(menu_name));
  if (def == nullptr) throw std::logic_error("no menu " + std::string(menu_name));
  QMenu menu(host);
  std::string skin_event;
  if (const ControlDef* skin = host->definition().FindControl(def->skin)) {
    if (skin->font) menu.setFont(MakeFont(*skin->font));
    menu.setStyleSheet(MenuStyle(*skin));
    if (auto it = skin->events.find("event"); it != skin->events.end()) skin_event = it->second;
  }
  // Menu items run their handlers after the popup has closed, as a click on a button would.
  std::string chosen;
  AddItems(&menu, def->items, [&chosen](const std::string& handler) { chosen = handler; });
  if (!skin_event.empty()) QObject::connect(&menu, &QMenu::aboutToShow, [this, skin_event] { Fire(skin_event); });
  menu.exec(QCursor::pos());
  if (!chosen.empty()) Fire(chosen);
}

std::string QtRuntime::ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }
bool QtRuntime::FileExists(const std::string& path) { return files::Exists(path); }
void QtRuntime::RemoveFile(const std::string& path) { files::Remove(path); }
void QtRuntime::WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  files::WriteWhole(path, bytes);
}
std::int64_t QtRuntime::FileSize(const std::string& path) { return files::Size(path); }

}  // namespace tv::qt
