#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "sheets/temporary_files.h"
#include "support/temp_deployment.h"

#include "silent_start.h"

using namespace bexil;

namespace {

// Hidden and system entries count too, so an empty list means that nothing at all was left.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool holdsTemporaryFile(const QString& folder)
{
    for (const QString& name : entries(folder))
        if (sheets::isTemporaryFileName(name))
            return true;
    return false;
}

struct KilledExport {
    const char* name;
    int rows;  // enough for the export to take a while
};

void PrintTo(const KilledExport& e, std::ostream* os) { *os << e.name << ", " << e.rows << " rows"; }

class ExportKill : public ::testing::TestWithParam<KilledExport> {};

// An export killed while its temporary file is being written leaves that file beside the
// chosen one; the next start removes it and its record, and says nothing.
TEST_P(ExportKill, TheNextStartRemovesTheTemporaryFile)
{
    test::TempDeployment dep;
    dep.context().db.reset();
    QTemporaryDir out;
    const QString path = out.filePath(QString::fromUtf8(GetParam().name));

    QProcess child;
    child.start(QStringLiteral(ROBUST_CHILD), {"save", path, QString::number(GetParam().rows), dep.folder()});
    ASSERT_TRUE(child.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (!holdsTemporaryFile(out.path()) && child.state() == QProcess::Running && t.elapsed() < 30000)
        QThread::usleep(500);
    child.kill();
    child.waitForFinished();
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the export ended before the kill";
    ASSERT_TRUE(holdsTemporaryFile(out.path())) << entries(out.path()).join(' ').toStdString();
    // Each temporary file has its record, made before the file: the workbook's and, for .xlsx,
    // the spool of its rows once that is made.
    EXPECT_GE(entries(dep.paths().temporaryFolder()).size(), entries(out.path()).size())
        << entries(out.path()).join(' ').toStdString();

    test::expectSilentNextStart(dep);
    EXPECT_EQ(entries(out.path()), QStringList());
    EXPECT_EQ(entries(dep.paths().temporaryFolder()), QStringList());
}

// An xls sheet holds at most 65536 rows, so its case stays just below that.
INSTANTIATE_TEST_SUITE_P(Formats, ExportKill,
                         ::testing::Values(KilledExport{"统计.xlsx", 200000}, KilledExport{"统计.xls", 65000}),
                         [](const ::testing::TestParamInfo<KilledExport>& info) {
                             // Test names take only ASCII letters, digits and underscores, so the
                             // file name itself cannot serve.
                             return QString::fromUtf8(info.param.name).endsWith("x") ? std::string("xlsx")
                                                                                     : std::string("xls");
                         });

}  // namespace
