/*
 * Checks that passwords, hashes and the database key stay out of the output and the files, and
 * that texts shaped like SQL are stored as plain data. The first test runs a whole start-up
 * through app::Main, doing its logins, password changes and exports in the callbacks while
 * CapturedOutput collects what is written; it then searches that output and each file in the
 * program folder. The other two send the same two texts through the window, the user functions and
 * the workbook imports, and count rows to see that nothing else changed.
 */
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "admin/users.h"
#include "app/startup.h"
#include "core/app_context.h"
#include "core/login.h"
#include "imports/print_data_import.h"
#include "imports/user_import.h"
#include "imports/workbook_import.h"
#include "main/main_window_fixture.h"
#include "sheets/workbook_reader.h"
#include "sheets/workbook_writer.h"
#include "stats/export_queries.h"
#include "stats/save_as_excel.h"

using namespace bexil;

namespace {

// Pasted between single quotes in a query, this would close the text and add a condition that is
// true for every row: x = '' or '1'='1'.
const QString kQuoteInjection = QStringLiteral("' or '1'='1");
// The same idea for double quotes: it would close the text, end the statement, drop the user table
// and turn the rest into a comment.
const QString kDropInjection = QStringLiteral("\"; drop table company; --");

// Everything the process writes while it lives: Qt messages (debug included), stdout, stderr.
class CapturedOutput {
public:
    CapturedOutput()
    {
        // A Qt message handler is a plain function pointer, so the lambda can capture nothing and
        // finds the object through this static pointer. Only one capture can therefore run at a
        // time.
        instance = this;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        previousHandler_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            instance->messages_ += text.toUtf8() + '\n';
        });
        // The file has no descriptor until it is open, and dup2 below needs one.
        file_.open();
        // Text still buffered from before the capture must go to the real streams, not into the
        // file.
        std::fflush(stdout);
        std::fflush(stderr);
        // Keeps the real streams for restore(). Descriptors 1 and 2 then both become copies of the
        // file's one descriptor and share its position, so stdout and stderr do not overwrite each
        // other.
        savedOut_ = ::dup(1);
        savedErr_ = ::dup(2);
        ::dup2(file_.handle(), 1);
        ::dup2(file_.handle(), 2);
    }
    // Puts the streams back even when a failed ASSERT leaves the test early.
    ~CapturedOutput() { restore(); }
    // Ends the capture and returns what was written.
    QByteArray restore()
    {
        // A saved descriptor of -1 means the capture has already ended, so the destructor's call
        // after an explicit restore() changes nothing.
        if (savedOut_ >= 0) {
            // Flushed while 1 and 2 still point at the file; later the buffered text would escape
            // to the real streams and be missing from the result.
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(savedOut_, 1);
            ::dup2(savedErr_, 2);
            ::close(savedOut_);
            ::close(savedErr_);
            savedOut_ = savedErr_ = -1;
            qInstallMessageHandler(previousHandler_);
            QLoggingCategory::setFilterRules({});
            // Writing through the copied descriptors moved the shared position to the end, so
            // reading must start over. The stream text is added after the Qt messages, not in
            // order of time.
            file_.seek(0);
            messages_ += file_.readAll();
        }
        return messages_;
    }

private:
    static inline CapturedOutput* instance = nullptr;
    QtMessageHandler previousHandler_ = nullptr;
    QTemporaryFile file_;
    int savedOut_ = -1, savedErr_ = -1;
    QByteArray messages_;
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's bytes; for a workbook also the texts of its cells (an .xlsx is compressed).
QByteArray searchable(const QString& path)
{
    QByteArray bytes = contents(path);
    // The raw bytes of a compressed workbook would not show a cell's text. The newline before each
    // cell keeps neighbours apart, so no match can span two cells.
    if (path.endsWith(".xls") || path.endsWith(".xlsx")) {
        const auto book = sheets::openWorkbook(path);
        for (int r = 1; r <= book->lastRow(); ++r)
            for (int c = 1; c <= 8; ++c)
                bytes += '\n' + book->cell(r, c).text().toUtf8();
    }
    return bytes;
}

// If stat fails the result stays 0, which cannot pass for an expected mode such as 0600.
unsigned mode(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

class Secrets : public test::MainWindowFixture {};

// Start-up, logins (good and bad), password changes and an export: no password, hash or
// key reaches any output or file, except the key and bootstrap hash in deployment.ini.
TEST_F(Secrets, NoPasswordHashOrKeyLeavesItsPlace)
{
    const core::DeploymentSettings settings = dep.context().settings;
    const QString adminPassword = "Admin#Secret-2041", clerkPassword = "Clerk#Secret-7730",
                  wrongPassword = "Wrong#Guess-5512";
    QStringList passwords{"1234", adminPassword, clerkPassword, wrongPassword};
    QStringList everywhere = passwords.mid(1);  // "1234" is too short to look for in binary files
    // Unlike the passwords above, these may stand in deployment.ini, but nowhere else.
    QStringList outsideDeployment{settings.databasePassword, settings.bootstrapPasswordHash};

    CapturedOutput output;
    app::StartupOptions options;
    options.programFolder = dep.folder();
    options.lockPath = dep.folder() + "/test.lock";
    options.runLogin = [](core::AppContext& ctx) { core::attemptLogin(ctx, "888888", "1234"); };
    options.createMainWindow = [&](core::AppContext& ctx) {
        EXPECT_EQ(admin::ChangePassword(ctx.database(), "888888", "888888", adminPassword),
                  admin::PasswordChangeResult::Changed);
        admin::SaveUser(ctx.database(), "1001", "张三", clerkPassword);
        // A failed login is included because its error path could also write out the password it
        // was given.
        EXPECT_EQ(core::attemptLogin(ctx, "1001", wrongPassword).kind, core::LoginOutcome::WrongPassword);
        EXPECT_EQ(core::attemptLogin(ctx, "1001", clerkPassword).kind, core::LoginOutcome::Accepted);
        // The admin login that follows still takes adminPassword, which shows that this change did
        // not touch 888888's own password.
        EXPECT_EQ(admin::ChangePassword(ctx.database(), "1001", "888888", clerkPassword + "x"),
                  admin::PasswordChangeResult::Changed);
        EXPECT_EQ(core::attemptLogin(ctx, "888888", adminPassword).kind, core::LoginOutcome::Accepted);
        // The statistics export of a period in which both users printed.
        for (const char* user : {"888888", "1001"})
            ctx.database().execute("insert into detailtmp (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                                   "values (?, '标签3-79*59', '2026-12-01', '10:00:00', 2)",
                                   {user});
        for (const char* name : {"/统计.xls", "/统计.xlsx"})
            EXPECT_TRUE(stats::SaveAsExcel(stats::readExportDetail(ctx.database()),
                                           stats::readExportSummary(ctx.database()), dep.folder() + name,
                                           "标签打印明细", "标签打印合计", false, ctx.applicationTitle));
        // The queued close runs only once the event loop does, after this callback has returned
        // the window; it lets the program end without a user.
        auto* w = new QWidget;
        QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
        return w;
    };
    EXPECT_EQ(app::Main(options), 0);
    everywhere << clerkPassword + "x";
    for (const auto& row : dep.db().query("select 密码 from company where 密码 is not null").rows)
        outsideDeployment << row[0].toString();
    // The key, the bootstrap hash and one hash each for 888888 and 1001 make four. With fewer, the
    // searches below could pass without looking for the users' hashes.
    ASSERT_GE(outsideDeployment.size(), 4);
    // The capture ends before the searches, so their failure messages reach the real output.
    const QByteArray captured = output.restore();

    const auto expectAbsent = [](const QByteArray& bytes, const QStringList& secrets, const QString& where) {
        for (const QString& s : secrets)
            EXPECT_FALSE(bytes.contains(s.toUtf8())) << s.toStdString() << " in " << where.toStdString();
    };
    // "1234" as a word of its own: a temporary folder's random name may hold those digits.
    const QString text = QString::fromUtf8(captured);
    // The lookarounds reject letters and digits on either side: "code 1234." matches, "tmp1234ab"
    // does not.
    EXPECT_FALSE(text.contains(QRegularExpression("(?<![0-9A-Za-z])1234(?![0-9A-Za-z])"))) << "1234 in the output";
    expectAbsent(captured, everywhere + outsideDeployment, "the output");
    QDirIterator files(dep.folder(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QByteArray bytes = searchable(file);
        // Plain passwords may not appear in deployment.ini either; only the key and the hashes are
        // excused there.
        expectAbsent(bytes, everywhere, file);
        if (file != dep.paths().deploymentPath())
            expectAbsent(bytes, outsideDeployment, file);
    }
    EXPECT_TRUE(QFile::exists(dep.folder() + "/统计.xlsx"));
    EXPECT_EQ(mode(dep.paths().deploymentPath()), 0600u);
}

// Injection texts typed into the record boxes and the user boxes are stored and shown as
// typed, and nothing else changes.
TEST_F(Secrets, InjectionTextsInTypedFieldsAreKeptAsTyped)
{
    const auto users = [this] { return dep.db().scalar("select count(*) from company").toInt(); };
    const int usersBefore = users();
    openWindowFor("888888");
    // The second record swaps the texts, so each is tried both as item number and as name.
    addRecord(kQuoteInjection, kDropInjection);
    addRecord(kDropInjection, kQuoteInjection);
    EXPECT_EQ(storedItemNumbers(), QStringList({kQuoteInjection, kDropInjection}));
    EXPECT_EQ(gridItemNumbers(), QStringList({kQuoteInjection, kDropInjection}));
    EXPECT_EQ(dep.db().scalar("select 品名 from 打印数据 where 货号 = ?", {kQuoteInjection}).toString(),
              kDropInjection);

    admin::SaveUser(dep.db(), kQuoteInjection, kDropInjection, kQuoteInjection);
    // The count also shows that the company table still exists after the drop text was stored.
    EXPECT_EQ(users(), usersBefore + 1);
    EXPECT_EQ(dep.db().scalar("select 名称 from company where 识别代码 = ?", {kQuoteInjection}).toString(),
              kDropInjection);
    // Logins with the texts as code or password match only the row typed so.
    core::AppContext& ctx = dep.context();
    admin::SaveUser(dep.db(), "1001", "张三", "secret");
    // Were the password pasted into the query, its "or" part would match 1001's row; it has to
    // count as a wrong password.
    EXPECT_EQ(core::attemptLogin(ctx, "1001", kQuoteInjection).kind, core::LoginOutcome::WrongPassword);
    EXPECT_EQ(core::attemptLogin(ctx, kDropInjection, kQuoteInjection).kind, core::LoginOutcome::UnknownCode);
    // Here the text is the user's real code and password, so it must be accepted like any other.
    EXPECT_EQ(core::attemptLogin(ctx, kQuoteInjection, kQuoteInjection).kind, core::LoginOutcome::Accepted);
}

// The same texts in workbook cells: stored as the cells hold them, nothing else touched.
TEST_F(Secrets, InjectionTextsInWorkbookCellsAreKeptAsTheCellsHoldThem)
{
    QTemporaryDir dir;
    const QStringList injections{kQuoteInjection, kDropInjection};
    for (const char* ext : {"xls", "xlsx"}) {
        // Items are cleared for each format, but the users of the first round stay. The second
        // import must therefore still end with two such users, not four.
        dep.db().execute("delete from 打印数据");
        const QString items = dir.filePath(QString("items.") + ext), users = dir.filePath(QString("users.") + ext);
        sheets::WorkbookWriter itemBook;
        auto& itemSheet = itemBook.addSheet("商品", QStringList(12, "h"));
        sheets::WorkbookWriter userBook;
        auto& userSheet = userBook.addSheet("用户", {"代码", "名称"});
        for (const QString& s : injections) {
            QList<sheets::CellValue> row;
            // Eleven equal texts and a quantity fill the twelve columns. As each row repeats one
            // text, the queries below can compare columns with each other to find a changed cell.
            for (int c = 0; c < 11; ++c)
                row << sheets::CellValue(s);
            row << sheets::CellValue(2);
            itemSheet.rows << row;
            userSheet.rows << QList<sheets::CellValue>{s, s};
        }
        itemBook.save(items);
        userBook.save(users);
        // Leaving out the two imported codes makes this number comparable before and after the
        // import, in both rounds.
        const int usersBefore =
            dep.db()
                .scalar("select count(*) from company where 识别代码 not in (?, ?)", {kQuoteInjection, kDropInjection})
                .toInt();
        EXPECT_FALSE(imports::ImportWorkbookFile(items, imports::ImportPrintData, dep.db(), {}).failed()) << ext;
        EXPECT_FALSE(imports::ImportWorkbookFile(users, imports::usersImporter("888888"), dep.db(), {}).failed())
            << ext;

        EXPECT_EQ(storedItemNumbers(), injections) << ext;
        EXPECT_EQ(dep.db().scalar("select count(*) from 打印数据 where 品名 = 货号 and 降价原因 = 货号").toInt(), 2);
        EXPECT_EQ(dep.db()
                      .scalar("select count(*) from company where 识别代码 = 名称 and 识别代码 in (?, ?)",
                              {kQuoteInjection, kDropInjection})
                      .toInt(),
                  2)
            << ext;
        EXPECT_EQ(
            dep.db()
                .scalar("select count(*) from company where 识别代码 not in (?, ?)", {kQuoteInjection, kDropInjection})
                .toInt(),
            usersBefore)
            << ext;
    }
}

}  // namespace
