#pragma once

#include <QString>

namespace bexil::data {

// The SQL text with its `?` parameter marks numbered `$1`, `$2`, ... in order, as the
// database server takes them; marks inside quoted texts, quoted names and comments stay.
QString numberedPlaceholders(const QString& sql);

}  // namespace bexil::data
