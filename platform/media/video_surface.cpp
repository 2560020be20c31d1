/*
 * Hosts the native window that video is drawn into and warns its user before that window goes.
 * CreateNativeWindow forces the window into being and watches it through eventFilter, which runs
 * the stored callback. Double-clicks go to a handler first.
 */
#include "video_surface.h"

#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace tv::media {

void FillBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, Qt::black);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent) {
  // Without this, making the widget native would make its ancestors native too.
  setAttribute(Qt::WA_DontCreateNativeAncestors);
  setAttribute(Qt::WA_NativeWindow);
  setContextMenuPolicy(Qt::NoContextMenu);
  FillBlack(this);
}

WId VideoSurface::CreateNativeWindow(std::function<void()> about_to_go) {
  const WId id = winId();
  about_to_go_ = std::move(about_to_go);
  // windowHandle() is null until winId() has created the window, so the filter has to come after
  // it.
  windowHandle()->installEventFilter(this);
  return id;
}

bool VideoSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
      about_to_go_) {
    about_to_go_();
  }
  return QWidget::eventFilter(watched, event);
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_double_click_ && on_double_click_()) {
    event->accept();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace tv::media
