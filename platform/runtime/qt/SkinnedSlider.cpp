// A horizontal slider drawn from four image lists: end cap, groove, filled part (one picture a state), thumb.
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

#include "ControlKinds.h"

namespace tv::qt {
namespace {

class SkinnedSliderWidget : public QWidget {
 public:
  SkinnedSliderWidget(QWidget* parent, std::vector<std::vector<QPixmap>> skins, int minimum, int maximum,
                      int position)
      : QWidget(parent), skins_(std::move(skins)), minimum_(minimum), maximum_(std::max(minimum, maximum)) {
    position_ = std::clamp(position, minimum_, maximum_);
    setAttribute(Qt::WA_Hover);
  }
  int position() const { return position_; }
  std::function<void()> on_changed;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPixmap& end = Skin(0, 0);
    const QPixmap& groove = Skin(1, 0);
    const QPixmap& thumb = Skin(3, 0);
    int top = (height() - groove.height()) / 2;
    if (!groove.isNull()) painter.drawTiledPixmap(end.width(), top, width() - 2 * end.width(), groove.height(), groove);
    painter.drawPixmap(0, top, end);
    painter.drawPixmap(width() - end.width(), top, end);
    int x = ThumbLeft();
    const QPixmap& fill = Skin(2, FillState());
    if (!fill.isNull() && x > end.width()) painter.drawTiledPixmap(end.width(), top, x - end.width(), fill.height(), fill);
    painter.drawPixmap(x, (height() - thumb.height()) / 2, thumb);
  }
  void mousePressEvent(QMouseEvent* event) override {
    dragging_ = true;
    MoveTo(event->position().x());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (dragging_) MoveTo(event->position().x());
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    dragging_ = false;
    update();
  }

 private:
  const QPixmap& Skin(size_t list, size_t index) const {
    static const QPixmap none;
    if (list >= skins_.size() || skins_[list].empty()) return none;
    return skins_[list][std::min(index, skins_[list].size() - 1)];
  }
  size_t FillState() const {
    if (!isEnabled()) return 3;
    if (dragging_) return 2;
    if (underMouse()) return 1;
    return 0;
  }
  int Travel() const { return std::max(1, width() - Skin(3, 0).width()); }
  int ThumbLeft() const {
    int span = std::max(1, maximum_ - minimum_);
    return (position_ - minimum_) * Travel() / span;
  }
  void MoveTo(double x) {
    double ratio = std::clamp((x - Skin(3, 0).width() / 2.0) / Travel(), 0.0, 1.0);
    int position = minimum_ + static_cast<int>(ratio * (maximum_ - minimum_) + 0.5);
    if (position == position_) return;
    position_ = position;
    update();
    if (on_changed) on_changed();
  }

  std::vector<std::vector<QPixmap>> skins_;
  int minimum_, maximum_, position_;
  bool dragging_ = false;
};

class SliderControl : public Control {
 public:
  SliderControl(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
    std::vector<std::vector<QPixmap>> skins;
    for (const auto& list : def.image_lists) {
      skins.emplace_back();
      for (const auto& name : list) skins.back().push_back(env.picture(name));
    }
    slider_ = new SkinnedSliderWidget(parent, std::move(skins), def.minimum, def.maximum, def.position);
    if (auto it = def.events.find("changed"); it != def.events.end())
      slider_->on_changed = [fire = env.fire, handler = it->second] { fire(handler); };
  }
  QWidget* widget() override { return slider_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Position) return slider_->position();
    return std::nullopt;
  }

 private:
  SkinnedSliderWidget* slider_;
};

}  // namespace

std::unique_ptr<Control> MakeSlider(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
  return std::make_unique<SliderControl>(def, parent, env);
}

}  // namespace tv::qt
