/*
 * Turns the command-line words into the options the demo site runs with. Parsing starts from
 * built-in defaults, whose ports are cut out of the addresses in the site settings, and then walks
 * the arguments as name and value pairs that each overwrite one field. The first bad name or value
 * ends the parse with a UsageError, so half-applied options never reach the caller.
 */
#include "tools/demo_site/site_options.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "site_settings.h"

namespace tv::demo_site {
namespace {

std::optional<int> ParsePort(std::string_view text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // from_chars stops at the first character that is not part of the number, so "80a" parses as 80
  // and only the end check refuses it. Empty text fails in from_chars itself.
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) return std::nullopt;
  return port;
}

// The port of an address such as "http://127.0.0.1:18480/x", or `fallback` if it names none.
int PortOf(std::string_view address, int fallback) {
  if (const auto scheme = address.find("://"); scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  address = address.substr(0, address.find('/'));
  const auto colon = address.rfind(':');
  if (colon == std::string_view::npos) return fallback;
  return ParsePort(address.substr(colon + 1)).value_or(fallback);
}

std::optional<std::vector<int>> ParsePortList(std::string_view text) {
  std::vector<int> ports;
  while (true) {
    const auto comma = text.find(',');
    // Without a comma this takes the whole rest. A doubled or trailing comma leaves an empty part,
    // which ParsePort refuses, so "1,,2" fails as a whole.
    const auto port = ParsePort(text.substr(0, comma));
    if (!port) return std::nullopt;
    ports.push_back(*port);
    if (comma == std::string_view::npos) return ports;
    text.remove_prefix(comma + 1);
  }
}

bool IsLoopback(std::string_view host) {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

SiteOptions Defaults() {
  return SiteOptions{
      .root = TAVILO_DEMO_SITE_ROOT,
      .host = "127.0.0.1",
      .site_port = PortOf(settings::SiteAddress, 18480),
      .mirror_ports = {PortOf(settings::CatalogueMirror1, 18481), PortOf(settings::CatalogueMirror2, 18482),
                       PortOf(settings::CatalogueMirror3, 18483)},
  };
}

}  // namespace

std::variant<SiteOptions, UsageError> ParseSiteOptions(const std::vector<std::string>& args) {
  SiteOptions options = Defaults();
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) return UsageError{name + " needs a value"};
    const std::string& value = args[i + 1];
    if (name == "--root") {
      options.root = value;
    } else if (name == "--host") {
      if (!IsLoopback(value)) return UsageError{"the demo site serves loopback only, not " + value};
      options.host = value;
    } else if (name == "--site-port") {
      const auto port = ParsePort(value);
      if (!port) return UsageError{"bad port: " + value};
      options.site_port = *port;
    } else if (name == "--mirror-ports") {
      auto ports = ParsePortList(value);
      if (!ports) return UsageError{"bad port list: " + value};
      // The given list replaces all the default mirror ports; it is not merged with them.
      options.mirror_ports = std::move(*ports);
    } else {
      return UsageError{"unknown option: " + name};
    }
  }
  return options;
}

}  // namespace tv::demo_site
