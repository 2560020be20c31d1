#include "mpv_options.h"

#include <algorithm>

namespace tv::media {

std::vector<MpvOption> PlayerMpvOptions(const PlayerSettings& settings) {
  const int volume = std::clamp(settings.volume, 0, 100);
  return {
      // Nothing from the user's mpv set-up, and nothing mpv would start by itself.
      {"config", "no"},
      {"load-scripts", "no"},
      {"osc", "no"},
      {"ytdl", "no"},
      {"load-stats-overlay", "no"},
      {"load-osd-console", "no"},
      {"load-auto-profiles", "no"},
      {"resume-playback", "no"},
      {"save-position-on-quit", "no"},
      // A stream never pulls in files next to it or referenced by it.
      {"sub-auto", "no"},
      {"audio-file-auto", "no"},
      {"cover-art-auto", "no"},
      {"ordered-chapters", "no"},
      {"load-unsafe-playlists", "no"},
      // The control shows the video alone and leaves keys and the mouse to the window, so the
      // window can be dragged from the video.
      {"osd-level", "0"},
      {"input-default-bindings", "no"},
      {"input-builtin-bindings", "no"},
      {"input-vo-keyboard", "no"},
      {"input-cursor", "no"},
      {"input-terminal", "no"},
      {"cursor-autohide", "no"},
      {"terminal", "no"},
      // gpu is taken where there is a usable GPU, plain x11 elsewhere; mpv's own list would end
      // on a vo that opens a window of its own.
      {"vo", "gpu,x11"},
      {"hwdec", "no"},
      {"audio-fallback-to-null", "yes"},
      {"network-timeout", "10"},
      {"idle", "yes"},
      {"keep-open", "no"},
      {"volume", std::to_string(volume)},
      {"mute", settings.mute ? "yes" : "no"},
      {"keepaspect", settings.stretch_to_fit ? "no" : "yes"},
  };
}

}  // namespace tv::media
