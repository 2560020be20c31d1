#include "QtRuntime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "TreeBox.h"
#include "WindowHost.h"

namespace tv::qt {

QtRuntime::QtRuntime(const HandlerRegistry& handlers, std::map<std::string, WindowDef, std::less<>> definitions,
                     RuntimeServices services)
    : handlers_(handlers), definitions_(std::move(definitions)), services_(std::move(services)) {}

QtRuntime::~QtRuntime() {
  // A worker may still hold this runtime; what it hands over afterwards finds it gone and is dropped.
  for (std::thread& worker : threads_) worker.join();
  *alive_ = false;
  for (auto& [name, window] : open_) delete window.host.data();
}

WindowHost* QtRuntime::Create(std::string_view window) {
  auto def = definitions_.find(window);
  if (def == definitions_.end()) throw std::logic_error("no definition for window " + std::string(window));
  ControlEnvironment env;
  env.fire = [this](const std::string& handler) { Fire(handler); };
  env.picture = [this](const std::string& name) {
    return QPixmap(QString::fromStdString(services_.picture_resource ? services_.picture_resource(name) : name));
  };
  std::string name(window);
  auto* host = new WindowHost(def->second, env, [this, name] { CloseWindow(name); });
  open_[name] = OpenWindow{host, nullptr};
  if (auto created = def->second.events.find("created"); created != def->second.events.end()) Fire(created->second);
  return Host(name);  // none when the created handler closed it already
}

void QtRuntime::Fire(const std::string& handler) {
  if (HandlerFn run = handlers_.Find(handler)) run(*this);
}

bool QtRuntime::IsOpen(std::string_view window) const { return open_.contains(window); }

WindowHost* QtRuntime::Host(std::string_view window) const {
  auto it = open_.find(window);
  return it == open_.end() ? nullptr : it->second.host.data();
}

void QtRuntime::LoadStartupWindow(std::string_view window) {
  startup_window_ = std::string(window);
  if (WindowHost* host = Create(window)) host->ShowCentred();
}

void QtRuntime::LoadWindow(std::string_view window) {
  if (IsOpen(window)) return;  // one instance of a window at a time
  std::string name(window);
  WindowHost* host = Create(window);
  if (host == nullptr) return;
  host->setWindowModality(Qt::ApplicationModal);
  host->ShowCentred();
  QEventLoop loop;
  open_[name].loop = &loop;
  loop.exec();
  // The loop can also end with the whole program's loops; then the window is still listed.
  if (auto it = open_.find(name); it != open_.end() && it->second.loop == &loop) it->second.loop = nullptr;
}

void QtRuntime::CloseWindow(std::string_view window) {
  auto it = open_.find(window);
  if (it == open_.end()) return;
  OpenWindow closing = it->second;
  open_.erase(it);
  if (closing.host) {
    closing.host->hide();
    closing.host->deleteLater();  // we may be inside one of its own events
  }
  if (closing.loop) closing.loop->quit();
  if (window == startup_window_) QCoreApplication::exit(0);
}

Control* QtRuntime::Find(std::string_view window, std::string_view control) const {
  WindowHost* host = Host(window);
  return host ? host->FindControl(control) : nullptr;
}

PropertyValue QtRuntime::ReadProperty(std::string_view window, std::string_view control, Role role) {
  WindowHost* host = Host(window);
  if (host == nullptr) return 0;
  if (control.empty()) {
    if (role == Role::Height) return host->height();
    if (role == Role::WindowState) return host->isMinimized() ? int(WindowState::Minimised) : int(WindowState::Normal);
    throw std::logic_error("a window has no " + std::string(RoleName(role)));
  }
  Control* target = host->FindControl(control);
  if (target == nullptr) throw std::logic_error("no control " + std::string(control) + " in " + std::string(window));
  if (auto value = target->Read(role)) return *value;
  if (QWidget* widget = target->widget()) {
    if (role == Role::Visible) return widget->isVisibleTo(host);
    if (role == Role::Disabled) return !widget->isEnabled();
  }
  throw std::logic_error(std::string(control) + " cannot read " + std::string(RoleName(role)));
}

void QtRuntime::WriteProperty(std::string_view window, std::string_view control, Role role,
                              const PropertyValue& value) {
  WindowHost* host = Host(window);
  if (host == nullptr) return;  // the window has gone: nothing to write to
  if (control.empty()) {
    if (role == Role::Height) return host->setFixedHeight(AsInt(value));
    if (role == Role::WindowState) {
      if (AsInt(value) == int(WindowState::Minimised)) return host->showMinimized();
      return host->showNormal();
    }
    throw std::logic_error("a window has no " + std::string(RoleName(role)));
  }
  Control* target = host->FindControl(control);
  if (target == nullptr) throw std::logic_error("no control " + std::string(control) + " in " + std::string(window));
  if (target->Write(role, value)) return;
  if (QWidget* widget = target->widget()) {
    if (role == Role::Visible) return widget->setVisible(AsBool(value));
    if (role == Role::Disabled) return widget->setEnabled(!AsBool(value));
  }
  throw std::logic_error(std::string(control) + " cannot write " + std::string(RoleName(role)));
}

void QtRuntime::InvokeMethod(std::string_view window, std::string_view control, std::string_view method) {
  if (Control* target = Find(window, control)) target->Invoke(std::string(method));
}

void QtRuntime::RegisterExitRoutine(std::function<void()> routine) { exit_routines_.push_back(std::move(routine)); }

void QtRuntime::RunMessageLoop() {
  if (!startup_window_.empty() && !IsOpen(startup_window_)) return;
  QCoreApplication::exec();
}

void QtRuntime::EndProgram(int code) {
  if (!exit_routines_ran_) {
    exit_routines_ran_ = true;
    for (auto& routine : exit_routines_) routine();
  }
  std::fflush(nullptr);
  // Leave at once: we may be deep inside nested modal loops whose objects must not be touched again.
  std::_Exit(code);
}

void QtRuntime::Delay(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(std::max(0, milliseconds), &loop, &QEventLoop::quit);
  loop.exec();  // the windows keep repainting and handling events meanwhile
}

TreeBox* QtRuntime::Tree(std::string_view window, std::string_view control) const {
  Control* target = Find(window, control);
  return target ? dynamic_cast<TreeBox*>(target->widget()) : nullptr;
}

void QtRuntime::ClearTree(std::string_view window, std::string_view control) {
  if (TreeBox* tree = Tree(window, control)) tree->Clear();
}

void QtRuntime::AddTreeItem(std::string_view window, std::string_view control, std::optional<int> parent,
                            const std::string& text) {
  if (TreeBox* tree = Tree(window, control)) tree->Add(parent.value_or(-1), text);
}

int QtRuntime::TreeItemCount(std::string_view window, std::string_view control) {
  TreeBox* tree = Tree(window, control);
  return tree ? tree->Count() : 0;
}

std::string QtRuntime::TreeItemText(std::string_view window, std::string_view control, int index) {
  TreeBox* tree = Tree(window, control);
  return tree ? tree->Text(index) : std::string();
}

jet4::DatabaseComponent& QtRuntime::Database(std::string_view window, std::string_view control) {
  std::string key = std::string(window) + "/" + std::string(control);
  auto it = databases_.find(key);
  if (it == databases_.end()) {
    if (!services_.make_database) throw std::logic_error("no database engine");
    it = databases_.emplace(key, services_.make_database()).first;
  }
  return *it->second;
}

std::optional<Bytes> QtRuntime::HttpRead(const std::string& address) {
  return services_.http_read ? services_.http_read(address) : std::nullopt;
}

void QtRuntime::StartThread(std::function<void()> routine) {
  try {
    threads_.emplace_back(std::move(routine));
  } catch (const std::system_error&) {
    // A thread that cannot start is not reported; its work simply never happens.
  }
}

void QtRuntime::PostToUi(std::function<void()> work) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [alive = alive_, work = std::move(work)] { if (*alive) work(); },
      Qt::QueuedConnection);
}

}  // namespace tv::qt
