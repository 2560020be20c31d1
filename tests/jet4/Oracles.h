#pragma once
// The independent readers the writer's output is checked against: mdbtools' command-line
// tools and mdb-reader (through a small node script), each run as a child with a time limit.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tv::jet4::test {

struct CommandResult {
  int status = -1;  // exit status; -1 if it did not end normally (killed, timed out)
  std::string out;
};

// Runs argv (no shell) with a wall-clock limit; stdout is captured, stderr discarded.
CommandResult RunCommand(const std::vector<std::string>& argv, int timeoutSeconds = 60);

using Cell = std::optional<std::string>;
using CsvRows = std::vector<std::vector<Cell>>;

// mdb-export's CSV: quoted fields are text (doubled quotes inside), an empty unquoted field is NULL.
CsvRows ParseMdbExport(const std::string& csv);

// mdb-reader's view of a file, as printed by the oracle script.
nlohmann::json MdbReaderDump(const std::string& path);

}  // namespace tv::jet4::test
