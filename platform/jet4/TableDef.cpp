/*
 * Turns a chain of definition pages into a TableDef. The pages are first joined into one buffer,
 * so that ReadTableDef can use plain offsets: a fixed header, then index entries, column
 * descriptors and column names, with one cursor moving through them. Counts and bounds are checked
 * before the data they govern is read, and an inconsistency gives nullopt instead of a partial
 * definition. The size helpers stand apart and give the width of stored values.
 */
#include "TableDef.h"

#include <algorithm>
#include <set>

#include "TextCodec.h"

namespace tv::jet4 {
namespace {

constexpr std::size_t kMaxColumns = 255;
constexpr std::size_t kMaxIndexes = 32;
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kContinuationHeader = 8;

// The definition with its continuation pages joined, cut to its recorded length.
std::optional<Bytes> CollectDefinition(const PageFile& file, std::uint32_t first) {
  if (!file.IsTarget(first, kPageTableDef)) return std::nullopt;
  ByteView page = file.Page(first);
  const std::uint32_t length = U32(page, 8);
  if (length < kTableDefHeader) return std::nullopt;
  Bytes buffer(page.begin(), page.end());
  // Each page is taken once and adds data, so the walk ends within the file and the length.
  std::set<std::uint32_t> visited{first};
  std::uint32_t next = U32(page, 4);
  while (buffer.size() < length && next != 0) {
    if (!visited.insert(next).second || !file.IsTarget(next, kPageTableDef)) return std::nullopt;
    page = file.Page(next);
    // Dropping the continuation header lets offsets run on across pages. With 4096-byte pages, a
    // definition of 5000 bytes takes 4096 from the first and 4088 from the second, then is cut to
    // 5000.
    buffer.insert(buffer.end(), page.begin() + kContinuationHeader, page.end());
    next = U32(page, 4);
  }
  if (buffer.size() < length) return std::nullopt;
  buffer.resize(length);
  return buffer;
}

}  // namespace

std::size_t ValueSize(std::uint8_t type) {
  switch (static_cast<ColumnType>(type)) {
    case ColumnType::Byte: return 1;
    case ColumnType::Int16: return 2;
    case ColumnType::Int32:
    case ColumnType::Float: return 4;
    case ColumnType::Money:
    case ColumnType::Double:
    case ColumnType::DateTime: return 8;
    case ColumnType::Guid: return 16;
    case ColumnType::Numeric: return 17;
    default: return 0;
  }
}

std::size_t FixedSize(const ColumnDef& c) {
  // Tested first because ValueSize gives 0 for Bool too, which would otherwise fall back to the
  // recorded length, such as the 1 of FInheritable.
  if (c.type == static_cast<std::uint8_t>(ColumnType::Bool)) return 0;
  const std::size_t size = ValueSize(c.type);
  // A known width wins over the recorded length: an Int32 takes 4 bytes whatever its descriptor
  // says.
  return size != 0 ? size : c.length;
}

std::optional<TableDef> ReadTableDef(const PageFile& file, std::uint32_t page) {
  const auto collected = CollectDefinition(file, page);
  if (!collected) return std::nullopt;
  const ByteView b(*collected);
  TableDef def;
  def.page = page;
  def.rowCount = U32(b, 16);
  def.tableType = U8(b, 40);
  def.maxCols = U16(b, 41);
  def.numVarCols = U16(b, 43);
  const std::size_t numCols = U16(b, 45);
  const std::size_t numIdx = U32(b, 47);
  const std::size_t numRealIdx = U32(b, 51);
  def.usedPagesMap = U32(b, 55);
  def.freePagesMap = U32(b, 59);
  if (numCols > kMaxColumns || numCols > def.maxCols || def.numVarCols > numCols || numIdx > kMaxIndexes ||
      numRealIdx > kMaxIndexes)
    return std::nullopt;

  // Index entries are skipped, 12 bytes each, so two of them put the first descriptor 24 bytes
  // past the header.
  std::size_t pos = kTableDefHeader + 12 * numRealIdx;
  if (!Fits(b, pos, kColumnDescriptor * numCols)) return std::nullopt;
  def.columns.resize(numCols);
  for (auto& c : def.columns) {
    const ByteView d = b.subspan(pos, kColumnDescriptor);
    c.type = d[0];
    c.number = U16(d, 5);
    c.varIndex = U16(d, 7);
    c.sortOrder = U16(d, 11);
    c.precision = d[11];
    c.scale = d[12];
    c.sortVersion = d[14];
    c.flags = d[15];
    c.extFlags = d[16];
    c.fixedOffset = U16(d, 21);
    c.length = U16(d, 23);
    pos += kColumnDescriptor;
  }
  // Names follow the last descriptor in descriptor order, so they must be matched up before the
  // sort below. Each has a two-byte length in bytes: "Id" takes 2 + 4.
  for (auto& c : def.columns) {
    if (!Fits(b, pos, 2)) return std::nullopt;
    const std::size_t len = U16(b, pos);
    if (len % 2 != 0 || len > kMaxNameBytes || !Fits(b, pos + 2, len)) return std::nullopt;
    c.name = DecodeUcs2(b.subspan(pos + 2, len));
    pos += 2 + len;
  }

  std::set<std::uint16_t> numbers, varIndexes;
  for (const auto& c : def.columns) {
    // A repeated number would make two columns share one null-mask bit.
    if (c.number >= def.maxCols || !numbers.insert(c.number).second) return std::nullopt;
    if (!c.IsFixed() && !varIndexes.insert(c.varIndex).second) return std::nullopt;
  }
  // Numbers may have gaps, so a column's index here can differ from its number: 0, 2, 3 end up at
  // 0, 1, 2.
  std::sort(def.columns.begin(), def.columns.end(),
            [](const ColumnDef& a, const ColumnDef& z) { return a.number < z.number; });
  return def;
}

}  // namespace tv::jet4
