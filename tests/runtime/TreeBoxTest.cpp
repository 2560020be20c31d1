// The tree widget's one index space: in order of adding, children under earlier parents never move an index.
#include <gtest/gtest.h>

#include "TreeBox.h"

namespace tv::qt {
namespace {

TEST(TreeBox, IndexesFollowTheOrderOfAddingAndTheSelectionReadsInThem) {
  TreeBox tree(nullptr);
  for (const char* top : {"甲", "乙", "丙"}) tree.Add(-1, top);
  tree.Add(2, "丙一");  // the last category first, as the fill does
  tree.Add(0, "甲一");
  tree.Add(0, "甲二");
  tree.Add(9, "nowhere");  // an index that names no item adds nothing
  ASSERT_EQ(tree.Count(), 6);
  EXPECT_EQ(tree.Text(3), "丙一");
  EXPECT_EQ(tree.Text(5), "甲二");
  EXPECT_EQ(tree.Text(6), "");
  EXPECT_EQ(tree.Text(-1), "");
  EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0).toStdString(), "甲二");

  EXPECT_EQ(tree.Current(), -1);
  tree.setCurrentItem(tree.topLevelItem(0)->child(0));
  EXPECT_EQ(tree.Current(), 4);
  tree.setCurrentItem(tree.topLevelItem(2));
  EXPECT_EQ(tree.Current(), 2);
  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_EQ(tree.Current(), -1);
}

}  // namespace
}  // namespace tv::qt
