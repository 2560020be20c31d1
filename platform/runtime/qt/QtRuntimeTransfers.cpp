// The runtime's background file transfers, on the libcurl transfer component.
#include "QtRuntime.h"
#include "platform/net/file_transfer.h"

namespace tv::qt {

static_assert(kTransferFileInPlace == net::kFileInPlace && kTransferProgress == net::kProgress &&
              kTransferFailed == net::kFailed);

TransferHandle QtRuntime::NewTransferHandle() {
  const TransferHandle handle = ++last_transfer_;
  transfers_[handle] = std::make_shared<net::FileTransfer>([this](std::function<void()> work) {
    PostToUi(std::move(work));
  });
  return handle;
}

void QtRuntime::StartTransfer(TransferHandle handle, const TransferParams& params) {
  auto it = transfers_.find(handle);
  if (it == transfers_.end()) return;
  it->second->Start(params.source_address.value_or(""), params.local_path.value_or(""),
                    [callback = params.progress_callback](int code) {
                      if (callback) callback(code, 0, 0, 0, 0);
                    });
}

std::int32_t QtRuntime::TransferredBytes(TransferHandle handle) {
  auto it = transfers_.find(handle);
  return it == transfers_.end() ? 0 : static_cast<std::int32_t>(it->second->TransferredBytes());
}

void QtRuntime::ReleaseTransfer(TransferHandle handle) { transfers_.erase(handle); }

}  // namespace tv::qt
