/*
 * Joins the subsystems' handler tables into one registry and parses the program's window
 * definitions against it. LoadProgramWindows builds a DefinitionContext from that registry, the
 * picture table and the site settings, then runs each definition file through the parser; a fault
 * leaves as DefinitionError, so no partly filled map is returned. PictureResource searches the
 * same picture table that the context checks names against.
 */
#include "ProgramData.h"

#include "EmbeddedFile.h"
#include "NoticesHandlers.h"
#include "PlayerHandlers.h"
#include "UpdateHandlers.h"
#include "picture_names.h"
#include "site_settings.h"

namespace tv::app {

const HandlerRegistry& ProgramHandlers() {
  // Built on the first call and shared by later ones, so the returned reference stays valid until
  // static objects are destroyed.
  static const HandlerRegistry registry = [] {
    HandlerRegistry all;
    all.Add(player::Handlers());
    all.Add(notices::Handlers());
    all.Add(update::Handlers());
    return all;
  }();
  return registry;
}

DefinitionContext ProgramDefinitionContext(const HandlerRegistry& handlers) {
  DefinitionContext context;
  context.picture = [](std::string_view name) -> std::optional<PictureSize> {
    const pictures::PictureInfo* picture = pictures::FindPicture(name);
    if (picture == nullptr) return std::nullopt;
    return PictureSize{picture->width, picture->height};
  };
  // The lambda holds a reference, not a copy: the context may be used only while handlers lives.
  context.handler_exists = [&handlers](std::string_view name) { return handlers.Contains(name); };
  namespace s = settings;
  context.settings = {
      {"SiteAddress", std::string(s::SiteAddress)},
      {"HomePageAddress", std::string(s::HomePageAddress)},
      {"ForumAddress", std::string(s::ForumAddress)},
      {"SupportGroupNumber", std::string(s::SupportGroupNumber)},
      {"SponsorAccount1", std::string(s::SponsorAccount1)},
      {"SponsorAccount2", std::string(s::SponsorAccount2)},
  };
  return context;
}

std::map<std::string, WindowDef, std::less<>> LoadProgramWindows(const HandlerRegistry& handlers) {
  DefinitionContext context = ProgramDefinitionContext(handlers);
  std::map<std::string, WindowDef, std::less<>> windows;
  for (const auto& file : WindowDefinitionFiles()) {
    std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    WindowDef def = ParseWindowDefinition(text, context);
    // The map is keyed by the name inside the text, so a file whose own name differs is rejected.
    if (def.name != file.name)
      throw DefinitionError("window definition file " + std::string(file.name) + " defines " + def.name);
    windows.emplace(def.name, std::move(def));
  }
  return windows;
}

std::string PictureResource(const std::string& name) {
  const pictures::PictureInfo* picture = pictures::FindPicture(name);
  return picture ? std::string(picture->resource) : std::string();
}

}  // namespace tv::app
