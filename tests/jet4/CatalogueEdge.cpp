#include "CatalogueEdge.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace tv::jet4::test {

const EdgeExpectation& CatalogueEdge() {
  static const EdgeExpectation expected = [] {
    const auto bytes = ReadBytes(Fixture("catalogues/catalogue-edge.md"));
    const std::string md(bytes.begin(), bytes.end());
    std::vector<nlohmann::json> blocks;
    for (std::size_t at = md.find("```json\n"); at != std::string::npos; at = md.find("```json\n", at)) {
      const std::size_t start = at + 8, end = md.find("```", start);
      if (end == std::string::npos) break;
      blocks.push_back(nlohmann::json::parse(md.substr(start, end - start)));
      at = end + 3;
    }
    if (blocks.size() != 3) throw std::runtime_error("catalogue-edge.md: expected three JSON blocks");
    return EdgeExpectation{blocks[0], blocks[1], blocks[2]};
  }();
  return expected;
}

}  // namespace tv::jet4::test
