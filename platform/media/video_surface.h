#pragma once

#include <QWidget>
#include <functional>

namespace tv::media {

// Gives a widget a black background, as the video area has when nothing plays.
void FillBlack(QWidget* widget);

// The native window mpv draws into. It stays the same X window for its whole life, even when
// it moves between the player and the full-screen window, so mpv never loses its target.
// Presses pass through to the parent, so the main window can be dragged from the video.
class VideoSurface : public QWidget {
 public:
  explicit VideoSurface(QWidget* parent);
  // Creates the native window and returns its id. `about_to_go` runs just before that window
  // is destroyed, while it still exists; a closing top-level destroys it before its children.
  WId CreateNativeWindow(std::function<void()> about_to_go);
  // The handler returns whether it used the double-click; an unused one goes to the parent.
  void OnDoubleClick(std::function<bool()> handler) { on_double_click_ = std::move(handler); }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> on_double_click_;
  std::function<void()> about_to_go_;
};

}  // namespace tv::media
