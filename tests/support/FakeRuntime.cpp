/*
 * Plays the runtime's part for handlers under test, with windows, properties, trees and time held
 * in memory. Opening a window copies its definition's starting values into an entry of open_;
 * property and tree calls read and change that entry, and closing drops it. User actions such as
 * Click and Choose find a handler name in the definition and run it against this same object, so
 * the handler's own calls land here too. Property writes are logged in writes_ with the time now_,
 * and many other operations add a line to calls_. Only Delay moves the clock.
 */
#include "FakeRuntime.h"

#include "FileOps.h"

namespace tv::testing {

std::string ToString(const PropertyValue& value) {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  return std::get<bool>(value) ? "true" : "false";
}

// The registry is held by reference and must outlive the fake. The definitions are moved in and
// not changed afterwards, so pointers into them stay good.
FakeRuntime::FakeRuntime(const HandlerRegistry& handlers, std::map<std::string, WindowDef, std::less<>> windows)
    : handlers_(handlers), definitions_(std::move(windows)) {}

void FakeRuntime::WhenShown(const std::string& window, std::function<void(FakeRuntime&)> action) {
  when_shown_[window] = std::move(action);
}

// Actions with the same time keep the order in which they were added, as a multimap inserts equal
// keys at the end of their range.
void FakeRuntime::At(int time, std::function<void(FakeRuntime&)> action) { scheduled_.emplace(time, std::move(action)); }

// Opening a window that is already open replaces its whole state, so earlier writes to its
// controls are lost.
void FakeRuntime::Open(const std::string& window) {
  auto def = definitions_.find(window);
  if (def == definitions_.end()) throw std::logic_error("no definition for " + window);
  // The entry points at the definition instead of copying it; only the values a program can change
  // are copied, so a reopened window starts fresh.
  Window state{&def->second, {}, def->second.height, 0};
  for (const ControlDef* control : def->second.AllControls()) {
    ControlState& c = state.controls[control->name];
    c.text = control->text;
    c.visible = control->visible;
    c.disabled = control->disabled;
    c.position = control->position;
    c.interval = control->interval;
  }
  open_[window] = std::move(state);
}

void FakeRuntime::Run(const std::string& handler) {
  HandlerFn run = handlers_.Find(handler);
  if (run == nullptr) throw std::logic_error("no handler " + handler);
  run(*this);
}

// A control without a handler for the event is normal and does nothing, while a closed window or
// an unknown control throws, so a mistyped name in a test shows up. The handler may close the
// window: its name lives in definitions_, not in the erased entry.
void FakeRuntime::Fire(const std::string& window, const std::string& control, const std::string& event) {
  Window* open = Find(window);
  if (open == nullptr) throw std::logic_error("window not open: " + window);
  const ControlDef* def = open->def->FindControl(control);
  if (def == nullptr) throw std::logic_error("no control " + control);
  auto it = def->events.find(event);
  if (it != def->events.end()) Run(it->second);
}

void FakeRuntime::Click(const std::string& window, const std::string& control) {
  // The button flips before its handler runs, so the handler reads the new state. With the window
  // closed nothing flips, and Fire then throws.
  if (ControlState* state = FindControl(window, control)) state->pressed = !state->pressed;
  Fire(window, control, "clicked");
}

void FakeRuntime::Choose(const std::string& window, const std::string& menu, const std::string& item) {
  Window* open = Find(window);
  const MenuDef* def = open ? open->def->FindMenu(menu) : nullptr;
  if (def == nullptr) throw std::logic_error("no menu " + menu);
  // Searches depth first and returns the first item with this caption, so of two equal captions
  // the earlier one, counting its submenus, wins. It is a std::function because the lambda has to
  // call itself by name.
  std::function<const MenuItemDef*(const std::vector<MenuItemDef>&)> find = [&](const auto& items) -> const MenuItemDef* {
    for (const auto& candidate : items) {
      if (candidate.caption == item) return &candidate;
      if (const MenuItemDef* inner = find(candidate.items)) return inner;
    }
    return nullptr;
  };
  const MenuItemDef* chosen = find(def->items);
  if (chosen == nullptr) throw std::logic_error("no menu item " + item);
  if (!chosen->handler.empty()) Run(chosen->handler);
}

void FakeRuntime::SelectTreeItem(const std::string& window, const std::string& control, int index) {
  State(window, control).current_item = index;
}

FakeRuntime::Window* FakeRuntime::Find(std::string_view window) {
  auto it = open_.find(window);
  return it == open_.end() ? nullptr : &it->second;
}

// A closed window gives null, which callers treat as nothing to do, but an unknown control in an
// open window throws.
FakeRuntime::ControlState* FakeRuntime::FindControl(std::string_view window, std::string_view control) {
  Window* open = Find(window);
  if (open == nullptr) return nullptr;
  auto it = open->controls.find(control);
  if (it == open->controls.end()) throw std::logic_error("no control " + std::string(control));
  return &it->second;
}

// The strict form of FindControl: a closed window throws as well, so the reference is good until
// the window is closed or opened anew.
FakeRuntime::ControlState& FakeRuntime::State(std::string_view window, std::string_view control) {
  ControlState* state = FindControl(window, control);
  if (state == nullptr) throw std::logic_error("window not open: " + std::string(window));
  return *state;
}

std::map<std::string, FakeRuntime::ControlState, std::less<>> FakeRuntime::Snapshot(std::string_view window) const {
  auto it = open_.find(window);
  return it == open_.end() ? decltype(it->second.controls){} : it->second.controls;
}

// The call is logged even when the window is already open, but then neither the created handler
// nor the scripted action runs again.
void FakeRuntime::LoadWindow(std::string_view window) {
  calls_.push_back("LoadWindow " + std::string(window));
  if (IsOpen(window)) return;
  std::string name(window);
  // The state must exist before the created handler runs, or its property writes would be dropped
  // as writes to a closed window.
  Open(name);
  if (auto created = open_[name].def->events.find("created"); created != open_[name].def->events.end())
    Run(created->second);
  // The created handler may have closed the window, so this asks again. The action stays
  // registered and runs at each later load too.
  if (IsOpen(name) && when_shown_.contains(name)) when_shown_[name](*this);
}

void FakeRuntime::CloseWindow(std::string_view window) {
  calls_.push_back("CloseWindow " + std::string(window));
  auto it = open_.find(window);
  if (it != open_.end()) open_.erase(it);
}

PropertyValue FakeRuntime::ReadProperty(std::string_view window, std::string_view control, Role role) {
  Window* open = Find(window);
  // A closed window answers the int 0 for every role, even those that are otherwise text or bool.
  if (open == nullptr) return 0;
  // An empty control name means the window itself; each role but Height reads its state.
  if (control.empty()) return role == Role::Height ? open->height : open->state;
  ControlState& c = *FindControl(window, control);
  switch (role) {
    // These three roles share one text field, so a value written as Url is also read back as
    // Caption.
    case Role::Caption: case Role::Content: case Role::Url: return c.text;
    case Role::Disabled: return c.disabled;
    case Role::Visible: return c.visible;
    case Role::Pressed: return c.pressed;
    case Role::CurrentItem: return c.current_item;
    case Role::Position: return c.position;
    case Role::Interval: return c.interval;
    case Role::FullScreen: return c.full_screen;
    case Role::Height: case Role::WindowState: break;
  }
  throw std::logic_error("a control has no " + std::string(RoleName(role)));
}

// A write to a closed window is dropped without being logged. In an open one it is logged before
// the control is looked up, so a write to an unknown control appears in writes_ and then throws.
void FakeRuntime::WriteProperty(std::string_view window, std::string_view control, Role role,
                                const PropertyValue& value) {
  Window* open = Find(window);
  if (open == nullptr) return;
  writes_.push_back({now_, std::string(window), std::string(control), role, value});
  // Takes an int or a bool; a string throws std::bad_variant_access. Stored into a bool field, any
  // number but 0 becomes true.
  auto as_int = [&] { return std::holds_alternative<int>(value) ? std::get<int>(value) : int(std::get<bool>(value)); };
  if (control.empty()) {
    (role == Role::Height ? open->height : open->state) = as_int();
    return;
  }
  ControlState& c = *FindControl(window, control);
  switch (role) {
    case Role::Caption: case Role::Content: case Role::Url: c.text = std::get<std::string>(value); return;
    case Role::Disabled: c.disabled = as_int(); return;
    case Role::Visible: c.visible = as_int(); return;
    case Role::Pressed: c.pressed = as_int(); return;
    case Role::CurrentItem: c.current_item = as_int(); return;
    case Role::Position: c.position = as_int(); return;
    case Role::Interval: c.interval = as_int(); return;
    case Role::FullScreen: c.full_screen = as_int(); return;
    case Role::Height: case Role::WindowState: break;
  }
  throw std::logic_error("a control has no " + std::string(RoleName(role)));
}

void FakeRuntime::InvokeMethod(std::string_view window, std::string_view control, std::string_view method) {
  calls_.push_back(std::string(method) + " " + std::string(window) + "." + std::string(control));
  // FindControl is asked first because State would throw on a closed window.
  if (method == "close" && FindControl(window, control)) State(window, control).text.clear();
}

void FakeRuntime::ShowMessage(std::string_view text, int style, std::optional<std::string_view> title) {
  calls_.push_back("ShowMessage " + std::string(text) + " | " + std::to_string(style) + " | " +
                   (title ? std::string(*title) : std::string("(no title)")));
}

void FakeRuntime::PopupMenu(std::string_view window, std::string_view menu) {
  calls_.push_back("PopupMenu " + std::string(window) + " " + std::string(menu));
}

void FakeRuntime::RegisterExitRoutine(std::function<void()> routine) { exit_routines_.push_back(std::move(routine)); }

void FakeRuntime::RunMessageLoop() { calls_.push_back("RunMessageLoop"); }

void FakeRuntime::EndProgram(int code) {
  calls_.push_back("EndProgram " + std::to_string(code));
  if (!exit_routines_ran_) {
    // Set before the loop, so a routine that itself calls EndProgram does not start the routines
    // over; its exception leaves the loop and skips the rest.
    exit_routines_ran_ = true;
    for (auto& routine : exit_routines_) routine();
  }
  throw ProgramEnded{code};
}

void FakeRuntime::Delay(int milliseconds) {
  const int until = now_ + milliseconds;
  // Actions due within the wait run in time order, each at its own time, as events would.
  while (!scheduled_.empty() && scheduled_.begin()->first <= until) {
    // The action is moved out and erased before it runs, since it may call Delay itself and would
    // otherwise be found and run a second time.
    auto action = std::move(scheduled_.begin()->second);
    // The clock never runs backwards: an action set for 10 when now_ is already 50 runs at 50.
    now_ = std::max(now_, scheduled_.begin()->first);
    scheduled_.erase(scheduled_.begin());
    action(*this);
  }
  // An action may have waited past this point. With Delay(100) from 0 and an action at 40 that
  // delays 200, now_ is already 240 and must not fall back to 100.
  now_ = std::max(now_, until);
}

bool FakeRuntime::FileExists(const std::string& path) { return files::Exists(path); }
void FakeRuntime::RemoveFile(const std::string& path) {
  calls_.push_back("RemoveFile " + path);
  files::Remove(path);
}
void FakeRuntime::WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  calls_.push_back("WriteWholeFile " + path);
  files::WriteWhole(path, bytes);
}
std::int64_t FakeRuntime::FileSize(const std::string& path) { return files::Size(path); }

void FakeRuntime::ClearTree(std::string_view window, std::string_view control) {
  if (ControlState* c = FindControl(window, control)) c->tree.clear();
}

void FakeRuntime::AddTreeItem(std::string_view window, std::string_view control, std::optional<int> parent,
                              const std::string& text) {
  ControlState* c = FindControl(window, control);
  if (c == nullptr) return;
  int p = parent.value_or(-1);
  // A parent must already be in the tree: with two items, 1 is accepted and 2 adds nothing. No
  // parent becomes -1, a top item.
  if (p >= static_cast<int>(c->tree.size())) return;
  c->tree.emplace_back(p, text);
}

int FakeRuntime::TreeItemCount(std::string_view window, std::string_view control) {
  ControlState* c = FindControl(window, control);
  return c ? static_cast<int>(c->tree.size()) : 0;
}

std::string FakeRuntime::TreeItemText(std::string_view window, std::string_view control, int index) {
  ControlState* c = FindControl(window, control);
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->tree.size())) return {};
  return c->tree[index].second;
}

// Each window and control pair gets one engine, made at first use and kept when the window closes,
// so a reopened window finds the same data.
jet4::DatabaseComponent& FakeRuntime::Database(std::string_view window, std::string_view control) {
  std::string key = std::string(window) + "/" + std::string(control);
  auto it = databases_.find(key);
  if (it == databases_.end()) {
    if (!make_database) throw std::logic_error("the test gave no database engine");
    it = databases_.emplace(key, make_database()).first;
  }
  return *it->second;
}

std::optional<Bytes> FakeRuntime::HttpRead(const std::string& address) {
  calls_.push_back("HttpRead " + address);
  return http ? http(address) : std::nullopt;
}

// The routine is only stored, never started here, so the test decides when it runs and no second
// thread touches the fake.
void FakeRuntime::StartThread(std::function<void()> routine) {
  calls_.push_back("StartThread");
  threads.push_back(std::move(routine));
}

void FakeRuntime::PostToUi(std::function<void()> work) { posted.push_back(std::move(work)); }

void FakeRuntime::RunPosted() {
  // The list is taken out first, so work that posts more work does not change the vector being
  // walked; the new items wait for the next RunPosted.
  auto work = std::move(posted);
  posted.clear();
  for (auto& item : work) item();
}

}  // namespace tv::testing
