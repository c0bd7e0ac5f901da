#include "sheets/xls_reader.h"

#include "sheets/biff_scan.h"
#include "sheets/freexl_sheet.h"
#include "sheets/ole2_container.h"

#include <QDir>
#include <QTemporaryFile>
#include <cerrno>

namespace bexil::sheets {
namespace {

class XlsReader : public WorkbookReader {
public:
    XlsReader(FreexlSheet sheet, int active) : sheet_(std::move(sheet)), active_(active) {}

    QStringList sheetNames() const override { return sheet_.sheetNames; }
    int activeSheet() const override { return active_; }
    int lastRow() const override { return sheet_.rows; }
    CellValue cell(int row, int column) const override { return sheet_.cells.at(row, column); }

private:
    FreexlSheet sheet_;
    int active_;
};

}  // namespace

std::unique_ptr<WorkbookReader> openXlsWorkbook(const QString& path)
{
    // libgsf reads the container and the scan checks the records and the sizes the
    // sheets claim before libfreexl allocates rows x columns.
    WorkbookStream stream = readWorkbookStream(path);
    BiffScan scan = scanBiffStream(stream.bytes, path);

    // libfreexl reads the stream from a new, well-formed container; it reads past the
    // end of a record cut short, and fails on a stream kept in the container's mini
    // stream (under 4096 bytes): blank the one, pad the other with empty records.
    stream.bytes.truncate(scan.recordsEnd);
    const qsizetype padding = std::max<qsizetype>(4096 - stream.bytes.size(), 4);
    stream.bytes.append(QByteArray((padding + 3) / 4 * 4, '\0'));
    QTemporaryFile clean(QDir::tempPath() + "/bexil-XXXXXX.xls");
    if (!clean.open())
        throw WorkbookError(EIO, QStringLiteral("无法创建临时文件: ") + clean.errorString());
    clean.close();
    writeWorkbookContainer(clean.fileName(), path, stream);

    FreexlSheet sheet = readSheetWithFreexl(clean.fileName(), scan.activeTab, path);
    if (scan.activeTab >= sheet.sheetNames.size())
        throw WorkbookError::format(path, QStringLiteral("活动工作表不存在"));

    // libfreexl reads formula cells as empty: their cached results come from the scan.
    if (std::size_t(scan.activeTab) < scan.sheets.size()) {
        const auto& formulas = scan.sheets[std::size_t(scan.activeTab)].formulaResults;
        for (auto it = formulas.begin(); it != formulas.end(); ++it)
            sheet.cells.add(int(it.key() >> 16) + 1, int(it.key() & 0xFFFF) + 1, it.value());
    }
    sheet.cells.finish();
    return std::make_unique<XlsReader>(std::move(sheet), scan.activeTab);
}

}  // namespace bexil::sheets
