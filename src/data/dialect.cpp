/*
 * Holds the two back ends' constant SQL differences, each built once on first use.
 */
#include "data/dialect.h"

namespace bexil::data {

const Dialect& fileDialect()
{
    static const Dialect dialect{QStringLiteral("temp."), QStringLiteral("部署 = ? or 部署 is null"), false, false};
    return dialect;
}

const Dialect& serverDialect()
{
    // `and` binds before `or`, so the workstation matters only where 部署 is null.
    static const Dialect dialect{
        QString(), QStringLiteral("部署 = ? or 部署 is null and 工作站 = current_setting('bexil.workstation')"), true,
        true};
    return dialect;
}

}  // namespace bexil::data
