#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

#include "labels/a4_sheet.h"
#include "labels/print_run.h"

class QWidget;

namespace bexil::ui {
class ProgressBar;
}

namespace bexil::labels {

// How the labels go into the PDF: one page per label, or the A4 sheets.
struct PdfLayoutChoice {
    std::optional<A4Sheet> sheet;
};

// What "导出PDF" asks the user.
struct TagsPdfQuestions {
    // The layout for the format, its label size and the sheet kept for it; nothing: cancelled.
    std::function<std::optional<PdfLayoutChoice>(const QString& format, QSizeF labelMm, const A4Sheet& kept)>
        chooseLayout;
    // The file, given a proposed full path; "": cancelled.
    std::function<QString(const QString& proposedPath)> chooseFile;
};

// The layout dialog (TagsPdfDialog) and a save dialog for a .pdf file.
TagsPdfQuestions standardTagsPdfQuestions(QWidget* parent);

// "导出PDF": the records' labels (labelCount each) into one PDF file. Without any label:
// a notice and nothing else. Asks the layout (an A4 sheet chosen is kept for the format in
// bexil.ini) and the file (proposed in `folder`), then writes it (writeTagsPdf) with the
// progress on `progress` and ends with a notice of the labels written. Not a print: no
// print log row. Failures throw as writeTagsPdf does; the file is then left as it was.
void ExportTagsPdf(LabelRun& run, const QList<LabelRequest>& records, const TagsPdfQuestions& ask,
                   ui::ProgressBar* progress, const QString& folder);

}  // namespace bexil::labels
