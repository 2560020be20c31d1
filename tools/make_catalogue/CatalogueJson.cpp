/*
 * Converts the catalogue's JSON text into two tables ready for the database writer. Every check
 * throws, and one catch turns the exception into the error text, so the caller gets either both
 * tables or none.
 */
#include "CatalogueJson.h"

#include <nlohmann/json.hpp>

namespace tv::catalogue {
namespace {

using Json = nlohmann::json;
using Cell = std::optional<std::string>;

// This one list defines the table's columns, the fields a channel may have and the order of the
// cells in a row, so the three cannot drift apart.
const char* const kChannelColumns[] = {"分类", "列表", "地址", "介绍"};

Cell CellOf(const Json& value, const std::string& what) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) throw std::runtime_error(what + " must be a string or null");
  return value.get<std::string>();
}

}  // namespace

std::vector<jet4::NewTable> CatalogueTables(const std::string& text, std::string& error) {
  jet4::NewTable categories{"电视分类", {{"分类", 50}}, {}};
  jet4::NewTable channels{"电视列表", {}, {}};
  for (const char* name : kChannelColumns) channels.columns.push_back({name, 255});
  try {
    const Json doc = Json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("the document must be an object");
    for (const char* key : {"categories", "channels"})
      if (!doc.contains(key) || !doc[key].is_array()) throw std::runtime_error(std::string(key) + " must be an array");
    for (const Json& c : doc["categories"]) categories.rows.push_back({CellOf(c, "a category")});
    for (const Json& ch : doc["channels"]) {
      if (!ch.is_object()) throw std::runtime_error("a channel must be an object");
      for (const auto& [key, value] : ch.items()) {
        bool known = false;
        for (const char* name : kChannelColumns) known = known || key == name;
        // A misspelled field would otherwise just leave its column empty without notice.
        if (!known) throw std::runtime_error("unknown channel field " + key);
      }
      std::vector<Cell> row;
      // A missing field and an explicit null both become an empty cell, while "" stays an empty
      // string. A channel with only 分类 still gives a row of four cells.
      for (const char* name : kChannelColumns)
        row.push_back(ch.contains(name) ? CellOf(ch[name], std::string("channel field ") + name) : std::nullopt);
      channels.rows.push_back(std::move(row));
    }
  } catch (const std::exception& e) {
    // Syntax errors from the JSON library derive from std::exception too, so they arrive here with
    // the failed checks.
    error = e.what();
    return {};
  }
  return {std::move(categories), std::move(channels)};
}

}  // namespace tv::catalogue
