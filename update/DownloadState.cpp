/*
 * Holds the state of the program's single download and runs it through the Runtime.
 * InitDownloadState makes the parameters and the transfer handle, StartCatalogueDownload fills in
 * the parameters and starts the transfer, and OnTransferEvent then updates the sizes and the
 * progress display. ReleaseDownloadState ends it all; null parameters mark the state as not made
 * or released, and starting or handling an event then does nothing.
 */
#include "DownloadState.h"

#include <limits>

#include "Runtime.h"
#include "site_settings.h"

namespace tv::update {
namespace {

DownloadState& State() {
  static DownloadState state;
  return state;
}

TransferParams DefaultParams() {
  TransferParams params;
  params.password = std::string(settings::AnonymousPassword);
  return params;
}

}  // namespace

const DownloadState& CurrentDownloadState() { return State(); }

void InitDownloadState(Runtime& rt) {
  DownloadState& state = State();
  // The old handle is overwritten here, not released, so a repeated call belongs after
  // ReleaseDownloadState.
  state = DownloadState{};
  state.download_params = std::make_unique<TransferParams>(DefaultParams());
  state.transfer_handle = rt.NewTransferHandle();
}

void StartCatalogueDownload(Runtime& rt, const std::string& address, const std::string& local_path,
                            const ProgressTarget& target) {
  DownloadState& state = State();
  if (!state.download_params) return;  // no state to start with: not yet made, or already released
  state.progress_target = target;
  state.download_path = local_path;
  // Clears away an earlier download, so that a file found at this path later is not a leftover.
  if (rt.FileExists(*state.download_path)) rt.RemoveFile(*state.download_path);
  TransferParams& params = *state.download_params;
  params.option_a = 1;
  params.source_address = address;
  params.option_b = 10;
  params.option_m = std::string();
  params.option_l = 4096;
  params.local_path = state.download_path;
  // The callback holds the Runtime by reference and stays in the parameters until they are
  // released, so the Runtime must live at least that long.
  params.progress_callback = [&rt](std::int32_t code, std::int32_t a, std::int32_t b, std::int32_t c,
                                   std::int32_t d) { return OnTransferEvent(rt, code, a, b, c, d); };
  rt.StartTransfer(state.transfer_handle, params);
}

std::int32_t OnTransferEvent(Runtime& rt, std::int32_t code, std::int32_t, std::int32_t, std::int32_t,
                             std::int32_t) {
  DownloadState& state = State();
  if (!state.download_params) return 0;  // released: the program is ending
  if (code == kTransferFileInPlace) {
    // The total is the size of the file on disk, so it is known only once this event has come.
    state.total_size = static_cast<std::int32_t>(rt.FileSize(state.download_path.value_or("")));
  } else if (code == kTransferProgress) {
    state.bytes_done = rt.TransferredBytes(state.transfer_handle);
    rt.WriteProperty(state.progress_target.window, state.progress_target.control, Role::Position,
                     ProgressPercent(state.bytes_done, state.total_size));
  }
  return 0;
}

void ReleaseDownloadState(Runtime& rt) {
  DownloadState& state = State();
  state.download_path.reset();
  if (TransferParams* params = state.download_params.get()) {
    for (TransferText* text : {&params->source_address, &params->local_path, &params->user_name, &params->password,
                               &params->option_k, &params->file_types, &params->option_m, &params->option_n})
      text->reset();
  }
  // The parameters go before the handle, so an event raised while the transfer is being released
  // finds them null and returns at once.
  state.download_params.reset();
  // The handle is reset afterwards, so a second call does not release it again.
  if (state.transfer_handle != kNoTransfer) rt.ReleaseTransfer(state.transfer_handle);
  state.transfer_handle = kNoTransfer;
}

std::int32_t ProgressPercent(std::int32_t bytes_done, std::int32_t total_size) {
  if (total_size == 0) return 0;
  // Working in double avoids the overflow that bytes_done * 100 would hit in 32 bits above
  // 21474836. The result is cut, not rounded: 2 of 3 gives 66, and 29 of 100 gives 28, because
  // 0.29 * 100 falls just short of 29.
  const double quotient = static_cast<double>(bytes_done) / static_cast<double>(total_size);
  const double percent = quotient * 100.0;
  // Beyond 32 bits a truncating conversion gives the processor's "integer indefinite", as here.
  if (!(percent > -2147483649.0 && percent < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(percent);
}

}  // namespace tv::update
