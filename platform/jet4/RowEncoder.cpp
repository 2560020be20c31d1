/*
 * Encodes table definitions and rows in the layout that DecodeRow reads. AssignLayout has to run
 * first, because EncodeRow and EncodeTableDef both place data by the numbers, variable indexes and
 * offsets it sets. Both encoders return nullopt and put a message in error when the input does not
 * fit.
 */
#include <algorithm>

#include "TextCodec.h"
#include "WriterTable.h"

namespace tv::jet4 {
namespace {

constexpr std::size_t kMaxRowSize = 4060;

std::size_t NumVarCols(const std::vector<ColumnDef>& columns) {
  return static_cast<std::size_t>(std::count_if(columns.begin(), columns.end(), [](auto& c) { return !c.IsFixed(); }));
}

// Bytes of a non-null value, or nullopt if the value has the wrong type or is too long.
std::optional<Bytes> ValueBytes(const ColumnDef& c, const FieldValue& v) {
  // The scratch buffer has room for the widest number. Each numeric case writes into it first, and
  // the lambda then cuts it to size and returns a copy.
  Bytes out(8, 0);
  auto bytes = [&out](std::size_t n) {
    out.resize(n);
    return out;
  };
  switch (static_cast<ColumnType>(c.type)) {
    case ColumnType::Byte:
      if (auto* x = std::get_if<std::uint8_t>(&v)) return Bytes{*x};
      break;
    case ColumnType::Int16:
      if (auto* x = std::get_if<std::int16_t>(&v)) return Put16(out.data(), static_cast<std::uint16_t>(*x)), bytes(2);
      break;
    case ColumnType::Int32:
      if (auto* x = std::get_if<std::int32_t>(&v)) return Put32(out.data(), static_cast<std::uint32_t>(*x)), bytes(4);
      break;
    case ColumnType::Double:
      if (auto* x = std::get_if<double>(&v)) return PutF64(out.data(), *x), bytes(8);
      break;
    case ColumnType::DateTime:
      if (auto* x = std::get_if<DateTime>(&v)) return PutF64(out.data(), x->oleDays), bytes(8);
      break;
    // The column length counts bytes and is an upper limit; a shorter value is stored at its own
    // size.
    case ColumnType::Binary:
      if (auto* x = std::get_if<Bytes>(&v); x && x->size() <= c.length) return *x;
      break;
    case ColumnType::Text:
      if (auto* x = std::get_if<std::string>(&v)) {
        const auto units = Utf8ToUtf16(*x);
        // The limit applies to the UTF-16 size before compression, so a column of length 100 takes
        // at most 50 units even if they would compress to less.
        if (!units || units->size() * 2 > c.length) return std::nullopt;
        return EncodeText(*units, c.IsCompressed());
      }
      break;
    // Types without a case above cannot be written with a value; a null never gets here.
    default: break;
  }
  return std::nullopt;
}

}  // namespace

// Numbers the columns in list order and gives them their places in the row. For Int32, Text,
// Double, the Int32 gets fixed offset 0, the Text variable index 0, and the Double fixed offset 4.
// Reordering the columns afterwards would make these places wrong.
void AssignLayout(std::vector<ColumnDef>& columns) {
  std::uint16_t fixedOffset = 0, varIndex = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    ColumnDef& c = columns[i];
    c.number = static_cast<std::uint16_t>(i);
    if (c.IsFixed()) {
      c.varIndex = varIndex;  // Access keeps the count of variable columns before it here
      c.fixedOffset = c.type == static_cast<std::uint8_t>(ColumnType::Bool) ? 0 : fixedOffset;
      fixedOffset = static_cast<std::uint16_t>(fixedOffset + FixedSize(c));
    } else {
      c.varIndex = varIndex++;
      c.fixedOffset = 0;
    }
  }
}

std::optional<Bytes> EncodeRow(const WriterTable& t, const Row& row, std::string& error) {
  // Values are matched to columns by position, so the counts must agree before row[i] is read.
  if (row.size() != t.columns.size()) {
    error = "a row of table " + t.name + " has " + std::to_string(row.size()) + " values for " +
            std::to_string(t.columns.size()) + " columns";
    return std::nullopt;
  }
  const std::size_t ncols = t.columns.size(), nvar = NumVarCols(t.columns), maskSize = (ncols + 7) / 8;
  // The fixed area reaches to the end of the furthest fixed column. Null columns keep their space
  // there, filled with zeros, so the offsets are the same in all rows of the table.
  std::size_t fixedSize = 0;
  for (const auto& c : t.columns)
    if (c.IsFixed()) fixedSize = std::max(fixedSize, c.fixedOffset + FixedSize(c));
  Bytes fixed(fixedSize, 0), mask(maskSize, 0);
  std::vector<Bytes> var(nvar);
  for (std::size_t i = 0; i < ncols; ++i) {
    const ColumnDef& c = t.columns[i];
    const FieldValue& v = row[i];
    if (c.type == static_cast<std::uint8_t>(ColumnType::Bool)) {
      // The mask bit is the value itself, so a null is stored just like false. A value of another
      // type also leaves the bit clear, without an error.
      if (std::get_if<bool>(&v) && std::get<bool>(v)) mask[c.number / 8] |= static_cast<std::uint8_t>(1u << (c.number % 8));
      continue;
    }
    if (IsNull(v)) continue;
    const auto bytes = ValueBytes(c, v);
    if (!bytes) {
      error = "value of " + t.name + "." + c.name + " has the wrong type or is too long: " + FieldText(v);
      return std::nullopt;
    }
    // Set only once the value has been encoded; a clear bit is what marks a null.
    mask[c.number / 8] |= static_cast<std::uint8_t>(1u << (c.number % 8));
    if (c.IsFixed())
      std::copy(bytes->begin(), bytes->end(), fixed.begin() + c.fixedOffset);
    else
      var[c.varIndex] = *bytes;
  }

  Bytes out(2, 0);
  Put16(out.data(), static_cast<std::uint16_t>(ncols));
  out.insert(out.end(), fixed.begin(), fixed.end());
  std::vector<std::uint16_t> offsets;
  for (const auto& v : var) {
    // Null columns get an offset as well. Their start equals the start of the next column, which
    // keeps the offset table complete.
    offsets.push_back(static_cast<std::uint16_t>(out.size()));
    out.insert(out.end(), v.begin(), v.end());
  }
  // Without variable columns the table is left out altogether, and DecodeRow skips it on the same
  // condition.
  if (nvar > 0) {
    const std::size_t eod = out.size();
    // Room for the end of data, one offset per variable column and the count. An Int32 with a Text
    // of 5 bytes gives offset 6 and eod 11; 6 bytes of table and 1 of mask make a row of 18 bytes.
    out.resize(out.size() + 2 + 2 * nvar + 2);
    std::uint8_t* p = out.data() + eod;
    Put16(p, static_cast<std::uint16_t>(eod));
    // Offsets are stored in reverse, with column 0 nearest to the count, as the decoder expects.
    for (std::size_t k = 0; k < nvar; ++k) Put16(p + 2 + 2 * (nvar - 1 - k), offsets[k]);
    Put16(p + 2 + 2 * nvar, static_cast<std::uint16_t>(nvar));
  }
  out.insert(out.end(), mask.begin(), mask.end());
  // Tested on the finished row. An accepted row is short enough that the offsets narrowed to 16
  // bits above are exact, and it fits an empty data page together with its 2-byte entry.
  if (out.size() > kMaxRowSize) {
    error = "a row of table " + t.name + " is longer than a page allows";
    return std::nullopt;
  }
  return out;
}

std::optional<Bytes> EncodeTableDef(const WriterTable& t, std::uint32_t mapPage, std::string& error) {
  const std::size_t ncols = t.columns.size();
  // The descriptors alone must leave the last 8 bytes free, which caps the table at 161 columns;
  // the names, checked below, lower that further.
  if (ncols == 0 || ncols > 255 || kTableDefHeader + kColumnDescriptor * ncols > kPageSize - 8) {
    error = "table " + t.name + " needs 1 to 255 columns that fit one definition page";
    return std::nullopt;
  }
  Bytes page(kPageSize, 0);
  std::uint8_t* p = page.data();
  p[0] = kPageTableDef;
  p[1] = 0x01;
  Put32(p + 12, kTableDefMagic);
  Put32(p + 16, static_cast<std::uint32_t>(t.rows.size()));
  p[24] = 0x01;
  p[40] = t.tableType;
  Put16(p + 41, static_cast<std::uint16_t>(ncols));
  Put16(p + 43, static_cast<std::uint16_t>(NumVarCols(t.columns)));
  Put16(p + 45, static_cast<std::uint16_t>(ncols));
  // A row pointer has the page in the upper 24 bits and the row in the low byte. The table uses
  // two neighbouring map rows: page 5 and row 2 give 0x502 and 0x503. mapRow + 1 must therefore
  // still fit in a byte.
  Put32(p + 55, (mapPage << 8) | t.mapRow);
  Put32(p + 59, (mapPage << 8) | (t.mapRow + 1u));
  std::size_t pos = kTableDefHeader;
  const bool system = t.tableType != 0x4E;
  for (const auto& c : t.columns) {
    std::uint8_t* d = p + pos;
    d[0] = c.type;
    Put32(d + 1, kTableDefMagic);
    Put16(d + 5, c.number);
    Put16(d + 7, c.varIndex);
    Put16(d + 9, system ? 0 : c.number);
    // Bytes 11 and 12 have two uses: precision and scale for Numeric, the sort order for other
    // types.
    if (c.type == static_cast<std::uint8_t>(ColumnType::Numeric)) {
      d[11] = c.precision;
      d[12] = c.scale;
    } else {
      Put16(d + 11, c.sortOrder);
      d[14] = c.sortVersion;
    }
    d[15] = c.flags;
    d[16] = c.extFlags;
    Put16(d + 21, c.fixedOffset);
    Put16(d + 23, c.length);
    pos += kColumnDescriptor;
  }
  // Names follow after the last descriptor, in the same column order.
  for (const auto& c : t.columns) {
    const auto units = Utf8ToUtf16(c.name);
    // The last 2 bytes in the sum reserve space for the end marker, so pos cannot pass kPageSize -
    // 8 and the free count below cannot go negative.
    if (!units || units->empty() || units->size() > 64 || pos + 2 + units->size() * 2 + 2 > kPageSize - 8) {
      error = "bad column name or too many columns in table " + t.name;
      return std::nullopt;
    }
    // The length prefix counts bytes, not characters: "Id" is stored as 4 and then two units.
    Put16(p + pos, static_cast<std::uint16_t>(units->size() * 2));
    pos += 2;
    for (char16_t u : *units) {
      Put16(p + pos, u);
      pos += 2;
    }
  }
  Put16(p + pos, 0xFFFF);  // end of the (empty) list of long-value column maps
  pos += 2;
  // The used length is known only now. A single column "Id" gives 63 + 25 + 6 + 2 = 96, which
  // leaves 3992 bytes free.
  Put32(p + 8, static_cast<std::uint32_t>(pos));
  Put16(p + 2, static_cast<std::uint16_t>(kPageSize - pos - 8));
  return page;
}

}  // namespace tv::jet4
