#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "data/label_record.h"
#include "labels/fill_label.h"
#include "labels/idle_wait.h"
#include "notices/notices.h"
#include "report/report_model.h"

namespace bexil::data {
class Database;
}

namespace bexil::labels {

class LabelPrinter;
class LabelTemplates;

// A record to print and the format chosen for it.
struct LabelRequest {
    int listIndex = -1;        // Combo1's list index
    QString formatName;        // Combo1's text: whose layout settings apply
    QString logFormat;         // Frame1's caption: what the print log records
    data::LabelRecord record;  // as the record boxes hold it
};

// What one print or preview works with.
struct LabelRun {
    data::Database& db;     // layout settings and the print log
    data::Database& local;  // this workstation's 公司信息
    QString iniPath;
    LabelTemplates& templates;
    LabelPrinter& printer;
    notices::Notices& notices;  // what the run tells and asks the user
};

// The template of the request's format, prepared for a page: layout settings,
// the record, report width = page width - left margin, the printer's resolution.
report::Report& prepareLabel(LabelRun& run, const LabelRequest& request, QSize pageTwips);

// prepareLabel for many records of one format and page: the layout settings and the keys
// of section "格式" are read once, then each record is filled in. The template is the
// run's, so one prepared label is valid until the next prepare.
class LabelPreparation {
public:
    LabelPreparation(LabelRun& run, const LabelRequest& format, QSize pageTwips);
    report::Report& prepare(const data::LabelRecord& record);

private:
    report::Report& tpl_;
    int templateIndex_;
    FormatKeys keys_;
};

// The preparation of a run's records: made once for the first record's format and page,
// made again only for a record of another format or page (changed by the operator while
// the run waits for the printer).
class RunPreparation {
public:
    explicit RunPreparation(LabelRun& run) : run_(run) {}
    report::Report& prepare(const LabelRequest& request, QSize pageTwips);

private:
    LabelRun& run_;
    std::optional<LabelPreparation> prepared_;
    int listIndex_ = -1;
    QString formatName_;
    QSize page_;
};

// The paper height a prepared label needs for one page: margins and every section.
int labelHeight(const report::Report& label);
// A label taller than the page whose drawing fits: its detail loses the part that
// overhangs the page, so that the label is one page.
void trimBlankOverhang(report::Report& label, QSize pageTwips);
// How far down the page a prepared label draws, twips from the paper's top (0 when it draws nothing).
int inkBottom(const report::Report& label, QSize pageTwips);
// The refusal of a label taller than the page whose drawing also reaches past the page's
// bottom, with the page's and the label's heights in twips; "" when it fits (a design
// whose blank bottom edge overhangs the paper prints).
QString heightRefusal(QSize pageTwips, const report::Report& label);

// How the print of one record ended.
enum class LabelOutcome {
    Printed,  // the spooler accepted the job
    Skipped,  // quantity 0
    Refused,  // paper too narrow or too short, copies above the printer's limit,
              // a 货号 the barcode cannot encode
    Failed,   // the spooler took no job
};
struct LabelPrintResult {
    LabelOutcome outcome = LabelOutcome::Skipped;
    int jobId = 0;  // the spooler's job id when printed
};

// The copies of a record: its quantity rounded half to even. A quantity 0 (fewer than one
// copy) is skipped with its message and the printer's copy count back to 1; a count above
// the printer's limit (maxCopies, else the printer's state; and 16 bits) is refused with
// its message. Not ready: outcome Skipped or Refused.
struct RecordCopies {
    LabelOutcome outcome = LabelOutcome::Skipped;
    int copies = 0;
    double quantity = 0;  // as typed, what the print log records
    QString refusal;      // the message of a refused count
    bool ready() const { return outcome == LabelOutcome::Printed; }
};
RecordCopies recordCopies(LabelPrinter& printer, notices::Notices& notices, const LabelRequest& request,
                          std::optional<int> maxCopies = std::nullopt);

// A copy of the record's label prepared for the page, without the blank bottom of its
// design that overhangs the page (trimBlankOverhang) and, when its ink would fall into the
// printer's unprintable border, shifted or not as the user chooses (fitPrintableArea); or
// (no label) the refusal shown when the page is narrower or lower than the label, when its
// barcode cannot be printed (barcodeRefusal), or when the user chose not to print it.
struct FittingLabel {
    std::optional<report::Report> label;
    QString refusal;
};
FittingLabel fittingLabel(LabelRun& run, RunPreparation& prepared, const LabelRequest& request, QSize page);

// A record a run did not print because the printer cannot take it as asked, and why.
struct RefusedRecord {
    QString itemNumber;
    QString reason;
};
// At the end of a run, before its last message: one notice listing every refused record
// with its reason, kept until the user closes it (each refusal's own message is replaced
// by the next one at once). Nothing when none was refused.
void tellRefusedRecords(notices::Notices& notices, const QList<RefusedRecord>& refused);

// A job the spooler did not take: its reason under "打印失败", until the user closes it.
void reportJobFailure(notices::Notices& notices, const QString& message);
// The end of a print-all run: "打印完毕", docked (closing 3 s later) or modal.
void tellRunFinished(notices::Notices& notices);

// Settles the print log's pending rows (settlePrintLog), then prints the record:
// portrait; quantity 0 (or fewer than one copy) skipped with its message; copies =
// quantity rounded half to even, refused with a message when above the printer's limit;
// refused with its message when the paper is narrower or lower than the label, or when
// the label's barcode cannot encode its 货号; else one job of one copy with a page for
// every label (drivers such as EPL2 print one whatever IPP copies says), the completion message,
// copies back to 1 and one row in the print log (stored pending just before the job is
// sent, confirmed with the job's id once the spooler has accepted it, taken back when the
// spooler takes no job: a job in the queue always has its row, a refused one none). A job
// the spooler does not take gets its reason as message and no completion. The job is
// titled with the template's name, the item number and the row's token. Messages go
// docked while the notice window is open.
LabelPrintResult PrintCurrentLabel(LabelRun& run, const LabelRequest& request);

// "打印全部": settles the print log's pending rows once, then for grid rows 1 to
// rowCount - 1, showRow(row) makes the row current and returns its record;
// each is printed as by PrintCurrentLabel after the printer is idle (IdleWait), every
// record of the run from one preparation of its format. Ends with the list of refused
// records (tellRefusedRecords) and "打印完毕", docked (closing 3 s later) or modal. A stop
// ends it at once, silently; a job the spooler does not take ends it at that record with
// its message, then the list.
void PrintAllLabels(LabelRun& run, int rowCount, const std::function<LabelRequest(int gridRow)>& showRow,
                    const StopRequested& stop = {});

}  // namespace bexil::labels
