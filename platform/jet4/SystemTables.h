#pragma once
// The engine's own tables that every Jet 4 file carries, as the writer lays them out.
#include <vector>

#include "WriterTable.h"

namespace tv::jet4 {

// MSysObjects, MSysACEs, MSysQueries and MSysRelationships, in that order, without rows.
std::vector<WriterTable> SystemTableDefinitions();

// Fills the rows of MSysObjects (tables[0]) and MSysACEs (tables[1]) once every table of
// `tables` has its definition page.
void FillSystemRows(std::vector<WriterTable>& tables, double creationDate);

}  // namespace tv::jet4
