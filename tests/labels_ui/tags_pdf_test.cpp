// "导出PDF" from the main window: the written file read back by poppler's tools.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

#include "core/ini_file.h"
#include "labels/a4_sheet.h"
#include "labels/layout_settings.h"
#include "labels_ui/label_commands.h"
#include "labels_ui/tags_pdf_dialog.h"
#include "main/control_names.h"
#include "main/main_window_fixture.h"
#include "support/fake_label_printer.h"
#include "support/test_printer.h"
#include "support/window_driver.h"
#include "ui/progress_bar.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using namespace bexil::labels;

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so 80 mm is 226.8 points, which shows as 227 in the
// page sizes below.
constexpr double kPointsPerMm = 72 / 25.4;

// Exports through the real button and commands, but with a fake printer and with both questions,
// layout and file name, answered by the fixture. A test sets sheet and path before the click and
// then reads the written PDF back.
class TagsPdf : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        openWindowFor("888888");
        seedLayoutSettings(dep.db(), dep.paths().iniPath());
        commands = attachLabelCommands(*window, std::make_unique<test::FakeLabelPrinter>(), [] {});
        // Captures this, so sheet is read when the question is asked and a test can still change
        // it after SetUp. Left empty it means one page per label; filled, it means A4 sheets.
        commands->pdfQuestions.chooseLayout = [this](const QString&, QSizeF, const A4Sheet&) {
            return std::optional(PdfLayoutChoice{sheet});
        };
        // Keeps the proposed name for the checks but answers with the test's own path.
        // proposedPath therefore stays empty as long as the question is never asked.
        commands->pdfQuestions.chooseFile = [this](const QString& proposed) {
            proposedPath = proposed;
            return path;
        };
    }
    void selectFormat(int index)
    {
        auto* combo = find<QComboBox>(names::kFormatList);
        combo->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test has to emit it itself.
        emit combo->activated(index);
    }
    void addItems(const QList<std::pair<QString, double>>& items)
    {
        for (const auto& [number, quantity] : items)
            dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, '衬衫', '12.5', ?)",
                             {number, quantity});
        records().RefreshPrintDataList();
    }
    // Wraps the exported file as a received print job without attributes, to use the same page and
    // text readers as the queue tests.
    test::ReceivedJob written() const { return test::ReceivedJob{path, {}}; }
    QStringList folderEntries() const
    {
        // Hidden entries are listed too, so a temporary file left beside the PDF would fail the
        // comparison.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    LabelCommands* commands = nullptr;
    std::optional<A4Sheet> sheet;
    QTemporaryDir folder;
    // Built from folder, which must stay declared above it: members are initialized in the order
    // of their declaration.
    QString path = folder.filePath("tags.pdf");
    QString proposedPath;
};

}  // namespace

TEST_F(TagsPdf, EachLabelIsAPageOfItsSizeInListOrderAndNothingIsLogged)
{
    // Quantity 0 gives no page and 2.5 gives two, so the pages are 2 + 0 + 3 + 2 = 7, the number
    // the closing message must name.
    addItems({{"A1001", 2}, {"B1002", 0}, {"C1003", 3}, {"D1004", 2.5}});
    selectFormat(4);
    click(names::kExportPdf);

    EXPECT_EQ(QFileInfo(proposedPath).suffix(), "pdf");
    const QStringList expected = {"A1001", "A1001", "C1003", "C1003", "C1003", "D1004", "D1004"};
    const test::ReceivedJob pdf = written();
    EXPECT_EQ(pdf.pageSizes(), QStringList(expected.size(), "227x156"));  // 80 x 55 mm
    for (int page = 1; page <= expected.size(); ++page) {
        const QString text = pdf.pageText(page);
        for (const QString& item : QStringList{"A1001", "B1002", "C1003", "D1004"})
            EXPECT_EQ(text.contains(item), item == expected[page - 1]) << page << " " << text.toStdString();
        EXPECT_TRUE(text.contains("衬衫")) << page;
    }
    EXPECT_EQ(rec.count("导出完毕！共7张标签"), 1);
    // An export is not a print: detail, where printed labels are logged, stays empty.
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 0);
    EXPECT_EQ(folderEntries(), QStringList{"tags.pdf"});
    EXPECT_TRUE(find<ui::ProgressBar>(names::kProgress)->isHidden());
}

// Format 4 (60 x 45 mm) two by two on A4: the item number of each label where the label's
// cell puts it, the fifth label on a second sheet.
TEST_F(TagsPdf, A4SheetsPlaceTheLabelsInReadingOrder)
{
    // Two columns and two rows, 12 mm from the left and 20 mm from the top, with gaps of 6 mm
    // between columns and 8 mm between rows.
    sheet = A4Sheet{2, 2, 12, 20, 6, 8};
    const QStringList items = {"P2001", "P2002", "P2003", "P2004", "P2005"};
    for (const QString& item : items)
        addItems({{item, 1}});
    selectFormat(3);
    click(names::kExportPdf);

    const test::ReceivedJob pdf = written();
    ASSERT_EQ(pdf.pageSizes(), QStringList(2, "595x842"));
    const QPointF label1 = QPointF(60, 60) / 20;  // Label1 of bq4, twips to points
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(items[i].toStdString());
        // Column is i % 2 and row is i / 2. For i = 3 the cell starts at 12 + 66 = 78 mm across
        // and 20 + 53 = 73 mm down, about 221 and 207 points.
        const QPointF cell((12 + (i % 2) * (60 + 6)) * kPointsPerMm, (20 + (i / 2) * (45 + 8)) * kPointsPerMm);
        const QList<QRectF> boxes = pdf.wordBoxes(items[i]);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_NEAR(boxes[0].left(), cell.x() + label1.x(), 1.5);
        // The left edge is compared closely, but the height of a word's box depends on the font,
        // so it only has to lie within a band of 19.5 points, with one point of slack above.
        EXPECT_GE(boxes[0].top(), cell.y() + label1.y() - 1);
        EXPECT_LE(boxes[0].bottom(), cell.y() + label1.y() + 390 / 20.0);
    }
    EXPECT_FALSE(pdf.pageText(1).contains(items[4]));
    EXPECT_TRUE(pdf.pageText(2).contains(items[4]));
}

// The layout dialog as the user fills it in: a sheet that does not fit stays open with the
// reason; the one accepted is kept for the format and offered again.
TEST_F(TagsPdf, TheDialogRefusesASheetThatDoesNotFitAndKeepsTheOneChosen)
{
    // Only the layout question goes back to the real dialog; the file name is still answered by
    // the fixture.
    commands->pdfQuestions.chooseLayout = standardTagsPdfQuestions(window.get()).chooseLayout;
    addItems({{"Q3001", 3}});
    selectFormat(4);
    int shown = 0;
    QString refusal;
    QString readOut;
    // Called for each dialog shown, and shown tells the two exports apart: the first fills the
    // dialog in, the second looks at what was kept and cancels.
    test::ModalAnswerer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TagsPdfDialog*>(modal);
        ASSERT_TRUE(dialog);
        ++shown;
        auto* columns = test::control<QSpinBox>(dialog, "Columns");
        test::control<QRadioButton>(dialog, "A4Sheets")->click();
        if (shown == 2) {
            EXPECT_EQ(columns->value(), 2);
            EXPECT_EQ(test::control<QDoubleSpinBox>(dialog, "RowGap")->value(), 4);
            dialog->reject();
            return;
        }
        // 10 + 240 = 250 mm is wider than the 210 mm of A4, so the accept below must leave the
        // dialog open with its refusal. Two columns need only 170 mm and pass.
        columns->setValue(3);  // 10 + 3 x 80 mm
        dialog->accept();
        auto* refusalLabel = test::control<QLabel>(dialog, "SheetRefusal");
        refusal = refusalLabel->text();
        // Shown in red and read out by a screen reader alike.
        readOut = QAccessible::queryAccessibleInterface(refusalLabel)->text(QAccessible::Description);
        EXPECT_TRUE(dialog->isVisible());
        columns->setValue(2);
        test::control<QSpinBox>(dialog, "Rows")->setValue(4);
        test::control<QDoubleSpinBox>(dialog, "RowGap")->setValue(4);
        dialog->accept();
    });
    click(names::kExportPdf);
    EXPECT_EQ(refusal, "3列标签需要宽度250毫米,A4纸只有210毫米");
    EXPECT_EQ(readOut, refusal);
    // Three labels fit in the 2 x 4 cells of one sheet.
    EXPECT_EQ(written().pageSizes(), QStringList{"595x842"});
    EXPECT_EQ(core::ReadIni(dep.paths().iniPath(), "A4排版-标签5-80*55", "行间距"), "4");

    // Without removing the first export's file, the last check could not show that the cancelled
    // export wrote nothing.
    QFile::remove(path);
    click(names::kExportPdf);  // offered again, then cancelled
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TagsPdf, NoLabelToWriteAsksNothing)
{
    addItems({{"Z1", 0}});
    selectFormat(4);
    click(names::kExportPdf);
    EXPECT_EQ(rec.count("没有打印数量大于零的记录"), 1);
    // The empty path shows that the run ended before the file question.
    EXPECT_TRUE(proposedPath.isEmpty());
}

// A file that cannot be made: the reason in a message box, nothing written, the bar hidden.
TEST_F(TagsPdf, AFolderThatTakesNoFileGivesItsReason)
{
    path = folder.filePath("missing/tags.pdf");
    addItems({{"E1", 1}});
    selectFormat(4);
    click(names::kExportPdf);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Message);
    EXPECT_TRUE(rec.recorded[0].text.contains("无法写入")) << rec.recorded[0].text.toStdString();
    // The missing subfolder must not have been created either.
    EXPECT_EQ(folderEntries(), QStringList{});
    EXPECT_TRUE(find<ui::ProgressBar>(names::kProgress)->isHidden());
}

// A disk that fills up part way: told in the user's words, and no file is left.
TEST_F(TagsPdf, AFullDiskIsToldInTheUsersWordsAndLeavesNoFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString full = folder.filePath("full");
    ASSERT_TRUE(QDir().mkdir(full));
    // A 64 KB file system in memory, mounted over the subfolder, is too small for the PDF of 400
    // labels, so writing starts and then runs out of space.
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(full).constData(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
    path = full + "/tags.pdf";
    dep.db().begin();
    for (int i = 0; i < 400; ++i)
        dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, '衬衫', '12.5', 1)",
                         {QString("F%1").arg(i)});
    dep.db().commit();
    records().RefreshPrintDataList();
    selectFormat(4);
    click(names::kExportPdf);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Message);
    EXPECT_EQ(rec.recorded[0].text.toStdString(),
              ("无法写入 " + path + ": 磁盘空间已满 (No space left on device)").toStdString());
    EXPECT_EQ(QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    ::umount(QFile::encodeName(full).constData());
}

// With rows marked, only the marked records' labels.
TEST_F(TagsPdf, MarkedRowsAloneWhenAnyIsMarked)
{
    addItems({{"M1", 1}, {"M2", 2}, {"M3", 1}, {"M4", 1}});
    selectFormat(4);
    // Marks grid rows 2 to 3, counted from 1: M2 with two labels and M3 with one, hence three
    // pages.
    find<QLineEdit>(names::kMarkRange)->setText("2-3");
    click(names::kSelectRange);
    click(names::kExportPdf);
    const test::ReceivedJob pdf = written();
    ASSERT_EQ(pdf.pageSizes().size(), 3);
    const QStringList expected = {"M2", "M2", "M3"};
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(pdf.pageText(page).contains(expected[page - 1])) << page;
    EXPECT_FALSE(pdf.text().contains("M1"));
    EXPECT_FALSE(pdf.text().contains("M4"));
}
