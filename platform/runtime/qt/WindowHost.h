#pragma once
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Control.h"
#include "WindowDefinition.h"

namespace tv::qt {

// One open window: a borderless top-level widget with its skin and its controls by name.
class WindowHost : public QWidget {
 public:
  WindowHost(const WindowDef& def, const ControlEnvironment& env, std::function<void()> on_close_request);
  ~WindowHost() override;

  const WindowDef& definition() const { return def_; }
  Control* FindControl(std::string_view name);
  void ShowCentred();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build(const std::vector<ControlDef>& controls, QWidget* parent, const ControlEnvironment& env);

  const WindowDef& def_;
  QPixmap background_;
  std::map<std::string, std::unique_ptr<Control>, std::less<>> controls_;
  std::function<void()> on_close_request_;
  bool dragging_ = false;
  QPoint drag_offset_;
};

}  // namespace tv::qt
