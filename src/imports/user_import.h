#pragma once

#include "imports/workbook_import.h"

namespace bexil::imports {

// Stores a company row for each data row of the active sheet: column A the user code,
// column B the name, both as the cells hold them. A code that exists keeps its row and
// its password and gets the new name; a new user has no password. A row without a
// code is skipped. A row whose code, trimmed, is the administrator's is left alone
// with a notice: a new row would have no password and let anyone in as the
// administrator, and the administrator's row is kept by the administrator alone.
// Throws data::DatabaseError when the users cannot be read first.
ImportOutcome ImportUsers(data::Database& db, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks,
                          const QString& administratorCode);

// ImportUsers for ImportWorkbookFile, on a deployment with that administrator's code.
Importer usersImporter(const QString& administratorCode);

}  // namespace bexil::imports
