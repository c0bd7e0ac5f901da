#pragma once

#include <QString>

namespace bexil::data {

class Database;

// Creates every table, view and index of a new database, and the one row of 公司信息.
void createSchema(Database& db);

// Adds to a database made by an older release what it lacks: the login failures table and
// the print log's job id column.
void upgradeSchema(Database& db);

// The statement that creates the working copy of the print log, with the columns of `detail`.
QString detailTmpColumnsSql();

}  // namespace bexil::data
