#include "HandlerTable.h"

#include <stdexcept>

namespace tv {

void HandlerRegistry::Add(std::span<const HandlerEntry> table) {
  for (const auto& entry : table) {
    if (!handlers_.emplace(std::string(entry.name), entry.run).second)
      throw std::logic_error("handler registered twice: " + std::string(entry.name));
  }
}

HandlerFn HandlerRegistry::Find(std::string_view name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? nullptr : it->second;
}

}  // namespace tv
