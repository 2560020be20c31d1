#pragma once
// Fixture locations and small file helpers shared by the jet4 tests.
#include <cstdint>
#include <string>
#include <vector>

namespace tv::jet4::test {

std::string Fixture(const std::string& relative);  // under shared/fixtures
std::string DefaultCatalogue();                     // written at build time from the JSON
std::string OracleScript();                         // the mdb-reader dump script

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A fresh, empty directory for one test, removed with it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tv::jet4::test
