/*
 * Runs the printer setup dialog as a view over two shared states, currentPrinter() and the device
 * mode cached in printerState(). The constructor builds the controls and ends in load(), which
 * calls prninit() to fill them. Commands that change the printer or its papers update the shared
 * state and then refill the window, rather than patching single controls. Where a refill has to
 * see settings just changed, the cache is first marked with forceReread(). List rows and
 * paperTable_ share one order, so a row number also picks the paper.
 */
#include "printers_ui/printer_setup_window.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <limits>

#include "data/numbers.h"
#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/printer_services.h"
#include "printers/printer_state.h"
#include "printers/queue_resolution.h"
#include "printers_ui/clickable_label.h"
#include "printers_ui/paper_preset_dialog.h"
#include "printers_ui/printer_properties.h"
#include "printers_ui/printer_setup_names.h"
#include "ui/fonts.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::printers {
namespace {

using ui::MessageIcon;
using ui::twipsToPixels;

QRect twips(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Returns the widget in its own type, so that making, naming and placing it fit in one expression.
// The geometry counts from the parent's corner: a list inside a frame is placed relative to that
// frame.
template <class W> W* place(W* w, const char* name, const QRect& geometry)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

ui::XPButton* button(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* b = place(new ui::XPButton(parent), name, geometry);
    b->setFont(QFont("宋体", 9));
    b->setCaption(caption);
    return b;
}

qint16 copiesFromText(const QString& text)
{
    const qint64 n = data::leadingWholeNumber(text);
    // Clamping comes before the narrowing: 40000 becomes 32767, where a bare cast would wrap it to
    // -25536.
    return qint16(std::clamp<qint64>(n, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// The picture areas stand over the left of the paper list; the items start beside them.
constexpr int kPictureAreaRight = 240 + 1455;
constexpr int kLabelGap = 12;  // pixels between the default printer and the default paper

}  // namespace

PrinterSetupWindow::PrinterSetupWindow(const QString& applicationTitle, QWidget* parent)
    : ui::SkinnedWindow(parent), applicationTitle_(applicationTitle)
{
    setObjectName("frmPrn");
    setCaption("打印机设置");
    setModal(true);
    resize(twipsToPixels(8310), twipsToPixels(4395));

    label1_ = place(new ClickableLabel("默认打印机：", this), setup_names::kDefaultPrinter, twips(360, 600, 1080, 180));
    label2_ =
        place(new ClickableLabel("默认纸张方向：", this), setup_names::kOrientationCaption, twips(360, 840, 1260, 180));
    label3_ = place(new ClickableLabel("默认纸张：", this), setup_names::kDefaultPaper, twips(4800, 600, 3015, 495));
    label3_->setWordWrap(true);
    label3_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (ClickableLabel* l : {label1_, label2_, label3_})
        l->setAttribute(Qt::WA_TranslucentBackground);
    label1_->adjustSize();
    label2_->adjustSize();

    const char* optionNames[2] = {setup_names::kPortrait, setup_names::kLandscape};
    const QString optionTexts[2] = {"纵向", "横向"};
    for (int i = 0; i < 2; ++i) {
        option1_[i] =
            place(new QRadioButton(optionTexts[i], this), optionNames[i], twips(2160 + i * 1320, 840, 1335, 255));
        option1_[i]->setAccessibleName(optionTexts[i]);
        // The automatic fill paints with the palette's Window role, so that is the role given the
        // Base colour below. Being set on the option itself, it also holds when load() changes the
        // window's palette.
        option1_[i]->setAutoFillBackground(true);
        QPalette pal = option1_[i]->palette();
        pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
        option1_[i]->setPalette(pal);
        // A change of orientation toggles both options, one off and one on. The guard lets just
        // the one switched on run the command.
        connect(option1_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                orientationChosen(i);
        });
    }

    frame2_ = place(new QGroupBox("打印机", this), setup_names::kPrinterPanel, twips(360, 120, 7575, 435));
    list1_ = place(new QListWidget(frame2_), setup_names::kPrinterList, twips(240, 240, 7095, 1860));
    frame1_ = place(new QGroupBox("纸张", this), setup_names::kPaperPanel, twips(360, 1080, 7575, 2325));
    list2_ = place(new QListWidget(frame1_), setup_names::kPaperList, twips(240, 240, 7095, 2010));
    for (QWidget* w : std::initializer_list<QWidget*>{frame2_, list1_})
        w->setAccessibleName("打印机");
    for (QWidget* w : std::initializer_list<QWidget*>{frame1_, list2_})
        w->setAccessibleName("纸张");
    // The list starts at 240 twips in the frame and the picture area ends at 1695, so the items
    // are pushed right by those 1455 twips and 4 pixels more.
    list2_->setStyleSheet(
        QString("QListWidget { padding-left: %1px; }").arg(twipsToPixels(kPictureAreaRight - 240) + 4));
    // A list widget receives mouse events through its viewport, so a filter on the list itself
    // would not see the double-clicks.
    list1_->viewport()->installEventFilter(this);
    list2_->viewport()->installEventFilter(this);

    // Buttons of the window's own height, each in the middle of its picture area: taller,
    // touching ones read as grey tiles rather than buttons.
    auto* add = button(frame1_, setup_names::kAddPaper, twips(240, 480, 1455, 375), "添加纸张");
    auto* remove = button(frame1_, setup_names::kDeletePaper, twips(240, 1080, 1455, 375), "删除纸张");
    auto* choose = button(frame1_, setup_names::kChoosePaper, twips(240, 1680, 1455, 375), "选择纸张");
    // The buttons and the paper list are overlapping children of the same frame, so the stacking
    // order decides which of them is seen and gets the click.
    for (auto* b : {add, remove, choose})
        b->raise();
    auto* setCopies = button(this, setup_names::kSetCopies, twips(360, 3600, 1215, 375), "设置打印份数");
    text1_ = place(new QLineEdit("1", this), setup_names::kCopies, twips(1920, 3600, 735, 375));
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setAccessibleName("打印份数");
    auto* properties = button(this, setup_names::kProperties, twips(3720, 3600, 1215, 375), "打印机属性");
    auto* ok = button(this, setup_names::kOk, twips(6600, 3600, 1215, 375), "确定");

    connect(label1_, &ClickableLabel::clicked, this, &PrinterSetupWindow::showPrinterFrame);
    connect(add, &ui::XPButton::Click, this, &PrinterSetupWindow::addFormClicked);
    connect(remove, &ui::XPButton::Click, this, &PrinterSetupWindow::deleteFormClicked);
    connect(choose, &ui::XPButton::Click, this, &PrinterSetupWindow::selectFormClicked);
    connect(setCopies, &ui::XPButton::Click, this, &PrinterSetupWindow::setCopiesClicked);
    connect(properties, &ui::XPButton::Click, this, &PrinterSetupWindow::printerPropertiesClicked);
    // Closing has nothing left to save, since the commands apply their choices at once. A number
    // typed into the copies box counts only after its own button is pressed.
    connect(ok, &ui::XPButton::Click, this, &QWidget::close);

    // Filling comes last because it writes to the controls made above, and because checking an
    // orientation option relies on the connection already being there.
    load();
}

void PrinterSetupWindow::load()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    prninit();
    frame2_->hide();
    // Both frames get the same top and height, in pixels, so that they can take turns in one
    // place. Their left edges and widths keep the values converted from twips.
    frame1_->setGeometry(frame1_->x(), 72, frame1_->width(), 155);
    frame2_->setGeometry(frame2_->x(), 72, frame2_->width(), 155);
}

// The order matters: label1_ gets its text and size before placeDefaultPaper() measures from its
// right edge, and the papers come after LoadDevMode(), because SelectCurrentPaper() looks for the
// paper code in the cache it fills. If the device mode cannot be read, the paper list keeps its
// earlier rows.
void PrinterSetupWindow::prninit()
{
    const QString name = DefaultPrinterName();
    FillPrinterList();
    label1_->setText("默认打印机：" + name + resolutionNote(queueResolution(name)));
    label1_->adjustSize();
    placeDefaultPaper();
    text1_->setText(QString::number(currentPrinter().copies));
    // Checking an option that changes state runs its command, as a click would.
    option1_[currentPrinter().orientation == 1 ? 0 : 1]->setChecked(true);
    DevModeCache& cache = printerState().devMode;
    if (LoadDevMode(name, cache, ui::prompts()))
        FillPaperList(cache.printer, currentPrinter().port);
    else
        cache.forceReread();
}

void PrinterSetupWindow::FillPrinterList()
{
    list1_->clear();
    int current = -1;
    for (const PrinterEntry& e : installedPrinters()) {
        // count() is taken before the item is added, so it is the row this entry is about to get.
        // The test for a negative value keeps the first match; with no match at all, row 0 is
        // selected below.
        if (current < 0 && e.deviceName == currentPrinter().deviceName)
            current = list1_->count();
        list1_->addItem(e.deviceName);
    }
    if (list1_->count() > 0)
        list1_->setCurrentRow(current < 0 ? 0 : current);
    else
        ui::prompts().message("没有可用的打印机！", MessageIcon::Information, QString());
}

void PrinterSetupWindow::FillPaperList(const QString& printer, const QString& port)
{
    (void)port;  // CUPS finds a printer's papers by its name
    // Override cursors form a stack, so each way out of this method has to restore once; a missed
    // one would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<Paper> papers = printerPapers(printer);
    // paperTable_ keeps its old papers here. With the list cleared there is no current row, so
    // paperDoubleClicked() does not reach them.
    if (papers.isEmpty()) {
        list2_->clear();
        ui::prompts().message("打印机" + printer + "无有效的打印纸张规格！请检查是否正确安装了该打印机.",
                              MessageIcon::Information, QString());
        QApplication::restoreOverrideCursor();
        return;
    }
    // Stored before the rows are made, because processEvents() in the loop can deliver a
    // double-click while the list is still filling; each row that exists must already have its
    // paper.
    paperTable_ = papers;
    list2_->clear();
    for (const Paper& p : papers) {
        auto* item = new QListWidgetItem(paperListText(p), list2_);
        // The code is kept with the row so that SelectCurrentPaper() and paperDoubleClicked() need
        // not parse it out of the displayed text.
        item->setData(Qt::UserRole, p.code);
        QApplication::processEvents();
    }
    SelectCurrentPaper(int(papers.size()));
    QApplication::restoreOverrideCursor();
}

// Finds the row by the code in the cached device mode, not by name; the first row with that code
// wins. If none has it, the selection and label3_ are left alone.
void PrinterSetupWindow::SelectCurrentPaper(int count)
{
    const int code = printerState().devMode.mode.paperCode();
    for (int i = 0; i < count && i < list2_->count(); ++i) {
        if (list2_->item(i)->data(Qt::UserRole).toInt() == code) {
            list2_->setCurrentRow(i);
            label3_->setText("默认纸张：" + list2_->item(i)->text() + "(" + QString::number(code) + ")");
            return;
        }
    }
}

// The default paper on one line: from beside the default printer's name to the right edge
// of the paper frame, where its text ends.
void PrinterSetupWindow::placeDefaultPaper()
{
    // QRect::right() is the last pixel inside: a label at x = 24 and 150 wide ends at 173, so this
    // one starts at 173 + 1 + 12 = 186. The width below adds 1 for the same reason, to end exactly
    // on the frame's edge.
    const int left = label1_->geometry().right() + 1 + kLabelGap;
    const int right = frame1_->geometry().right();
    label3_->setGeometry(left, label3_->y(), right - left + 1, label3_->height());
}

void PrinterSetupWindow::showPrinterFrame()
{
    frame2_->show();
    frame1_->hide();
}

void PrinterSetupWindow::printerDoubleClicked()
{
    const QListWidgetItem* item = list1_->currentItem();
    if (item && !item->text().isEmpty()) {
        // The name is copied out because prninit() clears list1_, which deletes the item it came
        // from.
        const QString name = item->text();
        SetDefaultPrinter(name);
        // The current printer follows the new default, so the window shows one printer.
        selectPrinter(name);
        prninit();
    }
    // The paper frame comes back even when no printer was taken, so a double-click in the printer
    // list always ends that view.
    frame2_->hide();
    frame1_->show();
}

void PrinterSetupWindow::paperDoubleClicked()
{
    const int i = list2_->currentRow();
    // The row is checked against the table as well, since -1 means no current row. The code comes
    // from the row, the name and size from the table entry with the same index.
    if (i >= 0 && i < paperTable_.size()) {
        const Paper& p = paperTable_[i];
        SelectPaper(p.name, qint16(list2_->item(i)->data(Qt::UserRole).toInt()), p.width, p.length);
    }
    // Makes load() read the device mode again, so that the row it marks comes from the printer's
    // settings and not from the earlier copy.
    printerState().devMode.forceReread();
    load();
}

// Also runs from inside prninit(), when that checks an option. With no usable device mode yet it
// enters prninit() again; the nesting ends because the inner run finds the option already checked,
// and then no toggled signal is sent.
void PrinterSetupWindow::orientationChosen(int index)
{
    if (!printerState().devMode.usable)
        prninit();
    else if (index == 0)
        SetPortrait(this);
    else
        SetLandscape(this);
}

void PrinterSetupWindow::setCopiesClicked()
{
    const QString text = text1_->text();
    if (text.trimmed().isEmpty())
        return;
    const qint16 n = copiesFromText(text);
    if (SetDefaultCopies(n))
        ui::prompts().message("设置打印份数：" + text, MessageIcon::None, applicationTitle_);
    // A failed SetDefaultCopies() only drops the message; the count for this program is set either
    // way.
    SetCopies(n, this);
    currentPrinter().copies = n;
}

void PrinterSetupWindow::printerPropertiesClicked()
{
    if (editPrinterProperties(this) == PropertiesResult::NotKept)
        ui::prompts().message("打印机" + currentPrinter().deviceName
                                  + "的默认设置没有保存（没有修改该打印机的权限），本程序仍按所选设置打印。",
                              MessageIcon::Information, "打印机设置");
    // Reached after every outcome, Cancelled included, so the window is refilled even when nothing
    // was chosen.
    printerState().devMode.forceReread();
    load();
}

QString PrinterSetupWindow::selectedForm() const
{
    const QListWidgetItem* item = list2_->currentItem();
    // In a list widget an item can be current without being selected, so both are asked. FieldAt()
    // counts from 1: a row reading "A4 - x" gives "A4".
    return item && item->isSelected() ? FieldAt(item->text(), " -", 1) : QString();
}

void PrinterSetupWindow::deleteFormClicked()
{
    const QString printer = currentPrinter().deviceName;
    if (!cups::queueInfo(printer).found)
        return;
    // Taken once, before anything is refilled: load() rebuilds the list, and the closing message
    // still needs the name.
    const QString form = selectedForm();
    if (form.isEmpty()) {
        ui::prompts().message("Select a printer from the ListBox before using this option.", MessageIcon::Exclamation,
                              applicationTitle_);
        prninit();
        return;
    }
    if (!ui::prompts().askYesNo("Are you sure you want to permanently remove " + form + " from " + printer + "?",
                                MessageIcon::Warning, applicationTitle_))
        return;
    const int error = deletePaperPreset(printer, form);
    if (error == 0) {
        list1_->clear();
        load();
        ui::prompts().message(form + " deleted!", MessageIcon::Information, "Success!");
    } else {
        ui::prompts().message(form + " not deleted!\r\n\r\nError code: " + QString::number(error),
                              MessageIcon::Information, "Failure!");
    }
}

void PrinterSetupWindow::selectFormClicked()
{
    const QString form = selectedForm();
    if (form.isEmpty()) {
        ui::prompts().message("Select a printer from the ListBox before using this option.", MessageIcon::Exclamation,
                              applicationTitle_);
        return;
    }
    ChooseForm(form);
}

void PrinterSetupWindow::ChooseForm(const QString& form)
{
    // Here 0 means failure, the reverse of addPaperPreset() and deletePaperPreset(), where 0 is
    // success.
    if (SelectForm(form, this) == 0)
        ui::prompts().message("Unable to retrieve From name", MessageIcon::Exclamation, "Operation halted!");
}

void PrinterSetupWindow::addFormClicked()
{
    PaperPresetDialog dialog(this);
    // Closing the dialog only hides it, so its text boxes can still be read below until this
    // method returns.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString printer = currentPrinter().deviceName;
    const int error = addPaperPreset(printer, dialog.presetName(), dialog.widthMm(), dialog.lengthMm());
    if (error != 0) {
        ui::prompts().message("Error: " + QString::number(error), MessageIcon::Exclamation, "Error Adding Form");
        return;
    }
    // presetName() gives the same trimmed text that was just stored, so the lookup uses the exact
    // name of the new preset.
    ChooseForm(dialog.presetName());
    list1_->clear();
    load();
}

bool PrinterSetupWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The first press of the pair has already gone to the list and made the row under the pointer
    // current, which is what both handlers read. Returning true stops the list from handling the
    // double-click itself.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == list1_->viewport())
            printerDoubleClicked();
        else if (watched == list2_->viewport())
            paperDoubleClicked();
        return true;
    }
    return ui::SkinnedWindow::eventFilter(watched, event);
}

}  // namespace bexil::printers
