#pragma once

#include <QWidget>
#include <functional>

namespace tv::media {

// The top-level window that takes the video over in full screen. Esc, a double-click and a
// close request all lead back to the window; Esc never reaches the window's own shortcuts.
class FullScreenHost : public QWidget {
 public:
  explicit FullScreenHost(QWidget* owner);
  // Shows `video` filling this window, which covers the screen `owner` is on.
  void Take(QWidget* video);
  void OnLeave(std::function<void()> handler) { on_leave_ = std::move(handler); }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Leave();
  std::function<void()> on_leave_;
};

}  // namespace tv::media
