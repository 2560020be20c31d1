#include "VisitorCounter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "CounterPage.h"
#include "Names.h"
#include "Runtime.h"
#include "site_settings.h"

namespace tv::notices {
namespace {

constexpr std::string_view kCountLabel = "标签2";
constexpr std::string_view kCountSuffix = "人与您同在";

// Parsing counts the page's own bytes, so they are kept as they came (up to a zero byte), not decoded.
std::string FetchCounterPage(Runtime& rt, std::string_view path) {
  const Bytes body = rt.HttpRead(std::string(settings::SiteAddress) + std::string(path)).value_or(Bytes{});
  return std::string(body.begin(), std::find(body.begin(), body.end(), std::uint8_t{0}));
}

}  // namespace

void OnCounterTimer(Runtime& rt) { StartCounterThread(rt); }

void StartCounterThread(Runtime& rt) {
  rt.StartThread([&rt] { FetchCounters(rt); });
}

// Only id=1 is shown; the other two pages are asked for and read all the same, in this order.
void FetchCounters(Runtime& rt) {
  FetchCounterPage(rt, "/count/count.asp?id=3");
  const std::string count = ParseCounterPage(FetchCounterPage(rt, "/count/count.asp?id=1"));
  FetchCounterPage(rt, "/count/count.asp?id=2");
  const std::string caption = count + std::string(kCountSuffix);
  // Writing to a window that is gone does nothing, so a hand-off that comes too late is dropped.
  rt.PostToUi([&rt, caption] { rt.WriteProperty(player::kMainWindow, kCountLabel, Role::Caption, caption); });
}

}  // namespace tv::notices
