#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tv::net {

// Codes a transfer reports.
inline constexpr int kFileInPlace = 3;  // the file under the local path has its final size
inline constexpr int kProgress = 16;    // bytes arrived; once more, after kFileInPlace, when complete
inline constexpr int kFailed = 5;       // broke off: the local path holds nothing of this transfer

struct TransferLimits {
  std::chrono::milliseconds connect_timeout;
  // A server that sends nothing for this long ends the transfer, however long it has run.
  std::chrono::seconds stall_timeout;
  std::chrono::milliseconds total_timeout;
  long max_redirects;
  // A larger body, announced or not, is a failure.
  std::int64_t max_bytes;
  // Least time between two progress reports while bytes arrive.
  std::chrono::milliseconds progress_interval;
};

// A catalogue is a few megabytes; the cap leaves room for one many times the largest seen.
inline constexpr TransferLimits kTransferLimits{
    .connect_timeout = std::chrono::seconds(10),
    .stall_timeout = std::chrono::seconds(20),
    .total_timeout = std::chrono::minutes(10),
    .max_redirects = 3,
    .max_bytes = std::int64_t{64} << 20,
    .progress_interval = std::chrono::milliseconds(50),
};

// Runs work on the thread that owns the transfer; callable from any thread, must not block.
using PostToOwner = std::function<void(std::function<void()>)>;
using TransferReport = std::function<void(int code)>;

namespace detail {
struct TransferJob;
}

// One background download of an http or https address into a local file, on a worker thread of its own.
// The bytes go to a temporary file beside the local path, which replaces the path only once it is complete,
// so a broken download never leaves part of a file under the name. Reports run through `post`, in the
// order they were made. Start, TransferredBytes and Release belong to the owner's thread.
class FileTransfer {
 public:
  explicit FileTransfer(PostToOwner post, const TransferLimits& limits = kTransferLimits);
  ~FileTransfer();  // releases
  FileTransfer(const FileTransfer&) = delete;
  FileTransfer& operator=(const FileTransfer&) = delete;

  // Cancels a transfer still running (none of its reports still to come is run), then starts this one.
  // The parent folder of the local path is created when missing.
  void Start(const std::string& source, const std::string& local_path, TransferReport report);
  // Bytes of the latest transfer received so far; its final size once it is complete.
  std::int64_t TransferredBytes() const;
  // Cancels whatever runs and removes its temporary file; no report is run after it. Any state, any number of times.
  void Release();

 private:
  PostToOwner post_;
  TransferLimits limits_;
  std::shared_ptr<detail::TransferJob> job_;
};

}  // namespace tv::net
