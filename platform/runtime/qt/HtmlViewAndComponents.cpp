// The HTML view, the media player's surface, and the controls with no visible part.
#include <QWebEngineView>
#include <QUrl>

#include "ControlKinds.h"

namespace tv::qt {
namespace {

class HtmlViewControl : public Control {
 public:
  HtmlViewControl(const ControlDef& def, QWidget* parent) : view_(new QWebEngineView(parent)) {
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->load(QUrl(QString::fromStdString(def.target)));  // the start address, loaded at creation
  }
  QWidget* widget() override { return view_; }

 private:
  QWebEngineView* view_;
};

class ComponentControl : public Control {};

}  // namespace

std::unique_ptr<Control> MakeHtmlView(const ControlDef& def, QWidget* parent) {
  return std::make_unique<HtmlViewControl>(def, parent);
}

std::unique_ptr<Control> MakeComponent(const ControlDef&) { return std::make_unique<ComponentControl>(); }

}  // namespace tv::qt
