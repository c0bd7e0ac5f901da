#include "sheets/xls_reader.h"

#include "sheets/biff_scan.h"

#include <freexl.h>

namespace bexil::sheets {
namespace {

QString freexlProblem(int code)
{
    switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("内存不足");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("文件已损坏 (%1)").arg(code);
    default:
        return QStringLiteral("不是可读的 Excel 工作簿 (%1)").arg(code);
    }
}

class XlsReader : public WorkbookReader {
public:
    XlsReader(const QString& path, BiffScan scan) : scan_(std::move(scan))
    {
        const int rc = freexl_open(path.toLocal8Bit().constData(), &handle_);
        if (rc != FREEXL_OK) {
            close();
            throw WorkbookError::format(path, freexlProblem(rc));
        }
        unsigned count = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0) {
            close();
            throw WorkbookError::format(path, QStringLiteral("工作簿没有工作表"));
        }
        for (unsigned i = 0; i < count; ++i) {
            const char* name = nullptr;
            freexl_get_worksheet_name(handle_, quint16(i), &name);
            names_.append(name ? QString::fromUtf8(name) : QString());
        }
        if (scan_.activeTab < 0 || unsigned(scan_.activeTab) >= count) {
            close();
            throw WorkbookError::format(path, QStringLiteral("活动工作表不存在"));
        }
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle_, quint16(scan_.activeTab)) != FREEXL_OK
            || freexl_worksheet_dimensions(handle_, &rows_, &columns) != FREEXL_OK) {
            close();
            throw WorkbookError::format(path, QStringLiteral("无法读取活动工作表"));
        }
        columns_ = columns;
        if (std::size_t(scan_.activeTab) < scan_.sheets.size())
            formulas_ = std::move(scan_.sheets[std::size_t(scan_.activeTab)].formulaResults);
    }
    ~XlsReader() override { close(); }

    QStringList sheetNames() const override { return names_; }
    int activeSheet() const override { return scan_.activeTab; }
    int lastRow() const override { return int(rows_); }

    CellValue cell(int row, int column) const override
    {
        if (row < 1 || column < 1 || unsigned(row) > rows_ || unsigned(column) > columns_)
            return {};
        FreeXL_CellValue value;
        if (freexl_get_cell_value(handle_, unsigned(row - 1), quint16(column - 1), &value) != FREEXL_OK)
            return {};
        switch (value.type) {
        case FREEXL_CELL_INT:
            return CellValue(double(value.value.int_value));
        case FREEXL_CELL_DOUBLE:
            return CellValue(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return CellValue(QString::fromUtf8(value.value.text_value));
        default:
            return formulas_.value(BiffSheetScan::formulaKey(quint32(row - 1), quint32(column - 1)));
        }
    }

private:
    void close()
    {
        if (handle_)
            freexl_close(handle_);
        handle_ = nullptr;
    }

    BiffScan scan_;
    QHash<quint32, CellValue> formulas_;
    const void* handle_ = nullptr;
    QStringList names_;
    unsigned rows_ = 0;
    unsigned columns_ = 0;
};

}  // namespace

std::unique_ptr<WorkbookReader> openXlsWorkbook(const QString& path)
{
    // The scan checks the claimed sizes before libfreexl allocates rows x columns.
    BiffScan scan = scanBiffWorkbook(path);
    return std::make_unique<XlsReader>(path, std::move(scan));
}

}  // namespace bexil::sheets
