#include "ControlKinds.h"

namespace tv::qt {

std::unique_ptr<Control> MakeControl(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
  switch (def.kind) {
    case ControlKind::Label: return MakeLabel(def, parent, false);
    case ControlKind::TransparentLabel: return MakeLabel(def, parent, true);
    case ControlKind::EditBox: return MakeEditBox(def, parent);
    case ControlKind::Button: return MakeButton(def, parent, env);
    case ControlKind::PictureButton: return MakePictureButton(def, parent, env);
    case ControlKind::PictureBox: return MakePictureBox(def, parent, env);
    case ControlKind::ProgressBar: return MakeProgressBar(def, parent);
    case ControlKind::Timer: return MakeTimer(def, parent, env);
    case ControlKind::HyperlinkBox: return MakeHyperlink(def, parent);
    case ControlKind::TreeBox: return MakeTreeBox(def, parent, env);
    case ControlKind::Slider: return MakeSlider(def, parent, env);
    case ControlKind::HtmlView: return MakeHtmlView(def, parent);
    case ControlKind::MediaPlayer: return MakeMediaPlayer(def, parent);
    case ControlKind::TabControl:  // built by the window, which places the pages' controls
    case ControlKind::Database:
    case ControlKind::SystemVolume:
    case ControlKind::MenuSkin:
    case ControlKind::CommonDialog: return MakeComponent(def);
  }
  return MakeComponent(def);
}

}  // namespace tv::qt
