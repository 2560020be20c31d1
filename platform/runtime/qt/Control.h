#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Runtime.h"
#include "WindowDefinition.h"

class QWidget;
class QPixmap;

namespace tv::qt {

// A built control: its widget (none for timers and components) and the roles it answers.
class Control {
 public:
  virtual ~Control() = default;
  virtual QWidget* widget() { return nullptr; }
  virtual std::optional<PropertyValue> Read(Role) { return std::nullopt; }
  virtual bool Write(Role, const PropertyValue&) { return false; }
  virtual void Invoke(const std::string&) {}
  // A control shown after this one lies over it (the buffering picture over the video).
  virtual void LiesUnder(QWidget*) {}
};

// What the factory needs from the runtime that builds a window.
struct ControlEnvironment {
  std::function<void(const std::string& handler)> fire;     // runs a bound handler
  std::function<QPixmap(const std::string& name)> picture;  // a picture of the program's data
};

std::unique_ptr<Control> MakeControl(const ControlDef& def, QWidget* parent, const ControlEnvironment& env);

// Helpers shared by the controls.
std::string AsText(const PropertyValue& value);
int AsInt(const PropertyValue& value);
bool AsBool(const PropertyValue& value);

}  // namespace tv::qt
