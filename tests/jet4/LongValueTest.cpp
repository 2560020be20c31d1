// Memo and OLE values on hand-made LVAL pages, including damaged chains.
#include <gtest/gtest.h>

#include "LongValue.h"
#include "PageLayout.h"

namespace tv::jet4 {
namespace {

// From lowest to highest byte the value is 4C 56 41 4C, which gives the letters in reading order.
constexpr std::uint32_t kLval = 0x4C41564C;  // "LVAL"

// A row of a chained value: a four-byte pointer to the next row, then the data. The pointer holds
// the row number in its low byte and the page above it, so 0x0101 is page 1, row 1. Zero ends the
// chain.
Bytes ChainRow(std::uint32_t nextPgRow, const std::string& data) {
  Bytes row(4);
  Put32(row.data(), nextPgRow);
  row.insert(row.end(), data.begin(), data.end());
  return row;
}

// Page 0 unused, page 1 holds `rows` as an LVAL page.
PageFile FileWith(const std::vector<Bytes>& rows) {
  // The blank first page makes the LVAL page number 1, which is why the pointers in these tests
  // start with 0x01.
  Bytes image(kPageSize, 0);
  const Bytes page = DataPage(rows, kLval);
  image.insert(image.end(), page.begin(), page.end());
  return PageFile(image);
}

// Builds the 12-byte field header: length in the low 24 bits with the kind in the top byte, then
// the pointer, then four bytes left zero. Header(4, 0x80, 0, "data") starts with 0x80000004. A
// length of 2^24 or more would spill into the kind.
Bytes Header(std::uint32_t length, std::uint8_t kind, std::uint32_t pgRow, const std::string& inlineData = {}) {
  Bytes h(12, 0);
  Put32(h.data(), length | (static_cast<std::uint32_t>(kind) << 24));
  Put32(h.data() + 4, pgRow);
  h.insert(h.end(), inlineData.begin(), inlineData.end());
  return h;
}

// Every call gets a fresh budget, so the rows one case visits are not charged to the next.
std::optional<Bytes> Read(const PageFile& file, const Bytes& field, std::size_t budgetRows = 100) {
  LongValueBudget budget{budgetRows};
  return ReadLongValue(file, field, budget);
}

// The marker separates a refused value from a valid empty one, which gives "".
std::string Text(const std::optional<Bytes>& b) { return b ? std::string(b->begin(), b->end()) : "<damaged>"; }

TEST(LongValue, AssemblesEachStorageKind) {
  // Row 2 has no pointer, because a single-row value starts at its first byte. The chain starts at
  // row 0 with 6 bytes; a declared length of 11 then leaves 5 for row 1, which gives "world" and
  // drops the rest.
  const PageFile file = FileWith({ChainRow(0x0101, "hello "), ChainRow(0, "world and more"), Bytes{'s', 'i', 'n'}});
  struct Case {
    const char* what;
    Bytes field;
    std::string value;
  };
  const Case cases[] = {
      {"inline", Header(4, 0x80, 0, "data"), "data"},
      {"single row", Header(3, 0x40, 0x0102), "sin"},
      {"single row, shorter than declared", Header(50, 0x40, 0x0102), "sin"},
      {"chain of two rows, last one cut", Header(11, 0x00, 0x0100), "hello world"},
      {"empty value", Bytes{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(Read(file, c.field)), c.value) << c.what;
}

TEST(LongValue, RefusesDamage) {
  // Rows 0 and 1 point at each other and carry two bytes each, so a declared length of 1000 can
  // only be approached by going round again and again.
  const PageFile loop = FileWith({ChainRow(0x0101, "ab"), ChainRow(0x0100, "cd")});
  // The row points at itself and holds no data, so following it never brings the value closer to
  // its length.
  const PageFile emptyRows = FileWith({ChainRow(0x0100, "")});
  const PageFile shortChain = FileWith({ChainRow(0, "abc")});
  const std::pair<const char*, std::optional<Bytes>> cases[] = {
      {"cycle of rows", Read(loop, Header(1000, 0x00, 0x0100))},
      {"pointer-only rows", Read(emptyRows, Header(10, 0x00, 0x0100))},
      {"chain ends before its length", Read(shortChain, Header(10, 0x00, 0x0100))},
      {"inline longer than the field", Read(loop, Header(9, 0x80, 0, "abc"))},
      {"header cut short", Read(loop, Bytes{1, 2, 3})},
      {"row outside the page table", Read(loop, Header(2, 0x40, 0x0109))},
      {"page outside the file", Read(loop, Header(2, 0x40, 0x0700))},
      {"page 0", Read(loop, Header(2, 0x40, 0x0000))},
      {"unknown kind", Read(loop, Header(2, 0xC0, 0x0100))},
      {"chain longer than the scan may visit", Read(FileWith({ChainRow(0x0101, "ab"), ChainRow(0, "cd")}),
                                                    Header(4, 0x00, 0x0100), 1)},
  };
  for (const auto& [what, value] : cases) EXPECT_FALSE(value) << what;
}

}  // namespace
}  // namespace tv::jet4
