#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace tv {

// A file of the program's own data, compiled into it.
struct EmbeddedFile {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

std::span<const EmbeddedFile> WindowDefinitionFiles();  // one per window, named after it
std::span<const EmbeddedFile> DefaultCatalogueFiles();  // the one default catalogue

}  // namespace tv
