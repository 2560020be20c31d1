#pragma once
#include "Control.h"

// One maker per control kind; MakeControl picks among them.
namespace tv::qt {

std::unique_ptr<Control> MakeLabel(const ControlDef& def, QWidget* parent, bool transparent);
std::unique_ptr<Control> MakeEditBox(const ControlDef& def, QWidget* parent);
std::unique_ptr<Control> MakeButton(const ControlDef& def, QWidget* parent, const ControlEnvironment& env);
std::unique_ptr<Control> MakeHyperlink(const ControlDef& def, QWidget* parent);
std::unique_ptr<Control> MakePictureButton(const ControlDef& def, QWidget* parent, const ControlEnvironment& env);
std::unique_ptr<Control> MakePictureBox(const ControlDef& def, QWidget* parent, const ControlEnvironment& env);
std::unique_ptr<Control> MakeProgressBar(const ControlDef& def, QWidget* parent);
std::unique_ptr<Control> MakeTimer(const ControlDef& def, QWidget* parent, const ControlEnvironment& env);
std::unique_ptr<Control> MakeTreeBox(const ControlDef& def, QWidget* parent, const ControlEnvironment& env);
std::unique_ptr<Control> MakeSlider(const ControlDef& def, QWidget* parent, const ControlEnvironment& env);
std::unique_ptr<Control> MakeHtmlView(const ControlDef& def, QWidget* parent);
std::unique_ptr<Control> MakeMediaPlayer(const ControlDef& def, QWidget* parent);
std::unique_ptr<Control> MakeComponent(const ControlDef& def);

}  // namespace tv::qt
