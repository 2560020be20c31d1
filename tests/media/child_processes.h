#pragma once

#include <string>
#include <vector>

namespace tv::media::testing {

// The command lines of this process's children, read from /proc.
std::vector<std::string> ChildCommandLines();

}  // namespace tv::media::testing
