/*
 * These tests drive the printer setup window against the queues of TestPrinter and compare three
 * places after each action: the window's own labels and lists, the queue's stored defaults read
 * through defaultsOf, and the program's currentPrinter. Widgets are found by object name, and a
 * RecordingPrompts in scope collects the messages that the window raises. The default printer, the
 * current printer and printerState outlive a single test, so tests that write settings first make
 * a queue of their own with ownDefault and only then construct the window. Where a command opens a
 * modal dialog, a repeating timer answers it from inside the dialog's event loop.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "printers/current_printer.h"
#include "printers/printer_services.h"
#include "printers/printer_state.h"
#include "printers_ui/paper_preset_dialog.h"
#include "printers_ui/printer_setup_names.h"
#include "printers_ui/printer_setup_window.h"
#include "support/recording_prompts.h"
#include "support/test_printer.h"

#include "printers/defaults_of.h"
#include "ui/xp_button.h"

using namespace bexil::printers;
using bexil::test::defaultsOf;
using bexil::test::Prompt;
using bexil::test::RecordingPrompts;
using bexil::test::TestPrinter;
using bexil::ui::MessageIcon;

namespace {

// Handed to the window, which uses it as the title of its general messages. The window's caption
// does not depend on it, and the results of adding or deleting a paper carry titles of their own,
// such as "Failure!".
const QString kTitle = "商品吊牌";

// Fixture shared by the window tests. Its helpers report a missing widget or a failed queue
// command as a test failure, so the bodies can stay short.
class SetupWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp, and googletest then skips the test body, so no window
        // is built without working queues.
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        // The device mode sits in state that lasts for the whole process. Forcing a reread keeps
        // the settings of an earlier test's printer from showing up in this one.
        printerState().devMode.forceReread();
    }
    // A queue of the test's own as the user's default and current printer.
    QString ownDefault(const QString& like, const QStringList& lpadminOptions = {})
    {
        // Modelled on an existing queue but separate from it, so the defaults a test writes do not
        // land on the office or label queue that other tests compare against.
        const QString queue = tp.addQueue(like);
        // EXPECT rather than ASSERT, because googletest's fatal assertions work only in functions
        // returning void.
        EXPECT_FALSE(queue.isEmpty());
        // The options go on before the queue is made default and current, so whatever is read on
        // selection already includes them.
        if (!lpadminOptions.isEmpty()) {
            EXPECT_TRUE(tp.run("lpadmin", QStringList{"-p", queue} + lpadminOptions));
        }
        // Two separate settings: the user's default printer, and the printer this program prints
        // to. The tests check them separately, through DefaultPrinterName and currentPrinter.
        EXPECT_TRUE(SetDefaultPrinter(queue));
        EXPECT_TRUE(selectPrinter(queue));
        return queue;
    }
    // A missing or differently typed widget is recorded as a failure and returned as null, without
    // ending the test. A caller that must not continue with null needs its own check, as click
    // has.
    template <class W> static W* child(QWidget& w, const char* name)
    {
        W* found = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Emits the button's signal directly instead of sending mouse events, so the command runs
    // whether or not the button is shown or enabled. If the command opens a modal dialog, this
    // call returns only after that dialog has closed.
    static void click(QWidget& w, const char* name)
    {
        bexil::ui::XPButton* b = child<bexil::ui::XPButton>(w, name);
        ASSERT_NE(b, nullptr);
        emit b->Click();
    }
    // The item's rectangle is in viewport coordinates, so the event must go to the viewport and
    // not to the list itself.
    static void doubleClickRow(QListWidget* list, int row)
    {
        list->setCurrentRow(row);
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QStringList items(QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Returns the first match, or -1 when there is none. Callers end the prefix with " -" to match
    // a whole paper name: "Tag60 -" finds Tag60 but would pass over a name such as Tag60x40.
    static int rowStarting(QListWidget* list, const QString& prefix)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(prefix))
                return i;
        return -1;
    }
    TestPrinter& tp = TestPrinter::instance();
};

TEST_F(SetupWindow, ListsTheQueuesAndThePapersOfTheDefaultPrinter)
{
    RecordingPrompts rec;
    PrinterSetupWindow w(kTitle);
    EXPECT_EQ(w.objectName(), "frmPrn");
    EXPECT_EQ(w.caption(), "打印机设置");
    EXPECT_EQ(w.size(), QSize(554, 293));
    auto* list1 = child<QListWidget>(w, setup_names::kPrinterList);
    auto* list2 = child<QListWidget>(w, setup_names::kPaperList);
    ASSERT_TRUE(list1 && list2);
    EXPECT_TRUE(items(list1).contains(tp.officeQueue()));
    EXPECT_TRUE(items(list1).contains(tp.labelQueue()));
    EXPECT_EQ(list1->currentItem()->text(), tp.officeQueue());
    EXPECT_EQ(child<QLabel>(w, setup_names::kDefaultPrinter)->text(), "默认打印机：" + tp.officeQueue() + "(600 dpi)");
    EXPECT_TRUE(items(list2).contains("A4 -   210毫米 X  297毫米")) << items(list2).join("|").toStdString();
    // The default paper is the text of its list row followed by the paper's code in parentheses.
    // Letter is 8.5 by 11 inches, hence 215.9 by 279.4 mm.
    EXPECT_EQ(child<QLabel>(w, setup_names::kDefaultPaper)->text(), "默认纸张：Letter -   215.9毫米 X  279.4毫米(1)");
    EXPECT_EQ(list2->currentItem()->text(), "Letter -   215.9毫米 X  279.4毫米");
    EXPECT_EQ(child<QLineEdit>(w, setup_names::kCopies)->text(), "1");
    EXPECT_TRUE(child<QRadioButton>(w, setup_names::kPortrait)->isChecked());
    // Both panels occupy the same rectangle, so they have to take turns being visible.
    EXPECT_EQ(child<QGroupBox>(w, setup_names::kPaperPanel)->geometry(), QRect(24, 72, 505, 155));
    EXPECT_EQ(child<QGroupBox>(w, setup_names::kPrinterPanel)->geometry(), QRect(24, 72, 505, 155));
    EXPECT_TRUE(rec.recorded.isEmpty()) << rec.texts().join("|").toStdString();
}

TEST_F(SetupWindow, FramesSwapAndADoubleClickedPrinterBecomesTheDefault)
{
    RecordingPrompts rec;
    PrinterSetupWindow w(kTitle);
    // Child widgets count as visible only once their window is shown, so the checks on the frames
    // depend on this.
    w.show();
    auto* frame1 = child<QGroupBox>(w, setup_names::kPaperPanel);
    auto* frame2 = child<QGroupBox>(w, setup_names::kPrinterPanel);
    EXPECT_TRUE(frame1->isVisible());
    EXPECT_FALSE(frame2->isVisible());
    auto* label1 = child<QLabel>(w, setup_names::kDefaultPrinter);
    QTest::mouseClick(label1, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(frame2->isVisible());
    EXPECT_FALSE(frame1->isVisible());

    auto* list1 = child<QListWidget>(w, setup_names::kPrinterList);
    doubleClickRow(list1, int(items(list1).indexOf(tp.labelQueue())));
    // One double click has to reach the user's default, the program's current printer and the
    // label alike, refill the paper list for the new queue and bring the paper panel back.
    EXPECT_EQ(DefaultPrinterName(), tp.labelQueue());
    EXPECT_EQ(currentPrinter().deviceName, tp.labelQueue());
    EXPECT_EQ(label1->text(), "默认打印机：" + tp.labelQueue() + "(300 dpi)");
    EXPECT_EQ(list1->currentItem()->text(), tp.labelQueue());
    auto* list2 = child<QListWidget>(w, setup_names::kPaperList);
    EXPECT_TRUE(items(list2).contains("62x29mm -   62毫米 X  29毫米")) << items(list2).join("|").toStdString();
    EXPECT_TRUE(
        child<QLabel>(w, setup_names::kDefaultPaper)->text().startsWith("默认纸张：62x29mm -   62毫米 X  29毫米("));
    EXPECT_TRUE(frame1->isVisible());
    EXPECT_FALSE(frame2->isVisible());
    EXPECT_TRUE(rec.recorded.isEmpty()) << rec.texts().join("|").toStdString();
}

// First opening in a run: the orientation shown is not written; later openings write it back.
TEST_F(SetupWindow, OrientationIsWrittenOnlyOnceThePrinterWasUsable)
{
    // In IPP, orientation 4 is landscape. The two-sided default serves as a marker: writing the
    // orientation forces one-sided printing, so duplex falling from 2 to 1 shows that a write took
    // place.
    const QString queue = ownDefault(
        tp.officeQueue(), {"-o", "orientation-requested-default=4", "-o", "sides-default=two-sided-long-edge"});
    // Recreates the state before the first opening of a run. Constructing the window sets the flag
    // again, which is what makes the second window below behave differently.
    printerState().devMode.usable = false;
    {
        PrinterSetupWindow w(kTitle);
        EXPECT_TRUE(child<QRadioButton>(w, setup_names::kLandscape)->isChecked());
        EXPECT_TRUE(printerState().devMode.usable);
    }
    EXPECT_EQ(defaultsOf(queue).duplex, 2);  // nothing was written
    {
        PrinterSetupWindow w(kTitle);
        EXPECT_TRUE(child<QRadioButton>(w, setup_names::kLandscape)->isChecked());
        EXPECT_EQ(defaultsOf(queue).duplex, 1);  // landscape written back, forcing one-sided
        EXPECT_EQ(defaultsOf(queue).orientation, 2);

        QTest::mouseClick(child<QRadioButton>(w, setup_names::kPortrait), Qt::LeftButton);
        EXPECT_EQ(defaultsOf(queue).orientation, 1);
        EXPECT_EQ(currentPrinter().orientation, 1);
    }
}

TEST_F(SetupWindow, CopiesAreTakenFromTheLeadingNumber)
{
    const QString queue = ownDefault(tp.officeQueue());
    PrinterSetupWindow w(kTitle);
    auto* text1 = child<QLineEdit>(w, setup_names::kCopies);
    struct Case {
        const char* text;
        int copies;
    };
    // Fractions round to the nearest whole number and halves go to the even one: 3.5 gives 4,
    // while 2.5 gives 2. Text after the number is ignored, and text without a leading number gives
    // 0. The message repeats the text as typed, not the number taken from it.
    for (const Case c : {Case{"3.5", 4}, Case{"2.5", 2}, Case{"7 pages", 7}, Case{"abc", 0}}) {
        RecordingPrompts rec;
        text1->setText(c.text);
        click(w, setup_names::kSetCopies);
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].text, QString("设置打印份数：") + c.text);
        EXPECT_EQ(rec.recorded[0].icon, MessageIcon::None);
        EXPECT_EQ(rec.recorded[0].title, kTitle);
        EXPECT_EQ(defaultsOf(queue).copies, c.copies) << c.text;
        EXPECT_EQ(currentPrinter().copies, c.copies) << c.text;
    }
    // Blank text ends the command without a message, and the queue still holds the 0 stored for
    // "abc".
    RecordingPrompts rec;
    text1->setText("  ");
    click(w, setup_names::kSetCopies);
    EXPECT_TRUE(rec.recorded.isEmpty());
    EXPECT_EQ(defaultsOf(queue).copies, 0);
}

TEST_F(SetupWindow, DoubleClickedPaperBecomesTheDefaultPaper)
{
    const QString queue = ownDefault(tp.labelQueue());
    PrinterSetupWindow w(kTitle);
    auto* list2 = child<QListWidget>(w, setup_names::kPaperList);
    const int row = rowStarting(list2, "40x30mm -");
    ASSERT_GE(row, 0) << items(list2).join("|").toStdString();
    // The code is kept as item data, not in the row's text. It is read before the double click and
    // must reappear in parentheses in the label.
    const int code = list2->item(row)->data(Qt::UserRole).toInt();
    doubleClickRow(list2, row);
    EXPECT_EQ(defaultsOf(queue).paper.name, "40x30mm");
    EXPECT_EQ(currentPrinter().paper.name, "40x30mm");
    EXPECT_EQ(child<QLabel>(w, setup_names::kDefaultPaper)->text(),
              QString("默认纸张：40x30mm -   40毫米 X  30毫米(%1)").arg(code));
    EXPECT_EQ(list2->currentRow(), row);
}

TEST_F(SetupWindow, FormCommandsSpeakThroughTheMessages)
{
    const QString queue = ownDefault(tp.labelQueue());
    PrinterSetupWindow w(kTitle);
    auto* list2 = child<QListWidget>(w, setup_names::kPaperList);
    {
        RecordingPrompts rec;
        // Clearing the selection leaves Qt's current item in place, so the refusals below show
        // that the commands go by the selection and not by the current row.
        list2->clearSelection();
        click(w, setup_names::kDeletePaper);  // also reloads the window, which selects the current paper again
        list2->clearSelection();
        click(w, setup_names::kChoosePaper);
        ASSERT_EQ(rec.recorded.size(), 2);
        for (const Prompt& p : rec.recorded) {
            EXPECT_EQ(p.text, "Select a printer from the ListBox before using this option.");
            EXPECT_EQ(p.icon, MessageIcon::Exclamation);
            EXPECT_EQ(p.title, kTitle);
        }
    }
    {
        RecordingPrompts rec;
        list2->setCurrentRow(rowStarting(list2, "62x29mm -"));
        click(w, setup_names::kDeletePaper);
        // With no answers set, the question counts as accepted: the deletion is attempted, and its
        // failure is the second message. This paper comes with the queue and is not an added
        // preset.
        ASSERT_EQ(rec.recorded.size(), 2);
        EXPECT_EQ(rec.recorded[0].kind, Prompt::Question);
        EXPECT_EQ(rec.recorded[0].text, "Are you sure you want to permanently remove 62x29mm from " + queue + "?");
        EXPECT_EQ(rec.recorded[1].text, "62x29mm not deleted!\r\n\r\nError code: 1902");
        EXPECT_EQ(rec.recorded[1].icon, MessageIcon::Information);
        EXPECT_EQ(rec.recorded[1].title, "Failure!");
    }
    {
        // A preset added through the dialog is listed and selected for the program's prints.
        RecordingPrompts rec;
        // The timer's lambda captures this by reference, so assigning a new name below changes
        // what the next dialog is given.
        QString name = "Tag - big";
        QTimer answer;
        // The click on the add button blocks while the dialog is open, so the answer has to come
        // from a timer running in the dialog's loop. Ticks without a preset dialog do nothing,
        // which lets one timer serve both attempts.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<PaperPresetDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->findChild<QLineEdit*>("PresetName")->setText(name);
            dialog->findChild<QLineEdit*>("PresetWidth")->setText("50");
            dialog->findChild<QLineEdit*>("PresetLength")->setText("80");
            dialog->accept();
        });
        answer.start(20);
        click(w, setup_names::kAddPaper);
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].text, "Error: 87");  // presets cannot hold spaces
        EXPECT_EQ(rec.recorded[0].title, "Error Adding Form");
        name = "Tag50x80";
        click(w, setup_names::kAddPaper);
        answer.stop();
        // Still the one message from the rejected name: a successful addition is silent.
        EXPECT_EQ(rec.recorded.size(), 1) << rec.texts().join("|").toStdString();
        ASSERT_GE(rowStarting(list2, "Tag50x80 -   50毫米 X  80毫米"), 0) << items(list2).join("|").toStdString();
        EXPECT_EQ(currentPrinter().paper.name, "Tag50x80");
    }
    {
        // A paper is selected under the part of its text in front of " -".
        RecordingPrompts rec;
        list2->setCurrentRow(rowStarting(list2, "100x50mm -"));
        click(w, setup_names::kChoosePaper);
        EXPECT_EQ(currentPrinter().paper.name, "100x50mm");
        EXPECT_TRUE(rec.recorded.isEmpty());
    }
}

TEST_F(SetupWindow, PresetIsDeletedAfterYes)
{
    const QString queue = ownDefault(tp.labelQueue());
    ASSERT_EQ(addPaperPreset(queue, "Tag60", 60, 40), 0);
    PrinterSetupWindow w(kTitle);
    auto* list2 = child<QListWidget>(w, setup_names::kPaperList);
    RecordingPrompts rec;
    // Answers are used in order: the first question gets no, the second yes.
    rec.answers = {false, true};
    list2->setCurrentRow(rowStarting(list2, "Tag60 -"));
    click(w, setup_names::kDeletePaper);
    EXPECT_GE(rowStarting(list2, "Tag60 -"), 0);
    list2->setCurrentRow(rowStarting(list2, "Tag60 -"));
    click(w, setup_names::kDeletePaper);
    EXPECT_LT(rowStarting(list2, "Tag60 -"), 0);
    // Two questions and one result. Declining adds no message and leaves the preset in the list.
    ASSERT_EQ(rec.recorded.size(), 3);
    EXPECT_EQ(rec.recorded[2].text, "Tag60 deleted!");
    EXPECT_EQ(rec.recorded[2].icon, MessageIcon::Information);
    EXPECT_EQ(rec.recorded[2].title, "Success!");
}

TEST_F(SetupWindow, PrinterPropertiesOpensThePrintDialogAndReloads)
{
    RecordingPrompts rec;
    PrinterSetupWindow w(kTitle);
    QString shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->objectName();
            dialog->reject();
        }
    });
    answer.start(20);
    click(w, setup_names::kProperties);
    answer.stop();
    EXPECT_EQ(shown, "CommonDialog1");
    // The reload after the dialog has read the device mode of the default printer, even though the
    // dialog was rejected.
    EXPECT_EQ(printerState().devMode.printer, DefaultPrinterName());
    EXPECT_TRUE(rec.recorded.isEmpty()) << rec.texts().join("|").toStdString();
}

TEST_F(SetupWindow, OkClosesTheWindow)
{
    PrinterSetupWindow w(kTitle);
    w.show();
    click(w, setup_names::kOk);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace

namespace {

// "打印机属性" keeps what the user chose in the dialog and its properties: paper,
// orientation and copies as the queue's defaults and the current printer's, and
// the window shows them. What it would not keep it does not offer.
TEST_F(SetupWindow, PrinterPropertiesKeepsTheChoices)
{
    const QString queue = ownDefault(tp.officeQueue());
    RecordingPrompts rec;
    PrinterSetupWindow w(kTitle);
    QStringList offered;
    bool propertiesDone = false;
    QTimer answer;
    // Works as a small state machine over ticks. The first tick that meets the print dialog notes
    // the offered options, sets 3 copies and asks for the properties; a later one fills in and
    // accepts the properties dialog; the next finds the print dialog active again with
    // propertiesDone set and accepts it.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        // Recognised by class name because Qt keeps this dialog's class private, with no public
        // header to cast to.
        if (modal && !dialog && modal->inherits("QPrintPropertiesDialog")) {
            auto* landscape = modal->findChild<QRadioButton*>("landscape");
            auto* paper = modal->findChild<QComboBox*>("pageSizeCombo");
            EXPECT_TRUE(landscape && paper);
            if (landscape && paper) {
                landscape->click();
                paper->setCurrentIndex(paper->findText("Legal"));
            }
            propertiesDone = true;
            qobject_cast<QDialog*>(modal)->accept();
            return;
        }
        if (!dialog)
            return;
        if (!propertiesDone) {
            // An option counts as offered only if it is both visible within the dialog and
            // enabled; hidden or greyed ones are acceptable.
            for (const char* name : {"preview", "fileBrowser", "color", "grayscale", "printRange", "collate", "reverse",
                                     "printCurrentPage", "printSelection", "duplexLong", "duplexShort"})
                if (auto* c = dialog->findChild<QWidget*>(name); c && c->isVisibleTo(dialog) && c->isEnabled())
                    offered << name;
            dialog->findChild<QSpinBox*>("copies")->setValue(3);
            // Queued so that this tick returns before the properties dialog starts its own event
            // loop. A direct click would hold the timer's handler open, and the timer could not
            // answer the new dialog.
            QMetaObject::invokeMethod(dialog->findChild<QPushButton*>("properties"), "click", Qt::QueuedConnection);
            return;
        }
        answer.stop();
        dialog->accept();
    });
    answer.start(20);
    click(w, setup_names::kProperties);
    answer.stop();
    EXPECT_TRUE(offered.isEmpty()) << offered.join(" ").toStdString();
    EXPECT_TRUE(rec.recorded.isEmpty()) << rec.texts().join("|").toStdString();
    const DevMode kept = defaultsOf(queue);
    EXPECT_EQ(kept.copies, 3);
    EXPECT_EQ(kept.orientation, 2);
    EXPECT_EQ(kept.duplex, 1);  // the orientation is written one-sided, so the dialog offers no duplex
    EXPECT_EQ(kept.paper.name, "Legal");
    EXPECT_EQ(currentPrinter().copies, 3);
    EXPECT_EQ(child<QLineEdit>(w, setup_names::kCopies)->text(), "3");
    EXPECT_TRUE(child<QRadioButton>(w, setup_names::kLandscape)->isChecked());
    EXPECT_TRUE(child<QLabel>(w, setup_names::kDefaultPaper)->text().startsWith("默认纸张：Legal -"))
        << child<QLabel>(w, setup_names::kDefaultPaper)->text().toStdString();
}

}  // namespace

// What the window shows is whole: the default paper on one line beside the default
// printer, the paper commands drawn as the working buttons of the window are.
TEST_F(SetupWindow, DefaultPaperFitsOnOneLineAndThePaperCommandsLookLikeButtons)
{
    RecordingPrompts rec;
    PrinterSetupWindow w(kTitle);
    auto* label1 = child<QLabel>(w, setup_names::kDefaultPrinter);
    auto* label3 = child<QLabel>(w, setup_names::kDefaultPaper);
    ASSERT_TRUE(label1 && label3);
    // Measures the text shown at opening and then a longer one with three-digit sizes and code,
    // each of which must fit the label's width unwrapped.
    for (const QString& text : {label3->text(), QStringLiteral("默认纸张：100x50mm - 100毫米 X 50毫米(259)")}) {
        label3->setText(text);
        EXPECT_LE(QFontMetrics(label3->font()).horizontalAdvance(text), label3->contentsRect().width())
            << text.toStdString();
    }
    EXPECT_FALSE(label3->geometry().intersects(label1->geometry()));
    EXPECT_TRUE(QRect(QPoint(0, 0), w.size()).contains(label3->geometry()));

    // Grabbing renders the window into an image without it being shown on screen.
    const QImage shot = w.grab().toImage();
    auto* reference = child<bexil::ui::XPButton>(w, setup_names::kOk);  // "确定"
    ASSERT_TRUE(reference);
    // Collects the colours of one pixel column near the button's left edge, from top to bottom.
    // Comparing two such lists also requires buttons of equal height.
    const auto face = [&](bexil::ui::XPButton* button) {
        QList<QColor> column;
        for (int y = 0; y < button->height(); ++y)
            column << shot.pixelColor(button->mapTo(&w, QPoint(4, y)));
        return column;
    };
    for (const char* name : {setup_names::kAddPaper, setup_names::kDeletePaper, setup_names::kChoosePaper}) {
        auto* b = child<bexil::ui::XPButton>(w, name);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled()) << name;
        EXPECT_EQ(b->shownState(), bexil::ui::XPButton::Normal) << name;
        EXPECT_EQ(b->foreColor(), reference->foreColor()) << name;
        EXPECT_EQ(face(b), face(reference)) << name;
    }
}
