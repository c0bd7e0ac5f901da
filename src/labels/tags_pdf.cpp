/*
 * Draws the labels of a list of records into a PDF held in memory, then writes it to a temporary
 * file that takes the place of the target at the very end. Counting comes first, so an empty run
 * touches no file. A failure on the way leaves by exception before the commit.
 */
#include "labels/tags_pdf.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <limits>

#include "data/numbers.h"
#include "labels/label_sheet.h"
#include "printers/job_pdf.h"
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

[[noreturn]] void throwWriteError(const QString& path)
{
    // A failed write need not set errno; EIO then stands in so that the error still carries a
    // code.
    throw sheets::WorkbookError::system(errno ? errno : EIO, kWriteAction, path);
}

}  // namespace

int labelCount(const LabelRequest& record)
{
    // A quantity of 2.5 gives 2 labels and 3.5 gives 4; negative results become 0.
    const qint64 count = data::roundHalfEven(data::leadingNumber(record.record.quantity));
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

int writeTagsPdf(LabelRun& run, const QList<LabelRequest>& records, const std::optional<A4Sheet>& sheet,
                 const QString& path, const PdfProgress& progress)
{
    // Summed in 64 bits, because a single record can already reach the largest int.
    qint64 total = 0;
    for (const LabelRequest& r : records)
        total += labelCount(r);
    if (records.isEmpty() || total == 0)
        return 0;
    // The first record's format sets the label size for the whole document, so the records must
    // share one format.
    const int listIndex = records.first().listIndex;
    const QSize label = labelSizeTwips(listIndex);

    sheets::FileReplacement replacement(path);
    QFile file(replacement.temporaryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throwWriteError(path);
    // The program's own PDF writer, as for a print job: font subsets, a label's copies as
    // pages of one form.
    printers::JobPdf pdf(QPageLayout(pageSizeOf(sheet, listIndex), QPageLayout::Portrait, QMarginsF()), 1200);
    {
        // The inner block ends the painter before finish() is called; the document must not be
        // completed while it is still being painted.
        QPainter painter(&pdf);
        const report::PageDevice device{[&pdf] { pdf.newPage(); }, QPoint(),
                                        [&pdf](int copies) { pdf.repeatPage(copies); }};
        LabelSheetPainter labels(painter, device, sheet ? a4Layout(*sheet) : onePerPage(label), label);
        LabelPreparation prepared(run, records.first(), label);
        int shown = -1;
        for (const LabelRequest& r : records) {
            if (const int count = labelCount(r); count > 0)
                labels.draw(prepared.prepare(r.record), count);
            // Whole percents, reported when they change: 3 of 8 labels give 37. Starting shown at
            // -1 lets 0 be reported too.
            const int percent = int(labels.placed() * 100 / total);
            if (progress && percent != shown)
                progress(shown = percent);
        }
    }
    const QByteArray document = pdf.finish(QFileInfo(path).completeBaseName());
    if (file.write(document) != document.size())
        throwWriteError(path);
    // QFile buffers its writes, so a full disk may show up at the flush rather than at write().
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throwWriteError(path);
    file.close();
    replacement.commit();
    return int(total);
}

}  // namespace bexil::labels
