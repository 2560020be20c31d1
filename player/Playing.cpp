/*
 * Plays the channel selected in the tree and keeps the status label, the buffering picture and the
 * two buttons in step with it. A selection goes from the tree item's text through a catalogue
 * query to an address, which is put in a control and from there into the player's Url. The
 * controls are the only state: PlaySelectedChannel leaves the address and status text in them, and
 * ReplayChannel depends on finding them there.
 */
#include "Playing.h"

#include <functional>

#include "Catalogue.h"
#include "DatabaseComponent.h"
#include "FieldText.h"
#include "Names.h"
#include "Runtime.h"

namespace tv::player {
namespace {

constexpr int kAddressField = 3;
constexpr const char* kPlayingStatus = "正常播放";
constexpr const char* kLoadingStatus = "载入节目...";
constexpr const char* kStoppedStatus = "已停止";

std::string Content(Runtime& rt, std::string_view box) { return rt.ReadText(kMainWindow, box, Role::Content); }

// Looks the selected item's text up as a channel name and runs the steps for each matching row in turn.
void ForEachSelectedChannel(Runtime& rt, const std::function<void(const std::string& address)>& play) {
  const int item = rt.ReadInt(kMainWindow, kChannelTree, Role::CurrentItem);
  const std::string name = rt.TreeItemText(kMainWindow, kChannelTree, item);
  // The query's record set is known by the number in rows, which every later call must name. It
  // stays open while play runs, waits included, and is closed after the last row.
  jet4::DatabaseComponent& db = rt.Database(kMainWindow, kDatabase);
  const int rows = SelectChannelRows(rt, name);
  db.MoveFirst(rows);
  // If the set is past its end at once, play never runs and the player and labels stay as they
  // were.
  while (!db.IsPastEnd(rows)) {
    play(FieldAsText(db.ReadField(rows, kAddressField)));
    db.MoveNext(rows);
  }
  db.CloseRecordSet(rows);
}

}  // namespace

void PlaySelectedChannel(Runtime& rt) {
  ForEachSelectedChannel(rt, [&rt](const std::string& address) {
    rt.WriteProperty(kMainWindow, kRememberedAddress, Role::Content, address);
    rt.WriteProperty(kMainWindow, kRememberedStatus, Role::Content, kPlayingStatus);
    // The player gets what the control now holds, the same source ReplayChannel uses, so a replay
    // opens the same address.
    rt.WriteProperty(kMainWindow, kPlayer, Role::Url, Content(rt, kRememberedAddress));
    rt.WriteProperty(kMainWindow, kStatusLabel, Role::Caption, "");
    rt.Delay(100);
    rt.WriteProperty(kMainWindow, kStatusLabel, Role::Caption, kLoadingStatus);
    rt.WriteProperty(kMainWindow, kPlayButton, Role::Disabled, true);
    rt.WriteProperty(kMainWindow, kStopButton, Role::Disabled, false);
    // A fixed wait, not a signal from the player, decides when the picture goes and the playing
    // status replaces the loading one.
    rt.Delay(5000);
    rt.WriteProperty(kMainWindow, kBufferingPicture, Role::Visible, false);
    rt.WriteProperty(kMainWindow, kStatusLabel, Role::Caption, Content(rt, kRememberedStatus));
  });
}

// Leaves kRememberedAddress alone, so ReplayChannel does not pick up a channel started this way.
void PlaySelectedChannelNow(Runtime& rt) {
  ForEachSelectedChannel(rt, [&rt](const std::string& address) {
    rt.WriteProperty(kMainWindow, kImmediateAddress, Role::Content, address);
    rt.WriteProperty(kMainWindow, kPlayer, Role::Url, Content(rt, kImmediateAddress));
  });
}

void ReplayChannel(Runtime& rt) {
  rt.WriteProperty(kMainWindow, kPlayer, Role::Url, Content(rt, kRememberedAddress));
  rt.Delay(100);
  rt.WriteProperty(kMainWindow, kPlayButton, Role::Disabled, true);
  rt.WriteProperty(kMainWindow, kStopButton, Role::Disabled, false);
  rt.WriteProperty(kMainWindow, kStatusLabel, Role::Caption, kLoadingStatus);
  rt.Delay(3000);
  rt.WriteProperty(kMainWindow, kBufferingPicture, Role::Visible, false);
  rt.WriteProperty(kMainWindow, kStatusLabel, Role::Caption, Content(rt, kRememberedStatus));
}

// The remembered address and status are not cleared, which lets ReplayChannel start the same
// channel again.
void StopPlayback(Runtime& rt) {
  rt.InvokeMethod(kMainWindow, kPlayer, "close");
  rt.WriteProperty(kMainWindow, kStatusLabel, Role::Caption, kStoppedStatus);
  rt.WriteProperty(kMainWindow, kBufferingPicture, Role::Visible, true);
  rt.WriteProperty(kMainWindow, kPlayButton, Role::Disabled, false);
  rt.WriteProperty(kMainWindow, kStopButton, Role::Disabled, true);
}

void EnterFullScreen(Runtime& rt) { rt.WriteProperty(kMainWindow, kPlayer, Role::FullScreen, true); }

}  // namespace tv::player
