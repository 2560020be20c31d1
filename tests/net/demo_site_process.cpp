/*
 * Runs the demo site as a child process with its standard output on a pipe, and learns from the
 * printed lines which addresses it got. The constructor spawns the child and then blocks in
 * ReadAddresses(). A positive pid_ marks a child not yet waited for; Stop(), Wait() and the
 * destructor test it before acting.
 */
#include "demo_site_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tv::net::testing {
namespace {

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

DemoSiteProcess::DemoSiteProcess(const std::string& root, int mirrors, const std::vector<std::string>& more_args) {
  std::string mirror_ports = "0";
  for (int i = 1; i < mirrors; ++i) mirror_ports += ",0";
  std::vector<std::string> args{TAVILO_DEMO_SITE_EXE, "--root", root, "--site-port", "0", "--mirror-ports", mirror_ports};
  args.insert(args.end(), more_args.begin(), more_args.end());

  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must stay unchanged until posix_spawn()
  // returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int error = posix_spawn(&pid_, TAVILO_DEMO_SITE_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, read() can report end of file once the child exits.
  close(pipe_ends[1]);
  output_ = pipe_ends[0];
  if (error != 0) {
    pid_ = -1;
    return;
  }
  ReadAddresses(mirrors);
}

DemoSiteProcess::~DemoSiteProcess() {
  if (pid_ > 0) Stop(SIGKILL);
  close(output_);
}

void DemoSiteProcess::ReadAddresses(int mirrors) {
  // Reads "site URL" and "mirror URL" lines until all have come, the pipe closes, or a
  // generous deadline passes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::string pending;
  while (site_url_.empty() || static_cast<int>(mirror_urls_.size()) < mirrors) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd poll_fd{.fd = output_, .events = POLLIN, .revents = 0};
    // The time left is worked out anew each round, so 20 seconds bound the whole wait, not each
    // line.
    if (left.count() <= 0 || poll(&poll_fd, 1, static_cast<int>(left.count())) <= 0) return;
    char buffer[512];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) return;
    // A read may stop inside a line: after "site X\nmir" the site is known and "mir" waits here
    // for the rest.
    pending.append(buffer, static_cast<std::size_t>(got));
    for (auto newline = pending.find('\n'); newline != std::string::npos; newline = pending.find('\n')) {
      const std::string line = pending.substr(0, newline);
      pending.erase(0, newline + 1);
      if (line.starts_with("site ")) site_url_ = line.substr(5);
      if (line.starts_with("mirror ")) mirror_urls_.push_back(line.substr(7));
    }
  }
}

int DemoSiteProcess::Stop(int signal) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  return Wait();
}

int DemoSiteProcess::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, 0);
  // Once reaped, the number may go to another process, so it must not be signalled again.
  pid_ = -1;
  return done > 0 ? ExitCodeOf(status) : -1;
}

}  // namespace tv::net::testing
