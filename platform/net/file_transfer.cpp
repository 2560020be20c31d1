#include "platform/net/file_transfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/net/curl_get.h"
#include "platform/net/http_read.h"

namespace tv::net {

struct detail::TransferJob {
  std::string source, target, temporary;
  int fd = -1;
  TransferReport report;
  PostToOwner post;
  TransferLimits limits;
  std::atomic<bool> cancelled{false};  // written by the owner only
  std::atomic<std::int64_t> received{0};
  std::chrono::steady_clock::time_point last_progress{};
  // Held by the worker while it posts or commits and by the owner while it cancels: once a cancel has
  // taken it, the worker posts nothing more and leaves the files alone.
  std::mutex mutex;
};

namespace {

using detail::TransferJob;

// Caller holds the job's mutex. The report runs on the owner's thread, where cancels happen too, so one
// posted before a cancel but due after it is dropped there.
void PostLocked(const std::shared_ptr<TransferJob>& job, int code) {
  if (job->cancelled) return;
  job->post([job, code] {
    if (!job->cancelled) job->report(code);
  });
}

void Post(const std::shared_ptr<TransferJob>& job, int code) {
  std::lock_guard lock(job->mutex);
  PostLocked(job, code);
}

std::size_t WriteToFile(char* data, std::size_t size, std::size_t count, void* user) {
  auto& job = *static_cast<std::shared_ptr<TransferJob>*>(user);
  const std::size_t length = size * count;
  if (job->cancelled || job->received + static_cast<std::int64_t>(length) > job->limits.max_bytes) return 0;
  for (std::size_t done = 0; done < length;) {
    const ssize_t written = ::write(job->fd, data + done, length - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return 0;  // a full disk ends the transfer as a failure
    done += static_cast<std::size_t>(written);
  }
  job->received += static_cast<std::int64_t>(length);
  const auto now = std::chrono::steady_clock::now();
  if (now - job->last_progress >= job->limits.progress_interval) {
    job->last_progress = now;
    Post(job, kProgress);
  }
  return length;
}

// Called often, also while nothing arrives: the way a cancel reaches a transfer waiting on the network.
int CheckCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return (*static_cast<std::shared_ptr<TransferJob>*>(user))->cancelled ? 1 : 0;
}

bool Download(std::shared_ptr<TransferJob>& job) {
  const Easy easy(curl_easy_init());
  if (!easy) return false;
  CURL* e = easy.get();
  const TransferLimits& limits = job->limits;
  const GetLimits get{.connect_timeout = limits.connect_timeout,
                      .total_timeout = limits.total_timeout,
                      .max_redirects = limits.max_redirects,
                      .max_bytes = limits.max_bytes};
  const auto ok = [](CURLcode code) { return code == CURLE_OK; };
  const bool configured =
      ConfigureGet(e, job->source, get) && ok(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L)) &&
      ok(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall_timeout.count()))) &&
      ok(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteToFile)) &&
      ok(curl_easy_setopt(e, CURLOPT_WRITEDATA, &job)) &&
      ok(curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, CheckCancelled)) &&
      ok(curl_easy_setopt(e, CURLOPT_XFERINFODATA, &job)) && ok(curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L));
  return configured && ok(curl_easy_perform(e));
}

void Run(std::shared_ptr<TransferJob> job) {
  bool complete = Download(job);
  complete = complete && ::fsync(job->fd) == 0;  // the bytes are on disk before the name points at them
  ::close(job->fd);
  std::lock_guard lock(job->mutex);
  if (job->cancelled) return;  // the cancel removed the temporary file already
  complete = complete && std::rename(job->temporary.c_str(), job->target.c_str()) == 0;
  if (!complete) {
    ::unlink(job->temporary.c_str());
    PostLocked(job, kFailed);
    return;
  }
  // Only now does the file under the name have its final size.
  PostLocked(job, kFileInPlace);
  PostLocked(job, kProgress);
}

// A fresh name beside the target, created with the usual permissions; -1 when none can be made.
int CreateTemporary(const std::string& target, std::string& name) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  const std::filesystem::path path = std::filesystem::u8path(target);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  name.clear();
  return -1;
}

}  // namespace

FileTransfer::FileTransfer(PostToOwner post, const TransferLimits& limits) : post_(std::move(post)), limits_(limits) {}

FileTransfer::~FileTransfer() { Release(); }

void FileTransfer::Start(const std::string& source, const std::string& local_path, TransferReport report) {
  Release();
  HttpGlobalInit();
  job_ = std::make_shared<TransferJob>();
  job_->source = source;
  job_->target = local_path;
  job_->report = std::move(report);
  job_->post = post_;
  job_->limits = limits_;
  job_->fd = local_path.empty() ? -1 : CreateTemporary(local_path, job_->temporary);
  if (job_->fd < 0) return Post(job_, kFailed);
  std::thread(Run, job_).detach();
}

std::int64_t FileTransfer::TransferredBytes() const { return job_ ? job_->received.load() : 0; }

void FileTransfer::Release() {
  if (!job_) return;
  std::lock_guard lock(job_->mutex);
  if (!job_->cancelled.exchange(true) && !job_->temporary.empty()) ::unlink(job_->temporary.c_str());
}

}  // namespace tv::net
