#include "UpdateHandlers.h"

#include "UpdateWindowHandlers.h"

namespace tv::update {

std::span<const HandlerEntry> Handlers() {
  static const HandlerEntry table[] = {
      {"OnCatalogueUpdateWindowCreated", OnCatalogueUpdateWindowCreated},
      {"DownloadFromMirror1", DownloadFromMirror1},
      {"DownloadFromMirror2", DownloadFromMirror2},
      {"DownloadFromMirror3", DownloadFromMirror3},
      {"CheckDownloadDone", CheckDownloadDone},
      {"AskExitFromUpdate", AskExitFromUpdate},
  };
  return table;
}

}  // namespace tv::update
