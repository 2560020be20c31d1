#pragma once

#include <QColor>
#include <string>

namespace tv::media::testing {

// The test stream's picture: one flat colour, easy to find in a screenshot.
inline const QColor kStreamColour{32, 200, 48};

// A folder made once per test process holding `stream.ts`: 320x240 H.264 in flat kStreamColour
// with an AAC tone, in MPEG-TS, made by ffmpeg. Fails the test run if ffmpeg fails.
const std::string& MediaFolder();

// Writes `text` to a file in MediaFolder() and returns its path.
std::string WriteMediaFile(const std::string& name, const std::string& text);

// Whether two colours are alike within the losses of video coding and scaling.
bool Near(const QColor& a, const QColor& b, int tolerance = 40);

}  // namespace tv::media::testing
