/*
 * Declares the main window's event handlers, which reach the program through the Runtime argument.
 */
#pragma once

namespace tv {
class Runtime;
}

namespace tv::player {

void OnMainWindowCreated(Runtime& rt);
void MinimiseMainWindow(Runtime& rt);
void PopupMainMenu(Runtime& rt);
void OnMenuControlEvent(Runtime& rt);

}  // namespace tv::player
