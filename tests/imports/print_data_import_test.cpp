/*
 * Imports workbooks into a temporary database and compares the stored rows, the notices and the
 * progress with what the sheets hold. Most tests run once per file format and share one expected
 * table, so .xls and .xlsx must give the same rows. Some go through ImportWorkbookFile, which
 * opens the path and raises the notices seen by the recorder; others call ImportPrintData with a
 * reader and callbacks of their own, to look at the database in the middle of an import. Failures
 * are provoked by damaged files, by a trigger that refuses a row, and by a reader that throws part
 * of the way through.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "imports/print_data_import.h"
#include "imports/qstring_printer.h"
#include "imports/workbook_import.h"
#include "sheets/workbook_writer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"

using namespace bexil;

namespace {

// Hash of the file's content, taken before and after an import to show that the workbook is left
// unchanged.
QByteArray digest(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The stored rows as "货号|品名|类|种|品|产地|规格|单位|材质|零售价|降价原因|打印数量".
QStringList storedRows(data::Database& db)
{
    QStringList out;
    // Ordering by 编号 gives the order in which the rows were stored. The thirteenth column is the
    // storage type of the price, which must stay text so that "12.50" keeps its zero.
    for (const auto& row : db.query("select 货号, 品名, 类, 种, 品, 产地, 规格, 单位, 材质, 零售价, 降价原因, "
                                    "打印数量, typeof(零售价) from 打印数据 order by 编号")
                               .rows) {
        EXPECT_EQ(row[12].toString(), "text");
        QStringList cells;
        // Null cells become empty text. The quantity is formatted as a number instead, so 3 and
        // 3.0 both read "3".
        for (int c = 0; c < 11; ++c)
            cells << row[c].toString();
        cells << QString::number(row[11].toDouble());
        out << cells.join('|');
    }
    return out;
}

// The item sheet of items.xls / items.xlsx (the second of three sheets, the active one).
const QStringList kItemRows = {
    "A001|羊毛衫|01|02|03|上海|XL|件|羊毛|12.50|换季|3",  // price text " 12.50 " trimmed, quantity 3
    "A002|衬衫|01|02|04|杭州|L|件|棉|12.5||3",            // price number 12.5, quantity "3件"
    "A004|围巾|02|01|01|苏州|均码|条|丝|88||0",           // quantity "abc"; the row above has no item number
    "1005|手套|02|01|02|北京|M|双|皮|12.5||0",            // number item code, price formula, empty quantity
    "A006|Cap-1|03|01|01|广州|S|顶|毛|20||2",             // formula text and formula quantity
};

// The parameter is the file suffix: with "xls", fixture("items") is the path of items.xls.
class PrintDataImport : public ::testing::TestWithParam<const char*> {
protected:
    QString fixture(const QString& name) const { return test::fixturePath(name + "." + GetParam()); }
    data::Database& db() { return dep.db(); }

    test::TempDeployment dep;
    test::RecordingPrompts rec;
    // Percentages in the order reported. In the seven-row item sheet row 2 gives 100 x 2 / 7 =
    // 28.6, reported as 29, and row 5 gives 71.4, reported as 71.
    QList<int> progress;
    const std::function<void(int)> onProgress = [this](int p) { progress << p; };
};

TEST_P(PrintDataImport, StoresTheActiveSheetAndSkipsRowsWithoutItemNumber)
{
    const QString path = fixture("items");
    // Content and modification time are both taken before the import, since rewriting the same
    // bytes would show only in the time.
    const QByteArray before = digest(path);
    const QDateTime modified = QFileInfo(path).lastModified();

    const auto outcome = imports::ImportWorkbookFile(path, imports::ImportPrintData, db(), onProgress, 0);

    EXPECT_FALSE(outcome.failed()) << outcome.error.toStdString();
    EXPECT_EQ(storedRows(db()), kItemRows);
    EXPECT_EQ(rec.texts(), QStringList({"无商品货号，忽略！", "导入完毕！"}));
    for (const auto& p : rec.recorded)
        EXPECT_EQ(p.heading, path);
    // The notice about a skipped row asks for one second, the closing notice for three.
    EXPECT_EQ(rec.recorded[0].intervalMs, 1000);
    EXPECT_EQ(rec.recorded[1].intervalMs, 3000);
    // 100 x row / 7; row 4 was skipped and does not advance it.
    EXPECT_EQ(progress, QList<int>({29, 43, 71, 86, 100}));
    EXPECT_EQ(digest(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

TEST_P(PrintDataImport, HeadingOnlySheetStoresNothing)
{
    // The closing notice comes even when there was nothing to import, but with no data row no
    // percentage is reported.
    imports::ImportWorkbookFile(fixture("heading_only"), imports::ImportPrintData, db(), onProgress);
    EXPECT_TRUE(storedRows(db()).isEmpty());
    EXPECT_EQ(rec.texts(), QStringList({"导入完毕！"}));
    EXPECT_TRUE(progress.isEmpty());
}

TEST_P(PrintDataImport, UnreadableWorkbookReportsTheFailureAndStoresNothing)
{
    // A row already in the table tells "nothing stored" apart from "table emptied".
    db().execute("insert into 打印数据 (货号, 零售价, 打印数量) values ('OLD', '', 1)");
    for (const QString name :
         {"truncated." + QString(GetParam()), QString("not_a_workbook.xls"), QString("missing.xls")}) {
        SCOPED_TRACE(name.toStdString());
        // The recorder is shared by the three passes; without clearing, the second pass would see
        // four notices.
        rec.recorded.clear();
        const QString path = test::fixturePath(name);
        const auto outcome = imports::ImportWorkbookFile(path, imports::ImportPrintData, db(), onProgress);
        EXPECT_TRUE(outcome.failed());
        EXPECT_EQ(rec.texts(), QStringList({"数据格式有误，请检查！", "导入完毕！"}));
        // Stops the test here on a wrong count, because the next lines index into the list.
        ASSERT_EQ(rec.recorded.size(), 2);
        EXPECT_EQ(rec.recorded[0].heading, path);
        EXPECT_EQ(rec.recorded[0].intervalMs, 3000);
        EXPECT_EQ(storedRows(db()), QStringList({"OLD|||||||||||1"}));
    }
}

TEST_P(PrintDataImport, RowTheDatabaseRefusesStopsTheImportAfterTheRowsBefore)
{
    // A004 is the third row to be stored, after the skipped one. The abort undoes its own insert
    // and leaves A001 and A002 in place.
    db().execute("create trigger refuse before insert on 打印数据 when new.货号 = 'A004' "
                 "begin select raise(abort, 'refused'); end");

    const auto outcome = imports::ImportWorkbookFile(fixture("items"), imports::ImportPrintData, db(), onProgress);

    EXPECT_TRUE(outcome.failed());
    EXPECT_EQ(storedRows(db()), kItemRows.mid(0, 2));
    EXPECT_EQ(rec.texts(), QStringList({"无商品货号，忽略！", "数据格式有误，请检查！", "导入完毕！"}));
}

TEST_P(PrintDataImport, RefusedRowAmongRowsWrittenTogetherKeepsTheRowsBefore)
{
    // 1005 is the fourth row to be stored, so A001, A002 and A004 come before it and must survive
    // although they had not been committed when it was refused.
    db().execute("create trigger refuse before insert on 打印数据 when new.货号 = '1005' "
                 "begin select raise(abort, 'refused'); end");
    // Without progress or notices nothing is committed before the end: all rows go out together.
    const auto outcome = imports::ImportPrintData(db(), *sheets::openWorkbook(fixture("items")), {});

    EXPECT_TRUE(outcome.failed());
    EXPECT_EQ(storedRows(db()), kItemRows.mid(0, 3));
}

// The rows are written without the table's quantity checks (an imported quantity is
// always a number); a save of anything else, at a notice or after the import, has them.
TEST_P(PrintDataImport, QuantityChecksRefuseTextAtNoticesAndAfterTheImport)
{
    const auto saveText = [&] { db().execute("insert into 打印数据 (货号, 打印数量) values ('T1', 'abc')"); };
    int notices = 0;
    imports::ImportCallbacks callbacks;
    // The notice is raised at sheet row 4, in the middle of the import, when two rows have been
    // written without the checks. The save tried there must already be refused again.
    callbacks.notice = [&](const QString&, int) {
        ++notices;
        EXPECT_THROW(saveText(), data::DatabaseError);
    };
    // The opened reader is a temporary that lives until the end of this statement, so the import
    // has to be done with it when it returns.
    const auto outcome = imports::ImportPrintData(db(), *sheets::openWorkbook(fixture("items")), callbacks);

    EXPECT_FALSE(outcome.failed());
    // One row lacks an item number. The closing notice seen in other tests comes from
    // ImportWorkbookFile, which is not used here.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(storedRows(db()), kItemRows);
    EXPECT_THROW(saveText(), data::DatabaseError);
    // The checks cover updates as well as inserts.
    EXPECT_THROW(db().execute("update 打印数据 set 打印数量 = 'abc'"), data::DatabaseError);
}

// A workbook whose cells can no longer be read from a given row on.
class FailingFrom : public sheets::WorkbookReader {
public:
    // Takes over the inner reader. The row is a sheet row number, with the heading as row 1.
    FailingFrom(std::unique_ptr<sheets::WorkbookReader> inner, int row) : inner_(std::move(inner)), row_(row) {}
    QStringList sheetNames() const override { return inner_->sheetNames(); }
    int activeSheet() const override { return inner_->activeSheet(); }
    int lastRow() const override { return inner_->lastRow(); }
    void readRows(const sheets::RowHandler& onRow, int lastColumn) const override
    {
        // The exception is thrown from inside the inner reader's own loop, so the rows before it
        // have already been handed on, as with a file damaged part of the way through.
        inner_->readRows(
            [&](const sheets::SheetRow& row) {
                if (row.number >= row_)
                    throw sheets::WorkbookError(sheets::WorkbookError::kFormatError, "unreadable row");
                onRow(row);
            },
            lastColumn);
    }

private:
    std::unique_ptr<sheets::WorkbookReader> inner_;
    int row_;
};

TEST_P(PrintDataImport, RowsBeforeAFailureAreStoredAndVisibleWhileTheImportRuns)
{
    // Row 6 is the one with 1005. Rows 2, 3 and 5 are stored and row 4 is skipped before the
    // failure.
    const FailingFrom sheet(sheets::openWorkbook(fixture("items")), 6);
    // What another connection (another command while the notice is open) sees.
    QStringList seenAtNotice;
    imports::ImportCallbacks callbacks;
    callbacks.notice = [&](const QString&, int) {
        // A second connection sees committed rows only, so finding the first two here proves that
        // they were committed before the notice went up.
        data::Database other = data::Database::open(db().path(), db().key());
        seenAtNotice = storedRows(other);
    };

    const auto outcome = imports::ImportPrintData(db(), sheet, callbacks);

    EXPECT_TRUE(outcome.failed());
    EXPECT_EQ(seenAtNotice, kItemRows.mid(0, 2));
    // A004 was read after the notice and before the failure; it is kept as well.
    EXPECT_EQ(storedRows(db()), kItemRows.mid(0, 3));
    EXPECT_EQ(outcome.skipped, 1);
}

TEST_P(PrintDataImport, EveryRowOfALongSheetIsStored)
{
    // Past the 16-bit row counter of old; the whole sheet of .xls, 100,000 rows of .xlsx.
    const int lastRow = QString(GetParam()) == "xls" ? 65536 : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("long.") + GetParam());
    sheets::WorkbookWriter writer;
    auto& sheet = writer.addSheet("商品", {"货号", "品名"});
    // The heading is row 1, so r is the real sheet row and lastRow - 1 records are written. Two
    // rows in three get an empty name, which must not cost them their place.
    for (int r = 2; r <= lastRow; ++r)
        sheet.rows.append({sheets::CellValue(QString("A%1").arg(r)), sheets::CellValue(r % 3 ? "" : "衬衫")});
    writer.save(path);

    const auto outcome = imports::ImportWorkbookFile(path, imports::ImportPrintData, db(), onProgress);

    EXPECT_FALSE(outcome.failed()) << outcome.error.toStdString();
    EXPECT_EQ(db().scalar("select count(*) from 打印数据").toInt(), lastRow - 1);
    // The last row proves that the end of the sheet was reached. Neither 65536 nor 100000 is
    // divisible by 3, so the name is empty and the result is "A65536" or "A100000".
    EXPECT_EQ(db().scalar("select 货号 || 品名 from 打印数据 order by 编号 desc limit 1").toString(),
              QString("A%1%2").arg(lastRow).arg(lastRow % 3 ? "" : "衬衫"));
    EXPECT_EQ(rec.texts(), QStringList({"导入完毕！"}));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    // Equal neighbours are allowed, as many rows share one percentage; a step back is not.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

INSTANTIATE_TEST_SUITE_P(Formats, PrintDataImport, ::testing::Values("xls", "xlsx"));

// A workbook and the item numbers expected from it, in sheet order.
struct WriterBook {
    const char* file;
    QStringList itemNumbers;
};

class EmptyTextCells : public ::testing::TestWithParam<WriterBook> {};

// Empty texts and texts of spaces (a cleared cell, an exported empty field) are cells
// like any other: every row with an item number is stored.
TEST_P(EmptyTextCells, EveryRowWithAnItemNumberIsStored)
{
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    const auto outcome =
        imports::ImportWorkbookFile(test::fixturePath(GetParam().file), imports::ImportPrintData, dep.db(), {}, 0);
    EXPECT_FALSE(outcome.failed()) << outcome.error.toStdString();
    QStringList items;
    for (const auto& row : dep.db().query("select 货号 from 打印数据 order by 编号").rows)
        items << row[0].toString();
    EXPECT_EQ(items, GetParam().itemNumbers);
    // Exactly one row of each workbook is reported as lacking its item number.
    EXPECT_EQ(rec.texts(), QStringList({"无商品货号，忽略！", "导入完毕！"}));
}

// LibreOffice's .xls keeps the text formula's result as 0.
INSTANTIATE_TEST_SUITE_P(Writers, EmptyTextCells,
                         ::testing::Values(WriterBook{"empty_texts.xls", {"A001", "A003"}},
                                           WriterBook{"empty_texts.xlsx", {"A001", "A003"}},
                                           WriterBook{"office_lo.xls", {"A001", "A002", "0", "A005", "A006"}},
                                           WriterBook{"office_lo.xlsx", {"A001", "A002", "B04", "A005", "A006"}},
                                           WriterBook{"office_gnumeric.xls", {"A001", "A002", "B04", "A005", "A006"}},
                                           WriterBook{"office_gnumeric.xlsx", {"A001", "A002", "B04", "A005", "A006"}}),
                         [](const ::testing::TestParamInfo<WriterBook>& info) {
                             // Test names may hold letters, digits and underscores but no dot, so
                             // "office_lo.xls" becomes "office_lo_xls".
                             return QString(info.param.file).replace('.', '_').toStdString();
                         });

}  // namespace
