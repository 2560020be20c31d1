/*
 * Builds the folder of test media by running ffmpeg on generated picture and sound, and lets tests
 * add files beside the stream. MediaFolder() keeps the path in a function-local static, so the
 * first caller pays for the encoding and later ones get the same folder; WriteMediaFile() goes
 * through it too.
 */
#include "test_media.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

namespace tv::media::testing {
namespace {

constexpr int kStreamSeconds = 40;

std::string MakeMedia() {
  // Static because the directory is deleted with this object, which must outlive the call.
  static QTemporaryDir folder;
  if (!folder.isValid()) std::abort();
  // The mask drops the alpha byte that rgb() includes, so 32, 200, 48 becomes 0x20c830.
  const QString colour = QString("0x%1").arg(kStreamColour.rgb() & 0xffffff, 6, 16, QChar('0'));
  QProcess ffmpeg;
  ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
  const QStringList args = {
      "-nostdin", "-loglevel", "error", "-y",
      "-f", "lavfi", "-i", QString("color=c=%1:s=320x240:r=25").arg(colour),
      "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100",
      "-t", QString::number(kStreamSeconds),
      "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "25",
      "-c:a", "aac", "-b:a", "64k",
      "-f", "mpegts", folder.filePath("stream.ts")};
  ffmpeg.start("ffmpeg", args);
  if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
    std::cerr << "ffmpeg failed: " << ffmpeg.readAll().toStdString() << "\n";
    std::abort();
  }
  return folder.path().toStdString();
}

}  // namespace

const std::string& MediaFolder() {
  static const std::string folder = MakeMedia();
  return folder;
}

std::string WriteMediaFile(const std::string& name, const std::string& text) {
  const std::string path = MediaFolder() + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace tv::media::testing
