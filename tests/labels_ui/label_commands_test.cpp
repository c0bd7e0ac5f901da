#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <algorithm>
#include <functional>

#include "core/ini_file.h"
#include "labels/label_fields.h"
#include "labels_ui/label_commands.h"
#include "main/control_names.h"
#include "main/main_window_fixture.h"
#include "report_ui/report_preview.h"
#include "support/fake_label_printer.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using namespace bexil::labels;

namespace {

const QString kFormat3 = "标签3-79*59";

class LabelCommandsTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        openWindowFor("888888");
        auto fake = std::make_unique<test::FakeLabelPrinter>();
        printer = fake.get();
        commands = attachLabelCommands(*window, std::move(fake), [this] { ++setupShown; });
    }
    void selectFormat(int index)
    {
        auto* combo = find<QComboBox>(names::kFormatList);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QString text(const QString& name) { return find<QLineEdit>(name)->text(); }
    QString ini(const QString& key) { return core::ReadIni(dep.paths().iniPath(), "格式", key); }
    QString panelCaption() { return find<QGroupBox>(names::kLabelPanel)->title(); }
    bool sizeAndWidthShown()
    {
        const bool shown = !find(names::kLabelFontSize)->isHidden();
        for (const char* w : {names::kLabelWidth, names::kLabelFontSizeCaption, names::kLabelWidthCaption})
            EXPECT_EQ(!find(w)->isHidden(), shown) << w;
        return shown;
    }

    test::FakeLabelPrinter* printer = nullptr;
    LabelCommands* commands = nullptr;
    int setupShown = 0;
};

}  // namespace

TEST_F(LabelCommandsTest, SelectingAFormatWithoutSettingsShowsTheTemplatesMarginsAndWritesNothing)
{
    QTest::mouseClick(box(1), Qt::LeftButton);  // a field first: the format selection goes back to the format row
    EXPECT_TRUE(sizeAndWidthShown());
    selectFormat(2);
    EXPECT_EQ(find<QGroupBox>(names::kCommandPanel)->title(), kFormat3);
    EXPECT_EQ(panelCaption(), kFormatRow);
    EXPECT_FALSE(sizeAndWidthShown());
    EXPECT_TRUE(find(names::kLabelPanel)->isHidden());  // its visibility does not change
    EXPECT_EQ(text(names::kLabelLeft), "1440");
    EXPECT_EQ(text(names::kLabelTop), "1440");
    EXPECT_FALSE(QFile::exists(dep.paths().iniPath()) && !ini("品名").isEmpty());
}

TEST_F(LabelCommandsTest, PanelTogglesOnlyWithAFormatAndFollowsTheClickedField)
{
    click(names::kLabelSettings);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].text, "请选择打印的标签类型");
    EXPECT_EQ(rec.recorded[0].intervalMs, 1000);
    EXPECT_TRUE(find(names::kLabelPanel)->isHidden());

    selectFormat(2);
    // A click in a record box while the panel is hidden still switches it to that field.
    QTest::mouseClick(box(6), Qt::LeftButton);
    EXPECT_EQ(panelCaption(), "零售价");
    EXPECT_TRUE(sizeAndWidthShown());
    EXPECT_EQ(QStringList({text(names::kLabelLeft), text(names::kLabelTop), text(names::kLabelFontSize),
                           text(names::kLabelWidth)}),
              QStringList({"960", "2235", "24", "1290"}));
    click(names::kLabelSettings);
    EXPECT_FALSE(find(names::kLabelPanel)->isHidden());
    EXPECT_EQ(panelCaption(), "零售价");
    click(names::kLabelSettings);
    EXPECT_TRUE(find(names::kLabelPanel)->isHidden());
}

TEST_F(LabelCommandsTest, SavingAFieldWritesItsRowAndWidthAtOnce)
{
    selectFormat(2);
    QTest::mouseClick(box(6), Qt::LeftButton);
    find<QLineEdit>(names::kLabelLeft)->setText("1000");
    find<QLineEdit>(names::kLabelWidth)->setText("1500");
    click(names::kSaveLabelSetting);
    EXPECT_EQ(ini("零售价"), "1500");
    EXPECT_EQ(dep.db().scalar("select 左 from rptset where 格式 = ? and 字段 = ?", {kFormat3, "零售价"}).toInt(), 1000);

    // Another format, then format 3 again: its widths come back into the INI file.
    selectFormat(0);
    core::WriteIni(dep.paths().iniPath(), "格式", "零售价", "1");
    selectFormat(2);
    EXPECT_EQ(ini("零售价"), "1500");
    QTest::mouseClick(box(6), Qt::LeftButton);
    EXPECT_EQ(text(names::kLabelLeft), "1000");
    EXPECT_TRUE(rec.recorded.isEmpty());  // nothing is shown to the user
}

TEST_F(LabelCommandsTest, SavingAFieldWithoutASizeOrWidthIsRefusedByName)
{
    selectFormat(2);
    QTest::mouseClick(box(1), Qt::LeftButton);
    find<QLineEdit>(names::kLabelLeft)->setText("500");
    click(names::kSaveLabelSetting);
    ASSERT_TRUE(rec.recorded.isEmpty());
    const QString stored = "select 左, 字号, 宽度 from rptset where 格式 = ? and 字段 = ?";
    const data::Values kept = dep.db().query(stored, {kFormat3, "品名"}).rows.value(0);

    const struct {
        const char* box;
        QString text;
        QString refusal;
    } cases[] = {
        {names::kLabelFontSize, "", "字体大小必须是大于0的数字，设置未保存"},
        {names::kLabelFontSize, "大", "字体大小必须是大于0的数字，设置未保存"},
        {names::kLabelFontSize, "0", "字体大小必须是大于0的数字，设置未保存"},
        {names::kLabelWidth, " ", "宽度必须是大于0的数字，设置未保存"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box + (" " + c.text).toStdString());
        rec.recorded.clear();
        find<QLineEdit>(names::kLabelLeft)->setText("700");
        find<QLineEdit>(c.box)->setText(c.text);
        click(names::kSaveLabelSetting);
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Notice);
        EXPECT_EQ(rec.recorded[0].text, c.refusal);
        EXPECT_EQ(dep.db().query(stored, {kFormat3, "品名"}).rows.value(0), kept);  // nothing saved
        EXPECT_EQ(ini("品名"), "1875");
        find<QLineEdit>(c.box)->setText(c.box == QString(names::kLabelFontSize) ? "9" : "1875");
    }

    // The format row has no size or width: its hidden boxes are not checked.
    selectFormat(2);
    rec.recorded.clear();
    find<QLineEdit>(names::kLabelFontSize)->setText("");
    click(names::kSaveLabelSetting);
    EXPECT_TRUE(rec.recorded.isEmpty());
    EXPECT_TRUE(readFieldSetting(dep.db(), kFormat3, kFormatRow));
}

TEST_F(LabelCommandsTest, PrintAndPreviewCommandsAskForAFormatFirst)
{
    const std::pair<const char*, int> commands[] = {
        {names::kPrintCurrent, 3000}, {names::kPrintAll, 2000}, {names::kPreview, 3000}};
    for (const auto& [button, interval] : commands) {
        rec.recorded.clear();
        click(button);
        ASSERT_EQ(rec.recorded.size(), 1) << button;
        EXPECT_EQ(rec.recorded[0].text, "请选择打印的标签类型");
        EXPECT_EQ(rec.recorded[0].intervalMs, interval) << button;
    }
    EXPECT_TRUE(printer->calls.isEmpty());
    EXPECT_EQ(setupShown, 0);
}

TEST_F(LabelCommandsTest, PrintCurrentPrintsTheBoxesAndLogsTheFrameCaption)
{
    selectFormat(2);
    typeRecord("A1001", "品名", "2");
    box(6)->setText("12.5");
    click(names::kPrintCurrent);
    EXPECT_EQ(printer->calls, QStringList({"portrait", "copies 2", "print labels 1 pages 2", "copies 1"}));
    EXPECT_EQ(printer->printed.at(0).control("Label1")->caption, "A1001");
    EXPECT_EQ(dep.db().scalar("select 标签格式 from detail").toString(), kFormat3);
    EXPECT_EQ(rec.texts(), QStringList({"打印A1001完毕! 共2张"}));
}

// Each record prints as stored, whole even where a box would cut it (a box holds 32767
// characters), and the boxes show the rows one after the other.
TEST_F(LabelCommandsTest, PrintAllPrintsTheStoredRecordsWhileTheBoxesShowThem)
{
    const QString longName(40000, 'N');
    dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values ('A1', ?, '12.50', 1), "
                     "('A2', '围巾', '8.05', 2)",
                     {longName});
    records().RefreshPrintDataList();
    selectFormat(2);
    click(names::kPrintAll);
    ASSERT_EQ(printer->printed.size(), 2);
    EXPECT_EQ(printer->printed[0].control("Label1")->caption, "A1");
    EXPECT_EQ(printer->printed[0].control("Label2")->caption, longName);
    EXPECT_EQ(printer->printed[0].control("Label7")->caption, "12");
    EXPECT_EQ(printer->printed[1].control("Label2")->caption, "围巾");
    EXPECT_EQ(printer->printed[1].control("Label13")->caption, "05");
    EXPECT_EQ(printer->calls.filter("print"), QStringList({"print labels 1 pages 1", "print labels 1 pages 2"}));
    EXPECT_EQ(label(names::kCurrentRow), "当前行:2");
    EXPECT_EQ(QStringList({text(names::recordBox(0)), text(names::recordBox(1)), text(names::recordBox(6)),
                           text(names::kQuantity)}),
              QStringList({"A2", "围巾", "8.05", "2"}));
}

TEST_F(LabelCommandsTest, PreviewShowsTheSetupWindowThenTheLabel)
{
    selectFormat(3);
    typeRecord("A1001", "品名", "0");
    click(names::kPreview);
    EXPECT_EQ(setupShown, 1);
    EXPECT_EQ(printer->calls, QStringList({"copies 1"}));
    auto* preview = window->findChild<report::ReportPreview*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().name, "bq4");
    EXPECT_TRUE(rec.recorded.isEmpty());
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 0);
    preview->close();
}

TEST_F(LabelCommandsTest, AFailingCommandEndsWithItsMessage)
{
    selectFormat(2);
    typeRecord("A1001", "品名", "1");
    dep.db().execute("drop table detail");
    click(names::kPrintCurrent);
    // The print log row is stored before the job: without it no job goes out.
    EXPECT_TRUE(printer->calls.filter("print").isEmpty());
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Message);
    EXPECT_TRUE(rec.recorded[0].text.contains("detail")) << rec.recorded[0].text.toStdString();
}

// The barcode's place in the panel: XPButton25 chooses it, its size box is its height,
// and only then do its choices show; saving with 打印条码 turns it on, unticked off.
TEST_F(LabelCommandsTest, TheBarcodeIsPlacedAndTurnedOnInThePanel)
{
    const QString rows = "select count(*) from rptset where 格式 = ? and 字段 = '条码'";
    selectFormat(2);
    const char* choices[] = {names::kBarcodeKind, names::kBarcodeOn, names::kBarcodeText, names::kBarcodeKindCaption,
                             names::kBarcodeWidthNeeded};
    for (const char* w : choices)
        EXPECT_TRUE(find(w)->isHidden()) << w;
    printer->dpi = 203;
    find<QLineEdit>(names::recordBox(0))->setText("ABCDEFGHIJ");
    click(names::kBarcodeField);
    EXPECT_EQ(panelCaption(), "条码");
    EXPECT_TRUE(sizeAndWidthShown());
    for (const char* w : choices)
        EXPECT_FALSE(find(w)->isHidden()) << w;
    EXPECT_EQ(label(names::kLabelFontSizeCaption), "高度:");
    EXPECT_EQ(find(names::kLabelFontSize)->accessibleName(), "高度");
    // Off as shipped, shown at the template's designed place.
    EXPECT_FALSE(find<QCheckBox>(names::kBarcodeOn)->isChecked());
    EXPECT_TRUE(find<QCheckBox>(names::kBarcodeText)->isChecked());
    EXPECT_EQ(QStringList({text(names::kLabelLeft), text(names::kLabelTop), text(names::kLabelFontSize),
                           text(names::kLabelWidth)}),
              QStringList({"2040", "120", "630", "2400"}));
    // The width the record's barcode needs on the current printer, as chosen.
    EXPECT_EQ(label(names::kBarcodeWidthNeeded), "需宽41.5毫米(203 dpi)");

    find<QCheckBox>(names::kBarcodeOn)->setChecked(true);
    find<QComboBox>(names::kBarcodeKind)->setCurrentIndex(1);
    EXPECT_EQ(label(names::kBarcodeWidthNeeded), "需宽7.4毫米(203 dpi)");
    find<QLineEdit>(names::kLabelFontSize)->setText("900");
    click(names::kSaveLabelSetting);
    EXPECT_TRUE(rec.recorded.isEmpty());
    EXPECT_EQ(dep.db().scalar(rows, {kFormat3}).toInt(), 1);
    EXPECT_EQ(ini("条码码制"), "1");

    // A field again: the font size box and no barcode choices; back to the barcode: as saved.
    QTest::mouseClick(box(1), Qt::LeftButton);
    EXPECT_EQ(label(names::kLabelFontSizeCaption), "字体大小:");
    EXPECT_TRUE(find(names::kBarcodeKind)->isHidden());
    click(names::kBarcodeField);
    EXPECT_TRUE(find<QCheckBox>(names::kBarcodeOn)->isChecked());
    EXPECT_EQ(find<QComboBox>(names::kBarcodeKind)->currentIndex(), 1);
    EXPECT_EQ(text(names::kLabelFontSize), "900");

    find<QCheckBox>(names::kBarcodeOn)->setChecked(false);
    click(names::kSaveLabelSetting);
    EXPECT_EQ(dep.db().scalar(rows, {kFormat3}).toInt(), 0);
    selectFormat(0);
    EXPECT_TRUE(find(names::kBarcodeOn)->isHidden());
}

namespace {

QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Whether the widget is the panel or lies inside it.
bool onPanel(QWidget* w, QWidget* panel)
{
    for (; w; w = w->parentWidget())
        if (w == panel)
            return true;
    return false;
}

}  // namespace

// What a screen reader reads and does: the command panel's name is the chosen format, the
// settings panel's the field being edited; its toggle action on 合并作业 keeps the choice.
TEST_F(LabelCommandsTest, ScreenReaderReadsTheFormatAndFieldAndTogglesTheOneJobChoice)
{
    selectFormat(2);
    EXPECT_EQ(accessible(find(names::kCommandPanel))->text(QAccessible::Name), kFormat3);
    EXPECT_EQ(accessible(find(names::kLabelPanel))->text(QAccessible::Name), kFormatRow);
    QTest::mouseClick(box(6), Qt::LeftButton);
    EXPECT_EQ(accessible(find(names::kLabelPanel))->text(QAccessible::Name), "零售价");
    click(names::kBarcodeField);
    EXPECT_EQ(accessible(find(names::kLabelPanel))->text(QAccessible::Name), "条码");

    click(names::kLabelSettings);
    QAccessibleActionInterface* actions = accessible(find(names::kOneJobPrint))->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    const QString iniPath = dep.paths().iniPath();
    for (const char* expected : {"1", "0"}) {
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(core::ReadIni(iniPath, "系统", "合并打印作业"), expected);
        EXPECT_EQ(find<QCheckBox>(names::kOneJobPrint)->isChecked(), QString(expected) == "1");
    }
}

// The open settings panel, for the format row, a field and the barcode: it covers no
// button, check box or list of the window, holds its own controls whole, and its rows close
// up, so its buttons follow the boxes shown with no empty band between.
TEST_F(LabelCommandsTest, TheOpenSettingsPanelCoversNothingClickableAndLeavesNoGap)
{
    selectFormat(2);
    click(names::kLabelSettings);
    QWidget* panel = find(names::kLabelPanel);
    const std::pair<const char*, std::function<void()>> states[] = {
        {"format row", [] {}},
        {"field", [this] { QTest::mouseClick(box(6), Qt::LeftButton); }},
        {"barcode", [this] { click(names::kBarcodeField); }},
    };
    for (const auto& [state, choose] : states) {
        SCOPED_TRACE(state);
        choose();
        ASSERT_TRUE(panel->isVisibleTo(window.get()));
        const QRect covered = panel->geometry();
        QList<QWidget*> own;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool clickable =
                qobject_cast<ui::XPButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w);
            if (!clickable || !w->isVisibleTo(window.get()))
                continue;
            if (onPanel(w, panel)) {
                own << w;
                EXPECT_TRUE(panel->rect().contains(w->geometry())) << w->objectName().toStdString();
            } else {
                const QRect at(w->mapTo(window.get(), QPoint(0, 0)), w->size());
                EXPECT_FALSE(at.intersects(covered)) << w->objectName().toStdString();
            }
        }
        // From the title down, each shown row starts close under the one above; the panel
        // ends close under the last.
        QList<std::pair<int, int>> spans;
        for (QWidget* w : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(panel))
                spans.append({w->y(), w->geometry().bottom() + 1});
        std::sort(spans.begin(), spans.end());
        int reached = 20;  // under the title
        for (const auto& [top, bottom] : spans) {
            EXPECT_LE(top - reached, 8) << "a gap above the control at " << top;
            reached = std::max(reached, bottom);
        }
        EXPECT_LE(panel->height() - reached, 10);
    }
    // A field shows the designed places of the boxes and of 保存.
    QTest::mouseClick(box(6), Qt::LeftButton);
    EXPECT_EQ(find(names::kLabelLeft)->geometry(), QRect(76, 20, 81, 22));
    EXPECT_EQ(find(names::kLabelWidth)->geometry(), QRect(76, 104, 81, 22));
    EXPECT_EQ(find(names::kSaveLabelSetting)->geometry(), QRect(76, 130, 81, 25));
}
