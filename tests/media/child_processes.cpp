/*
 * Finds the direct children of the calling process by walking the numeric entries of /proc and
 * comparing parent pids.
 */
#include "child_processes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tv::media::testing {
namespace {

// The parent pid from /proc/<pid>/stat; the command name in brackets may contain spaces.
long ParentPid(const std::filesystem::path& proc_entry) {
  std::ifstream in(proc_entry / "stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The last bracket ends the name even if the name holds one: "12 (a) b) S 7" leaves " S 7", so
  // the parent is 7.
  const auto close = stat.rfind(')');
  // A process that ended since the listing reads as empty text and gives -1, which matches no pid.
  if (close == std::string::npos) return -1;
  std::istringstream rest(stat.substr(close + 1));
  std::string state;
  long ppid = -1;
  rest >> state >> ppid;
  return ppid;
}

}  // namespace

std::vector<std::string> ChildCommandLines() {
  std::vector<std::string> found;
  const long self = static_cast<long>(::getpid());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (ParentPid(entry.path()) != self) continue;
    std::ifstream in(entry.path() / "cmdline");
    std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The kernel separates the arguments with NUL bytes.
    for (char& c : cmdline) {
      if (c == '\0') c = ' ';
    }
    // A zombie has an empty command line, so its pid stands in and the child still counts.
    found.push_back(cmdline.empty() ? "[" + name + "]" : cmdline);
  }
  return found;
}

}  // namespace tv::media::testing
