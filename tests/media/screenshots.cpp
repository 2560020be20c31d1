/*
 * Captures what the primary screen displays over a widget or rectangle and measures how much of an
 * image has a given colour.
 */
#include "screenshots.h"

#include <QGuiApplication>
#include <QScreen>

#include "test_media.h"

namespace tv::media::testing {

QImage GrabScreen(const QRect& global) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(0, global.x(), global.y(), global.width(), global.height()).toImage();
}

QImage GrabOnScreen(const QWidget* widget) {
  return GrabScreen(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

double ShareNear(const QImage& image, const QColor& colour, QRect area) {
  if (area.isNull()) area = image.rect();
  area &= image.rect();
  if (area.isEmpty()) return 0;
  int near = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Near(image.pixelColor(x, y), colour)) ++near;
    }
  }
  // The divisor is the clipped area: a 10x10 area half outside the image counts 50 pixels, so 25
  // matches give 0.5.
  return static_cast<double>(near) / (area.width() * area.height());
}

}  // namespace tv::media::testing
