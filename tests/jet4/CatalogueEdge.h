#pragma once
// The expected contents of catalogue-edge.mdb, read from the JSON blocks of its companion .md.
#include <nlohmann/json.hpp>

namespace tv::jet4::test {

struct EdgeExpectation {
  nlohmann::json categories;  // ["直播频道", ..., null, ...]
  nlohmann::json channels;    // [[分类, 列表, 地址, 介绍], ...]
  nlohmann::json tree;        // [[text, [children...]], ...]
};

const EdgeExpectation& CatalogueEdge();

}  // namespace tv::jet4::test
