#pragma once
#include <string>

namespace tv {
class Runtime;
}

// The channel catalogue: its file, its default copy, and the channel tree filled from it.
namespace tv::player {

std::string CataloguePath(Runtime& rt);
void OpenChannelCatalogue(Runtime& rt);
void FillChannelTree(Runtime& rt);
// The rows of 电视列表 whose 列表 equals the name, unmoved; the caller moves, reads and closes them.
int SelectChannelRows(Runtime& rt, const std::string& name);

}  // namespace tv::player
