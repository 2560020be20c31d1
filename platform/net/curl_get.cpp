/*
 * Applies one set of request limits to a curl handle, stopping at the first option refused, so
 * after a false result the handle is only partly configured.
 */
#include "platform/net/curl_get.h"

namespace tv::net {

bool ConfigureGet(CURL* easy, const std::string& url, const GetLimits& limits) {
  const auto ok = [](CURLcode code) { return code == CURLE_OK; };
  // libcurl copies the string, so url need not outlive this call. A zero total_timeout means no
  // limit to libcurl, while a zero connect_timeout selects its built-in default.
  return ok(curl_easy_setopt(easy, CURLOPT_URL, url.c_str())) &&
         // Never signals: the UI thread and workers may all be inside a transfer.
         ok(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https")) &&
         ok(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https")) &&
         ok(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.max_redirects)) &&
         ok(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout.count()))) &&
         ok(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout.count()))) &&
         ok(curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L)) &&
         ok(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes)));
}

}  // namespace tv::net
