/*
 * Opens a workbook with the reader its first bytes call for, whatever the file's extension, and
 * looks up single cells on top of a reader's pass over the rows. openWorkbook() turns away what is
 * no regular file before opening it, then compares the head with the OLE2 and ZIP signatures.
 * cell() reads all rows on its first call and answers later ones from the cells it kept.
 */
#include "sheets/workbook_reader.h"

#include "sheets/xls_reader.h"
#include "sheets/xlsx_reader.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace bexil::sheets {

CellValue WorkbookReader::cell(int row, int column) const
{
    if (!cells_) {
        SheetCells cells;
        readRows([&cells](const SheetRow& r) {
            for (const SheetRow::Cell& c : r.cells)
                cells.add(r.number, c.column, c.value);
        });
        cells.finish();
        // Set only after a complete pass: when readRows() throws, cells_ stays empty and the next
        // call reads again.
        cells_ = std::move(cells);
    }
    return cells_->at(row, column);
}

std::unique_ptr<WorkbookReader> openWorkbook(const QString& path, const ReadPause& pause)
{
    const QFileInfo info(path);
    // A FIFO or a device would block the read; a folder is no workbook.
    if (info.exists() && !info.isFile())
        throw WorkbookError::format(path, QStringLiteral("不是文件"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WorkbookError::system(info.exists() ? EACCES : ENOENT, QStringLiteral("无法打开"), path);
    const QByteArray head = file.read(8);
    file.close();
    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (head == ole2)
        return openXlsWorkbook(path, pause);
    if (head.startsWith(QByteArray("PK\x03\x04", 4)))
        return openXlsxWorkbook(path, pause);
    throw WorkbookError::format(path, QStringLiteral("不是 Excel 工作簿"));
}

}  // namespace bexil::sheets
