// Time from SetUrl to the first picture of a loopback stream, against the mpv program on the
// same stream with the same options. Run under an X server (xvfb-run).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <memory>

#include "loopback_servers.h"
#include "media_player_widget.h"
#include "mpv_command_line.h"
#include "test_media.h"

namespace tv::media::bench {
namespace {

// Seconds from SetUrl until the player shows the stream's first picture; negative on failure.
double TimeFirstFrame(MediaPlayerWidget* player, const std::string& url) {
  player->Close();
  if (!QTest::qWaitFor([&] { return player->Status().idle; }, 10000)) return -1;
  QElapsedTimer clock;
  clock.start();
  player->SetUrl(url);
  // The player reports through queued events, so the loop must run; 1 ms polls keep the
  // measuring error small next to the hundreds of milliseconds measured.
  while (!player->Status().FrameShown()) {
    if (clock.elapsed() > 20000) return -1;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return clock.nsecsElapsed() / 1e9;
}

void BM_FirstFrameAgainstMpvCommandLine(benchmark::State& state) {
  testing::FileServer server(testing::MediaFolder());
  const std::string url = server.Url("stream.ts");
  QWidget window;
  window.setGeometry(40, 40, 500, 500);
  auto* player = new MediaPlayerWidget(&window, PlayerSettings{});
  player->setGeometry(16, 96, 328, 256);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window) || !player->IsReady()) {
    state.SkipWithError("no window or no mpv");
    return;
  }
  // The first open of a process probes the video outputs; later ones use the one that worked.
  const double cold = TimeFirstFrame(player, url);
  const auto cli_probing = TimeMpvCommandLine(url, "");
  if (cold < 0 || !cli_probing) {
    state.SkipWithError("first open failed");
    return;
  }
  double player_total = 0;
  double cli_total = 0;
  double cli_wall_total = 0;
  for (auto _ : state) {
    const double warm = TimeFirstFrame(player, url);
    const auto cli = TimeMpvCommandLine(url, "x11");
    if (warm < 0 || !cli) {
      state.SkipWithError("an open failed");
      return;
    }
    state.SetIterationTime(warm);
    player_total += warm;
    cli_total += cli->to_first_frame_s;
    cli_wall_total += cli->wall_s;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["player_ms"] = 1000 * player_total / n;
  state.counters["mpv_cli_ms"] = 1000 * cli_total / n;
  state.counters["ratio"] = player_total / cli_total;
  state.counters["mpv_cli_wall_ms"] = 1000 * cli_wall_total / n;
  state.counters["player_cold_ms"] = 1000 * cold;
  state.counters["mpv_cli_probing_ms"] = 1000 * cli_probing->to_first_frame_s;
  state.counters["cold_ratio"] = cold / cli_probing->to_first_frame_s;
}
BENCHMARK(BM_FirstFrameAgainstMpvCommandLine)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv::media::bench

int main(int argc, char** argv) {
  qputenv("QT_WIDGETS_RHI", "1");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
