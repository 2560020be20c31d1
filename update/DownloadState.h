#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TransferParams.h"

namespace tv {
class Runtime;
}

// The one download state of the program: what is handed to the transfer at every start, its handle, and
// what ties a running download to a progress bar. It lives from InitDownloadState to ReleaseDownloadState.
namespace tv::update {

// The progress bar a download drives.
struct ProgressTarget {
  std::string window, control;
};

struct DownloadState {
  ProgressTarget progress_target;
  std::optional<std::string> download_path;  // of the latest start
  std::unique_ptr<TransferParams> download_params;
  TransferHandle transfer_handle = kNoTransfer;
  std::int32_t total_size = 0;  // size of the file at download_path when the transfer last said it is in place
  std::int32_t bytes_done = 0;  // as the transfer last answered
};

void InitDownloadState(Runtime& rt);
// Starts downloading `address` over `local_path`, driving `target`; a download still running is replaced.
void StartCatalogueDownload(Runtime& rt, const std::string& address, const std::string& local_path,
                            const ProgressTarget& target);
// The transfer's callback: only the code is read, and the result is always 0. Runs on the UI thread.
std::int32_t OnTransferEvent(Runtime& rt, std::int32_t code, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
void ReleaseDownloadState(Runtime& rt);

// bytes_done / total_size, times 100, truncated toward zero and not held to 0..100; 0 when total_size is 0.
std::int32_t ProgressPercent(std::int32_t bytes_done, std::int32_t total_size);

const DownloadState& CurrentDownloadState();

}  // namespace tv::update
