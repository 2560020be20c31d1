#include "DatabaseComponent.h"

#include "Database.h"
#include "LoadedTable.h"
#include "Statement.h"

namespace tv::jet4 {

DatabaseComponent::DatabaseComponent() = default;
DatabaseComponent::~DatabaseComponent() = default;

std::size_t DatabaseComponent::RecordSet::Count() const {
  if (!table) return 0;
  return rows ? rows->size() : table->rows.size();
}

bool DatabaseComponent::OpenDatabase(const std::string& path) {
  tables_.clear();
  db_ = Database::Open(path);
  return db_ != nullptr;
}

std::shared_ptr<LoadedTable> DatabaseComponent::Table(const std::string& name) {
  if (!db_) return nullptr;
  const auto found = FindName(db_->Tables(), name, [](const CatalogEntry& t) -> const std::string& { return t.name; });
  if (!found) return nullptr;
  const CatalogEntry& entry = db_->Tables()[*found];
  auto& slot = tables_[entry.name];
  if (!slot) {
    slot = std::make_shared<LoadedTable>();
    if (auto contents = db_->ReadTableAt(entry.tdefPage)) {
      for (const auto& c : contents->definition.columns) slot->columnNames.push_back(c.name);
      slot->rows = std::move(contents->rows);
    }
  }
  return slot;
}

int DatabaseComponent::RunQuery(const std::string& sql, std::optional<std::string> bound) {
  RecordSet rs;
  if (const auto selection = ParseSelection(sql)) {
    if (auto table = Table(selection->table)) {
      if (!selection->column) {
        rs.table = std::move(table);
      } else if (const auto column = table->ColumnIndex(*selection->column)) {
        static const std::vector<std::uint32_t> kNone;
        rs.rows = bound ? &table->Matching(*column, *bound) : &kNone;
        rs.table = std::move(table);
      }
    }
  }
  const int handle = nextHandle_++;
  recordSets_.emplace(handle, std::move(rs));
  return handle;
}

void DatabaseComponent::MoveFirst(int rs) {
  if (auto it = recordSets_.find(rs); it != recordSets_.end()) it->second.position = 0;
}

bool DatabaseComponent::IsPastEnd(int rs) {
  const auto it = recordSets_.find(rs);
  return it == recordSets_.end() || it->second.position >= it->second.Count();
}

void DatabaseComponent::MoveNext(int rs) {
  if (auto it = recordSets_.find(rs); it != recordSets_.end() && it->second.position < it->second.Count())
    ++it->second.position;
}

FieldValue DatabaseComponent::ReadField(int rs, int position) {
  const auto it = recordSets_.find(rs);
  if (it == recordSets_.end() || it->second.position >= it->second.Count()) return {};
  const RecordSet& set = it->second;
  const std::size_t row = set.rows ? (*set.rows)[set.position] : set.position;
  const Row& values = set.table->rows[row];
  if (position < 1 || static_cast<std::size_t>(position) > values.size()) return {};
  return values[static_cast<std::size_t>(position) - 1];
}

void DatabaseComponent::CloseRecordSet(int rs) { recordSets_.erase(rs); }

}  // namespace tv::jet4
