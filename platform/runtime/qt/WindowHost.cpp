#include "WindowHost.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "TabControl.h"

namespace tv::qt {

WindowHost::WindowHost(const WindowDef& def, const ControlEnvironment& env, std::function<void()> on_close_request)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), def_(def), on_close_request_(std::move(on_close_request)) {
  setObjectName(QString::fromStdString(def.name));
  setWindowTitle(QString::fromStdString(def.title));
  setFixedSize(def.width, def.height);
  if (!def.background.empty()) background_ = env.picture(def.background);
  // Esc closes every window, also while a web view holds the focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  escape->setAutoRepeat(false);  // a held Esc closes one window, not the one under it as well
  QObject::connect(escape, &QShortcut::activated, this, [this] { on_close_request_(); });
  Build(def.controls, this, env);
}

WindowHost::~WindowHost() {
  // Controls hold widgets owned by this window; drop the adapters before the widgets go.
  controls_.clear();
}

void WindowHost::Build(const std::vector<ControlDef>& controls, QWidget* parent, const ControlEnvironment& env) {
  for (const auto& def : controls) {
    std::unique_ptr<Control> control;
    if (def.kind == ControlKind::TabControl) {
      auto tabs = std::make_unique<TabControl>(def, parent);
      for (size_t i = 0; i < def.pages.size(); ++i) Build(def.pages[i].controls, tabs->page(i), env);
      control = std::move(tabs);
    } else {
      control = MakeControl(def, parent, env);
    }
    if (QWidget* widget = control->widget()) {
      widget->setObjectName(QString::fromStdString(def.name));
      widget->setGeometry(def.rect->x, def.rect->y, def.rect->width, def.rect->height);
      widget->setVisible(def.visible);
      widget->setEnabled(!def.disabled);
    }
    controls_.emplace(def.name, std::move(control));
  }
  // A visible control defined after another and overlapping it lies over it, native video included.
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i].rect) continue;
    Control* under = FindControl(controls[i].name);
    QRect lower(controls[i].rect->x, controls[i].rect->y, controls[i].rect->width, controls[i].rect->height);
    for (size_t j = i + 1; j < controls.size(); ++j) {
      if (!controls[j].rect || !controls[j].visible) continue;
      QRect upper(controls[j].rect->x, controls[j].rect->y, controls[j].rect->width, controls[j].rect->height);
      if (lower.intersects(upper)) under->LiesUnder(FindControl(controls[j].name)->widget());
    }
  }
}

Control* WindowHost::FindControl(std::string_view name) {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second.get();
}

void WindowHost::ShowCentred() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  activateWindow();
}

void WindowHost::paintEvent(QPaintEvent*) {
  if (background_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);  // drawn from the top-left corner, as large as it is
}

void WindowHost::mousePressEvent(QMouseEvent* event) {
  if (!def_.draggable || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The window manager moves the window where it can; without one we follow the pointer ourselves.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  drag_offset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void WindowHost::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(event->globalPosition().toPoint() - drag_offset_);
}

void WindowHost::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void WindowHost::closeEvent(QCloseEvent* event) {
  // A close asked for from outside (the window manager) goes the same way as Esc.
  event->ignore();
  on_close_request_();
}

}  // namespace tv::qt
