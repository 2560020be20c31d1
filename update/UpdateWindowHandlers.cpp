#include "UpdateWindowHandlers.h"

#include "Catalogue.h"
#include "DownloadState.h"
#include "Runtime.h"
#include "UpdateNames.h"
#include "WebText.h"
#include "site_settings.h"

namespace tv::update {
namespace {

// The bar is the window's only record of a download: no button is disabled and nothing checks whether
// one runs already.
void DownloadFromMirror(Runtime& rt, std::string_view mirror) {
  const std::string local_path = player::CataloguePath(rt);
  StartCatalogueDownload(rt, std::string(mirror) + "/list.mdb", local_path,
                         ProgressTarget{std::string(kUpdateWindow), std::string(kProgressBar)});
  CheckDownloadDone(rt);
}

}  // namespace

// A fresh catalogue is downloaded or the default one written, so the old one goes first.
void OnCatalogueUpdateWindowCreated(Runtime& rt) {
  rt.RemoveFile(player::CataloguePath(rt));
  player::ShowWebText(rt, kUpdateWindow, kAnnouncementLabel, "/gg.txt");
  player::ShowWebText(rt, kUpdateWindow, kHeadingLabel, "/bb.txt");
  player::ShowWebText(rt, kUpdateWindow, kLinesLabel, "/xl.txt");
}

void DownloadFromMirror1(Runtime& rt) { DownloadFromMirror(rt, settings::CatalogueMirror1); }
void DownloadFromMirror2(Runtime& rt) { DownloadFromMirror(rt, settings::CatalogueMirror2); }
void DownloadFromMirror3(Runtime& rt) { DownloadFromMirror(rt, settings::CatalogueMirror3); }

// Exactly 100: a bar that jumps past it keeps the window open.
void CheckDownloadDone(Runtime& rt) {
  if (rt.ReadInt(kUpdateWindow, kProgressBar, Role::Position) == kDownloadDone) rt.CloseWindow(kUpdateWindow);
}

// OK there ends the program; anything else returns to this window as it was.
void AskExitFromUpdate(Runtime& rt) { rt.LoadWindow(player::kExitConfirmWindow); }

}  // namespace tv::update
