#include <gtest/gtest.h>

#include "label_run_fixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

#include "core/app_context.h"

#include "labels/label_templates.h"
#include "labels/print_log.h"
#include "labels/print_run.h"
#include "support/fake_label_printer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

const QString kFormat3 = "标签3-79*59";
const QVariant kUser = QStringLiteral("1001");

class PrintLog : public test::LabelRunFixture {
protected:
    LabelRequest request(const QString& item, const QString& quantity)
    {
        return LabelRequest{2, kFormat3, kFormat3, {{item, "品名", "", "", "", "", "12.5", "", "", "", ""}, quantity}};
    }
    // A job of the spooler's history for a pending row.
    static printers::SpoolerJob job(int id, const PendingPrint& row, bool hasDocument, bool finished,
                                    qint64 secondsAfterRow = 0)
    {
        return printers::SpoolerJob{"LabelQueue",
                                    id,
                                    pendingJobTitle("bq3 A1", row),
                                    QDateTime::currentDateTime().addSecs(secondsAfterRow),
                                    hasDocument,
                                    finished};
    }
    // id, 打印数量, 作业号 of every row.
    QList<data::Values> rows() { return dep.db().query("select id, 打印数量, 作业号 from detail order by id").rows; }
};

}  // namespace

// The job carries the row's token; once the spooler has accepted it the row holds its id.
TEST_F(PrintLog, AnAcceptedJobConfirmsItsRowWithTheJobId)
{
    printer.lastJobId = 41;
    PrintCurrentLabel(run, request("A1", "3"));
    ASSERT_EQ(printer.jobTitles.size(), 1);
    EXPECT_TRUE(QRegularExpression("^bq3 A1 #\\d+$").match(printer.jobTitles[0]).hasMatch())
        << printer.jobTitles[0].toStdString();
    EXPECT_EQ(rows(), (QList<data::Values>{{1, 3, 42}}));
}

// Each pending row is settled by its job in the history: a job that holds its document
// confirms it; no job, a job without its document or a job of another time removes it (a
// waiting job without document is cancelled). Rows logged before job ids were kept, and
// confirmed ones, stay. The user is told once.
TEST_F(PrintLog, PendingRowsAreSettledByTheSpoolersHistory)
{
    data::Database& db = dep.db();
    db.execute("insert into detail (识别代码, 打印日期, 打印数量) values ('100001', '2014-06-01', 5)");
    db.execute("insert into detail (识别代码, 打印日期, 打印数量, 作业号) values ('100001', '2014-06-01', 6, 7)");
    const PendingPrint printed = logPendingPrint(db, kUser, kFormat3, 1);
    logPendingPrint(db, kUser, kFormat3, 2);  // its job never reached the spooler
    const PendingPrint halfSent = logPendingPrint(db, kUser, kFormat3, 3);
    const PendingPrint aborted = logPendingPrint(db, kUser, kFormat3, 4);
    const PendingPrint otherDay = logPendingPrint(db, kUser, kFormat3, 2.5);
    printer.history =
        QList<printers::SpoolerJob>{job(90, halfSent, false, false), job(91, printed, true, true),
                                    job(92, aborted, false, true), job(93, otherDay, true, true, 2 * 86400)};

    settlePrintLog(db, printer, rec);
    EXPECT_EQ(rows(), (QList<data::Values>{{1, 5, QVariant()}, {2, 6, 7}, {printed.row, 1, 91}}));
    EXPECT_EQ(printer.cancelled, QList<int>({90}));
    EXPECT_EQ(rec.texts(), QStringList({removedPrintsText({4, 11.5})}));
    EXPECT_TRUE(rec.texts()[0].contains("4条") && rec.texts()[0].contains("11.5张")) << rec.texts()[0].toStdString();
    EXPECT_FALSE(rec.recorded[0].autoClose);

    settlePrintLog(db, printer, rec);
    EXPECT_EQ(rec.recorded.size(), 1);
}

// While the spooler cannot be asked nothing is removed on a guess; the next print asks
// again before its own row, and settles.
TEST_F(PrintLog, PendingRowsWaitForASpoolerThatAnswers)
{
    const PendingPrint left = logPendingPrint(dep.db(), kUser, kFormat3, 2);
    settlePrintLog(dep.db(), printer, rec);
    EXPECT_EQ(rows(), (QList<data::Values>{{left.row, 2, -left.token}}));
    EXPECT_TRUE(rec.recorded.isEmpty());

    printer.history = QList<printers::SpoolerJob>{};
    PrintCurrentLabel(run, request("A2", "1"));
    EXPECT_EQ(rows(), (QList<data::Values>{{left.row + 1, 1, 1}}));
    EXPECT_EQ(rec.texts(), QStringList({removedPrintsText({1, 2}), "打印A2完毕! 共1张"}));
}

// Two runs on one file (two users of one program folder): a row whose run is still open is
// not the other's to settle; once that run has ended, it is.
TEST_F(PrintLog, APendingRowOfARunStillOpenIsLeftAlone)
{
    std::optional<core::AppContext> first(std::in_place);
    first->paths = dep.paths();
    core::openDatabases(*first);
    logPendingPrint(first->database(), kUser, kFormat3, 2);
    printer.history = QList<printers::SpoolerJob>{};

    EXPECT_EQ(settlePendingPrints(dep.db(), printer).removedRows, 0);
    EXPECT_EQ(rows().size(), 1);
    first.reset();
    EXPECT_EQ(settlePendingPrints(dep.db(), printer).removedRows, 1);
    EXPECT_TRUE(rows().isEmpty());
}
