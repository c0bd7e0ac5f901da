/*
 * Runs the PDF export as a chain of steps, where having no labels or cancelling a question ends it
 * before anything is written to the PDF. The questions come in as functions, so the export itself
 * does not depend on the standard dialogs. The first record's format supplies the name, label size
 * and kept sheet for the whole run, so the records should share one format.
 */
#include "labels_ui/tags_pdf_command.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>

#include "labels/tags_pdf.h"
#include "labels_ui/tags_pdf_dialog.h"
#include "ui/file_dialogs.h"
#include "ui/file_progress.h"
#include "ui/progress_bar.h"
#include "ui/prompts.h"

namespace bexil::labels {
namespace {

const QString kHeading = QStringLiteral("导出PDF");

}  // namespace

TagsPdfQuestions standardTagsPdfQuestions(QWidget* parent)
{
    TagsPdfQuestions ask;
    ask.chooseLayout = [parent](const QString& format, QSizeF labelMm,
                                const A4Sheet& kept) -> std::optional<PdfLayoutChoice> {
        TagsPdfDialog dialog(format, labelMm, kept, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // An accepted dialog may hold no sheet, which means one page per label. Cancelling returns
        // no choice at all, and the caller relies on that difference.
        return PdfLayoutChoice{dialog.sheet()};
    };
    ask.chooseFile = [parent](const QString& proposedPath) {
        QFileDialog dialog(parent, QStringLiteral("选择文件..."));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        ui::useProgramLocale(dialog);
        dialog.setNameFilter(QStringLiteral("PDF文件 (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
        dialog.selectFile(QFileInfo(proposedPath).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    return ask;
}

void ExportTagsPdf(LabelRun& run, const QList<LabelRequest>& records, const TagsPdfQuestions& ask,
                   ui::ProgressBar* progress, const QString& folder)
{
    int labels = 0;
    for (const LabelRequest& r : records)
        labels += labelCount(r);
    if (labels == 0) {
        ui::prompts().showNotice(kHeading, QStringLiteral("没有打印数量大于零的记录"), true, 3000);
        return;
    }
    // An empty list has a label count of 0 and has returned above, so there is a first record
    // here.
    const LabelRequest& format = records.first();
    const QSizeF labelMm = labelSizeMillimetres(format.listIndex);
    const std::optional<PdfLayoutChoice> layout =
        ask.chooseLayout(format.formatName, labelMm, readA4Sheet(run.iniPath, format.formatName, labelMm));
    if (!layout)
        return;
    // A sheet that cannot be stored costs only a notice; the export goes on with it.
    if (layout->sheet && !saveA4Sheet(run.iniPath, format.formatName, *layout->sheet))
        ui::prompts().showNotice(kHeading, QStringLiteral("A4排版无法保存到") + run.iniPath, true, 3000);
    const QString proposed =
        QDir(folder).filePath(QStringLiteral("标签") + QDate::currentDate().toString("yyyyMMdd") + ".pdf");
    const QString path = ask.chooseFile(proposed);
    if (path.isEmpty())
        return;

    progress->setValue(0);
    progress->setText(ui::fileNameToFit(*progress, path));
    progress->show();
    // Hides the bar on each way out, also when writeTagsPdf throws.
    const auto hide = qScopeGuard([progress] { progress->hide(); });
    const int written = writeTagsPdf(run, records, layout->sheet, path, [progress](int percent) {
        progress->setValue(percent);
        // Lets the bar repaint during the export but holds back clicks and keys, which could
        // otherwise start another command in the middle of it.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    ui::prompts().showNotice(path, QString("导出完毕！共%1张标签").arg(written), true, 2000);
}

}  // namespace bexil::labels
