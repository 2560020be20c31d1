#include "MainWindowHandlers.h"

#include "Catalogue.h"
#include "Names.h"
#include "Runtime.h"
#include "VisitorCounter.h"
#include "WebText.h"

namespace tv::player {

// The start sequence, run once when the main window has been created. No step tests another's result.
// The update window comes first and the rest waits for it: it may leave a fresh catalogue, none, or end the program.
void OnMainWindowCreated(Runtime& rt) {
  rt.LoadWindow(kCatalogueUpdateWindow);
  rt.WriteProperty(kMainWindow, kWindowItself, Role::Height, kMainWindowHeight);
  rt.ClearTree(kMainWindow, kChannelTree);
  OpenChannelCatalogue(rt);
  FillChannelTree(rt);
  ShowWebText(rt, kMainWindow, kNoticeLabel, "/rq.txt");
  notices::OnCounterTimer(rt);  // starts the counter's worker and returns at once
}

void MinimiseMainWindow(Runtime& rt) {
  rt.WriteProperty(kMainWindow, kWindowItself, Role::WindowState, static_cast<int>(WindowState::Minimised));
}

void PopupMainMenu(Runtime& rt) { rt.PopupMenu(kMainWindow, kMainMenu); }

// The menu skin reports its own events; none of them needs an answer.
void OnMenuControlEvent(Runtime&) {}

}  // namespace tv::player
