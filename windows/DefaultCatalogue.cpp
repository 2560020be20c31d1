#include "DefaultCatalogue.h"

#include "EmbeddedFile.h"

namespace tv {

std::span<const std::uint8_t> DefaultCatalogue() { return DefaultCatalogueFiles().front().bytes; }

}  // namespace tv
