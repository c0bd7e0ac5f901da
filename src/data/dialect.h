#pragma once

#include <QString>

namespace bexil::data {

// What the SQL of a back end differs in, for the code outside data/: each connection
// gives its own (Database::dialect).
struct Dialect {
    // The schema that names the session's own copies (detailtmp's index): "temp." on the
    // file; none on the server, whose temporary tables take no schema name.
    QString sessionSchema;
    // The condition on the print log's rows that this deployment settles, one parameter
    // (its id); rows of an older release name only their workstation.
    QString ownPrintRows;
    // Whether the period is best grouped by SQL (the server), or read once in its order
    // and summed row by row (the file, which sorts the whole period to group it).
    bool groupsInSql = false;
    // Whether a period is copied whole into detailtmp in one statement (the server), or
    // read from the log itself and copied in parts meanwhile (the file).
    bool copiesPeriodAtOnce = false;
};

const Dialect& fileDialect();
const Dialect& serverDialect();

}  // namespace bexil::data
