/*
 * Runs outside programs as child processes and turns what they print into values the tests can
 * compare. RunCommand does the process work and reports a bad exit through the status, throwing
 * only when the pipe or the fork fails. MdbReaderDump builds on it, throws on any status but 0 and
 * parses the output as JSON. ParseMdbExport starts no process: it takes CSV text that the caller
 * has already captured.
 */
#include "Oracles.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "TestFiles.h"

namespace tv::jet4::test {

// The program is looked up on PATH, so `argv` needs at least its name. If it cannot be started,
// the child exits with 127, and the caller sees that as the status.
CommandResult RunCommand(const std::vector<std::string>& argv, int timeoutSeconds) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(fds[1], 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 2);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the argument list by this null pointer.
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  CommandResult result;
  // One deadline for all the reading, not per read, on a clock that changes to the system time do
  // not move.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool timedOut = false;
  char buf[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    // Covers both a timeout and an interrupted wait. Going round again recomputes the time left,
    // and the check above decides whether to stop.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    // Zero means that no process holds the write end any more. It can only arrive because the
    // parent closed its own copy after the fork.
    if (n <= 0) break;
    result.out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  // Must come before waitpid, which would otherwise wait for a child that may still be running.
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.status = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Splits the text in one pass with `i` as the only position. The line "a""b",,1 gives the cells
// a"b, NULL and 1.
CsvRows ParseMdbExport(const std::string& csv) {
  CsvRows rows;
  std::size_t i = 0;
  while (i < csv.size()) {
    std::vector<Cell> row;
    for (;;) {
      // A quoted cell is text even when nothing is between the quotes, so "" gives an empty string
      // and not NULL. Commas and line ends inside the quotes are data.
      if (i < csv.size() && csv[i] == '"') {
        std::string text;
        for (++i; i < csv.size(); ++i) {
          if (csv[i] != '"') {
            text.push_back(csv[i]);
          } else if (i + 1 < csv.size() && csv[i + 1] == '"') {
            text.push_back('"');
            ++i;
          } else {
            ++i;
            break;
          }
        }
        row.emplace_back(std::move(text));
      } else {
        const std::size_t start = i;
        while (i < csv.size() && csv[i] != ',' && csv[i] != '\n') ++i;
        if (i == start)
          row.emplace_back(std::nullopt);
        else
          row.emplace_back(csv.substr(start, i - start));
      }
      // A comma promises another cell, so a line ending in one gets a final NULL.
      if (i < csv.size() && csv[i] == ',') {
        ++i;
        continue;
      }
      // On a last line without a line end this steps past the end of the text, which the outer
      // condition accepts.
      ++i;  // the line end
      break;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

nlohmann::json MdbReaderDump(const std::string& path) {
  const auto r = RunCommand({"node", OracleScript(), path});
  if (r.status != 0) throw std::runtime_error("mdb-reader could not read " + path);
  return nlohmann::json::parse(r.out);
}

}  // namespace tv::jet4::test
