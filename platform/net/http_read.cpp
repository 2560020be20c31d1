#include "platform/net/http_read.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/net/curl_get.h"
#include "platform/net/http_limits.h"

namespace tv::net {
namespace {

struct BodySink {
  std::vector<std::uint8_t> bytes;
  std::size_t cap;
};

// Returning less than was offered makes libcurl end the transfer with an error.
std::size_t AppendToBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t length = size * count;
  if (length > sink->cap - sink->bytes.size()) return 0;
  sink->bytes.insert(sink->bytes.end(), data, data + length);
  return length;
}

}  // namespace

void HttpGlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::optional<std::vector<std::uint8_t>> HttpRead(const std::string& url) { return HttpRead(url, kHttpLimits); }

std::optional<std::vector<std::uint8_t>> HttpRead(const std::string& url, const HttpLimits& limits) {
  HttpGlobalInit();
  Easy easy(curl_easy_init());
  if (!easy) return std::nullopt;
  BodySink sink{.bytes = {}, .cap = limits.max_body_bytes};
  const GetLimits get{.connect_timeout = limits.connect_timeout,
                      .total_timeout = limits.total_timeout,
                      .max_redirects = limits.max_redirects,
                      .max_bytes = static_cast<std::int64_t>(limits.max_body_bytes)};
  if (!ConfigureGet(easy.get(), url, get) ||
      curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, AppendToBody) != CURLE_OK ||
      curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink) != CURLE_OK ||
      curl_easy_perform(easy.get()) != CURLE_OK) {
    return std::nullopt;
  }
  return std::move(sink.bytes);
}

}  // namespace tv::net
