#pragma once

#include <optional>
#include <string>

namespace tv::media::bench {

struct CommandLineTiming {
  double to_first_frame_s;  // from opening the address to its first picture, from mpv's log
  double wall_s;            // the whole run of the program, start-up and exit included
};

// Plays `url` with the mpv program, with the player's own options and its own window, until
// the first frame is shown; `video_output` overrides the vo list when not empty.
std::optional<CommandLineTiming> TimeMpvCommandLine(const std::string& url,
                                                    const std::string& video_output);

}  // namespace tv::media::bench
