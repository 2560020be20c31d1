// The wave-out volume on a mixer without hardware: which element it sets and to what.
#include <gtest/gtest.h>

#include "AlsaTestSetup.h"
#include "OutputVolume.h"
#include "VolumeScale.h"

namespace tv::testing {
namespace {

TEST(VolumeScale, EndsMeetTheRangeAndTheMiddleRoundsToTheNearestStep) {
  struct Case {
    std::uint16_t level;
    long minimum, maximum, raw;
  } const cases[] = {
      {0, 0, 87, 0},         {65535, 0, 87, 87},        {0x7FFF, 0, 100, 50},     {0x4CCC, 0, 255, 76},
      {0, -20, 40, -20},     {65535, -20, 40, 40},      {0x8000, -10239, 400, -4919},
      {65535, 0, 0, 0},      {12345, 7, 3, 7},  // an empty or reversed range stays at its minimum
      {65535, -2147483647L - 1, 2147483647L, 2147483647L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << " on " << c.minimum << ".." << c.maximum);
    EXPECT_EQ(audio::ScaleLevel(c.level, c.minimum, c.maximum), c.raw);
  }
  EXPECT_EQ(audio::LeftLevel(0x1234ABCD), 0xABCD);
  EXPECT_EQ(audio::RightLevel(0x1234ABCD), 0x1234);
}

// 0x4CCC is 19660, the level ChannelLevel gives for a slider at 30: on 0..255 it is 76.5 less a
// trace, so 76, and on 0..87 it is 26.1, so 26. In the surround case the channels at index 1 and 3
// are the right-hand ones; the last two, centre and woofer, take the left level.
TEST(OutputVolume, SetsPcmElseMasterChannelByChannel) {
  struct Case {
    const char* what;
    const char* elements;
    std::uint32_t value;
    const char* part;
    const char* expected;
  } const cases[] = {
      {"PCM before Master", "Master:2:0:87:switch PCM:2:0:255", 0x4CCC4CCC, "PCM volume", "76 76"},
      {"Master alone", "Master:2:0:87:switch", 0x4CCC4CCC, "Master volume", "26 26"},
      {"left is the low half", "Master:2:0:87", 0xFFFF0000, "Master volume", "0 87"},
      {"right is the high half", "Master:2:0:87", 0x0000FFFF, "Master volume", "87 0"},
      {"negative range, full", "PCM:2:-20:40", 0xFFFFFFFF, "PCM volume", "40 40"},
      {"negative range, silent", "PCM:2:-20:40", 0x00000000, "PCM volume", "-20 -20"},
      {"mono takes the left level", "PCM:1:0:100", 0x0000FFFF, "PCM volume", "100"},
      {"surround: right side channels get the right level", "Master:6:0:10", 0xFFFF0000, "Master volume",
       "0 10 0 10 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the volume object so that ALSA's configuration is already in place when the
    // card is opened, and fresh for each case.
    FakeCard card(c.elements);
    audio::OutputVolume volume;
    volume.Set(c.value);
    // A part missing from the state reads as empty text, which matches no expected value and so
    // fails the case.
    EXPECT_EQ(card.State()[c.part], c.expected);
  }
}

TEST(OutputVolume, LeavesMasterAloneWhenItSetsPcmAndIgnoresOtherElements) {
  FakeCard card("Master:2:0:87:switch PCM:2:0:255 Headphone:2:0:9");
  audio::OutputVolume volume;
  volume.Set(0xFFFFFFFF);
  const auto state = card.State();
  EXPECT_EQ(state.at("PCM volume"), "255 255");
  // The plugin starts volumes at their minimum and switches at 1, so these values show that
  // nothing wrote to Master.
  EXPECT_EQ(state.at("Master volume"), "0 0");
  EXPECT_EQ(state.at("Master switch"), "1 1");
  EXPECT_EQ(state.at("Headphone volume"), "0 0");
}

TEST(OutputVolume, SilentlyWaitsForACardAndTakesUpOneThatWasUnplugged) {
  FakeCard card("Master:2:0:100");
  // Starts before the volume object exists, so anything printed while it is made would count too.
  // The plugin itself reports a refused open through SNDERR, so the empty text at the end also
  // shows that this report is kept quiet.
  StderrCapture stderr_text;
  audio::OutputVolume volume;
  card.Unplug();
  volume.Set(0xFFFFFFFF);  // no card yet
  card.PlugIn();
  // Each Set uses its own level, so the result tells which one arrived: 0x7FFF gives 50 here, and
  // 0x028F, which is 655, gives 1 below. The full level sent while the card was away would have
  // left 100.
  volume.Set(0x7FFF7FFF);
  EXPECT_EQ(card.State()["Master volume"], "50 50");
  card.Unplug();
  volume.Set(0xFFFFFFFF);  // the attached card has gone
  card.PlugIn();
  volume.Set(0x028F028F);
  EXPECT_EQ(card.State()["Master volume"], "1 1");
  EXPECT_EQ(stderr_text.Finish(), "");
}

TEST(OutputVolume, NoUsableElementMeansNothingIsSet) {
  FakeCard card("Headphone:2:0:9");
  audio::OutputVolume volume;
  volume.Set(0xFFFFFFFF);
  // "0 0" rather than empty text: the card was opened and its state written, but Headphone stayed
  // at its minimum.
  EXPECT_EQ(card.State()["Headphone volume"], "0 0");
}

}  // namespace
}  // namespace tv::testing
