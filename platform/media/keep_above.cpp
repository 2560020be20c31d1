#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "media_player_widget.h"

namespace tv::media {
namespace {

// Raises the overlay each time it is shown: the video is a native window, which covers every
// sibling drawn by Qt unless that sibling is a native window stacked above it.
class OverlayRaiser : public QObject {
 public:
  explicit OverlayRaiser(QWidget* overlay) : QObject(overlay), overlay_(overlay) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == overlay_ && event->type() == QEvent::Show) {
      overlay_->raise();
      // Once more after the window is mapped, in case mapping restacked it.
      QTimer::singleShot(0, overlay_, [overlay = overlay_] {
        if (overlay->isVisible()) overlay->raise();
      });
    }
    return false;
  }

 private:
  QWidget* overlay_;
};

}  // namespace

void KeepAbove(QWidget* overlay, MediaPlayerWidget* player) {
  overlay->setAttribute(Qt::WA_DontCreateNativeAncestors);
  overlay->setAttribute(Qt::WA_NativeWindow);
  overlay->installEventFilter(new OverlayRaiser(overlay));
  player->OnVideoRestacked([guard = QPointer<QWidget>(overlay)] {
    if (guard && guard->isVisible()) guard->raise();
  });
  if (overlay->isVisible()) overlay->raise();
}

}  // namespace tv::media
