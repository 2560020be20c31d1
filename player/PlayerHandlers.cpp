#include "PlayerHandlers.h"

#include "MainWindowHandlers.h"

namespace tv::player {

std::span<const HandlerEntry> Handlers() {
  static const HandlerEntry table[] = {
      {"OnMainWindowCreated", OnMainWindowCreated},
      {"MinimiseMainWindow", MinimiseMainWindow},
      {"PopupMainMenu", PopupMainMenu},
      {"OnMenuControlEvent", OnMenuControlEvent},
  };
  return table;
}

}  // namespace tv::player
