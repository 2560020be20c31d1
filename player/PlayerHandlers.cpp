/*
 * Pairs each handler's name as text with the function that does the work, so code holding only a
 * name can find it. The strings are the lookup keys: renaming a function leaves its key alone,
 * while changing a key breaks whoever asks for the old one.
 */
#include "PlayerHandlers.h"

#include "MainWindowHandlers.h"
#include "Playing.h"
#include "SmallWindows.h"
#include "VolumeAndMute.h"

namespace tv::player {

std::span<const HandlerEntry> Handlers() {
  // Static because the returned span only points into the table, which must outlive the call.
  static const HandlerEntry table[] = {
      {"OnMainWindowCreated", OnMainWindowCreated},
      {"MinimiseMainWindow", MinimiseMainWindow},
      {"PopupMainMenu", PopupMainMenu},
      {"OnMenuControlEvent", OnMenuControlEvent},
      {"AskExit", AskExit},
      {"PlaySelectedChannel", PlaySelectedChannel},
      {"PlaySelectedChannelNow", PlaySelectedChannelNow},
      {"ReplayChannel", ReplayChannel},
      {"StopPlayback", StopPlayback},
      {"EnterFullScreen", EnterFullScreen},
      {"OpenAddressWindow", OpenAddressWindow},
      {"PlayTypedAddress", PlayTypedAddress},
      {"CancelAddressWindow", CancelAddressWindow},
      {"CloseAddressWindow", CloseAddressWindow},
      {"ExitProgram", ExitProgram},
      {"CancelExitConfirmation", CancelExitConfirmation},
      {"CloseExitConfirmation", CloseExitConfirmation},
      {"OnVolumeSliderChanged", OnVolumeSliderChanged},
      {"ToggleMute", ToggleMute},
  };
  return table;
}

}  // namespace tv::player
