// The database component as the player drives it: the tree fill and the channel lookup.
#include <gtest/gtest.h>

#include "CatalogueEdge.h"
#include "DatabaseComponent.h"
#include "DatabaseWriter.h"
#include "TestFiles.h"

namespace tv::jet4 {
namespace {

using Tree = std::vector<std::pair<std::string, std::vector<std::string>>>;

std::string TextOrEmpty(const FieldValue& v) {
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

// The fill: every category in stored order, then each one's channels, last category first.
Tree FillTree(DatabaseComponent& db) {
  Tree tree;
  const int rs = db.RunQuery("select * from 电视分类 ");
  for (db.MoveFirst(rs); !db.IsPastEnd(rs); db.MoveNext(rs)) tree.push_back({TextOrEmpty(db.ReadField(rs, 1)), {}});
  db.CloseRecordSet(rs);
  for (std::size_t i = tree.size(); i-- > 0;) {
    const int ch = db.RunQuery("select * from 电视列表 where 分类 = ?", tree[i].first);
    for (db.MoveFirst(ch); !db.IsPastEnd(ch); db.MoveNext(ch)) tree[i].second.push_back(TextOrEmpty(db.ReadField(ch, 2)));
    db.CloseRecordSet(ch);
  }
  return tree;
}

std::vector<std::vector<std::string>> Select(DatabaseComponent& db, const std::string& sql,
                                             std::optional<std::string> bound = std::nullopt) {
  std::vector<std::vector<std::string>> rows;
  const int rs = db.RunQuery(sql, bound);
  for (db.MoveFirst(rs); !db.IsPastEnd(rs); db.MoveNext(rs)) {
    std::vector<std::string> row;
    for (int f = 1; f <= 4; ++f) row.push_back(IsNull(db.ReadField(rs, f)) ? "<NULL>" : FieldText(db.ReadField(rs, f)));
    rows.push_back(row);
  }
  db.CloseRecordSet(rs);
  return rows;
}

const Tree kDefaultTree = {
    {"直播频道", {"CCTV-4", "CCTV-9", "阳光卫视", "星空卫视", "河北卫视", "CCTV-新闻"}},
    {"电视剧场", {"天龙八部"}},
    {"电影频道", {"港台电影联播", "精品影院"}},
    {"综艺娱乐", {"综艺1"}},
    {"音乐频道", {"音乐1"}},
    {"体育频道", {"体育1"}},
    {"资讯频道", {"澳门新闻台"}},
    {"广播电台", {"中国之声", "经济之声", "音乐之声", "天津交通广播", "北京音乐台"}},
};

TEST(CatalogueQuery, DefaultContentsGiveTheDefaultTree) {
  for (const std::string& file : {test::Fixture("catalogues/catalogue-reference.mdb"), test::DefaultCatalogue()}) {
    DatabaseComponent db;
    ASSERT_TRUE(db.OpenDatabase(file)) << file;
    EXPECT_EQ(FillTree(db), kDefaultTree) << file;
  }
}

TEST(CatalogueQuery, EdgeCatalogueGivesTheExpectedTree) {
  DatabaseComponent db;
  ASSERT_TRUE(db.OpenDatabase(test::Fixture("catalogues/catalogue-edge.mdb")));
  Tree expected;
  for (const auto& item : test::CatalogueEdge().tree)
    expected.push_back({item[0].get<std::string>(), item[1].get<std::vector<std::string>>()});
  EXPECT_EQ(FillTree(db), expected);
}

TEST(CatalogueQuery, BoundLookupMatchesExactly) {
  DatabaseComponent db;
  ASSERT_TRUE(db.OpenDatabase(test::Fixture("catalogues/catalogue-edge.mdb")));
  const std::string byName = "select * from 电视列表 where 列表 = ?";
  EXPECT_EQ(Select(db, byName, "Bob's \"精选\" C:\\频道\\1"),
            (std::vector<std::vector<std::string>>{
                {"Bob's 频道", "Bob's \"精选\" C:\\频道\\1", "http://bob.example.com/2", "名称里有单引号、双引号和反斜杠。"}}));
  const auto same = Select(db, byName, "同名频道");
  ASSERT_EQ(same.size(), 3u);
  EXPECT_EQ(same[0][2], "http://dup.example.com/first");
  EXPECT_EQ(same[1][2], "http://dup.example.com/second");
  EXPECT_EQ(same[2][2], "http://dup.example.com/third");

  const std::pair<std::optional<std::string>, std::size_t> counts[] = {
      {"电影频道", 1},          // a channel named like a category
      {"空分类", 0},            // a category name no channel has
      {"", 0},                  // NULL 列表 does not equal the empty text
      {"同名频道 ", 0},         // no trimming
      {"bbc world", 0},         // case-sensitive
      {"BBC World", 1},
      {std::nullopt, 0},        // nothing bound
  };
  for (const auto& [value, n] : counts) EXPECT_EQ(Select(db, byName, value).size(), n) << value.value_or("<none>");
  EXPECT_EQ(Select(db, "select * from 电视列表 where 分类 = ?", "").size(), 0u);
  EXPECT_EQ(Select(db, "select * from 电视列表 where 分类 = ?", "直播频道 ").size(), 1u);
}

TEST(CatalogueQuery, EmptyTextIsFoundAndNullIsNot) {
  test::TempDir dir;
  const NewTable channels{"电视列表", {{"分类", 255}, {"列表", 255}}, {{"", "空"}, {std::nullopt, "无"}, {" ", "空格"}}};
  ASSERT_EQ(WriteDatabaseFile(dir.File("list.mdb"), {channels}, {}), "");
  DatabaseComponent db;
  ASSERT_TRUE(db.OpenDatabase(dir.File("list.mdb")));
  const auto rows = Select(db, "select * from 电视列表 where 分类 = ?", "");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], "空");
  const int all = db.RunQuery("select * from 电视列表");
  db.MoveFirst(all);
  EXPECT_EQ(db.ReadField(all, 1), FieldValue{std::string()});
  db.MoveNext(all);
  EXPECT_TRUE(IsNull(db.ReadField(all, 1)));
}

TEST(CatalogueQuery, TableAndColumnNamesIgnoreAsciiCase) {
  test::TempDir dir;
  const NewTable channels{"Channels", {{"Group", 50}, {"Url", 255}}, {{"News", "a"}, {"news", "b"}, {"Sport", "c"}}};
  ASSERT_EQ(WriteDatabaseFile(dir.File("list.mdb"), {channels}, {}), "");
  DatabaseComponent db;
  ASSERT_TRUE(db.OpenDatabase(dir.File("list.mdb")));
  const std::pair<const char*, std::size_t> cases[] = {
      {"select * from Channels where Group = ?", 1},
      {"select * from CHANNELS where group = ?", 1},  // the bound value still matches exactly
      {"select * from channels where GROUP = ?", 1},
      {"select * from Channel where Group = ?", 0},
      {"select * from Channels where Groups = ?", 0},
  };
  for (const auto& [sql, n] : cases) EXPECT_EQ(Select(db, sql, "News").size(), n) << sql;
  EXPECT_EQ(Select(db, "select * from cHaNnElS").size(), 3u);
}

TEST(CatalogueQuery, StatementsThatCannotRunGiveNoRows) {
  DatabaseComponent db;
  ASSERT_TRUE(db.OpenDatabase(test::Fixture("catalogues/catalogue-edge.mdb")));
  const std::pair<const char*, std::size_t> cases[] = {
      {"select * from 电视分类 ", 9},
      {"SELECT * FROM 电视列表", 18},
      {"select * from msysobjects", 10},  // names ignore ASCII case, as in Access
      {"select * from 不存在", 0},
      {"select * from 电视列表 where 不存在 = ?", 0},
      {"select 分类 from 电视列表", 0},
      {"select * from 电视列表 where 分类 = '直播频道'", 0},
      {"drop table 电视列表", 0},
  };
  for (const auto& [sql, n] : cases) EXPECT_EQ(Select(db, sql, "直播频道").size(), n) << sql;
}

TEST(CatalogueQuery, RecordSetEdgesAreHarmless) {
  DatabaseComponent db;
  const int before = db.RunQuery("select * from 电视分类");
  EXPECT_TRUE(db.IsPastEnd(before));  // nothing open yet
  EXPECT_TRUE(IsNull(db.ReadField(before, 1)));

  ASSERT_TRUE(db.OpenDatabase(test::Fixture("catalogues/catalogue-edge.mdb")));
  const int rs = db.RunQuery("select * from 电视列表");
  db.MoveFirst(rs);
  EXPECT_EQ(FieldText(db.ReadField(rs, 1)), "直播频道");
  EXPECT_TRUE(IsNull(db.ReadField(rs, 0)));
  EXPECT_TRUE(IsNull(db.ReadField(rs, 5)));
  for (int i = 0; i < 18; ++i) db.MoveNext(rs);
  EXPECT_TRUE(db.IsPastEnd(rs));
  db.MoveNext(rs);
  EXPECT_TRUE(IsNull(db.ReadField(rs, 1)));
  db.MoveFirst(rs);
  EXPECT_FALSE(db.IsPastEnd(rs));
  db.CloseRecordSet(rs);
  EXPECT_TRUE(db.IsPastEnd(rs));
  db.CloseRecordSet(rs);
  for (int unknown : {-1, 0, 9999}) {
    db.MoveFirst(unknown);
    db.MoveNext(unknown);
    EXPECT_TRUE(db.IsPastEnd(unknown));
    EXPECT_TRUE(IsNull(db.ReadField(unknown, 1)));
    db.CloseRecordSet(unknown);
  }

  // A second open replaces the first; a failed one leaves nothing open.
  ASSERT_TRUE(db.OpenDatabase(test::Fixture("catalogues/catalogue-reference.mdb")));
  EXPECT_EQ(Select(db, "select * from 电视分类").size(), 8u);
  EXPECT_FALSE(db.OpenDatabase(test::Fixture("jet4/testV1997.mdb")));
  EXPECT_EQ(Select(db, "select * from 电视分类").size(), 0u);
}

}  // namespace
}  // namespace tv::jet4
