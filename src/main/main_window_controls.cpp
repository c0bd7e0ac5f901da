/*
 * Builds the widgets of the main window in code and returns pointers to them in one struct. Small
 * helpers create a button, frame, check box, calendar or captioned field, and the build functions
 * call them section by section, filling the same MainWindowControls. Positions and sizes are in
 * twips and relative to the parent, so a control inside a panel counts from the panel's corner.
 * The sections run in a fixed order because siblings created later lie above earlier ones, and the
 * panels have to open over the fields, buttons and grid.
 */
#include "main/main_window_controls.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "main/control_names.h"
#include "ui/accessible_name.h"
#include "ui/form_controls.h"
#include "ui/panel_rows.h"
#include "ui/progress_bar.h"
#include "ui/xp_button.h"

namespace bexil::mainwin {

using ui::accessibleNameOf;
using ui::addLabel;
using ui::addTextBox;
using ui::makePasswordBox;
using ui::placeTwips;

namespace {

// The object name is the key by which the control can be found; the caption is only what the user
// reads, so the two can change independently.
ui::XPButton* addButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height)
{
    auto* button = new ui::XPButton(parent);
    button->setObjectName(name);
    button->setCaption(caption);
    placeTwips(button, left, top, width, height);
    return button;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    // A screen reader reads the title as the panel's name, the format or field chosen
    // included; the description says which panel it is.
    frame->setAccessibleDescription(caption);
    // Panels open over other controls: they must hide what lies beneath.
    frame->setAutoFillBackground(true);
    placeTwips(frame, left, top, width, height);
    return frame;
}

// Both widgets of one panel line, so that a caller can keep the caption as well when the line has
// to be moved or hidden as a whole.
struct PanelField {
    QLabel* caption;
    QLineEdit* box;
};

// A caption label and its box, named by the caption, on one line of a panel.
PanelField addPanelField(QWidget* panel, const QString& labelName, const QString& caption, const QString& boxName,
                         int top, int boxWidth = 1215)
{
    // The caption sits 60 twips below the top of the box to line up with its text. It ends at 120
    // + 1000 = 1120, just short of the box at 1140; with the default width the box ends at 1140 +
    // 1215 = 2355, inside the label panel's 2535.
    return {addLabel(panel, labelName, caption, 120, top + 60, 1000, 255),
            addTextBox(panel, boxName, accessibleNameOf(caption), 1140, top, boxWidth, 330)};
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    placeTwips(box, left, top, 1155, 330);
    return box;
}

// Only the top differs between calendars, so the two built here largely cover each other when both
// are visible.
QCalendarWidget* addCalendar(QWidget* parent, const QString& name, const QString& accessibleName, int top)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(name);
    calendar->setAccessibleName(accessibleName);
    placeTwips(calendar, 480, top, 4335, 2775);
    return calendar;
}

void buildTopRow(QWidget* w, MainWindowControls& c)
{
    // Kept in a variable because the label shows it and the combo box takes its accessible name
    // from it; the two must not drift apart.
    const QString formatCaption = QStringLiteral("选择标签格式:");
    QLabel* formatLabel = addLabel(w, names::kFormatListCaption, formatCaption, 480, 600, 1575, 495);
    c.formatList = new QComboBox(w);
    c.formatList->setObjectName(names::kFormatList);
    // On Linux a combo box speaks its current item as its name, its label as the label relation.
    c.formatList->setAccessibleName(accessibleNameOf(formatCaption));
    formatLabel->setBuddy(c.formatList);
    placeTwips(c.formatList, 1680, 600, 2175, 300);

    c.progress = new ui::ProgressBar(w);
    c.progress->setObjectName(names::kProgress);
    c.progress->setAccessibleName(QStringLiteral("进度"));
    placeTwips(c.progress, 3960, 600, 3375, 255);
    c.progress->setTheme(7);
    c.progress->setTextStyle(3);
    c.progress->setTextEffect(5);
    c.progress->setTextFont(ui::formFont(QStringLiteral("宋体"), 9));

    // Holds the prefix alone; MainWindow::runLoadSteps writes the same prefix again with the user
    // code behind it once that code is known.
    c.currentUser = addLabel(w, names::kCurrentUser, QStringLiteral("当前用户:"), 7440, 600, 2775, 495);
    c.currentUser->setAlignment(Qt::AlignRight | Qt::AlignTop);
    c.currentRow = addLabel(w, names::kCurrentRow, QStringLiteral("当前行"), 8040, 900, 1335, 255);
    c.markRange = addTextBox(w, names::kMarkRange, QStringLiteral("选择行"), 9360, 900, 1335, 270);
    c.markRange->setText(QStringLiteral("1-1"));
    c.markRange->setAlignment(Qt::AlignCenter);
    c.markRange->setStyleSheet("color: red;");
    c.selectRange = addButton(w, names::kSelectRange, QStringLiteral("选择 "), 10680, 840, 975, 375);
}

void buildRecordFields(QWidget* w, MainWindowControls& c)
{
    // One record box: its caption and the place of the box itself. The caption's place is worked
    // out from the box in the loop below.
    struct Field {
        const char* caption;
        int left, top, width;
    };
    // The position in this table is the index into recordCaptions and recordBoxes and also picks
    // the object names, so moving an entry changes which control a given index means. An entry too
    // many does not compile, but one too few leaves a zeroed field with no caption at the window's
    // corner.
    static constexpr Field fields[kRecordBoxCount] = {
        {"货    号:", 1320, 1200, 1215}, {"品    名:", 1320, 1560, 4695}, {"产    地:", 1320, 1920, 1215},
        {"规    格:", 1320, 2280, 2655}, {"单    位:", 1320, 2640, 1215}, {"材    质:", 1320, 3000, 4695},
        {"零 售 价:", 1320, 3360, 1215}, {"降价原因:", 1320, 3720, 4695}, {"类:", 4800, 1920, 1215},
        {"种:", 4800, 2280, 1215},       {"品:", 4800, 2640, 1215},
    };
    for (int i = 0; i < kRecordBoxCount; ++i) {
        const Field& f = fields[i];
        const QString caption = QString::fromUtf8(f.caption);
        // The right-hand column needs narrow captions. With 480 they start at 4800 - 480 - 30 =
        // 4290, clear of the 规格 box, which ends at 1320 + 2655 = 3975 on the same line as 种; with
        // 1080 they would start at 3690 and run into it.
        const int labelWidth = f.left == 1320 ? 1080 : 480;
        c.recordCaptions[i] =
            addLabel(w, names::recordCaption(i), caption, f.left - labelWidth - 30, f.top + 60, labelWidth, 255);
        // Right alignment keeps the captions' ends at one distance, 30 twips, from their boxes
        // whatever the length of the text.
        c.recordCaptions[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c.recordBoxes[i] = addTextBox(w, names::recordBox(i), accessibleNameOf(caption), f.left, f.top, f.width, 375);
    }
    const QString quantityCaption = QStringLiteral("打印数量:");
    // Follows the left column's rule although it is outside the table: 1320 - 1080 - 30 = 210
    // across, and 60 below the box's top of 4320.
    addLabel(w, names::kQuantityCaption, quantityCaption, 210, 4380, 1080, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.quantity = addTextBox(w, names::kQuantity, accessibleNameOf(quantityCaption), 1320, 4320, 975, 375);
    c.quantity->setText(QStringLiteral("1"));
    c.quantity->setAlignment(Qt::AlignCenter);
    // Starts empty. It shares the line of the 货号 box and ends at 4920 + 1095 = 6015, the right
    // edge of the wide boxes below it.
    c.editMode = addLabel(w, names::kEditMode, QString(), 4920, 1200, 1095, 375);
    c.editMode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void buildRecordCommands(QWidget* w, MainWindowControls& c)
{
    // The buttons stand 1200 apart but are 1215 wide, so neighbours share a 15 twip edge. The
    // import button is 975 high to span both rows: 4320 + 975 = 5295, which is also where the
    // lower row and the grid end.
    c.newRecord = addButton(w, names::kNewRecord, QStringLiteral("新    增"), 2520, 4320, 1215, 495);
    c.saveRecord = addButton(w, names::kSaveRecord, QStringLiteral("保    存"), 2520, 4800, 1215, 495);
    c.deleteRecords = addButton(w, names::kDeleteRecords, QStringLiteral("删   除"), 3720, 4320, 1215, 495);
    c.emptyList = addButton(w, names::kEmptyList, QStringLiteral("清空打印数据"), 3720, 4800, 1215, 495);
    c.importRecords = addButton(w, names::kImportRecords, QStringLiteral("导入打印数据"), 4920, 4320, 1215, 975);
    // Under the quantity box, as wide, clear of the user panel's left edge.
    c.exportPdf = addButton(w, names::kExportPdf, QStringLiteral("导出PDF"), 1320, 4800, 975, 495);

    c.grid = new QTableView(w);
    c.grid->setObjectName(names::kGrid);
    c.grid->setAccessibleName(QStringLiteral("列表"));
    placeTwips(c.grid, 6120, 1200, 5535, 4095);
    c.grid->verticalHeader()->hide();
    // A click takes the whole row, and one row at most is selected; marking several rows is a
    // separate state held by the model, not by this selection.
    c.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    c.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void buildCommandPanel(QWidget* w, MainWindowControls& c)
{
    c.commandPanel = addFrame(w, names::kCommandPanel, QStringLiteral("功能"), 360, 5400, 11295, 1095);
    // The pointer to member says which field of MainWindowControls receives the button, so one
    // loop can fill nine differently named fields.
    struct Command {
        ui::XPButton* MainWindowControls::*member;
        const char* name;
        const char* caption;
        int left;
    };
    // A new entry needs its own field in the struct and a free place: the buttons step by 1200,
    // and the last one ends at 9840 + 1215 = 11055 of the panel's 11295.
    static constexpr Command commands[] = {
        {&MainWindowControls::initialise, names::kInitialise, "系统初始化", 240},
        {&MainWindowControls::userAdmin, names::kUserAdmin, "用户管理", 1440},
        {&MainWindowControls::changePassword, names::kChangePassword, "密码修改", 2640},
        {&MainWindowControls::report, names::kReport, "报   表", 3840},
        {&MainWindowControls::labelSettings, names::kLabelSettings, "标签设置", 5040},
        {&MainWindowControls::preview, names::kPreview, "预  览", 6240},
        {&MainWindowControls::printCurrent, names::kPrintCurrent, "打印当前", 7440},
        {&MainWindowControls::printAll, names::kPrintAll, "打印全部", 8640},
        {&MainWindowControls::exit, names::kExit, "退  出", 9840},
    };
    for (const Command& command : commands)
        c.*command.member =
            addButton(c.commandPanel, command.name, QString::fromUtf8(command.caption), command.left, 360, 1215, 495);
}

void buildPanels(QWidget* w, MainWindowControls& c)
{
    // Over the grid, clear of the record commands; its rows close up around what the format
    // row, a field or the barcode shows, so its buttons follow the boxes shown.
    c.labelPanel = addFrame(w, names::kLabelPanel, QStringLiteral("标签设置"), 6135, 1695, 2535, 3600);
    // The captions of the left and top margins are not in the struct; these locals keep them until
    // they are handed to the rows below.
    const PanelField left =
        addPanelField(c.labelPanel, names::kLabelLeftCaption, QStringLiteral("左边距:"), names::kLabelLeft, 300);
    c.labelLeft = left.box;
    const PanelField top =
        addPanelField(c.labelPanel, names::kLabelTopCaption, QStringLiteral("上边距:"), names::kLabelTop, 720);
    c.labelTop = top.box;
    // Here the caption goes into the struct beside its box, as for the width, so that code outside
    // this function can reach both halves of the line.
    const PanelField fontSize = addPanelField(c.labelPanel, names::kLabelFontSizeCaption, QStringLiteral("字体大小:"),
                                              names::kLabelFontSize, 1140);
    c.labelFontSizeCaption = fontSize.caption;
    c.labelFontSize = fontSize.box;
    const PanelField width =
        addPanelField(c.labelPanel, names::kLabelWidthCaption, QStringLiteral("宽度："), names::kLabelWidth, 1560);
    c.labelWidthCaption = width.caption;
    c.labelWidth = width.box;
    const QString kindCaption = QStringLiteral("码制:");
    // Put together by hand because addPanelField makes a line edit and this line needs a combo
    // box; the buddy link ties the caption to it.
    c.barcodeKindCaption = addLabel(c.labelPanel, names::kBarcodeKindCaption, kindCaption, 120, 2010, 1000, 255);
    c.barcodeKind = new QComboBox(c.labelPanel);
    c.barcodeKind->setObjectName(names::kBarcodeKind);
    c.barcodeKind->setAccessibleName(accessibleNameOf(kindCaption));
    c.barcodeKindCaption->setBuddy(c.barcodeKind);
    placeTwips(c.barcodeKind, 1140, 1950, 1215, 330);
    c.barcodeWidthNeeded = addLabel(c.labelPanel, names::kBarcodeWidthNeeded, QString(), 120, 1890, 2295, 150);
    // The label is only 150 twips high; at 20 twips to the point, a 7 point font takes 140 and
    // fits.
    c.barcodeWidthNeeded->setFont(QFont(QStringLiteral("宋体"), 7));
    // The text is empty at first and changes later, so a fixed name tells a screen reader what the
    // figure is.
    c.barcodeWidthNeeded->setAccessibleName(QStringLiteral("条码需要宽度"));
    c.barcodeOn = addCheckBox(c.labelPanel, names::kBarcodeOn, QStringLiteral("打印条码"), 120, 2340);
    c.barcodeText = addCheckBox(c.labelPanel, names::kBarcodeText, QStringLiteral("显示文字"), 1260, 2340);
    c.barcodeField = addButton(c.labelPanel, names::kBarcodeField, QStringLiteral("条码"), 120, 2730, 975, 375);
    c.saveLabelSetting =
        addButton(c.labelPanel, names::kSaveLabelSetting, QStringLiteral("保存"), 1140, 2730, 1215, 375);
    c.oneJobPrint = addCheckBox(c.labelPanel, names::kOneJobPrint, QStringLiteral("合并作业"), 120, 3150);
    c.oneJobPrint->setToolTip(QStringLiteral("打印全部时所有标签合为一个打印作业"));
    c.layoutView = addButton(c.labelPanel, names::kLayoutView, QStringLiteral("拖放排版"), 1260, 3120, 1095, 375);
    // Comes after the controls because each row is given finished widgets. Widgets that share a
    // line go into one row, caption and box together; a control added to this panel needs a row
    // here too. The 420 of the first three rows is the distance between their tops: 300, 720,
    // 1140, 1560.
    auto* rows = new ui::PanelRows(c.labelPanel, 300, 120);
    rows->addRow({left.caption, left.box}, 420);
    rows->addRow({top.caption, top.box}, 420);
    rows->addRow({fontSize.caption, fontSize.box}, 420);
    rows->addRow({width.caption, width.box}, 390);
    rows->addRow({c.barcodeWidthNeeded, c.barcodeKindCaption, c.barcodeKind}, 450);
    rows->addRow({c.barcodeOn, c.barcodeText}, 390);
    rows->addRow({c.barcodeField, c.saveLabelSetting}, 420);
    rows->addRow({c.oneJobPrint, c.layoutView}, 390);

    // The wider boxes of 1815 end at 1140 + 1815 = 2955, within the panel's 3135.
    c.datePanel = addFrame(w, names::kDatePanel, QStringLiteral("日期选择"), 4200, 3360, 3135, 2175);
    c.startDate =
        addPanelField(c.datePanel, names::kStartDateCaption, QStringLiteral("开始日期:"), names::kStartDate, 360, 1815)
            .box;
    c.endDate =
        addPanelField(c.datePanel, names::kEndDateCaption, QStringLiteral("结束日期:"), names::kEndDate, 840, 1815).box;
    c.printReport = addButton(c.datePanel, names::kPrintReport, QStringLiteral("打  印"), 240, 1440, 1215, 495);
    c.exportReport = addButton(c.datePanel, names::kExportReport, QStringLiteral("导出xls"), 1680, 1440, 1215, 495);

    // While open it covers the four record buttons and the import button: it spans 2400 to 6135
    // across and 1200 to 5295 down.
    c.userPanel = addFrame(w, names::kUserPanel, QStringLiteral("用户管理"), 2400, 1200, 3735, 4095);
    c.userCode =
        addPanelField(c.userPanel, names::kUserCodeCaption, QStringLiteral("用户代码"), names::kUserCode, 480, 2295)
            .box;
    c.userName =
        addPanelField(c.userPanel, names::kUserNameCaption, QStringLiteral("名    称"), names::kUserName, 1080, 2295)
            .box;
    c.userPassword = addPanelField(c.userPanel, names::kUserPasswordCaption, QStringLiteral("密    码"),
                                   names::kUserPassword, 1680, 2295)
                         .box;
    makePasswordBox(c.userPassword);
    c.saveUser = addButton(c.userPanel, names::kSaveUser, QStringLiteral("保存用户"), 480, 2400, 1215, 495);
    c.deleteUsers = addButton(c.userPanel, names::kDeleteUsers, QStringLiteral("删除用户"), 2040, 2400, 1215, 495);
    c.importUsers = addButton(c.userPanel, names::kImportUsers, QStringLiteral("XLS导入"), 480, 3120, 1215, 495);
    c.closeUserPanel =
        addButton(c.userPanel, names::kCloseUserPanel, QStringLiteral("退    出"), 2040, 3120, 1215, 495);

    c.passwordPanel = addFrame(w, names::kPasswordPanel, QStringLiteral("输入新密码"), 3000, 4080, 2415, 1455);
    // There is no caption label, since the panel's title already asks for the password; the
    // accessible name is therefore given directly.
    c.newPassword = addTextBox(c.passwordPanel, names::kNewPassword, QStringLiteral("新密码"), 240, 360, 1935, 375);
    makePasswordBox(c.newPassword);
    c.applyPassword = addButton(c.passwordPanel, names::kApplyPassword, QStringLiteral("修改"), 240, 840, 855, 420);
    c.closePasswordPanel =
        addButton(c.passwordPanel, names::kClosePasswordPanel, QStringLiteral("退出"), 1320, 840, 855, 420);

    // Created after the date panel so as to lie above it where they meet: this calendar reaches
    // 4815 across and 3735 down, while the panel starts at 4200 and 3360.
    c.startCalendar = addCalendar(w, names::kStartCalendar, QStringLiteral("开始日期日历"), 960);
    c.endCalendar = addCalendar(w, names::kEndCalendar, QStringLiteral("结束日期日历"), 1080);
}

}  // namespace

MainWindowControls buildMainWindowControls(QWidget* window)
{
    // Value initialisation makes the pointers null until the build functions set them, so a
    // control left out shows up as null and not as a stray address.
    MainWindowControls c{};
    buildTopRow(window, c);
    buildRecordFields(window, c);
    buildRecordCommands(window, c);
    buildCommandPanel(window, c);
    buildPanels(window, c);
    // The text stays empty here; the MainWindow constructor sets it.
    c.description = addLabel(window, names::kDescription, QString(), 8040, 6480, 3615, 315);
    c.description->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only pointers are copied; the widgets stay children of the window or of its panels.
    return c;
}

}  // namespace bexil::mainwin
