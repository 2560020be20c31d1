/*
 * Builds the paths the tests use from locations fixed at compile time, and reads and writes whole
 * files as bytes. The file helpers throw on failure, so a test cannot go on with missing data.
 * TempDir owns a directory on disk from its constructor to its destructor.
 */
#include "TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tv::jet4::test {

std::string Fixture(const std::string& relative) { return std::string(TAVILO_FIXTURES) + "/" + relative; }
std::string DefaultCatalogue() { return TAVILO_DEFAULT_CATALOGUE; }
std::string OracleScript() { return std::string(TAVILO_ORACLE_DIR) + "/dump.js"; }

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Stream buffer iterators take every byte as it is, whereas formatted reading would skip white
  // space.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "jet4-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable string, and the real path
  // is known only after the call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace tv::jet4::test
