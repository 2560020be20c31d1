#pragma once
// The database component the player uses: open a file, run a selection, walk the RecordSet.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FieldValue.h"

namespace tv::jet4 {

class Database;
struct LoadedTable;

class DatabaseComponent {
 public:
  DatabaseComponent();
  ~DatabaseComponent();
  DatabaseComponent(const DatabaseComponent&) = delete;
  DatabaseComponent& operator=(const DatabaseComponent&) = delete;

  bool OpenDatabase(const std::string& path);  // path only; replaces a previous open
  // Always a handle; a statement that cannot run gives a RecordSet without rows.
  int RunQuery(const std::string& sql, std::optional<std::string> bound = std::nullopt);
  void MoveFirst(int rs);
  bool IsPastEnd(int rs);
  void MoveNext(int rs);
  FieldValue ReadField(int rs, int position);  // 1-based; out of range or past the end: NULL
  void CloseRecordSet(int rs);

 private:
  struct RecordSet {
    std::shared_ptr<const LoadedTable> table;
    const std::vector<std::uint32_t>* rows = nullptr;  // owned by the table's index; null: every row
    std::size_t position = 0;
    std::size_t Count() const;
  };

  std::shared_ptr<LoadedTable> Table(const std::string& name);

  std::unique_ptr<Database> db_;
  std::map<std::string, std::shared_ptr<LoadedTable>> tables_;  // decoded once per open
  std::map<int, RecordSet> recordSets_;
  int nextHandle_ = 1;
};

}  // namespace tv::jet4
