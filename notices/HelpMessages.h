#pragma once

namespace tv {
class Runtime;
}

// The help and sponsoring items of the main menu: one fixed message box each.
namespace tv::notices {

void ShowChannelErrorHelp(Runtime& rt);
void ShowGroupHelp(Runtime& rt);
void ShowForumHelp(Runtime& rt);
void ShowMailHelp(Runtime& rt);
void ShowSponsorByAdsHelp(Runtime& rt);

}  // namespace tv::notices
