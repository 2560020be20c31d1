#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace tv::media::testing {

// What the screen shows over `widget` (or over the rectangle, in screen coordinates), read
// back from the X server, so native windows such as mpv's are included.
QImage GrabScreen(const QRect& global);
QImage GrabOnScreen(const QWidget* widget);

// The share of pixels in `area` (all of the image when null) near `colour`.
double ShareNear(const QImage& image, const QColor& colour, QRect area = {});

}  // namespace tv::media::testing
