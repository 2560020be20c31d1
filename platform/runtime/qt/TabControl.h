#pragma once
#include <QTabBar>
#include <QWidget>

#include <vector>

#include "Control.h"

namespace tv::qt {

// A tab bar over stacked pages. The pages cover the whole control, so the controls on them are placed
// relative to the tab control itself, below the bar.
class TabControl : public Control {
 public:
  TabControl(const ControlDef& def, QWidget* parent);
  QWidget* widget() override { return frame_; }
  QWidget* page(size_t index) { return pages_.at(index); }

 private:
  void Show(int index);
  QWidget* frame_;
  QTabBar* bar_;
  std::vector<QWidget*> pages_;
};

}  // namespace tv::qt
