#include <gtest/gtest.h>

#include "child_processes.h"
#include "loopback_servers.h"
#include "player_window.h"
#include "test_media.h"

namespace tv::media::testing {
namespace {

// mpv would hand a failed http open to yt-dlp, a program of its own; the player never does.
TEST(HelperProcessTest, AFailedHttpOpenStartsNoOtherProgram) {
  WriteMediaFile("notice.txt", "not a stream at all\n");
  FileServer server(MediaFolder());
  for (const char* file : {"missing.ts", "notice.txt"}) {
    SCOPED_TRACE(file);
    PlayerWindow w;
    std::vector<std::string> children;
    auto scan = [&] {
      for (auto& line : ChildCommandLines()) children.push_back(std::move(line));
    };
    w.player->SetUrl(server.Url(file));
    ASSERT_TRUE(WaitFor([&] {
      scan();
      return w.player->Status().ends == 1;
    }));
    EXPECT_EQ(w.player->Status().last_end, EndReason::kFailed);
    // yt-dlp would be started on the failure and run for about half a second.
    for (int i = 0; i < 50; ++i) {
      QTest::qWait(20);
      scan();
    }
    EXPECT_TRUE(children.empty()) << "started: " << children.front();
  }
}

}  // namespace
}  // namespace tv::media::testing
