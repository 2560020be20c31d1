#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tv {

class Runtime;
using HandlerFn = void (*)(Runtime&);

struct HandlerEntry {
  std::string_view name;
  HandlerFn run;
};

// All handlers of the program by name; each subsystem contributes one table.
class HandlerRegistry {
 public:
  void Add(std::span<const HandlerEntry> table);  // throws on a name given twice
  HandlerFn Find(std::string_view name) const;    // nullptr when unknown
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

 private:
  std::map<std::string, HandlerFn, std::less<>> handlers_;
};

}  // namespace tv
