/*
 * Builds the exception's two texts, what() with the number in front and description() without it,
 * for format problems and for system errors.
 */
#include "sheets/workbook_error.h"

#include "data/system_error_text.h"

namespace bexil::sheets {

// The description is filled in last, so a "%1" inside a path is left as it is.
WorkbookError::WorkbookError(int number, const QString& description)
    : std::runtime_error(QString("%1: %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description)
{
}

WorkbookError WorkbookError::format(const QString& path, const QString& problem)
{
    return WorkbookError(kFormatError, path + ": " + problem);
}

WorkbookError WorkbookError::system(int errorNumber, const QString& action, const QString& path)
{
    return WorkbookError(errorNumber, action + " " + path + ": " + data::systemErrorText(errorNumber));
}

}  // namespace bexil::sheets
