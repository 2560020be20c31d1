#include "NoticesHandlers.h"

#include "HelpMessages.h"

namespace tv::notices {

std::span<const HandlerEntry> Handlers() {
  static const HandlerEntry table[] = {
      {"ShowChannelErrorHelp", ShowChannelErrorHelp},
      {"ShowGroupHelp", ShowGroupHelp},
      {"ShowForumHelp", ShowForumHelp},
      {"ShowMailHelp", ShowMailHelp},
      {"ShowSponsorByAdsHelp", ShowSponsorByAdsHelp},
  };
  return table;
}

}  // namespace tv::notices
