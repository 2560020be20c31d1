#pragma once
// The catalogue's two tables from their JSON form:
// {"categories": ["直播频道", ...], "channels": [{"分类": ..., "列表": ..., "地址": ..., "介绍": ...}, ...]}
#include <string>
#include <vector>

#include "DatabaseWriter.h"

namespace tv::catalogue {

// The tables 电视分类 and 电视列表; on malformed input, none and the reason in `error`.
std::vector<jet4::NewTable> CatalogueTables(const std::string& json, std::string& error);

}  // namespace tv::catalogue
