#pragma once

namespace tv {
class Runtime;
}

// The visitor count beside the player: three counter pages fetched on a worker thread.
namespace tv::notices {

void OnCounterTimer(Runtime& rt);      // 时钟2's tick, and the last step of the start sequence
void StartCounterThread(Runtime& rt);  // 按钮1's click: one more worker, not waited for
// The worker: touches no window; the caption reaches 标签2 through the UI thread, once, after the third page.
void FetchCounters(Runtime& rt);

}  // namespace tv::notices
