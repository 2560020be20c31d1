#include "platform/net/http_read.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/net/http_limits.h"

namespace tv::net {
namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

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

bool Configure(CURL* easy, const std::string& url, const HttpLimits& limits, BodySink& sink) {
  const auto ok = [](CURLcode code) { return code == CURLE_OK; };
  return ok(curl_easy_setopt(easy, CURLOPT_URL, url.c_str())) &&
         // Never signals: the UI thread and a worker may both be inside a transfer.
         ok(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https")) &&
         ok(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https")) &&
         ok(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.max_redirects)) &&
         ok(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(limits.connect_timeout.count()))) &&
         ok(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout.count()))) &&
         // An error page is no notice: callers get nothing, as for any other failure.
         ok(curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L)) &&
         // Refuses a declared oversize body before any of it arrives.
         ok(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_body_bytes))) &&
         ok(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody)) &&
         ok(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink));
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
  if (!Configure(easy.get(), url, limits, sink)) return std::nullopt;
  if (curl_easy_perform(easy.get()) != CURLE_OK) return std::nullopt;
  return std::move(sink.bytes);
}

}  // namespace tv::net
