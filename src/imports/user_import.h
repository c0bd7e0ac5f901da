#pragma once

#include "imports/row_import.h"

namespace bexil::imports {

// Stores a company row for each data row of the active sheet: column A the user code,
// column B the name, both as the cells hold them. A code that exists keeps its row and
// its password and gets the new name; a new user has no password. A row without a
// code is skipped. Throws data::DatabaseError when the users cannot be read first.
ImportOutcome ImportUsers(data::Database& db, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks);

}  // namespace bexil::imports
