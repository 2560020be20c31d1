/*
 * Lists this subsystem's handlers under the names by which window definitions refer to them.
 * ProgramHandlers adds the table to the program's registry, and a definition's handler names are
 * checked against that registry.
 */
#include "NoticesHandlers.h"

#include "HelpMessages.h"
#include "InfoWindows.h"
#include "VisitorCounter.h"

namespace tv::notices {

// The span only points at the entries, so the table has to be static to outlive the call.
std::span<const HandlerEntry> Handlers() {
  static const HandlerEntry table[] = {
      {"ShowChannelErrorHelp", ShowChannelErrorHelp},
      {"ShowGroupHelp", ShowGroupHelp},
      {"ShowForumHelp", ShowForumHelp},
      {"ShowMailHelp", ShowMailHelp},
      {"ShowSponsorByAdsHelp", ShowSponsorByAdsHelp},
      {"OnCounterTimer", OnCounterTimer},
      {"StartCounterThread", StartCounterThread},
      {"OpenAboutWindow", OpenAboutWindow},
      {"OpenVersionWindow", OpenVersionWindow},
      {"OpenSponsorWindow", OpenSponsorWindow},
      {"OpenWebPageWindow", OpenWebPageWindow},
      {"CloseAboutWindow", CloseAboutWindow},
      {"CloseVersionWindow", CloseVersionWindow},
      {"CloseSponsorWindow", CloseSponsorWindow},
      {"CloseWebPageWindow", CloseWebPageWindow},
      {"ShowAboutNotices", ShowAboutNotices},
      {"ShowVersionNotices", ShowVersionNotices},
  };
  return table;
}

}  // namespace tv::notices
