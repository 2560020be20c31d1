#include "TabControl.h"

#include "Fonts.h"

namespace tv::qt {

TabControl::TabControl(const ControlDef& def, QWidget* parent) : frame_(new QWidget(parent)), bar_(new QTabBar(frame_)) {
  if (def.font) bar_->setFont(MakeFont(*def.font));
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(false);
  // Compact tabs: the three pages' captions must fit the control's narrow width.
  bar_->setStyleSheet("QTabBar::tab { padding: 3px 7px; margin: 0px; }");
  for (const auto& page_def : def.pages) {
    bar_->addTab(QString::fromStdString(page_def.caption));
    auto* page = new QWidget(frame_);
    page->setGeometry(0, 0, def.rect->width, def.rect->height);
    pages_.push_back(page);
  }
  bar_->setGeometry(0, 0, def.rect->width, bar_->sizeHint().height());
  bar_->raise();
  QObject::connect(bar_, &QTabBar::currentChanged, [this](int index) { Show(index); });
  Show(0);
}

void TabControl::Show(int index) {
  for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == index);
  bar_->raise();
}

}  // namespace tv::qt
