#pragma once

namespace tv {
class Runtime;
}

// Playing the channel chosen in the tree, and the three transport buttons.
namespace tv::player {

void PlaySelectedChannel(Runtime& rt);     // the tree's first event: with the loading display
void PlaySelectedChannelNow(Runtime& rt);  // the tree's second event: the address alone
void ReplayChannel(Runtime& rt);
void StopPlayback(Runtime& rt);
void EnterFullScreen(Runtime& rt);

}  // namespace tv::player
