// Picture buttons and picture boxes: the skin's pictures drawn as they are.
#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <array>

#include "ControlKinds.h"

namespace tv::qt {
namespace {

// Four slots: normal, highlighted, pressed, disabled. An empty slot falls back to a filled one.
class PictureButtonWidget : public QAbstractButton {
 public:
  PictureButtonWidget(QWidget* parent, std::array<QPixmap, 4> pictures)
      : QAbstractButton(parent), pictures_(std::move(pictures)) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Current());
  }

 private:
  const QPixmap& Slot(int wanted, int fallback) const {
    if (!pictures_[wanted].isNull()) return pictures_[wanted];
    return pictures_[fallback].isNull() ? pictures_[0] : pictures_[fallback];
  }
  const QPixmap& Current() const {
    if (!isEnabled()) return Slot(3, 0);
    if (isDown()) return Slot(2, 1);
    if (underMouse()) return Slot(1, 0);
    return pictures_[0];
  }

  std::array<QPixmap, 4> pictures_;
};

class PictureButtonControl : public Control {
 public:
  PictureButtonControl(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
    std::array<QPixmap, 4> pictures;
    for (size_t i = 0; i < def.pictures.size() && i < pictures.size(); ++i) {
      if (!def.pictures[i].empty()) pictures[i] = env.picture(def.pictures[i]);
    }
    button_ = new PictureButtonWidget(parent, std::move(pictures));
    if (def.hand_cursor) button_->setCursor(Qt::PointingHandCursor);
    auto handler = def.events.find("clicked");
    std::string bound = handler == def.events.end() ? std::string() : handler->second;
    QObject::connect(button_, &QAbstractButton::clicked, [this, fire = env.fire, bound] {
      pressed_ = !pressed_;  // each click toggles the state a handler may read
      if (!bound.empty()) fire(bound);
    });
  }
  QWidget* widget() override { return button_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Pressed) return pressed_;
    return std::nullopt;
  }

 private:
  PictureButtonWidget* button_ = nullptr;
  bool pressed_ = false;
};

class PictureBoxControl : public Control {
 public:
  PictureBoxControl(const ControlDef& def, QWidget* parent, const ControlEnvironment& env)
      : label_(new QLabel(parent)) {
    if (!def.pictures.empty() && !def.pictures[0].empty()) {
      // A picture larger than its box is scaled down to fit, keeping its proportions, and centred.
      QPixmap picture = env.picture(def.pictures[0]);
      QSize box(def.rect->width, def.rect->height);
      if (picture.width() > box.width() || picture.height() > box.height())
        picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      label_->setPixmap(picture);
    }
    label_->setAlignment(Qt::AlignCenter);
  }
  QWidget* widget() override { return label_; }

 private:
  QLabel* label_;
};

}  // namespace

std::unique_ptr<Control> MakePictureButton(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
  return std::make_unique<PictureButtonControl>(def, parent, env);
}
std::unique_ptr<Control> MakePictureBox(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
  return std::make_unique<PictureBoxControl>(def, parent, env);
}

}  // namespace tv::qt
