// The background file transfer against loopback servers, friendly and hostile: what it reports, in which
// order, what it leaves under the local name, and that a release or a new start stops it cleanly.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "hostile_servers.h"
#include "platform/net/file_transfer.h"
#include "tools/demo_site/loopback_server.h"

namespace tv::net {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The limits are short enough to reach within a test, yet leave room for the good downloads: the
// cap is 1 MiB against a catalogue of 300 KiB. The stall limit lies below the total time, so a
// silent connection and a slow but steady one can end by different limits.
constexpr TransferLimits kTestLimits{
    .connect_timeout = milliseconds(1000),
    .stall_timeout = std::chrono::seconds(1),
    .total_timeout = milliseconds(3000),
    .max_redirects = 3,
    .max_bytes = std::int64_t{1} << 20,
    .progress_interval = milliseconds(10),
};

// Stands for the UI thread: reports are posted to it from the worker and run here, on the test's thread.
class Owner {
 public:
  // The function holds a pointer to this Owner, which must outlive any transfer that was given it.
  // The lock lets the worker post while the test's thread takes work out.
  PostToOwner Post() {
    return [this](std::function<void()> work) {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(work));
      arrived_.notify_all();
    };
  }
  // Runs posted work until `done` holds; false if it never does within a long while.
  bool RunUntil(const std::function<bool()>& done, milliseconds limit = milliseconds(20000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is checked before each piece of work, so anything posted behind the one that
    // fulfils it stays queued for the next call.
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!arrived_.wait_until(lock, deadline, [this] { return !queue_.empty(); })) return done();
      auto work = std::move(queue_.front());
      queue_.pop_front();
      // Released before the work runs, because that work may post again or release a transfer, and
      // the mutex cannot be locked twice by one thread.
      lock.unlock();
      work();
    }
    return true;
  }
  // The condition never holds, so this keeps running posted work for the given time; tests use it
  // to show that nothing more is reported.
  void RunFor(milliseconds quiet) { RunUntil([] { return false; }, quiet); }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> queue_;
};

struct Event {
  int code;
  std::int64_t bytes;      // TransferredBytes when the report ran
  std::int64_t file_size;  // of the file under the local name then, -1 for none
};

// The generator's output is fixed by the standard for a given seed, so each run compares the same
// bytes, zeros and line ends among them.
std::string Bytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A missing file reads as an empty string, so an empty result alone does not show that the file
// exists.
std::string ReadAll(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// Sizes and seeds differ, so a body taken from the wrong address cannot pass for the right one.
const std::string kCatalogue = Bytes(300 * 1024, 1);
const std::string kOther = Bytes(5000, 2);
// Set by the test thread and read on the server's threads, hence atomic.
std::atomic<bool> g_stopping{false};

// Sends `chunk` bytes at once and then one every `pause`, `total` in all (announced or not); drops the connection
// at `cut_at`, and gives up once the test stops.
void Paced(httplib::Server& server, const char* path, std::size_t chunk, milliseconds pause, std::size_t total,
           bool announced, std::size_t cut_at = std::numeric_limits<std::size_t>::max()) {
  server.Get(path, [=](const httplib::Request&, httplib::Response& res) {
    auto provider = [=](std::size_t sent, httplib::DataSink& sink) {
      if (sent >= total) {
        sink.done();
        return true;
      }
      // Checked only between chunks, so the cut falls on a chunk's edge: /short.mdb, with 16 KiB
      // chunks and a cut at 100 KiB, sends seven chunks, 112 KiB of the 300 announced, before the
      // connection drops.
      if (sent >= cut_at) return false;
      // The pause is slept in 5 ms slices so that g_stopping is noticed soon, even in a pause of
      // ten seconds. The first chunk goes out without waiting.
      for (auto waited = milliseconds(0); sent > 0 && waited < pause; waited += milliseconds(5)) {
        if (g_stopping) return false;
        std::this_thread::sleep_for(milliseconds(5));
      }
      // The offset wraps around the catalogue so that bodies longer than it can be made; near its
      // end substr gives a shorter chunk, which is fine because the next offset counts what was
      // really sent.
      const std::string bytes = kCatalogue.substr(sent % kCatalogue.size(), std::min(chunk, total - sent));
      return sink.write(bytes.data(), bytes.size());
    };
    // An announced body tells the client its length up front; a chunked one does not, so the
    // client can find out that it is too long only by counting.
    if (announced) {
      res.set_content_provider(total, "application/octet-stream",
                               [provider](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 return provider(offset, sink);
                               });
    } else {
      res.set_chunked_content_provider("application/octet-stream", provider);
    }
  });
}

void AddRoutes(httplib::Server& server) {
  const auto fixed = [&server](const char* path, std::string body, int status = 200) {
    server.Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "application/octet-stream");
    });
  };
  constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max() / 2;
  const std::size_t cap = static_cast<std::size_t>(kTestLimits.max_bytes);
  fixed("/list.mdb", kCatalogue);
  fixed("/other.mdb", kOther);
  fixed("/empty.mdb", "");
  // One body of exactly the cap and one a single byte over it pin down on which side of the limit
  // a download is refused.
  fixed("/at-cap.mdb", std::string(cap, 'c'));
  fixed("/over-cap.mdb", std::string(cap + 1, 'c'));
  fixed("/not-found.mdb", "no such file", 404);
  fixed("/server-error.mdb", "broken", 500);
  Paced(server, "/slow.mdb", 16 * 1024, milliseconds(15), kCatalogue.size(), true);
  Paced(server, "/short.mdb", 16 * 1024, milliseconds(0), kCatalogue.size(), true, 100 * 1024);
  Paced(server, "/endless.mdb", 64 * 1024, milliseconds(0), kEndless, false);
  // About 150 KiB in the three seconds allowed, so this one stays far below the cap and is still
  // running when a test releases or replaces it.
  Paced(server, "/endless-slow.mdb", 1024, milliseconds(20), kEndless, false);
  // A byte every 100 ms never leaves a gap as long as the stall limit, so only the total time can
  // end it, after some thirty bytes.
  Paced(server, "/trickle.mdb", 1, milliseconds(100), kEndless, false);
  // Sends 1 KiB and then pauses for ten seconds, far beyond the one second stall limit.
  Paced(server, "/stall.mdb", 1024, milliseconds(10000), 4096, true);
  server.Get("/moved.mdb", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/list.mdb"); });
  server.Get("/to-file.mdb", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/hostname");
  });
}

class FileTransferTest : public ::testing::Test {
 protected:
  // Both servers are shared by all tests of the suite. The routes are in place before the server
  // starts, and port 0 lets the system pick a free one, which Url then includes.
  static void SetUpTestSuite() {
    server_ = std::make_unique<demo_site::LoopbackServer>();
    AddRoutes(server_->routes());
    ASSERT_TRUE(server_->Bind("127.0.0.1", 0));
    server_->Start();
    silent_ = std::make_unique<testing::SilentServer>();
  }
  static void TearDownTestSuite() {
    // Must come first: routes still sleeping between chunks see it and give up, so that stopping
    // the server need not sit out their pauses.
    g_stopping = true;
    server_.reset();
    silent_.reset();
  }
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "tavilo-transfer-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    transfer_.reset();  // before the owner and the folder
    fs::remove_all(folder_);
  }

  // The data folder is not made here, so a finished download also shows that the transfer creates
  // missing folders.
  fs::path Target() const { return folder_ / "data" / "list.mdb"; }
  std::string Url(const std::string& path) const { return server_->Url(path); }
  // One FileTransfer serves all the starts of a test, so the tests that loop over cases also check
  // that it can be used again after success and after failure.
  void Start(const std::string& source, const fs::path& target) {
    if (!transfer_) transfer_ = std::make_unique<FileTransfer>(owner_.Post(), kTestLimits);
    // The callback is run by Owner on the test's thread, so events_ needs no lock. It looks at the
    // disk at that very moment, which is how a test sees what was under the name at each report.
    transfer_->Start(source, target.string(), [this, target](int code) {
      std::error_code error;
      const auto size = fs::exists(target) ? static_cast<std::int64_t>(fs::file_size(target, error)) : -1;
      events_.push_back({code, transfer_->TransferredBytes(), size});
    });
  }
  // A progress report alone does not end a transfer; the end is a failure, or the file in place
  // followed directly by one last progress report.
  bool Ended() const { return !events_.empty() && (events_.back().code == kFailed || Completed()); }
  bool Completed() const {
    return events_.size() >= 2 && events_[events_.size() - 2].code == kFileInPlace && events_.back().code == kProgress;
  }
  bool RunToEnd() { return owner_.RunUntil([this] { return Ended(); }); }
  bool RunToProgress() {
    return owner_.RunUntil([this] { return !events_.empty() && events_.back().code == kProgress; });
  }
  // Everything in the folder tree but the folders themselves.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), folder_).string());
    return names;
  }

  static inline std::unique_ptr<demo_site::LoopbackServer> server_;
  static inline std::unique_ptr<testing::SilentServer> silent_;
  fs::path folder_;
  Owner owner_;
  std::vector<Event> events_;
  std::unique_ptr<FileTransfer> transfer_;
};

TEST_F(FileTransferTest, ACompleteDownloadIsPutInPlaceThenSizedThenCounted) {
  const std::pair<const char*, const std::string*> cases[] = {
      {"/list.mdb", &kCatalogue}, {"/slow.mdb", &kCatalogue}, {"/moved.mdb", &kCatalogue}, {"/other.mdb", &kOther}};
  for (const auto& [path, body] : cases) {
    SCOPED_TRACE(path);
    events_.clear();
    Start(Url(path), Target());
    ASSERT_TRUE(RunToEnd());
    ASSERT_TRUE(Completed()) << "last code " << events_.back().code;
    const auto size = static_cast<std::int64_t>(body->size());
    const Event& in_place = events_[events_.size() - 2];
    EXPECT_EQ(in_place.file_size, size);  // the file has its final size when code 3 is handled
    EXPECT_EQ(events_.back().bytes, size);
    // Covers the reports before the final two. Writing i + 2 on the left avoids an unsigned
    // subtraction.
    for (std::size_t i = 0; i + 2 < events_.size(); ++i) {
      EXPECT_EQ(events_[i].code, kProgress);
      EXPECT_LE(events_[i].bytes, size);
      EXPECT_EQ(events_[i].file_size, -1) << "nothing is under the name before the end";
      if (i > 0) {
        EXPECT_GE(events_[i].bytes, events_[i - 1].bytes);
      }
    }
    EXPECT_TRUE(ReadAll(Target()) == *body);  // too long to print
    EXPECT_EQ(Files(), std::vector<std::string>{"data/list.mdb"});
    // Removed so that the next case starts with no file, as the check for -1 before the end
    // requires.
    fs::remove(Target());
  }
}

TEST_F(FileTransferTest, ASlowDownloadReportsProgressAsBytesArrive) {
  Start(Url("/slow.mdb"), Target());
  ASSERT_TRUE(RunToEnd());
  ASSERT_TRUE(Completed());
  // The body goes out as 19 chunks with 18 pauses of 15 ms, about 270 ms in all, which leaves time
  // for many reports at a 10 ms interval.
  EXPECT_GE(events_.size(), 4u);  // several reports before the last two
  EXPECT_LT(events_.front().bytes, static_cast<std::int64_t>(kCatalogue.size()));
}

TEST_F(FileTransferTest, AnEmptyFileIsCompleteWithSizeZero) {
  Start(Url("/empty.mdb"), Target());
  ASSERT_TRUE(RunToEnd());
  ASSERT_TRUE(Completed());
  EXPECT_EQ(events_.back().bytes, 0);
  // Size 0 means that an empty file is there; a missing one would be recorded as -1.
  EXPECT_EQ(events_[events_.size() - 2].file_size, 0);
}

TEST_F(FileTransferTest, ABodyOfExactlyTheCapIsTaken) {
  Start(Url("/at-cap.mdb"), Target());
  ASSERT_TRUE(RunToEnd());
  ASSERT_TRUE(Completed());
  EXPECT_EQ(fs::file_size(Target()), static_cast<std::uintmax_t>(kTestLimits.max_bytes));
}

TEST_F(FileTransferTest, ABrokenOrHostileDownloadFailsAndLeavesNothingUnderTheName) {
  const std::pair<const char*, std::string> cases[] = {
      {"not found", Url("/not-found.mdb")},
      {"server error", Url("/server-error.mdb")},
      {"connection drops short", Url("/short.mdb")},
      {"announced over the cap", Url("/over-cap.mdb")},
      {"endless", Url("/endless.mdb")},
      {"trickles past the total time", Url("/trickle.mdb")},
      {"stalls after a little", Url("/stall.mdb")},
      {"accepts and never answers", silent_->Url()},
      {"nothing listening", "http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + "/list.mdb"},
      {"redirect to a local file", Url("/to-file.mdb")},
      {"file address", "file:///etc/hostname"},
      {"ftp address", "ftp://127.0.0.1:1/list.mdb"},
      {"no address", "not an address"},
      {"empty address", ""},
  };
  for (const auto& [what, source] : cases) {
    SCOPED_TRACE(what);
    events_.clear();
    Start(source, Target());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(events_.back().code, kFailed);
    // Looks at each report and not just the last, so a partial file that showed up under the name
    // and was then removed would be caught if a report ran meanwhile.
    for (const Event& event : events_) {
      EXPECT_NE(event.code, kFileInPlace);
      EXPECT_EQ(event.file_size, -1);
    }
    EXPECT_FALSE(fs::exists(Target()));
    EXPECT_EQ(Files(), std::vector<std::string>{});  // no temporary file left behind either
  }
}

TEST_F(FileTransferTest, AFailedDownloadLeavesAnOlderFileAsItWas) {
  fs::create_directories(Target().parent_path());
  std::ofstream(Target(), std::ios::binary) << kOther;
  Start(Url("/short.mdb"), Target());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(events_.back().code, kFailed);
  // The older content must survive although over 100 KiB of the new body had been sent before the
  // connection dropped.
  EXPECT_TRUE(ReadAll(Target()) == kOther);
}

TEST_F(FileTransferTest, ALocalPathThatCannotBeWrittenFailsAtOnce) {
  std::ofstream(folder_ / "plain-file") << "x";
  // The first path needs a folder where a plain file already stands, and the second is empty.
  for (const fs::path& target : {folder_ / "plain-file" / "data" / "list.mdb", fs::path()}) {
    SCOPED_TRACE(target.string());
    events_.clear();
    Start(Url("/list.mdb"), target);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(events_.back().code, kFailed);
    // Exactly one report: the failure comes without any progress before it.
    EXPECT_EQ(events_.size(), 1u);
  }
}

TEST_F(FileTransferTest, ReleaseDuringATransferStopsItAndNoReportRunsAfter) {
  Start(Url("/endless-slow.mdb"), Target());
  ASSERT_TRUE(RunToProgress());
  transfer_->Release();
  // Counted right after the release without running the queue, so reports already posted but not
  // yet run would show up as extra events below.
  const std::size_t seen = events_.size();
  owner_.RunFor(milliseconds(300));  // whatever was posted before the release is dropped when it runs
  EXPECT_EQ(events_.size(), seen);
  EXPECT_EQ(Files(), std::vector<std::string>{});
  // The download itself has stopped: the endless body would add a kilobyte every 20 ms.
  const std::int64_t bytes = transfer_->TransferredBytes();
  transfer_->Release();  // again: nothing left to do
  owner_.RunFor(milliseconds(300));
  // At 1 KiB every 20 ms, a download still running would have added about 15 KiB in this time.
  EXPECT_EQ(transfer_->TransferredBytes(), bytes);
}

TEST_F(FileTransferTest, ReleaseIsAcceptedInEveryState) {
  FileTransfer never_started(owner_.Post(), kTestLimits);
  never_started.Release();
  EXPECT_EQ(never_started.TransferredBytes(), 0);
  Start(Url("/other.mdb"), Target());
  ASSERT_TRUE(RunToEnd());
  transfer_->Release();
  EXPECT_TRUE(ReadAll(Target()) == kOther);  // a finished download stays
  {
    FileTransfer running(owner_.Post(), kTestLimits);
    // The callback fails the test if it runs at all, and nothing is run from the queue before the
    // object is gone.
    running.Start(Url("/endless-slow.mdb"), (folder_ / "second.mdb").string(), [](int) { ADD_FAILURE(); });
  }  // destroyed while it runs
  // Work posted by the destroyed transfer may still be queued; running it now must neither reach
  // the callback nor touch the files.
  owner_.RunFor(milliseconds(200));
  EXPECT_EQ(Files(), std::vector<std::string>{"data/list.mdb"});
}

TEST_F(FileTransferTest, ASecondStartCancelsTheRunningTransferAndOnlyTheNewOneReports) {
  Start(Url("/endless-slow.mdb"), Target());
  ASSERT_TRUE(RunToProgress());
  const std::size_t first = events_.size();
  Start(Url("/other.mdb"), Target());
  ASSERT_TRUE(RunToEnd());
  ASSERT_TRUE(Completed());
  for (std::size_t i = first; i < events_.size(); ++i) {
    // The new body has 5000 bytes. The old transfer gets 1 KiB at a time and would pass that with
    // its fifth chunk, so a count carried over or still growing would show here.
    EXPECT_LE(events_[i].bytes, static_cast<std::int64_t>(kOther.size()));
  }
  for (const Event& event : events_) EXPECT_NE(event.code, kFailed);  // the cancelled one says nothing
  // Gives a late report from the cancelled transfer time to arrive; a failure among them would
  // then be the last event.
  owner_.RunFor(milliseconds(200));
  EXPECT_EQ(events_.back().code, kProgress);
  EXPECT_TRUE(ReadAll(Target()) == kOther);
  EXPECT_EQ(Files(), std::vector<std::string>{"data/list.mdb"});
}

}  // namespace
}  // namespace tv::net
