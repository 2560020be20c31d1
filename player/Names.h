/*
 * Holds the text keys by which the handlers address windows and controls through Runtime, so each
 * name is spelled in one place. The Chinese strings are keys too, not display text: changing a
 * character here without the same change in the window definitions breaks the match.
 */
#pragma once
#include <string_view>

// Names of the windows and controls the player's handlers use, as the window definitions spell them.
namespace tv::player {

inline constexpr std::string_view kMainWindow = "MainWindow";
inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kChannelTree = "列表1";
inline constexpr std::string_view kDatabase = "外部数据库1";
inline constexpr std::string_view kPlayer = "播放器1";
inline constexpr std::string_view kStatusLabel = "电视信息标签";
inline constexpr std::string_view kBufferingPicture = "缓冲图片框";
inline constexpr std::string_view kPlayButton = "播放按钮";
inline constexpr std::string_view kStopButton = "停止按钮";
// These two controls serve as storage between handlers: PlaySelectedChannel fills them and
// ReplayChannel reads them back.
inline constexpr std::string_view kRememberedAddress = "缓存电视";
inline constexpr std::string_view kRememberedStatus = "缓存电视信息";
inline constexpr std::string_view kImmediateAddress = "电视地址";
inline constexpr std::string_view kNoticeLabel = "标签1";

inline constexpr std::string_view kAddressWindow = "AddressWindow";
inline constexpr std::string_view kExitConfirmWindow = "ExitConfirmWindow";
inline constexpr std::string_view kCatalogueUpdateWindow = "CatalogueUpdateWindow";

inline constexpr int kMainWindowHeight = 491;

}  // namespace tv::player
