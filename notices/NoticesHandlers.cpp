#include "NoticesHandlers.h"

namespace tv::notices {

std::span<const HandlerEntry> Handlers() { return {}; }

}  // namespace tv::notices
