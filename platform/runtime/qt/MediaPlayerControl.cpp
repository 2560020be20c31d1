// The media player control in its place in the window, on libmpv.
#include "ControlKinds.h"
#include "media_player_widget.h"

namespace tv::qt {
namespace {

bool SettingIs(const ControlDef& def, const std::string& key, const std::string& value, bool fallback) {
  auto it = def.settings.find(key);
  return it == def.settings.end() ? fallback : it->second == value;
}

media::PlayerSettings StoredSettings(const ControlDef& def) {
  media::PlayerSettings settings;
  if (auto it = def.settings.find("volume"); it != def.settings.end()) {
    try {
      settings.volume = std::clamp(std::stoi(it->second), 0, 100);
    } catch (...) {
    }
  }
  settings.mute = SettingIs(def, "mute", "true", false);
  settings.stretch_to_fit = SettingIs(def, "stretchToFit", "true", true);
  return settings;
}

class MediaPlayerControl : public Control {
 public:
  MediaPlayerControl(const ControlDef& def, QWidget* parent)
      : player_(new media::MediaPlayerWidget(parent, StoredSettings(def))) {}
  QWidget* widget() override { return player_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Url) return url_;
    if (role == Role::FullScreen) return player_->IsFullScreen();
    return std::nullopt;
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role == Role::Url) {
      url_ = AsText(value);
      player_->SetUrl(url_);  // plays at once: the stored settings start what is set
      return true;
    }
    if (role == Role::FullScreen) {
      player_->SetFullScreen(AsBool(value));
      return true;
    }
    return false;
  }
  void Invoke(const std::string& method) override {
    if (method != "close") return;
    player_->Close();
    url_.clear();
  }
  void LiesUnder(QWidget* overlay) override { media::KeepAbove(overlay, player_); }

 private:
  media::MediaPlayerWidget* player_;
  std::string url_;
};

}  // namespace

std::unique_ptr<Control> MakeMediaPlayer(const ControlDef& def, QWidget* parent) {
  return std::make_unique<MediaPlayerControl>(def, parent);
}

}  // namespace tv::qt
