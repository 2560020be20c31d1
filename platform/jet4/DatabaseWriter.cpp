#include "DatabaseWriter.h"

#include <cstdio>

#include "HeaderPage.h"
#include "PageLayout.h"
#include "Statement.h"
#include "SystemTables.h"
#include "TextCodec.h"

namespace tv::jet4 {
namespace {

constexpr std::uint32_t kGlobalMapPage = 1;
constexpr std::uint32_t kMapPage = 3;
constexpr std::size_t kMaxMapRows = 57;  // 69-byte rows that fit the page of usage maps
constexpr std::size_t kMaxNameUnits = 64;

bool GoodName(const std::string& name) {
  const auto units = Utf8ToUtf16(name);
  return units && !units->empty() && units->size() <= kMaxNameUnits;
}

// Names are unique without regard to ASCII case, as Access compares them.
std::string CheckNewTable(const NewTable& t, const std::vector<WriterTable>& earlier) {
  if (!GoodName(t.name)) return "bad table name '" + t.name + "'";
  if (t.columns.empty()) return "table " + t.name + " has no columns";
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    const TextColumn& c = t.columns[i];
    if (!GoodName(c.name)) return "bad column name '" + c.name + "' in table " + t.name;
    if (c.maxChars < 1 || c.maxChars > 255) return "column " + t.name + "." + c.name + " must hold 1..255 characters";
    for (std::size_t k = 0; k < i; ++k)
      if (SameNameIgnoringCase(t.columns[k].name, c.name)) return "column " + c.name + " twice in table " + t.name;
  }
  for (const auto& e : earlier)
    if (SameNameIgnoringCase(e.name, t.name)) return "table " + t.name + " twice";
  return {};
}

WriterTable UserTable(const NewTable& newTable, const WriteSettings& settings) {
  WriterTable t;
  t.name = newTable.name;
  for (const auto& c : newTable.columns) {
    ColumnDef d;
    d.name = c.name;
    d.type = static_cast<std::uint8_t>(ColumnType::Text);
    d.flags = kColumnUpdatable;
    d.extFlags = kExtCompressedText;
    d.sortOrder = settings.sortOrder;
    d.length = static_cast<std::uint16_t>(c.maxChars * 2);
    t.columns.push_back(std::move(d));
  }
  AssignLayout(t.columns);
  t.rows.reserve(newTable.rows.size());
  for (const auto& r : newTable.rows) {
    Row row;
    row.reserve(r.size());
    for (const auto& v : r) row.push_back(v ? FieldValue{*v} : FieldValue{});
    t.rows.push_back(std::move(row));
  }
  return t;
}

}  // namespace

double OleDateFromUnix(std::int64_t seconds) { return 25569.0 + static_cast<double>(seconds) / 86400.0; }

WriteResult BuildDatabase(const std::vector<NewTable>& newTables, const WriteSettings& settings) {
  WriteResult result;
  std::vector<WriterTable> tables = SystemTableDefinitions();
  for (const auto& newTable : newTables) {
    result.error = CheckNewTable(newTable, tables);
    if (!result.Ok()) return result;
    tables.push_back(UserTable(newTable, settings));
  }
  if (tables.size() * 2 > kMaxMapRows) {
    result.error = "too many tables";
    return result;
  }

  std::vector<Bytes> pages(4);
  tables[0].tdefPage = kCatalogPage;
  for (std::size_t i = 1; i < tables.size(); ++i) {
    tables[i].tdefPage = static_cast<std::uint32_t>(pages.size());
    pages.emplace_back();
  }
  for (std::size_t i = 0; i < tables.size(); ++i) tables[i].mapRow = static_cast<std::uint16_t>(2 * i);
  FillSystemRows(tables, settings.creationDate);

  for (auto& t : tables) {
    std::vector<Bytes> rows;
    rows.reserve(t.rows.size());
    for (const Row& row : t.rows) {
      auto bytes = EncodeRow(t, row, result.error);
      if (!bytes) return result;
      rows.push_back(std::move(*bytes));
    }
    for (Bytes& page : PackDataPages(rows, t.tdefPage)) {
      const auto number = static_cast<std::uint32_t>(pages.size());
      t.dataPages.push_back(number);
      if (DataPageFree(page) > 0) t.roomyPages.push_back(number);
      pages.push_back(std::move(page));
    }
  }
  if (pages.size() > kMaxPages) {
    result.error = "the tables do not fit a 2 GiB file";
    return result;
  }

  auto newBitmapPage = [&pages](Bytes page) {
    pages.push_back(std::move(page));
    return static_cast<std::uint32_t>(pages.size() - 1);
  };
  std::vector<Bytes> mapRows;
  for (const auto& t : tables) {
    mapRows.push_back(UsageMapRow(t.dataPages, newBitmapPage));
    mapRows.push_back(UsageMapRow(t.roomyPages, newBitmapPage));
  }
  pages[kMapPage] = DataPage(mapRows, 0);
  for (const auto& t : tables) {
    auto tdef = EncodeTableDef(t, kMapPage, result.error);
    if (!tdef) return result;
    pages[t.tdefPage] = std::move(*tdef);
  }
  pages[0] = BuildHeaderPage({settings.codePage, settings.sortOrder, settings.creationDate});
  pages[kGlobalMapPage] = GlobalMapPage(static_cast<std::uint32_t>(pages.size()));

  result.image.reserve(pages.size() * kPageSize);
  for (const Bytes& p : pages) result.image.insert(result.image.end(), p.begin(), p.end());
  return result;
}

std::string WriteDatabaseFile(const std::string& path, const std::vector<NewTable>& tables,
                              const WriteSettings& settings) {
  const WriteResult built = BuildDatabase(tables, settings);
  if (!built.Ok()) return built.error;
  const std::string temp = path + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return "cannot create " + temp;
  const bool written = std::fwrite(built.image.data(), 1, built.image.size(), f) == built.image.size();
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return "cannot write " + path;
  }
  return {};
}

}  // namespace tv::jet4
