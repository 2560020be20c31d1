#include "mpv_command_line.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "mpv_options.h"

namespace tv::media::bench {
namespace {

// "[   1.234][v][cplayer] text": the time at the start of the first line containing `text`.
std::optional<double> LogTime(const std::string& log_path, const std::string& text) {
  std::ifstream log(log_path);
  std::string line;
  while (std::getline(log, line)) {
    if (line.find(text) == std::string::npos || line.size() < 2 || line[0] != '[') continue;
    try {
      return std::stod(line.substr(1, line.find(']') - 1));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<CommandLineTiming> TimeMpvCommandLine(const std::string& url,
                                                    const std::string& video_output) {
  QTemporaryDir folder;
  const std::string log_path = folder.filePath("mpv.log").toStdString();
  QStringList args;
  for (auto [name, value] : PlayerMpvOptions(PlayerSettings{})) {
    if (name == "idle") value = "no";  // the program must end after its frame
    if (name == "vo" && !video_output.empty()) value = video_output;
    args << QString::fromStdString("--" + name + "=" + value);
  }
  args << "--frames=1" << QString::fromStdString("--log-file=" + log_path)
       << QString::fromStdString(url);
  QProcess mpv;
  QElapsedTimer clock;
  clock.start();
  mpv.start("mpv", args);
  if (!mpv.waitForFinished(60000) || mpv.exitCode() != 0) return std::nullopt;
  const double wall = clock.nsecsElapsed() / 1e9;
  // The first layer that tries the address marks the start, as SetUrl does for the player.
  const auto playing = LogTime(log_path, "] Opening " + url);
  const auto shown = LogTime(log_path, "playback restart complete");
  if (!playing || !shown) return std::nullopt;
  return CommandLineTiming{*shown - *playing, wall};
}

}  // namespace tv::media::bench
