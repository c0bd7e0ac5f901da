#include "labels/tags_pdf.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <malloc.h>

#include "data/numbers.h"
#include "labels/label_sheet.h"
#include "sheets/file_replacement.h"
#include "sheets/workbook_error.h"

namespace bexil::labels {
namespace {

const QString kWriteAction = QStringLiteral("无法写入");

QPageSize pageSizeOf(const std::optional<A4Sheet>& sheet, int listIndex)
{
    if (sheet)
        return QPageSize(QPageSize::A4);
    return QPageSize(labelSizeMillimetres(listIndex), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

// Qt's PDF engine allocates and frees a compression stream's buffers for every page; with
// the allocator's default top pad each page maps and faults in fresh memory again.
void padHeapForManyPages()
{
    static const bool padded = mallopt(M_TOP_PAD, 1 << 20) == 1;
    Q_UNUSED(padded);
}

// Right after the failed call, errno still says why.
[[noreturn]] void throwWriteError(const QString& path)
{
    throw sheets::WorkbookError::system(errno ? errno : EIO, kWriteAction, path);
}

}  // namespace

int labelCount(const LabelRequest& record)
{
    const qint64 count = data::roundHalfEven(data::leadingNumber(record.record.quantity));
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

int writeTagsPdf(LabelRun& run, const QList<LabelRequest>& records, const std::optional<A4Sheet>& sheet,
                 const QString& path, const PdfProgress& progress)
{
    qint64 total = 0;
    for (const LabelRequest& r : records)
        total += labelCount(r);
    if (records.isEmpty() || total == 0)
        return 0;
    const int listIndex = records.first().listIndex;
    const QSize label = labelSizeTwips(listIndex);

    padHeapForManyPages();
    sheets::FileReplacement replacement(path);
    QFile file(replacement.temporaryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throwWriteError(path);
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("bexil"));
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(pageSizeOf(sheet, listIndex), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            throwWriteError(path);
        LabelSheetPainter labels(painter, report::pagesOf(writer), sheet ? a4Layout(*sheet) : onePerPage(label), label);
        LabelPreparation prepared(run, records.first(), label);
        int shown = -1;
        for (const LabelRequest& r : records) {
            if (const int count = labelCount(r); count > 0)
                labels.draw(prepared.prepare(r.record), count);
            // The writer goes on drawing after a failed write: a full disk is told at once.
            if (file.error() != QFileDevice::NoError)
                throwWriteError(path);
            const int percent = int(labels.placed() * 100 / total);
            if (progress && percent != shown)
                progress(shown = percent);
        }
        if (!painter.end())
            throwWriteError(path);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throwWriteError(path);
    file.close();
    replacement.commit();
    return int(total);
}

}  // namespace bexil::labels
