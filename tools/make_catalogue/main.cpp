// tavilo-make-catalogue IN.json OUT.mdb: writes the channel catalogue database from its JSON form.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "CatalogueJson.h"

// Reads the JSON file whole, converts it to tables and writes the database, stopping at the first
// step that fails. The exit status is 2 for a wrong number of arguments, 1 for a failed step and 0
// on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN.json OUT.mdb\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const auto tables = tv::catalogue::CatalogueTables(text.str(), error);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  // Reproducible builds pin the creation date through SOURCE_DATE_EPOCH.
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  // The variable holds decimal seconds since 1970, so 86400 means 2 January 1970. The clock is
  // read only when the variable is not set.
  const std::int64_t now = epoch ? std::strtoll(epoch, nullptr, 10) : static_cast<std::int64_t>(std::time(nullptr));
  tv::jet4::WriteSettings settings;
  settings.creationDate = tv::jet4::OleDateFromUnix(now);
  error = tv::jet4::WriteDatabaseFile(argv[2], tables, settings);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
