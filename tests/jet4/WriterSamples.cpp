/*
 * Supplies the tables the writer is tested with and the text form they are compared in.
 * SampleTables gives one small table of difficult texts and one whose size the caller chooses. The
 * rows follow from fixed rules, so repeated calls with the same count give equal tables.
 */
#include "WriterSamples.h"

namespace tv::jet4::test {

std::vector<NewTable> SampleTables(std::size_t manyRows) {
  using Cell = std::optional<std::string>;
  NewTable awkward{"样例", {{"名称", 10}, {"说明", 255}, {"Note", 255}}, {}};
  // The fourth row fills its columns exactly: 10 characters in the first and 254 + 1 in the
  // second, where the final Z would reveal a lost last character.
  const std::vector<std::vector<Cell>> rows = {
      {"空与NULL", "", std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
      {"Bob's", "Bob's \"精选\" C:\\频道\\1", "quotes 'and' \"more\""},
      {"十个字符十个字符十个", std::string(254, 'x') + "Z", "  two blanks each side  "},
      {"CCTV高清", "CCTV-1 高清 mixed compressed runs", "ääkkösiä Мир 漢字"},
      {"ab", "a", "\xF0\x9F\x98\x80 outside the BMP"},
      {"一二三", "一二三 abc", "http://live.example.com/plain-ascii"},
  };
  awkward.rows = rows;

  NewTable many{"多页", {{"分类", 50}, {"列表", 255}, {"地址", 255}}, {}};
  for (std::size_t k = 0; k < manyRows; ++k) {
    const std::string n = std::to_string(k);
    // Values repeat with different periods, so rows vary in length. Row 38 has category 1 and 38
    // letters p at the end of its address; every eleventh row, starting with row 0, has NULL
    // there. The longest address stays below 255 characters for the counts used.
    many.rows.push_back({"分类" + std::to_string(k % 37), "频道" + n,
                         k % 11 == 0 ? Cell{} : Cell{"http://127.0.0.1:9/ch/" + n + std::string(k % 200, 'p')}});
  }
  return {awkward, many};
}

std::vector<std::vector<std::string>> CellsOf(const NewTable& table) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : table.rows) {
    std::vector<std::string> cells;
    // The marker must be the same one the reader's side uses, or equal tables would compare as
    // different.
    for (const auto& c : row) cells.push_back(c.value_or("<NULL>"));
    out.push_back(cells);
  }
  return out;
}

}  // namespace tv::jet4::test
