#pragma once
#include <string>
#include <string_view>

namespace tv {
class Runtime;
}

namespace tv::player {

// The notice text of a reply: its bytes up to the first zero byte, read as GBK; no reply reads as empty.
std::string FetchWebText(Runtime& rt, std::string_view path);
// Makes the notice at SiteAddress + path the whole caption of a label; a failed request leaves it empty.
void ShowWebText(Runtime& rt, std::string_view window, std::string_view label, std::string_view path);

}  // namespace tv::player
