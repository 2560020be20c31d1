// The progress bar and the timer.
#include <QProgressBar>
#include <QTimer>

#include "ControlKinds.h"

namespace tv::qt {
namespace {

// Keeps the position exactly as written, also outside the range: the display is clamped, a read is not.
class ProgressBarControl : public Control {
 public:
  ProgressBarControl(const ControlDef& def, QWidget* parent) : bar_(new QProgressBar(parent)) {
    bar_->setRange(def.minimum, def.maximum);
    bar_->setTextVisible(false);
    Set(def.position);
  }
  QWidget* widget() override { return bar_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Position) return position_;
    return std::nullopt;
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role != Role::Position) return false;
    Set(AsInt(value));
    return true;
  }

 private:
  void Set(int position) {
    position_ = position;
    bar_->setValue(std::clamp(position, bar_->minimum(), bar_->maximum()));
  }
  QProgressBar* bar_;
  int position_ = 0;
};

class TimerControl : public Control {
 public:
  TimerControl(const ControlDef& def, const ControlEnvironment& env) {
    if (auto it = def.events.find("tick"); it != def.events.end()) {
      QObject::connect(&timer_, &QTimer::timeout, [fire = env.fire, handler = it->second] { fire(handler); });
    }
    SetInterval(def.interval);
  }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Interval) return interval_;
    return std::nullopt;
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role != Role::Interval) return false;
    SetInterval(AsInt(value));
    return true;
  }

 private:
  void SetInterval(int interval) {
    interval_ = interval;
    if (interval > 0) {
      timer_.start(interval);
    } else {
      timer_.stop();  // interval 0: no ticks
    }
  }
  QTimer timer_;
  int interval_ = 0;
};

}  // namespace

std::unique_ptr<Control> MakeProgressBar(const ControlDef& def, QWidget* parent) {
  return std::make_unique<ProgressBarControl>(def, parent);
}
std::unique_ptr<Control> MakeTimer(const ControlDef& def, QWidget*, const ControlEnvironment& env) {
  return std::make_unique<TimerControl>(def, env);
}

}  // namespace tv::qt
