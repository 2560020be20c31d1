/*
 * Decodes a stored row into one value per table column. DecodeRow first checks the bookkeeping at
 * the end of the row, then walks the columns, cuts out the bytes of each present value and passes
 * them to DecodeValue. Memo and OLE values go on to ReadLongValue, which spends the shared budget.
 * One damaged value rejects the whole row.
 */
#include "RowDecoder.h"

#include <cstring>

#include "TextCodec.h"

namespace tv::jet4 {
namespace {

std::optional<FieldValue> DecodeValue(const PageFile& file, const ColumnDef& c, ByteView v, LongValueBudget& budget) {
  // Long, date and GUID columns may also be variable-length; a short value there is damage.
  const std::size_t need = ValueSize(c.type);
  if (v.size() < need) {
    if (v.empty()) return FieldValue{};
    return std::nullopt;
  }
  switch (static_cast<ColumnType>(c.type)) {
    case ColumnType::Byte: return FieldValue{v[0]};
    case ColumnType::Int16: return FieldValue{static_cast<std::int16_t>(U16(v, 0))};
    case ColumnType::Int32: return FieldValue{static_cast<std::int32_t>(U32(v, 0))};
    case ColumnType::Money: return FieldValue{Money{static_cast<std::int64_t>(U64(v, 0))}};
    case ColumnType::Float: return FieldValue{F32(v, 0)};
    case ColumnType::Double: return FieldValue{F64(v, 0)};
    case ColumnType::DateTime: return FieldValue{DateTime{F64(v, 0)}};
    case ColumnType::Guid: {
      Guid g;
      std::memcpy(g.bytes.data(), v.data(), 16);
      return FieldValue{g};
    }
    case ColumnType::Numeric: {
      Numeric n;
      // The sign is the top bit of byte 0. Four 32-bit words follow, the most significant first,
      // so each step shifts the earlier ones up by 32 bits. Precision and scale come from the
      // column, not from the row.
      n.negative = (v[0] & 0x80) != 0;
      n.precision = c.precision;
      n.scale = c.scale;
      for (int w = 0; w < 4; ++w) n.magnitude = (n.magnitude << 32) | U32(v, 1 + 4 * w);
      return FieldValue{n};
    }
    case ColumnType::Text: return FieldValue{DecodeText(v)};
    case ColumnType::Memo: {
      auto bytes = ReadLongValue(file, v, budget);
      if (!bytes) return std::nullopt;
      return FieldValue{DecodeText(*bytes)};
    }
    case ColumnType::Ole: {
      auto bytes = ReadLongValue(file, v, budget);
      if (!bytes) return std::nullopt;
      return FieldValue{std::move(*bytes)};
    }
    default: return FieldValue{Bytes(v.begin(), v.end())};
  }
}

}  // namespace

std::optional<std::vector<FieldValue>> DecodeRow(const PageFile& file, const TableDef& table, ByteView row,
                                                LongValueBudget& budget) {
  if (row.size() < 2) return std::nullopt;
  // The row carries its own column count, which may be smaller than the table's; columns numbered
  // beyond it are decoded as absent. The presence mask takes one bit per column at the very end,
  // so 9 columns need 2 bytes.
  const std::size_t ncols = U16(row, 0);
  const std::size_t maskSize = (ncols + 7) / 8;
  if (ncols > table.maxCols || row.size() < 2 + maskSize) return std::nullopt;
  const ByteView mask = row.subspan(row.size() - maskSize);
  const bool hasVarArea = table.numVarCols > 0;

  std::size_t nvar = 0, eod = 0, varTable = 0, fixedEnd = row.size() - maskSize;
  if (hasVarArea) {
    if (row.size() < 2 + maskSize + 4) return std::nullopt;
    nvar = U16(row, row.size() - maskSize - 2);
    if (nvar > table.numVarCols || row.size() < 2 + maskSize + 4 + 2 * nvar) return std::nullopt;
    // Before the mask, read backwards, come the variable count, the start offsets from column 0
    // upwards, and the end of the data. In a 30-byte row with a 1-byte mask and 2 variable
    // columns, the count is at 27, the offsets at 25 and 23, and eod at 21.
    varTable = row.size() - maskSize - 4 - 2 * nvar;  // position of eod
    eod = U16(row, varTable);
    if (eod > varTable) return std::nullopt;
    // The fixed area ends where the first variable value starts, or at eod if the row has none.
    fixedEnd = nvar > 0 ? U16(row, row.size() - maskSize - 4) : eod;
    if (fixedEnd < 2 || fixedEnd > eod) return std::nullopt;
  }
  // Index nvar gives eod, so the last value finds its end in the same way as the others.
  auto varOffset = [&](std::size_t k) { return k == nvar ? eod : U16(row, row.size() - maskSize - 4 - 2 * k); };
  // The rest of the row's columns are fixed: 10 columns with 3 variable ones leave 7. Fixed
  // columns past that number are treated as null.
  const std::size_t fixedInRow = ncols >= nvar ? ncols - nvar : 0;

  std::vector<FieldValue> values;
  values.reserve(table.columns.size());
  std::size_t fixedOrdinal = 0;
  for (const auto& c : table.columns) {
    const bool inRow = c.number < ncols;
    const bool present = inRow && (mask[c.number / 8] & (1u << (c.number % 8))) != 0;
    if (c.type == static_cast<std::uint8_t>(ColumnType::Bool)) {
      // A Boolean has no bytes of its own: its mask bit is the value. It is therefore never null,
      // and a column beyond the row reads as false. It still counts as a fixed column.
      values.emplace_back(present);
      if (c.IsFixed()) ++fixedOrdinal;
      continue;
    }
    if (c.IsFixed()) {
      const bool fixedPresent = present && fixedOrdinal < fixedInRow;
      // Advances for null columns too, since the ordinal is the column's place among the table's
      // fixed columns.
      ++fixedOrdinal;
      if (!fixedPresent) {
        values.emplace_back();
        continue;
      }
      // Fixed offsets count from just after the 2-byte column count.
      const std::size_t start = 2 + static_cast<std::size_t>(c.fixedOffset), size = FixedSize(c);
      if (start + size > fixedEnd) return std::nullopt;
      auto value = DecodeValue(file, c, row.subspan(start, size), budget);
      if (!value) return std::nullopt;
      values.push_back(std::move(*value));
      continue;
    }
    if (!present || c.varIndex >= nvar) {
      values.emplace_back();
      continue;
    }
    // The test above guarantees varIndex + 1 <= nvar, so both offsets exist. Equal offsets mean an
    // empty value.
    const std::size_t start = varOffset(c.varIndex), end = varOffset(c.varIndex + 1);
    if (start < 2 || start > end || end > eod) return std::nullopt;
    auto value = DecodeValue(file, c, row.subspan(start, end - start), budget);
    if (!value) return std::nullopt;
    values.push_back(std::move(*value));
  }
  return values;
}

}  // namespace tv::jet4
