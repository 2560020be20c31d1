/*
 * Shows that two threads can call HttpRead at the same time without mixing or losing data. Each
 * thread fetches its own path repeatedly and counts the bodies that match exactly, while the
 * server's handlers record how many requests were open together. That record proves that the calls
 * did overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_read.h"
#include "tools/demo_site/loopback_server.h"

namespace tv::net {
namespace {

// Bodies large enough to arrive in many chunks, and different in every byte position.
std::string PatternBody(char first, std::size_t size) {
  std::string body(size, '\0');
  // The bodies run from 'A' to 'W' and from 'a' to 'w', so they share no byte value and one stray
  // byte shows.
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>(first + i % 23);
  return body;
}

TEST(HttpReadThreads, TwoCallersAtOnceGetTheirOwnCompleteBodies) {
  HttpGlobalInit();
  const std::string body_a = PatternBody('A', 300'000);
  const std::string body_b = PatternBody('a', 200'000);
  std::atomic<int> in_flight{0};
  std::atomic<int> most_in_flight{0};

  demo_site::LoopbackServer site;
  const auto serve = [&](const std::string& body) {
    return [&, body](const httplib::Request&, httplib::Response& res) {
      const int now = ++in_flight;
      int seen = most_in_flight;
      // A failed exchange reloads `seen`, so the loop ends when this count is stored or another
      // handler has stored one as high.
      while (now > seen && !most_in_flight.compare_exchange_weak(seen, now)) {
      }
      // Keeps each request open long enough for the other thread's to overlap it.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      --in_flight;
      res.set_content(body, "application/octet-stream");
    };
  };
  site.routes().Get("/a", serve(body_a));
  site.routes().Get("/b", serve(body_b));
  ASSERT_TRUE(site.Bind("127.0.0.1", 0));
  site.Start();

  constexpr int kCalls = 15;
  std::latch start(2);
  const auto fetch_all = [&](const std::string& path, const std::string& expected, int& matched) {
    // Neither thread starts fetching until both are here.
    start.arrive_and_wait();
    for (int i = 0; i < kCalls; ++i) {
      const auto body = HttpRead(site.Url(path));
      if (body && std::equal(body->begin(), body->end(), expected.begin(), expected.end())) ++matched;
    }
  };
  // Each counter is written by one thread and read after join(), so it need not be atomic.
  int matched_a = 0;
  int matched_b = 0;
  std::thread ui(fetch_all, "/a", std::cref(body_a), std::ref(matched_a));
  std::thread worker(fetch_all, "/b", std::cref(body_b), std::ref(matched_b));
  ui.join();
  worker.join();

  EXPECT_EQ(matched_a, kCalls);
  EXPECT_EQ(matched_b, kCalls);
  EXPECT_GE(most_in_flight.load(), 2) << "the two threads never overlapped, so nothing was shown";
}

}  // namespace
}  // namespace tv::net
