/*
 * Connects the main window's label controls to printing, preview, PDF export and the layout view.
 * Two group box titles serve as state: the command frame's title names the format whose settings
 * are read and saved, and the panel's title names the field being edited. Selecting a format or
 * field therefore sets the title first and loads the boxes afterwards. Each print command checks
 * that a format is chosen, builds a LabelRun and a request from the current controls, and hands
 * over to the label functions. Button clicks, format choices and record box clicks pass through
 * guarded, which turns exceptions into message boxes.
 */
#include "labels_ui/label_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/app_context.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_printer.h"
#include "labels/one_job_print.h"
#include "labels_ui/label_preview.h"
#include "labels_ui/layout_view.h"
#include "labels_ui/one_job_choice.h"
#include "labels_ui/run_records.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "sheets/workbook_error.h"
#include "ui/accessible_name.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::labels {
namespace {

const QString kChooseFormat = QStringLiteral("请选择打印的标签类型");

}  // namespace

LabelCommands::LabelCommands(mainwin::MainWindow& window, std::unique_ptr<LabelPrinter> printer,
                             std::function<void()> showSetupWindow)
    : QObject(&window),
      window_(window),
      printer_(std::move(printer)),
      showSetupWindow_(std::move(showSetupWindow)),
      formats_(window.controls().formatList),
      commandFrame_(window.controls().commandPanel),
      panel_(window.controls().labelPanel),
      left_(window.controls().labelLeft),
      top_(window.controls().labelTop),
      size_(window.controls().labelFontSize),
      width_(window.controls().labelWidth)
{
    const mainwin::MainWindowControls& c = window.controls();
    // The inner lambda copies the member pointer, since onClick's own parameters are gone by the
    // time a click arrives. Going through guarded matters because an exception must not escape
    // into Qt's event loop.
    auto onClick = [&](ui::XPButton* button, void (LabelCommands::*command)()) {
        connect(button, &ui::XPButton::Click, this,
                [this, command] { guarded([this, command] { (this->*command)(); }); });
    };
    onClick(c.labelSettings, &LabelCommands::togglePanel);
    onClick(c.saveLabelSetting, &LabelCommands::saveSetting);
    onClick(c.barcodeField, &LabelCommands::chooseBarcode);
    onClick(c.printCurrent, &LabelCommands::printCurrent);
    onClick(c.printAll, &LabelCommands::printAll);
    onClick(c.preview, &LabelCommands::preview);
    onClick(c.exportPdf, &LabelCommands::exportPdf);
    onClick(c.layoutView, &LabelCommands::openLayout);
    pdfQuestions = standardTagsPdfQuestions(&window);
    bindOneJobChoice(c.oneJobPrint, window.context().iniPath());
    // activated is emitted for a choice by the user, not when code changes the index, so setting
    // the list from code does not run selectFormat.
    connect(formats_, &QComboBox::activated, this, [this] { guarded([this] { selectFormat(); }); });
    // Filled before the signal below is connected, so adding the items does not run its handler.
    // The position in kBarcodeKinds is also the kind number that is loaded and saved.
    for (const BarcodeKind& kind : kBarcodeKinds)
        c.barcodeKind->addItem(QString::fromUtf8(kind.shownName));
    // Loading a setting changes the index as well; the title test keeps the width text alone while
    // another field is in the panel.
    connect(c.barcodeKind, &QComboBox::currentIndexChanged, this, [this] {
        if (panel_->title() == kBarcodeField)
            showBarcodeWidthNeeded();
    });
    connect(&window.records(), &mainwin::RecordList::recordBoxClicked, this,
            [this](int i) { guarded([this, i] { chooseField(i); }); });
    // The print-all runs poll this flag through the callbacks they are given, so a run can notice
    // that the window is going away.
    connect(&window, &mainwin::MainWindow::unloading, this, [this] { unloading_ = true; });
    showBarcodeChoices(false);
}

LabelCommands::~LabelCommands() = default;

void LabelCommands::guarded(const std::function<void()>& command)
{
    // WorkbookError has its own handler ahead of the general one so that its description() is
    // shown instead of what().
    try {
        command();
    } catch (const sheets::WorkbookError& e) {
        ui::prompts().message(e.description(), ui::MessageIcon::Critical, window_.context().applicationTitle);
    } catch (const std::exception& e) {
        ui::prompts().message(QString::fromUtf8(e.what()), ui::MessageIcon::Critical,
                              window_.context().applicationTitle);
    }
}

bool LabelCommands::formatChosen(int intervalMs)
{
    if (!formats_->currentText().isEmpty())
        return true;
    ui::prompts().showNotice(QString(), kChooseFormat, true, intervalMs);
    formats_->setFocus();
    return false;
}

LabelRequest LabelCommands::request(data::LabelRecord record) const
{
    // The list index and name come from the combo box, the log format from the frame's title. An
    // empty record makes a request that carries just the format, as printAll and exportPdf use it.
    return LabelRequest{formats_->currentIndex(), formats_->currentText(), commandFrame_->title(), std::move(record)};
}

LabelRun LabelCommands::run()
{
    // Put together afresh for each command, so it reflects the context as it is at that moment,
    // while templates_ stays with this object from one command to the next.
    core::AppContext& ctx = window_.context();
    return LabelRun{ctx.shared(), ctx.database(), ctx.iniPath(), templates_, *printer_, ui::prompts()};
}

void LabelCommands::showSizeAndWidth(bool visible)
{
    const mainwin::MainWindowControls& c = window_.controls();
    for (QWidget* w : std::initializer_list<QWidget*>{size_, width_, c.labelFontSizeCaption, c.labelWidthCaption})
        w->setVisible(visible);
}

// The barcode's choices, with the size box holding its height; the fields' font size otherwise.
void LabelCommands::showBarcodeChoices(bool visible)
{
    const mainwin::MainWindowControls& c = window_.controls();
    for (QWidget* w : std::initializer_list<QWidget*>{c.barcodeKindCaption, c.barcodeKind, c.barcodeOn, c.barcodeText,
                                                      c.barcodeWidthNeeded})
        w->setVisible(visible);
    // The same edit box holds a barcode's height or a field's font size, so the caption and the
    // name read by assistive tools must change together.
    const QString sizeCaption = visible ? QStringLiteral("高度:") : QStringLiteral("字体大小:");
    c.labelFontSizeCaption->setText(sizeCaption);
    size_->setAccessibleName(ui::accessibleNameOf(sizeCaption));
}

void LabelCommands::loadFieldSetting()
{
    // The frame's title and the panel's title select the stored row, so both must be set before
    // this call.
    const PanelValues v = LoadFieldSetting(window_.context().shared(), commandFrame_->title(), panel_->title(),
                                           templates_, formats_->currentIndex());
    const std::pair<QLineEdit*, const std::optional<QString>*> boxes[] = {
        {left_, &v.left}, {top_, &v.top}, {size_, &v.size}, {width_, &v.width}};
    // A value that was not found leaves its box as it was, including text from the field shown
    // before.
    for (const auto& [box, value] : boxes)
        if (*value)
            box->setText(**value);
    if (panel_->title() != kBarcodeField)
        return;
    const mainwin::MainWindowControls& c = window_.controls();
    // The kind and the text option come from the ini file, while whether the barcode is printed is
    // read from the shared database for this format.
    const BarcodeChoices choices = readBarcodeChoices(window_.context().iniPath());
    c.barcodeKind->setCurrentIndex(choices.kind);
    c.barcodeText->setChecked(choices.humanReadable);
    c.barcodeOn->setChecked(barcodeOn(window_.context().shared(), commandFrame_->title()));
    // Called outright because setCurrentIndex emits no signal when the index stays the same, and
    // the record in the boxes may have changed since.
    showBarcodeWidthNeeded();
}

// The width the barcode of the record in the boxes needs on the printer.
void LabelCommands::showBarcodeWidthNeeded()
{
    const mainwin::MainWindowControls& c = window_.controls();
    const QString itemNumber = window_.records().recordInBoxes().text(data::kItemNumberField);
    // Passes a fixed true where saveSetting passes the state of the text check box, so ticking
    // that box does not alter the width shown.
    c.barcodeWidthNeeded->setText(
        barcodeWidthNeeded(itemNumber, {c.barcodeKind->currentIndex(), true}, printer_->dotsPerInch()));
}

void LabelCommands::selectFormat()
{
    // The title has to change first: the two calls at the end look up settings by it and would
    // otherwise work on the previous format.
    commandFrame_->setTitle(formats_->currentText());
    panel_->setTitle(kFormatRow);
    showSizeAndWidth(false);
    showBarcodeChoices(false);
    CacheFieldWidths(window_.context().shared(), window_.context().iniPath(), commandFrame_->title());
    loadFieldSetting();
}

void LabelCommands::togglePanel()
{
    if (formats_->currentText().isEmpty()) {
        ui::prompts().showNotice(QString(), kChooseFormat, true, 1000);
        formats_->setFocus();
        return;
    }
    // isHidden reports the panel's own state; isVisible would also be false whenever a parent is
    // not shown.
    if (!panel_->isHidden()) {
        panel_->hide();
        return;
    }
    panel_->show();
    // Reloading on opening replaces unsaved text in the boxes wherever a stored value exists.
    loadFieldSetting();
}

void LabelCommands::chooseField(int recordBox)
{
    // The window may report boxes that have no label field; those clicks are ignored.
    if (recordBox < 0 || recordBox >= data::kLabelFieldCount)
        return;
    window_.records().recordBox(recordBox)->selectAll();
    panel_->setTitle(data::fieldOfBox(recordBox).name.toString());
    showSizeAndWidth(true);
    showBarcodeChoices(false);
    loadFieldSetting();
    // layoutView_ is a QPointer and turns null once the view is destroyed. The title is already
    // set here, so if the view reports the selection back, followLayoutView finds it matching and
    // does not reload.
    if (layoutView_)
        layoutView_->selectField(panel_->title());
}

void LabelCommands::chooseBarcode()
{
    panel_->setTitle(kBarcodeField);
    showSizeAndWidth(true);
    showBarcodeChoices(true);
    loadFieldSetting();
    if (layoutView_)
        layoutView_->selectField(kBarcodeField);
}

void LabelCommands::saveSetting()
{
    data::Database& db = window_.context().shared();
    const QString ini = window_.context().iniPath();
    const mainwin::MainWindowControls& c = window_.controls();
    // Both save functions return a text when they refuse the input and nothing when they accept
    // it. The barcode takes extra values from its check boxes and kind list.
    const std::optional<QString> refusal = panel_->title() == kBarcodeField
        ? saveBarcodeSetting(db, ini, commandFrame_->title(), c.barcodeOn->isChecked(), left_->text(), top_->text(),
                             size_->text(), width_->text(), {c.barcodeKind->currentIndex(), c.barcodeText->isChecked()})
        : saveFieldSetting(db, ini, commandFrame_->title(), panel_->title(), left_->text(), top_->text(), size_->text(),
                           width_->text());
    if (refusal)
        ui::prompts().showNotice(QString(), *refusal, true, 3000);
}

void LabelCommands::printCurrent()
{
    if (!formatChosen(3000))
        return;
    LabelRun r = run();
    PrintCurrentLabel(r, request(window_.records().recordInBoxes()));
}

void LabelCommands::printAll()
{
    if (!formatChosen(2000))
        return;
    LabelRun r = run();
    mainwin::RecordList& records = window_.records();
    // As one job the records are read from the grid in advance, and the boxes do not follow along.
    // Otherwise the callback below fetches each record when its turn comes.
    if (oneJobPrintChosen(r.iniPath)) {
        PrintAllAsOneJob(r, runRecords(records, request({})), [this] { return unloading_; });
        return;
    }
    PrintAllLabels(
        r, records.gridRowCount(),
        [&](int row) {
            // The boxes show each record as it prints.
            records.setCurrentRow(row);
            records.ShowCurrentRow();
            return request(records.recordShownFor(row));
        },
        [this] { return unloading_; });
}

void LabelCommands::preview()
{
    if (!formatChosen(3000))
        return;
    LabelRun r = run();
    // The setup step is passed along rather than run here, because the page size must be read
    // after the user has chosen the printer.
    PreviewLabel(r, request(window_.records().recordInBoxes()), showSetupWindow_, &window_);
}

void LabelCommands::exportPdf()
{
    if (!formatChosen(2000))
        return;
    LabelRun r = run();
    ExportTagsPdf(r, runRecords(window_.records(), request({}), RunRows::MarkedIfAny), pdfQuestions,
                  window_.controls().progress, window_.context().paths.programFolder);
}

void LabelCommands::openLayout()
{
    if (!formatChosen(2000))
        return;
    // Closes the earlier view before opening another, so the panel follows a single view.
    if (layoutView_)
        layoutView_->close();
    layoutView_ =
        openLayoutView(run(), request(window_.records().recordInBoxes()), printer_->pageTwips(), 300, &window_);
    connect(layoutView_, &LayoutView::fieldSelected, this, &LabelCommands::followLayoutView);
    connect(layoutView_, &LayoutView::fieldChanged, this, &LabelCommands::followLayoutView);
    // The format row is no field on the label, so nothing is selected in the new view while the
    // panel shows it.
    if (panel_->title() != kFormatRow)
        layoutView_->selectField(panel_->title());
}

void LabelCommands::followLayoutView(const QString& field)
{
    // Switching field first loads the stored setting, then the view's numbers overwrite it below.
    // While the same box is being dragged the title already matches, so the database is not read
    // at each step.
    if (panel_->title() != field) {
        panel_->setTitle(field);
        showSizeAndWidth(true);
        showBarcodeChoices(field == kBarcodeField);
        loadFieldSetting();
    }
    const LayoutRow row = layoutView_->edit().rowOf(field);
    const std::pair<QLineEdit*, const QVariant*> boxes[] = {
        {left_, &row.left}, {top_, &row.top}, {size_, &row.size}, {width_, &row.width}};
    // A null number in the view's row leaves the box's text standing.
    for (const auto& [box, value] : boxes)
        if (!value->isNull())
            box->setText(value->toString());
}

LabelCommands* attachLabelCommands(mainwin::MainWindow& window, std::unique_ptr<LabelPrinter> printer,
                                   std::function<void()> showSetupWindow)
{
    // The constructor makes the window the QObject parent, which deletes the object; callers must
    // not delete the returned pointer themselves.
    return new LabelCommands(window, std::move(printer), std::move(showSetupWindow));
}

}  // namespace bexil::labels
