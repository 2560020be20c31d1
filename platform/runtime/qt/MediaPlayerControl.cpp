// The media player's place in the window. Playing comes with the player control itself.
#include <QWidget>

#include "ControlKinds.h"

namespace tv::qt {
namespace {

class MediaPlayerControl : public Control {
 public:
  MediaPlayerControl(const ControlDef&, QWidget* parent) : surface_(new QWidget(parent)) {
    surface_->setAutoFillBackground(true);
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    surface_->setPalette(palette);
  }
  QWidget* widget() override { return surface_; }

 private:
  QWidget* surface_;
};

}  // namespace

std::unique_ptr<Control> MakeMediaPlayer(const ControlDef& def, QWidget* parent) {
  return std::make_unique<MediaPlayerControl>(def, parent);
}

}  // namespace tv::qt
