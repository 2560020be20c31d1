// The local stand-in for the maker's web site and the catalogue mirrors, on loopback only.
#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/demo_site/loopback_server.h"
#include "tools/demo_site/site_options.h"
#include "tools/demo_site/site_routes.h"

namespace {

int Run(const tv::demo_site::SiteOptions& options) {
  // Blocked before any server thread exists, so every thread inherits the mask and only
  // sigwait below takes the stop request.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  struct Role {
    const char* name;
    int port;
  };
  std::vector<Role> roles{{"site", options.site_port}};
  for (const int port : options.mirror_ports) roles.push_back({"mirror", port});

  std::vector<std::unique_ptr<tv::demo_site::LoopbackServer>> servers;
  for (const Role& role : roles) {
    auto& server = *servers.emplace_back(std::make_unique<tv::demo_site::LoopbackServer>());
    if (servers.size() == 1) {
      tv::demo_site::AddSiteRoutes(server.routes(), options.root);
    } else {
      tv::demo_site::AddMirrorRoutes(server.routes(), options.root);
    }
    if (!server.Bind(options.host, role.port)) {
      std::cerr << "tavilo-demo-site: cannot listen on " << options.host << ":" << role.port << "\n";
      return 1;
    }
  }
  // One line for each listener once all are bound: whoever started us may connect now.
  for (std::size_t i = 0; i < roles.size(); ++i) {
    std::cout << roles[i].name << " " << servers[i]->Url("") << "\n";
  }
  std::cout.flush();

  for (auto& server : servers) server->Start();
  int signal_number = 0;
  sigwait(&stop_signals, &signal_number);
  for (auto& server : servers) server->Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << tv::demo_site::kUsage;
    return 0;
  }
  const auto parsed = tv::demo_site::ParseSiteOptions(args);
  if (const auto* error = std::get_if<tv::demo_site::UsageError>(&parsed)) {
    std::cerr << "tavilo-demo-site: " << error->message << "\n" << tv::demo_site::kUsage;
    return 2;
  }
  return Run(std::get<tv::demo_site::SiteOptions>(parsed));
}
