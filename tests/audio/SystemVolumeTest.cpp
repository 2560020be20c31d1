// The system volume component on a mixer without hardware, and on this machine's own configuration.
#include <gtest/gtest.h>

#include "AlsaTestSetup.h"
#include "OutputVolume.h"
#include "SystemVolume.h"

namespace tv::testing {
namespace {

// Switches start at 1, so the mute is checked first; only then does a 1 at the end prove that
// SetMute(false) did something.
TEST(SystemVolume, MuteTurnsTheMainOutputsPlaybackSwitchOffAndBackOn) {
  struct Case {
    const char* elements;
    const char* part;
    const char *muted, *unmuted;
  } const cases[] = {
      {"Master:2:0:87:switch PCM:2:0:255:switch", "Master switch", "0 0", "1 1"},
      {"Master:2:0:87 PCM:1:0:255:switch", "PCM switch", "0", "1"},  // a Master that cannot be muted is passed over
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elements);
    FakeCard card(c.elements);
    audio::SystemVolume system;
    ASSERT_TRUE(system.Open(audio::SystemVolume::kMainOutput));
    system.SetMute(true);
    system.FollowUp(2);
    EXPECT_EQ(card.State()[c.part], c.muted);
    ASSERT_TRUE(system.Open(audio::SystemVolume::kMainOutput));  // already open: succeeds again
    system.SetMute(false);
    system.FollowUp(2);
    EXPECT_EQ(card.State()[c.part], c.unmuted);
  }
}

// Each block has its own scope, so one card's configuration is withdrawn before the next is set
// up.
TEST(SystemVolume, OpenFailsWithoutASwitchOrCardOrForAnotherSelector) {
  {
    // Both elements have a volume but no switch, so there is nothing a mute could act on.
    FakeCard card("Master:2:0:87 PCM:2:0:255");
    EXPECT_FALSE(audio::SystemVolume().Open(audio::SystemVolume::kMainOutput));
  }
  {
    FakeCard card("Master:2:0:87:switch");
    audio::SystemVolume system;
    EXPECT_FALSE(system.Open(3));
    // After a refused Open this call must have no effect and must not open the card by itself.
    system.SetMute(true);
    // The plugin writes its state file at every successful open, so an empty state rules out even
    // a brief one.
    EXPECT_TRUE(card.State().empty());  // the card was never even attached
  }
  {
    FakeCard card("Master:2:0:87:switch");
    // The marker makes the plugin refuse the open and report it through SNDERR; the capture checks
    // that nothing of this reaches stderr.
    card.Unplug();
    StderrCapture stderr_text;
    EXPECT_FALSE(audio::SystemVolume().Open(audio::SystemVolume::kMainOutput));
    EXPECT_EQ(stderr_text.Finish(), "");
  }
}

TEST(SystemVolume, AnUnpluggedCardFailsTheNextOpenAndAReturnedOneIsTakenUpAgain) {
  FakeCard card("Master:2:0:87:switch");
  StderrCapture stderr_text;
  audio::SystemVolume system;
  ASSERT_TRUE(system.Open(audio::SystemVolume::kMainOutput));
  card.Unplug();
  // The plugin answers -ENODEV before it saves anything, so this mute leaves the stored switch at
  // 1. The "0 0" at the end can therefore only come from the second SetMute.
  system.SetMute(true);
  system.FollowUp(2);
  EXPECT_FALSE(system.Open(audio::SystemVolume::kMainOutput));
  card.PlugIn();
  // A plugin handle that saw its card gone stays dead, so this succeeds only if the component
  // opens a new one.
  ASSERT_TRUE(system.Open(audio::SystemVolume::kMainOutput));
  system.SetMute(true);
  EXPECT_EQ(card.State()["Master switch"], "0 0");
  EXPECT_EQ(stderr_text.Finish(), "");
}

// The volume goes from 50 to 100 while Master is muted. The switch must still be 0 after that, and
// the volume must still be 100 after the mute is lifted.
TEST(SystemVolume, TheMuteAndTheVolumeOnOneElementLeaveEachOtherAlone) {
  FakeCard card("Master:2:0:100:switch");
  audio::OutputVolume volume;
  audio::SystemVolume system;
  volume.Set(0x7FFF7FFF);
  ASSERT_TRUE(system.Open(audio::SystemVolume::kMainOutput));
  system.SetMute(true);
  // Changes the volume under the mute; a Set that also touched the switch would show up in the
  // next check.
  volume.Set(0xFFFFFFFF);
  EXPECT_EQ(card.State()["Master switch"], "0 0");
  system.SetMute(false);
  EXPECT_EQ(card.State()["Master volume"], "100 100");
}

// This machine has no sound card; an absent card name gives any machine's own configuration the same path.
TEST(AlsaWithoutSoundCard, OpenFailsAndVolumeChangesAreDroppedWithoutAWordOnStderr) {
  // A null value unsets the variable, so ALSA loads its regular configuration and not a fake
  // card's.
  ScopedEnv config("ALSA_CONFIG_PATH", nullptr);
  // ALSA's standard configuration takes its default card from this variable.
  ScopedEnv card("ALSA_CARD", "tavilo_absent");
  StderrCapture stderr_text;
  audio::SystemVolume system;
  // Three rounds of mute, unmute, mute, each after a failed Open, show that repeated failures stay
  // silent as well as the first.
  for (int press = 0; press < 3; ++press) {
    EXPECT_FALSE(system.Open(audio::SystemVolume::kMainOutput));
    system.SetMute(press % 2 == 0);
    system.FollowUp(2);
  }
  audio::OutputVolume volume;
  // Silence, a middle level and full volume, all with no card to receive them.
  for (std::uint32_t value : {0x00000000u, 0x4CCC4CCCu, 0xFFFFFFFFu}) volume.Set(value);
  EXPECT_EQ(stderr_text.Finish(), "");
}

}  // namespace
}  // namespace tv::testing
