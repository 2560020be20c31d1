/*
 * Joins the site address and a path with nothing added between them, turns a missing reply into
 * empty bytes and writes the decoded text as a caption.
 */
#include "WebText.h"

#include "Runtime.h"
#include "platform/text/gbk.h"
#include "site_settings.h"

namespace tv::player {

std::string FetchWebText(Runtime& rt, std::string_view path) {
  const std::string address = std::string(settings::SiteAddress) + std::string(path);
  const Bytes body = rt.HttpRead(address).value_or(Bytes{});
  return text::DecodeGbk(body);
}

void ShowWebText(Runtime& rt, std::string_view window, std::string_view label, std::string_view path) {
  rt.WriteProperty(window, label, Role::Caption, FetchWebText(rt, path));
}

}  // namespace tv::player
