#include "full_screen_host.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "video_surface.h"

namespace tv::media {

FullScreenHost::FullScreenHost(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  setFocusPolicy(Qt::StrongFocus);
  FillBlack(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

void FullScreenHost::Take(QWidget* video) {
  // Sized before it is shown, as without a window manager nobody else sizes a full-screen window.
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
  setGeometry(screen->geometry());
  layout()->addWidget(video);
  video->show();
  showFullScreen();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

bool FullScreenHost::event(QEvent* event) {
  // Claim Esc before any shortcut sees it.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void FullScreenHost::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    Leave();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FullScreenHost::closeEvent(QCloseEvent* event) {
  // The window belongs to the player; closing it only ends full screen.
  event->ignore();
  Leave();
}

void FullScreenHost::Leave() {
  if (on_leave_) on_leave_();
}

}  // namespace tv::media
