/*
 * Kills a running import at three depths and compares the surviving rows with the workbook they
 * came from. expectedRow defines the content for both sides: the suite set-up writes the workbook
 * from it once, and the test checks each stored row against it. The child reports its committed
 * row count, which tells importAndKill when to strike and gives the test a lower bound for what
 * must survive.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "imports/row_import.h"
#include "sheets/workbook_writer.h"
#include "support/temp_deployment.h"

#include "silent_start.h"

using namespace bexil;

namespace {

// Long enough that an import takes several commits.
constexpr int kRows = 150000;

// The cells of data row r (sheet row r + 1): item number, ten texts, the quantity.
QStringList expectedRow(int r)
{
    // Every text cell carries its column and row, so a shifted or mixed row shows up. Row 9 starts
    // "A9", "丁-9-x" and ends with quantity "2".
    QStringList cells{QString("A%1").arg(r)};
    for (int c = 1; c <= 10; ++c)
        cells << QString("%1-%2-%3").arg(QChar(0x4E00 + c)).arg(r).arg(QString(c, 'x'));
    cells << QString::number(r % 7);
    return cells;
}

class ImportKill : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        workbookDir = new QTemporaryDir;
        sheets::WorkbookWriter book;
        auto& sheet = book.addSheet("商品", QStringList(12, "h"));
        // Runs from 1, so the sheet has kRows - 1 data rows below its header.
        for (int r = 1; r < kRows; ++r) {
            QList<sheets::CellValue> row;
            const QStringList cells = expectedRow(r);
            // The twelfth cell is left out here and added as a number, not as text.
            for (int c = 0; c < 11; ++c)
                row << cells[c];
            row << sheets::CellValue(r % 7);
            sheet.rows << row;
        }
        book.save(workbook());
    }
    static void TearDownTestSuite() { delete workbookDir; }
    static QString workbook() { return workbookDir->filePath("items.xlsx"); }

    // Starts an import and kills it once it reports at least `atLeast` rows stored;
    // returns the last count it reported.
    int importAndKill(int atLeast)
    {
        QProcess child;
        child.start(QStringLiteral(ROBUST_CHILD), {"import", dep.folder(), workbook()});
        EXPECT_TRUE(child.waitForStarted());
        int stored = 0;
        while (stored < atLeast && child.state() == QProcess::Running) {
            // Lines already buffered are taken first, since waiting would block until new output
            // came. Thirty silent seconds or the end of the child leave the loop.
            if (!child.canReadLine() && !child.waitForReadyRead(30000))
                break;
            // Reads everything available, so the count may go past atLeast: "stored 40000" gives
            // 40000.
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine()).trimmed();
                if (line.startsWith("stored "))
                    stored = line.mid(7).toInt();
            }
        }
        child.kill();
        child.waitForFinished();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the import ended before the kill";
        return stored;
    }

    static inline QTemporaryDir* workbookDir = nullptr;
    test::TempDeployment dep;
};

// Each kill leaves the rows committed so far, whole and in order, and a sound database.
TEST_F(ImportKill, AKilledImportKeepsEveryCommittedRowAndNoHalfRow)
{
    for (const int atLeast : {1, 40000, 80000}) {
        // The child needs the database to itself; it is reopened after the kill.
        dep.context().db.reset();
        const int reported = importAndKill(atLeast);
        ASSERT_GE(reported, atLeast);
        dep.reopen();
        data::Database& db = dep.db();
        EXPECT_EQ(db.scalar("pragma integrity_check").toString(), "ok");
        const auto rows = db.query("select 货号, 品名, 类, 种, 品, 产地, 规格, 单位, 材质, 零售价, 降价原因, 打印数量 "
                                   "from 打印数据 order by 编号")
                              .rows;
        // More rows may be committed between the last report and the kill, so this is a lower
        // bound.
        ASSERT_GE(rows.size(), reported) << "killed after " << atLeast;
        // A full table would mean that the kill interrupted nothing.
        ASSERT_LT(rows.size(), kRows - 1);
        // Stored row i must be data row i + 1, which also excludes gaps and duplicates.
        for (int i = 0; i < rows.size(); ++i) {
            QStringList cells;
            for (int c = 0; c < 11; ++c)
                cells << rows[i][c].toString();
            cells << QString::number(rows[i][11].toDouble());
            ASSERT_EQ(cells, expectedRow(i + 1)) << "stored row " << i;
        }
        // The child counts the whole table, so rows left here would trigger the next kill too
        // early.
        db.execute("delete from 打印数据");
    }

    test::expectSilentNextStart(dep);
}

}  // namespace
