#pragma once
#include <string>
#include <vector>

#include "FakeRuntime.h"

namespace tv::testing {

// The addresses asked for over HTTP, in the order asked.
inline std::vector<std::string> Requests(const FakeRuntime& rt) {
  std::vector<std::string> requests;
  for (const std::string& call : rt.calls())
    if (call.starts_with("HttpRead ")) requests.push_back(call.substr(9));
  return requests;
}

}  // namespace tv::testing
