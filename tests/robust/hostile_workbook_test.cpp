// Workbooks made to exhaust the machine (tests/fixtures/make_hostile_workbooks.py, run
// here): texts longer than a cell holds are refused as soon as they are read, the import's
// memory does not grow with the parts' sizes and the window gets its events meanwhile.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "imports/print_data_import.h"
#include "imports/workbook_import.h"
#include "sheets/workbook_reader.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

class HostileWorkbooks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        const int rc = QProcess::execute(
            "python3", {QStringLiteral(BEXIL_SOURCE_DIR "/tests/fixtures/make_hostile_workbooks.py"), folder->path()});
        ASSERT_EQ(rc, 0);
    }
    static void TearDownTestSuite() { delete folder; }
    static QString workbook(const QString& name) { return folder->filePath(name); }

    int storedRows() { return dep.db().scalar("select count(*) from 打印数据").toInt(); }

    static inline QTemporaryDir* folder = nullptr;
    test::TempDeployment dep;
};

// Peak resident memory (MB) of robust_child importing `path` into the deployment.
double importPeakMb(const QString& programFolder, const QString& path)
{
    const QByteArray child = ROBUST_CHILD, folder = programFolder.toLocal8Bit(), file = path.toLocal8Bit();
    char* argv[] = {const_cast<char*>(child.constData()), const_cast<char*>("import"),
                    const_cast<char*>(folder.constData()), const_cast<char*>(file.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return -1;
    return usage.ru_maxrss / 1024.0;
}

TEST_F(HostileWorkbooks, TextsLongerThanACellHoldsAreRefusedAsSoonAsTheyAreRead)
{
    for (const char* name : {"shared_200mib_40_links.xlsx", "inline_10mb_x11.xlsx", "formula_text_10mb.xlsx",
                             "shared_32768.xlsx", "inline_escapes_32768.xlsx"}) {
        SCOPED_TRACE(name);
        // Read no further than the small parts and the piece in which the text outgrows its cell.
        int pieces = 0;
        try {
            const auto book = sheets::openWorkbook(workbook(name), [&] { ++pieces; });
            book->readRows([](const sheets::SheetRow&) {});
            ADD_FAILURE() << "read without a refusal";
        } catch (const sheets::WorkbookError& e) {
            EXPECT_TRUE(e.description().contains("超过 32767 个字符")) << e.description().toStdString();
        }
        EXPECT_LT(pieces, 12);

        // The import says so in its own words and stores nothing.
        test::RecordingPrompts prompts;
        const imports::ImportOutcome outcome =
            imports::ImportWorkbookFile(workbook(name), imports::ImportPrintData, dep.db(), {});
        EXPECT_TRUE(outcome.failed());
        EXPECT_EQ(prompts.texts(), QStringList({"数据格式有误，请检查！", "导入完毕！"}));
        EXPECT_EQ(storedRows(), 0);
    }
}

TEST_F(HostileWorkbooks, TextsAsLongAsACellHoldsAreImportedWhole)
{
    for (const auto& [name, text] : {std::pair{"shared_32767.xlsx", QString(32767, QChar(0x957F))},
                                     std::pair{"inline_32767.xlsx", QString(32767, 'A')}}) {
        SCOPED_TRACE(name);
        test::RecordingPrompts prompts;
        EXPECT_FALSE(imports::ImportWorkbookFile(workbook(name), imports::ImportPrintData, dep.db(), {}).failed());
        EXPECT_EQ(dep.db().scalar("select 货号 from 打印数据").toString(), text);
        dep.db().execute("delete from 打印数据");
    }
}

// The import of a 200 MiB text read 40 times, or of 3 million shared strings, holds
// neither whole: its peak stays far below the half gigabyte such a workbook once took.
TEST_F(HostileWorkbooks, TheImportsPeakMemoryDoesNotGrowWithTheParts)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer the peak is the sanitizer's shadow memory";
#endif
    dep.context().db.reset();
    for (const char* name : {"shared_200mib_40_links.xlsx", "tiny_shared_strings.xlsx"}) {
        const double peak = importPeakMb(dep.folder(), workbook(name));
        EXPECT_GT(peak, 0) << name;
        EXPECT_LT(peak, 150) << name;
        std::printf("%s: peak %.0f MB\n", name, peak);
    }
}

// Reading the 51 MB of shared strings lets the window repaint at every piece, long
// before the first row is stored.
TEST_F(HostileWorkbooks, TheWindowGetsItsEventsWhileALargePartIsRead)
{
    test::RecordingPrompts prompts;
    int pumped = 0;
    int percentShown = 0;
    const imports::ImportOutcome outcome = imports::ImportWorkbookFile(
        workbook("tiny_shared_strings.xlsx"), imports::ImportPrintData, dep.db(), [&](int) { ++percentShown; }, 0,
        [&] { ++pumped; });
    EXPECT_FALSE(outcome.failed()) << outcome.error.toStdString();
    EXPECT_EQ(storedRows(), 3);
    EXPECT_GE(pumped, 48);
    EXPECT_GE(percentShown, 1);
}

}  // namespace
