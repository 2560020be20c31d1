/*
 * Shows the help texts from HelpTexts.h, each in a plain message box on the runtime it is given;
 * these functions differ only in text and title.
 */
#include "HelpMessages.h"

#include "HelpTexts.h"
#include "Runtime.h"

namespace tv::notices {

void ShowChannelErrorHelp(Runtime& rt) { rt.ShowMessage(help::kChannelError, kMessagePlain, "温馨提示"); }
void ShowGroupHelp(Runtime& rt) { rt.ShowMessage(help::kGroup, kMessagePlain, "Q群帮助"); }
void ShowForumHelp(Runtime& rt) { rt.ShowMessage(help::kForum, kMessagePlain, "论坛帮助"); }
void ShowMailHelp(Runtime& rt) { rt.ShowMessage(help::kMail, kMessagePlain, "邮箱帮助"); }
void ShowSponsorByAdsHelp(Runtime& rt) { rt.ShowMessage(help::kSponsorByAds, kMessagePlain, "温馨提示"); }

}  // namespace tv::notices
