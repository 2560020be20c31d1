/*
 * Checks the demo site from outside, by starting its executable and fetching addresses with
 * HttpRead. Most tests serve the source folder, and the catalogue test serves a temporary one
 * whose contents it changes while the site runs. Each test starts its own process and finishes by
 * checking its exit code.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "demo_site_process.h"
#include "platform/net/http_limits.h"
#include "platform/net/http_read.h"
#include "platform/text/gbk.h"

namespace tv::net {
namespace {

namespace fs = std::filesystem;
using testing::DemoSiteProcess;

std::string ReadSource(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string AsString(const std::optional<std::vector<std::uint8_t>>& body) {
  return body ? std::string(body->begin(), body->end()) : std::string();
}

class DemoSiteTest : public ::testing::Test {
 protected:
  void SetUp() override { HttpGlobalInit(); }
};

TEST_F(DemoSiteTest, ServesTheNoticesAsGbk) {
  DemoSiteProcess site(TAVILO_DEMO_SITE_DIR, 1);
  ASSERT_FALSE(site.site_url().empty());

  const auto version = HttpRead(site.site_url() + "/dq.txt");
  ASSERT_TRUE(version);
  EXPECT_EQ(text::DecodeGbk(*version), "当前版本：Tavilo网络电视3 — V3.1.1");
  // The raw bytes are compared too, because DecodeGbk stops at a zero byte and would hide anything
  // after it.
  EXPECT_EQ(AsString(version), text::EncodeGbk("当前版本：Tavilo网络电视3 — V3.1.1"));

  for (const char* name : {"rq", "gg", "bb", "xl", "dq", "xz", "bhh", "zhh", "thh"}) {
    const std::string source = ReadSource(fs::path(TAVILO_DEMO_SITE_DIR) / (std::string(name) + ".txt"));
    const auto body = HttpRead(site.site_url() + "/" + name + ".txt");
    ASSERT_TRUE(body) << name;
    // ReadSource gives an empty string for a file it cannot open, and two empty texts would
    // compare equal below.
    EXPECT_FALSE(source.empty()) << name;
    // Every source character must survive the trip through GBK.
    EXPECT_EQ(text::DecodeGbk(*body), source) << name;
  }
  // Zero means the process caught the signal and exited normally; death by the signal itself would
  // give -1.
  EXPECT_EQ(site.Stop(SIGTERM), 0);
}

TEST_F(DemoSiteTest, ServesCounterPagesWithTheMarker) {
  DemoSiteProcess site(TAVILO_DEMO_SITE_DIR, 1);
  ASSERT_FALSE(site.site_url().empty());
  for (const char* id : {"3", "1", "2"}) {
    // A failed read becomes an empty page, so the checks below report it and the loop goes on to
    // the next id.
    const std::string page = text::DecodeGbk(HttpRead(site.site_url() + "/count/count.asp?id=" + id).value_or(
        std::vector<std::uint8_t>{}));
    EXPECT_TRUE(std::regex_search(page, std::regex("none>[0-9]+<"))) << "id=" << id << ": " << page;
    EXPECT_NE(page.find("在线"), std::string::npos) << id;
  }
  EXPECT_FALSE(HttpRead(site.site_url() + "/count/count.asp?id=9"));
  EXPECT_FALSE(HttpRead(site.site_url() + "/count/count.asp?id=../dq"));
  EXPECT_EQ(site.Stop(SIGINT), 0);
}

TEST_F(DemoSiteTest, ServesPagesAndStreams) {
  DemoSiteProcess site(TAVILO_DEMO_SITE_DIR, 1);
  ASSERT_FALSE(site.site_url().empty());
  for (const char* page : {"/chat.html", "/gg01.htm", "/gg02.htm", "/jc.htm", "/home.html", "/"}) {
    const std::string html = AsString(HttpRead(site.site_url() + page));
    EXPECT_NE(html.find("</html>"), std::string::npos) << page;
  }
  // The home page is addressed by the other host name.
  const std::string port = site.site_url().substr(site.site_url().rfind(':'));
  EXPECT_TRUE(HttpRead("http://localhost" + port + "/home.html"));

  // The streams are larger than a notice may be.
  HttpLimits streams = kHttpLimits;
  // That is 16 MiB; the time-outs and the redirect limit keep their normal values.
  streams.max_body_bytes = 16 << 20;
  const std::string ts = AsString(HttpRead(site.site_url() + "/streams/tv.ts", streams));
  // Transport stream packets are 188 bytes long and start with 0x47, so the bytes at 0 and 188
  // show two packets in step.
  ASSERT_GE(ts.size(), 188u * 10);
  EXPECT_EQ(ts[0], 0x47);
  EXPECT_EQ(ts[188], 0x47);
  const std::string mp4 = AsString(HttpRead(site.site_url() + "/streams/tv.mp4", streams));
  ASSERT_GE(mp4.size(), 8u);
  // An MP4 box starts with a four-byte size, so its type stands at offset 4.
  EXPECT_EQ(mp4.substr(4, 4), "ftyp");
  EXPECT_EQ(site.Stop(SIGTERM), 0);
}

TEST_F(DemoSiteTest, MirrorsServeTheCatalogueOnlyWhenItExists) {
  std::string pattern = (fs::temp_directory_path() / "tavilo-demo-site-XXXXXX").string();
  // mkdtemp() replaces the X's in place, so `root` must be taken from `pattern` after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  DemoSiteProcess site(root.string(), 3);
  ASSERT_EQ(site.mirror_urls().size(), 3u);

  for (const std::string& mirror : site.mirror_urls()) EXPECT_FALSE(HttpRead(mirror + "/list.mdb")) << mirror;

  // The length is explicit because the literal contains zero bytes: 4 + 15 + 2 = 21.
  const std::string catalogue("\x00\x01\x00\x00Standard Jet DB\x00\xff", 21);
  std::ofstream(root / "list.mdb", std::ios::binary) << catalogue;
  for (const std::string& mirror : site.mirror_urls()) {
    EXPECT_EQ(AsString(HttpRead(mirror + "/list.mdb")), catalogue) << mirror;
    EXPECT_FALSE(HttpRead(mirror + "/dq.txt")) << mirror;
  }
  EXPECT_FALSE(HttpRead(site.site_url() + "/list.mdb"));
  EXPECT_EQ(site.Stop(SIGTERM), 0);
  fs::remove_all(root);
}

TEST_F(DemoSiteTest, RefusesToListenBeyondLoopback) {
  DemoSiteProcess site(TAVILO_DEMO_SITE_DIR, 1, {"--host", "0.0.0.0"});
  EXPECT_TRUE(site.site_url().empty());
  // Wait() sends no signal, so the code 2 is the process's own choice.
  EXPECT_EQ(site.Wait(), 2);
}

}  // namespace
}  // namespace tv::net
