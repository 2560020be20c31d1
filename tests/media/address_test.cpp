/*
 * Runs IsPlayableAddress over a table of addresses, each paired with the verdict expected of it.
 */
#include <gtest/gtest.h>

#include "stream_address.h"

namespace tv::media {
namespace {

TEST(StreamAddressTest, NetworkStreamsAndLocalFilesPassAndMpvsOwnSchemesDoNot) {
  struct Case {
    const char* address;
    bool playable;
  };
  // HTTPS and Memory are there in capitals to show that letter case changes neither a pass nor a
  // refusal. The Windows path has a colon but no "://", so its drive letter must not count as a
  // scheme.
  const Case cases[] = {
      {"http://127.0.0.1:8080/live.ts", true},
      {"HTTPS://tv.example/a.m3u8", true},
      {"mms://live.example/cctv1", true},
      {"mmst://1.2.3.4/x", true},
      {"mmsh://1.2.3.4/x", true},
      {"rtsp://cam/stream", true},
      {"rtmp://live/app", true},
      {"udp://@239.0.0.1:1234", true},
      {"/home/user/channels.m3u", true},
      {"C:\\TV\\list.m3u", true},
      {"file:///tmp/a.ts", true},
      {"radio 1.asx", true},
      {"", false},
      {"-", false},
      {"av://lavfi:testsrc", false},
      {"fd://0", false},
      {"fdclose://3", false},
      {"edl://a.ts,0,10", false},
      {"memory://data", false},
      {"ytdl://x", false},
      {"lavf://file:/etc/passwd", false},
      {"Memory://data", false},
      // Not a scheme to mpv either, so a path.
      {"1abc://x", true},
      {"://x", true},
  };
  for (const Case& c : cases) {
    // EXPECT lets the loop go on after a mismatch, and the streamed address tells which row
    // failed.
    EXPECT_EQ(IsPlayableAddress(c.address), c.playable) << c.address;
  }
}

}  // namespace
}  // namespace tv::media
