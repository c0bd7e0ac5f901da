#include "sheets/workbook_reader.h"

#include "sheets/xls_reader.h"
#include "sheets/xlsx_reader.h"

#include <QFile>
#include <cerrno>

namespace bexil::sheets {

std::unique_ptr<WorkbookReader> openWorkbook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WorkbookError::system(file.exists() ? EACCES : ENOENT, QStringLiteral("无法打开"), path);
    const QByteArray head = file.read(8);
    file.close();
    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (head == ole2)
        return openXlsWorkbook(path);
    if (head.startsWith(QByteArray("PK\x03\x04", 4)))
        return openXlsxWorkbook(path);
    throw WorkbookError::format(path, QStringLiteral("不是 Excel 工作簿"));
}

}  // namespace bexil::sheets
