#pragma once
#include <string_view>

#include "Names.h"

// Names of the update window and its controls, as its definition spells them.
namespace tv::update {

inline constexpr std::string_view kUpdateWindow = player::kCatalogueUpdateWindow;
inline constexpr std::string_view kProgressBar = "进度条1";
inline constexpr std::string_view kAnnouncementLabel = "透明标签1";
inline constexpr std::string_view kHeadingLabel = "透明标签4";
inline constexpr std::string_view kLinesLabel = "透明标签3";

inline constexpr int kDownloadDone = 100;  // the one position that closes the window

}  // namespace tv::update
