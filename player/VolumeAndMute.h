#pragma once

namespace tv {
class Runtime;
}

namespace tv::player {

void OnVolumeSliderChanged(Runtime& rt);  // the volume slider's position becomes the wave-out volume
void ToggleMute(Runtime& rt);             // the speaker button's pressed state becomes the system mute

}  // namespace tv::player
