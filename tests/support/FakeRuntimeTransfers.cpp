// The fake's background transfers: each start is kept, and the test reports events through its callback.
#include "FakeRuntime.h"

namespace tv::testing {

// Transfer calls name the handle and the addresses, never the login.
TransferHandle FakeRuntime::NewTransferHandle() {
  const TransferHandle handle = ++last_transfer_;
  calls_.push_back("NewTransferHandle " + std::to_string(handle));
  return handle;
}

void FakeRuntime::StartTransfer(TransferHandle handle, const TransferParams& params) {
  calls_.push_back("StartTransfer " + std::to_string(handle) + " " + params.source_address.value_or("(none)") +
                   " -> " + params.local_path.value_or("(none)"));
  transfers.push_back({handle, params});
}

std::int32_t FakeRuntime::TransferredBytes(TransferHandle handle) {
  calls_.push_back("TransferredBytes " + std::to_string(handle));
  return transferred_bytes;
}

void FakeRuntime::ReleaseTransfer(TransferHandle handle) {
  calls_.push_back("ReleaseTransfer " + std::to_string(handle));
}

}  // namespace tv::testing
