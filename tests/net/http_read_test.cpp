/*
 * Checks HttpRead against a table of replies, good and bad, each row giving an address, the limits
 * and the expected text or failure. The suite starts one local site with the routes of AddRoutes()
 * and one silent server, and the rows share them. For each row UrlOf() builds the address, then
 * the test reads it, decodes the body as GBK and checks the time taken.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "hostile_servers.h"
#include "platform/net/http_limits.h"
#include "platform/net/http_read.h"
#include "platform/text/gbk.h"
#include "tools/demo_site/loopback_server.h"

namespace tv::net {
namespace {

using std::chrono::milliseconds;

// For the servers that only time-outs end: the real limits would make each case take 10 s.
constexpr HttpLimits kQuickLimits{
    .connect_timeout = milliseconds(1000),
    .total_timeout = milliseconds(1500),
    .max_redirects = kHttpLimits.max_redirects,
    .max_body_bytes = kHttpLimits.max_body_bytes,
};

// Selects how UrlOf() forms the address: kSite and kNothingListening put the path after a host and
// port, kSilentServer ignores the path, and kAsGiven uses it as the whole address.
enum class Where { kSite, kNothingListening, kSilentServer, kAsGiven };

struct ReplyCase {
  const char* name;
  Where where;
  std::string path;
  // The text DecodeGbk makes of the body, or nothing when HttpRead must fail.
  std::optional<std::string> text;
  // Held as a pointer, so it must refer to limits that outlive the table, as the two namespace
  // constants do.
  const HttpLimits* limits = &kHttpLimits;
};

// A file that exists, so that reading it would succeed if the scheme were allowed.
const std::string kLocalFile = "file://" TAVILO_DEMO_SITE_DIR "/dq.txt";

// GoogleTest finds this function by its name and prints the case's name in place of the struct's
// contents.
void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }

void AddRoutes(httplib::Server& site) {
  const auto fixed = [&site](const char* path, std::string body, int status = 200) {
    // Body and status are captured by value, since the handler runs after `fixed` and its
    // arguments are gone.
    site.Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "text/plain");
    });
  };
  const auto redirect = [&site](const char* path, std::string target) {
    site.Get(path, [target](const httplib::Request&, httplib::Response& res) { res.set_redirect(target); });
  };
  // Chunked replies carry no length, so only counting the bytes as they come can stop them.
  const auto chunked = [&site](const char* path, std::size_t chunk, milliseconds pause, std::size_t total) {
    site.Get(path, [chunk, pause, total](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [chunk, pause, total](std::size_t sent, httplib::DataSink& sink) {
        // `sent` counts the bytes delivered so far, so the reply ends at the first call that finds
        // `total` reached.
        if (sent >= total) {
          sink.done();
          return true;
        }
        const std::string bytes(chunk, 'x');
        std::this_thread::sleep_for(pause);
        // A failed write returns false, which ends the reply; this lets an endless one stop after
        // the client has hung up.
        return sink.write(bytes.data(), bytes.size());
      });
    });
  };
  constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();
  fixed("/normal", text::EncodeGbk("当前版本：Tavilo网络电视3 — V3.1.1"));
  fixed("/empty", "");
  fixed("/lines", text::EncodeGbk("  第一行\r\n\r\n第二行  \n"));
  // The zero byte is added as a counted string, because a plain literal would end at it.
  fixed("/zero", text::EncodeGbk("前") + std::string(1, '\0') + text::EncodeGbk("后"));
  fixed("/utf8", "中文");
  fixed("/markup", text::EncodeGbk("<html><b>公告</b>&nbsp;<script>x()</script></html>"));
  // This route and the next stand on either side of the limit: a body of exactly the cap must be
  // read, and one byte more must fail.
  fixed("/at-cap", std::string(kHttpLimits.max_body_bytes, 'a'));
  fixed("/over-cap", std::string(kHttpLimits.max_body_bytes + 1, 'a'));
  fixed("/not-found", text::EncodeGbk("没有这个文件"), 404);
  fixed("/server-error", text::EncodeGbk("服务器错误"), 500);
  chunked("/over-cap-unannounced", 64 * 1024, milliseconds(0), 8 * kHttpLimits.max_body_bytes);
  chunked("/endless", 64 * 1024, milliseconds(0), kEndless);
  // At one byte every 50 ms, about 30 bytes arrive within the 1500 ms of kQuickLimits. The size
  // cap is far off and the connection is never idle for long, so the total time-out has to end it.
  chunked("/trickle", 1, milliseconds(50), kEndless);
  site.Get(R"(/chain/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    // /chain/2 leads to /chain/1 and that to /normal, so /chain/N costs N redirects. The row that
    // uses max_redirects therefore sits exactly at the limit.
    const int left = std::stoi(req.matches[1].str());
    res.set_redirect(left > 1 ? "/chain/" + std::to_string(left - 1) : "/normal");
  });
  redirect("/loop", "/loop");
  redirect("/to-file", kLocalFile);
}

// The servers are static members because GoogleTest makes a new fixture object for each row, while
// these are set up once for the suite.
class HttpReadReplies : public ::testing::TestWithParam<ReplyCase> {
 protected:
  static void SetUpTestSuite() {
    HttpGlobalInit();
    site_ = std::make_unique<demo_site::LoopbackServer>();
    AddRoutes(site_->routes());
    // Port 0 lets the system choose, so addresses on the site can be formed only after this
    // succeeds.
    ASSERT_TRUE(site_->Bind("127.0.0.1", 0));
    site_->Start();
    silent_ = std::make_unique<testing::SilentServer>();
  }
  static void TearDownTestSuite() {
    site_.reset();
    silent_.reset();
  }

  static std::string UrlOf(const ReplyCase& c) {
    switch (c.where) {
      case Where::kSite:
        return site_->Url(c.path);
      case Where::kNothingListening:
        return "http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + c.path;
      case Where::kSilentServer:
        return silent_->Url();
      case Where::kAsGiven:
        break;
    }
    return c.path;
  }

  static inline std::unique_ptr<demo_site::LoopbackServer> site_;
  static inline std::unique_ptr<testing::SilentServer> silent_;
};

TEST_P(HttpReadReplies, GiveTheirText) {
  const ReplyCase& c = GetParam();
  const auto start = std::chrono::steady_clock::now();
  const auto body = HttpRead(UrlOf(c), *c.limits);
  const auto elapsed = std::chrono::steady_clock::now() - start;

  // Compared apart from the text, so that an empty body, which is a success, is not mistaken for a
  // failed read.
  EXPECT_EQ(body.has_value(), c.text.has_value());
  if (c.text) {
    // If the read failed, an empty body stands in, and the mismatch is reported without touching
    // an empty optional.
    EXPECT_EQ(text::DecodeGbk(body.value_or(std::vector<std::uint8_t>{})), *c.text);
  }
  // Nothing may hold the caller past the total time-out; the margin is for a slow machine.
  EXPECT_LT(elapsed, c.limits->total_timeout + std::chrono::seconds(5));
}

// The UTF-8 form of U+FFFD, the replacement character expected where bytes are not valid GBK.
const std::string kFffd = "\xEF\xBF\xBD";

// An empty string expects a successful read without text, and std::nullopt expects a failure. The
// error statuses send a body as well, yet must give nothing. Case names become test names, so they
// must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, HttpReadReplies,
    ::testing::Values(
        ReplyCase{"NormalGbkText", Where::kSite, "/normal", "当前版本：Tavilo网络电视3 — V3.1.1"},
        ReplyCase{"EmptyBodyIsATextNotAFailure", Where::kSite, "/empty", ""},
        ReplyCase{"NothingListening", Where::kNothingListening, "/rq.txt", std::nullopt},
        ReplyCase{"LinesWithBlanksAtBothEnds", Where::kSite, "/lines", "  第一行\r\n\r\n第二行  \n"},
        ReplyCase{"ZeroByteEndsTheText", Where::kSite, "/zero", "前"},
        ReplyCase{"Utf8ChineseShownAsGbk", Where::kSite, "/utf8", "涓" + kFffd + "鏂" + kFffd},
        ReplyCase{"MarkupIsText", Where::kSite, "/markup", "<html><b>公告</b>&nbsp;<script>x()</script></html>"},
        ReplyCase{"BodyOfExactlyTheCap", Where::kSite, "/at-cap", std::string(kHttpLimits.max_body_bytes, 'a')},
        ReplyCase{"BodyOverTheCap", Where::kSite, "/over-cap", std::nullopt},
        ReplyCase{"BodyOverTheCapWithoutLength", Where::kSite, "/over-cap-unannounced", std::nullopt},
        ReplyCase{"EndlessBody", Where::kSite, "/endless", std::nullopt},
        ReplyCase{"TrickleThatNeverEnds", Where::kSite, "/trickle", std::nullopt, &kQuickLimits},
        ReplyCase{"AcceptsAndNeverAnswers", Where::kSilentServer, "", std::nullopt, &kQuickLimits},
        ReplyCase{"AllowedRedirectsAreFollowed", Where::kSite, "/chain/" + std::to_string(kHttpLimits.max_redirects),
                  "当前版本：Tavilo网络电视3 — V3.1.1"},
        ReplyCase{"LongRedirectChain", Where::kSite, "/chain/40", std::nullopt},
        ReplyCase{"RedirectLoop", Where::kSite, "/loop", std::nullopt},
        ReplyCase{"RedirectToAFile", Where::kSite, "/to-file", std::nullopt},
        ReplyCase{"NotFoundStatus", Where::kSite, "/not-found", std::nullopt},
        ReplyCase{"ServerErrorStatus", Where::kSite, "/server-error", std::nullopt},
        ReplyCase{"FileAddress", Where::kAsGiven, kLocalFile, std::nullopt},
        ReplyCase{"NotAnAddress", Where::kAsGiven, "no address at all", std::nullopt}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tv::net
