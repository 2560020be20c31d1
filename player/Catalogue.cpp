#include "Catalogue.h"

#include "DatabaseComponent.h"
#include "DefaultCatalogue.h"
#include "FieldText.h"
#include "Names.h"
#include "Runtime.h"

namespace tv::player {
namespace {

constexpr const char* kAllCategories = "select * from 电视分类 ";
constexpr const char* kChannelsOfCategory = "select * from 电视列表 where 分类 = ?";
constexpr const char* kChannelsNamed = "select * from 电视列表 where 列表 = ?";
constexpr int kCategoryField = 1;
constexpr int kChannelNameField = 2;

jet4::DatabaseComponent& CatalogueDatabase(Runtime& rt) { return rt.Database(kMainWindow, kDatabase); }

}  // namespace

std::string CataloguePath(Runtime& rt) { return rt.ProgramFolder() + "/data/list.mdb"; }

void OpenChannelCatalogue(Runtime& rt) {
  const std::string path = CataloguePath(rt);
  if (!rt.FileExists(path)) rt.WriteWholeFile(path, DefaultCatalogue());
  CatalogueDatabase(rt).OpenDatabase(path);
}

void FillChannelTree(Runtime& rt) {
  jet4::DatabaseComponent& db = CatalogueDatabase(rt);
  rt.ClearTree(kMainWindow, kChannelTree);
  int categories = db.RunQuery(kAllCategories);
  db.MoveFirst(categories);
  while (!db.IsPastEnd(categories)) {
    rt.AddTreeItem(kMainWindow, kChannelTree, std::nullopt, FieldAsText(db.ReadField(categories, kCategoryField)));
    db.MoveNext(categories);
  }
  db.CloseRecordSet(categories);

  // Last category first; each keeps the index it had before any child was added.
  const int count = rt.TreeItemCount(kMainWindow, kChannelTree);
  for (int i = count - 1; i >= 0; --i) {
    const std::string category = rt.TreeItemText(kMainWindow, kChannelTree, i);
    int channels = db.RunQuery(kChannelsOfCategory, category);
    db.MoveFirst(channels);
    while (!db.IsPastEnd(channels)) {
      rt.AddTreeItem(kMainWindow, kChannelTree, i, FieldAsText(db.ReadField(channels, kChannelNameField)));
      db.MoveNext(channels);
    }
    db.CloseRecordSet(channels);
  }
}

int SelectChannelRows(Runtime& rt, const std::string& name) { return CatalogueDatabase(rt).RunQuery(kChannelsNamed, name); }

}  // namespace tv::player
