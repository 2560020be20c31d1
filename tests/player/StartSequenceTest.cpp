// The main window's start sequence and the notice above the channel tree.
#include <gtest/gtest.h>

#include "ProgramFake.h"
#include "platform/text/gbk.h"
#include "site_settings.h"

namespace tv::testing {
namespace {

Bytes Gbk(const std::string& text) {
  std::string encoded = text::EncodeGbk(text);
  return Bytes(encoded.begin(), encoded.end());
}

TEST(StartSequence, SeedsAndFillsTheTreeThenShowsTheNotice) {
  ProgramFake program;
  FakeRuntime& rt = program.rt();
  rt.http = [](const std::string& address) -> std::optional<Bytes> {
    if (address == std::string(settings::SiteAddress) + "/rq.txt") return Gbk("今日推荐：体育频道");
    return std::nullopt;
  };
  rt.WhenShown("CatalogueUpdateWindow", [](FakeRuntime& f) { f.PressEsc("CatalogueUpdateWindow"); });
  rt.LoadWindow("MainWindow");
  EXPECT_EQ(rt.State("MainWindow", "标签1").text, "今日推荐：体育频道");
  EXPECT_EQ(rt.ReadInt("MainWindow", "", Role::Height), 491);
  EXPECT_EQ(program.TreeLines().size(), 8u + 18u);
  const std::string site(settings::SiteAddress);
  const std::vector<std::string> order = {"LoadWindow MainWindow", "LoadWindow CatalogueUpdateWindow",
                                          "RemoveFile " + program.catalogue().string(), "HttpRead " + site + "/gg.txt",
                                          "HttpRead " + site + "/bb.txt", "HttpRead " + site + "/xl.txt",
                                          "CloseWindow CatalogueUpdateWindow",
                                          "WriteWholeFile " + program.catalogue().string(),
                                          "HttpRead " + site + "/rq.txt", "StartThread"};
  EXPECT_EQ(rt.calls(), order);
}

TEST(WebText, TheReplyBecomesTheWholeCaptionAndAFailureEmptiesIt) {
  const std::vector<std::uint8_t> zero_inside = {'a', 'b', 0, 'c'};
  const std::vector<std::uint8_t> not_gbk = {0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87};  // 中文 in UTF-8
  const std::pair<const char*, std::pair<std::optional<Bytes>, std::string>> cases[] = {
      {"GBK text", {Gbk("最新公告：欢迎"), "最新公告：欢迎"}},
      {"empty body", {Bytes{}, ""}},
      {"failed request", {std::nullopt, ""}},
      {"lines and blanks kept", {Gbk("  第一行\r\n第二行  "), "  第一行\r\n第二行  "}},
      {"zero byte inside", {zero_inside, "ab"}},
      {"markup stays text", {Gbk("<b>粗</b>"), "<b>粗</b>"}},
  };
  for (const auto& [what, reply_and_caption] : cases) {
    SCOPED_TRACE(what);
    ProgramFake program;
    program.rt().http = [reply = reply_and_caption.first](const std::string&) { return reply; };
    program.rt().LoadWindow("MainWindow");
    EXPECT_EQ(program.rt().State("MainWindow", "标签1").text, reply_and_caption.second);
  }
  ProgramFake program;
  program.rt().http = [&](const std::string&) { return std::optional<Bytes>(not_gbk); };
  program.rt().LoadWindow("MainWindow");
  EXPECT_FALSE(program.rt().State("MainWindow", "标签1").text.empty());  // shown, whatever it reads as
}

}  // namespace
}  // namespace tv::testing
