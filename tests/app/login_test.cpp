#include <QDesktopServices>
#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/login_names.h"
#include "app/login_window.h"
#include "core/about.h"
#include "core/app_context.h"
#include "core/login.h"
#include "core/login_throttle.h"
#include "core/password_hash.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "ui/xp_button.h"

namespace login_names = bexil::app::login_names;

using namespace bexil;
using core::LoginOutcome;

namespace {

// A deployment with administrator 888888 / bootstrap 1234 and a few users.
class LoginFixture : public ::testing::Test {
protected:
    // The rows cover the ways a user can be stored: with a hash, with no password, with a quote in
    // the code, with a leading space in the code and with a clear-text password. 888888 gets no
    // row, so that the bootstrap password applies to it.
    void SetUp() override
    {
        addUser("100001", core::hashPassword("secret"));
        addUser("200002", QVariant());
        addUser("o'brien", core::hashPassword("x' or '1'='1"));
        addUser(" 300003", core::hashPassword("pw"));
        addUser("400004", QString("clear"));
    }
    void addUser(const QString& code, const QVariant& password)
    {
        // The values are bound, so the quote in o'brien and the space before 300003 arrive in the
        // table unchanged.
        dep.db().execute("insert into company (识别代码, 名称, 密码) values (?, ?, ?)", {code, "名", password});
    }
    QVariant cuuser() { return dep.db().scalar("select cuuser from 公司信息"); }
    QString storedPassword(const QString& code)
    {
        return dep.db().scalar("select 密码 from company where 识别代码 = ?", {code}).toString();
    }

    test::TempDeployment dep;
};

struct LoginCase {
    const char* code;
    const char* password;
    LoginOutcome::Kind expected;
    const char* storedUser;  // cuuser after the attempt; null when nobody logged in
};

}  // namespace

// The password is trimmed but case-sensitive, and a user with a null password gets in with or
// without typing one. The code is matched as typed: "100001 " finds no row, and " 300003" needs
// its space although cuuser then receives the trimmed 300003. Quotes in either box are plain data.
// Without a row, 888888 gets in with 1234, and there both are trimmed.
TEST_F(LoginFixture, DecidesEachAttemptByTheUsersTable)
{
    const LoginCase cases[] = {
        {"100001", "secret", LoginOutcome::Accepted, "100001"},
        {"100001", "  secret ", LoginOutcome::Accepted, "100001"},
        {"100001", "Secret", LoginOutcome::WrongPassword, nullptr},
        {"100001", "", LoginOutcome::WrongPassword, nullptr},
        {"200002", "", LoginOutcome::Accepted, "200002"},
        {"200002", "anything", LoginOutcome::Accepted, "200002"},
        {"o'brien", "x' or '1'='1", LoginOutcome::Accepted, "o'brien"},
        {"o'brien", "' or '1'='1", LoginOutcome::WrongPassword, nullptr},
        {"' or '1'='1", "", LoginOutcome::UnknownCode, nullptr},
        {"100001 ", "secret", LoginOutcome::UnknownCode, nullptr},
        {" 300003", "pw", LoginOutcome::Accepted, "300003"},
        {"300003", "pw", LoginOutcome::UnknownCode, nullptr},
        {"999999", "1234", LoginOutcome::UnknownCode, nullptr},
        {"888888", "1234", LoginOutcome::Accepted, "888888"},
        {" 888888 ", " 1234 ", LoginOutcome::Accepted, "888888"},
        {"888888", "12345", LoginOutcome::UnknownCode, nullptr},
        {"888888", "", LoginOutcome::UnknownCode, nullptr},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.password);
        // Both places go back to nobody logged in, so that the values checked below come from this
        // case alone. No code has five wrong tries in the table, so no case runs into a wait.
        dep.db().execute("update 公司信息 set cuuser = null");
        dep.context().loginResult = "0";
        const LoginOutcome outcome =
            core::attemptLogin(dep.context(), QString::fromUtf8(c.code), QString::fromUtf8(c.password));
        EXPECT_EQ(outcome.kind, c.expected);
        EXPECT_EQ(dep.context().loginResult, c.storedUser ? "1" : "0");
        EXPECT_EQ(cuuser(), c.storedUser ? QVariant(QString::fromUtf8(c.storedUser)) : QVariant());
    }
}

TEST_F(LoginFixture, EmptyCodeNeverTouchesTheDatabase)
{
    // Without a database a lookup could not work, so the two results show that a blank code is
    // refused before any query.
    dep.context().db.reset();
    EXPECT_EQ(core::attemptLogin(dep.context(), "", "x").kind, LoginOutcome::EmptyCode);
    EXPECT_EQ(core::attemptLogin(dep.context(), "  \t ", "x").kind, LoginOutcome::EmptyCode);
    EXPECT_EQ(dep.context().loginResult, "0");
}

TEST_F(LoginFixture, ClearTextPasswordIsAcceptedOnceThenStoredAsAHash)
{
    EXPECT_EQ(core::attemptLogin(dep.context(), "400004", "wrong").kind, LoginOutcome::WrongPassword);
    // A refused try must leave the clear text as it is; the accepted one below replaces it with a
    // hash.
    EXPECT_EQ(storedPassword("400004"), "clear");

    EXPECT_EQ(core::attemptLogin(dep.context(), "400004", "clear").kind, LoginOutcome::Accepted);
    const QString stored = storedPassword("400004");
    EXPECT_TRUE(core::isPasswordHash(stored));
    EXPECT_TRUE(core::verifyPassword(stored, "clear"));
    // This try is checked against the new hash, so the conversion must not lock the user out.
    EXPECT_EQ(core::attemptLogin(dep.context(), "400004", "clear").kind, LoginOutcome::Accepted);
}

TEST_F(LoginFixture, BootstrapPasswordStopsWorkingOnceTheAdministratorHasARow)
{
    addUser("888888", core::hashPassword("9999"));
    // The code now finds a row, so 1234 is compared with the hash of 9999 and is simply wrong.
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "1234").kind, LoginOutcome::WrongPassword);
    // A padded code finds no row as typed, yet the administrator's row exists.
    for (const char* padded : {"888888 ", " 888888", "\t888888  "}) {
        SCOPED_TRACE(padded);
        // If the row were looked up only as typed, a padded code would seem to have none and the
        // bootstrap password would work again. Together with the wrong try above there are at most
        // four failures, so the last login is not delayed.
        EXPECT_EQ(core::attemptLogin(dep.context(), padded, "1234").kind, LoginOutcome::UnknownCode);
        EXPECT_EQ(dep.context().loginResult, "0");
        EXPECT_TRUE(cuuser().isNull());
    }
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "9999").kind, LoginOutcome::Accepted);
}

// Wrong passwords in a row and the wait each try for the code then asks for.
class LoginThrottle : public LoginFixture {
protected:
    struct Try {
        const char* code;
        const char* password;
        LoginOutcome::Kind expected;
        int wait;  // seconds waited before the try was checked
    };
    // Plays the tries in order, each starting from the count the earlier ones left. The lambda
    // notes the seconds and returns at once, so a wait of 30 costs the test no time.
    void run(const std::vector<Try>& tries)
    {
        for (size_t i = 0; i < tries.size(); ++i) {
            const Try& t = tries[i];
            SCOPED_TRACE("try " + std::to_string(i + 1) + ": " + t.code + " / " + t.password);
            QList<int> waits;
            const LoginOutcome outcome =
                core::attemptLogin(dep.context(), QString::fromUtf8(t.code), QString::fromUtf8(t.password),
                                   [&](int seconds) { waits << seconds; });
            EXPECT_EQ(outcome.kind, t.expected);
            // An expected wait of 0 means that the callback is not called at all; otherwise it is
            // called exactly once, with that number.
            EXPECT_EQ(waits, t.wait ? QList<int>{t.wait} : QList<int>{});
        }
    }
    static std::vector<Try> repeat(int n, const Try& t) { return std::vector<Try>(size_t(n), t); }
};

// The first five tries are checked at once. The sixth waits 1 second and the following ones 2, 4,
// 8 and 16; doubling again would give 32, which the limit cuts to 30.
TEST_F(LoginThrottle, AfterFiveWrongPasswordsEachTryWaitsDoublingUpToThirtySeconds)
{
    std::vector<Try> tries = repeat(5, {"100001", "guess", LoginOutcome::WrongPassword, 0});
    for (int wait : {1, 2, 4, 8, 16, 30, 30})
        tries.push_back({"100001", "guess", LoginOutcome::WrongPassword, wait});
    // Another code has its own count; the padded code shares the one of its trimmed code.
    tries.push_back({"200002", "", LoginOutcome::Accepted, 0});
    // Sharing the count does not make the padded code match: it waits the 30 seconds and is still
    // unknown.
    tries.push_back({" 100001 ", "secret", LoginOutcome::UnknownCode, 30});
    // The right password waits too, then clears the count.
    tries.push_back({"100001", "secret", LoginOutcome::Accepted, 30});
    tries.push_back({"100001", "guess", LoginOutcome::WrongPassword, 0});
    run(tries);
    // So large a count must give the limit as well; doubling that many times would overflow an
    // int.
    EXPECT_EQ(core::loginDelaySeconds(1 << 30), core::kMaxLoginDelaySeconds);
}

// The count has to be stored with the deployment, not held in memory. Five wrong tries before the
// restart make the sixth wait 1 second and the seventh 2, although the seventh is right. Its
// success clears the count, and the second restart shows that the cleared count is stored too.
TEST_F(LoginThrottle, TheCountSurvivesARestart)
{
    run(repeat(5, {"100001", "guess", LoginOutcome::WrongPassword, 0}));
    dep.reopen();
    run({{"100001", "guess", LoginOutcome::WrongPassword, 1}, {"100001", "secret", LoginOutcome::Accepted, 2}});
    dep.reopen();
    run({{"100001", "guess", LoginOutcome::WrongPassword, 0}});
}

// With no row for 888888 a wrong password is reported as UnknownCode, yet it counts. Four tries
// and one with a leading space make five, so the right password waits 1 second. It clears the
// count, and the next wrong try is checked at once.
TEST_F(LoginThrottle, WrongBootstrapPasswordsCountAgainstTheAdministratorCode)
{
    std::vector<Try> tries = repeat(4, {"888888", "0000", LoginOutcome::UnknownCode, 0});
    tries.push_back({" 888888", "9999", LoginOutcome::UnknownCode, 0});
    tries.push_back({"888888", "1234", LoginOutcome::Accepted, 1});
    tries.push_back({"888888", "0000", LoginOutcome::UnknownCode, 0});
    // Unknown codes are no wrong passwords: they never wait.
    for (int i = 0; i < 6; ++i)
        tries.push_back({"999999", "1234", LoginOutcome::UnknownCode, 0});
    run(tries);
}

TEST_F(LoginFixture, MissingCurrentUserRowIsCreated)
{
    // With the row gone an update would change nothing, so the login has to insert one; the count
    // of 1 below shows that it does so once.
    dep.db().execute("delete from 公司信息");
    EXPECT_EQ(core::attemptLogin(dep.context(), "100001", "secret").kind, LoginOutcome::Accepted);
    EXPECT_EQ(dep.db().scalar("select count(*) from 公司信息").toInt(), 1);
    EXPECT_EQ(cuuser().toString(), "100001");
}

TEST_F(LoginFixture, DatabaseFailureRefusesTheLogin)
{
    // The password is right, but without this table the current user cannot be stored. The login
    // must then be refused, with loginResult still 0 and a text in detail.
    dep.db().execute("drop table 公司信息");
    const LoginOutcome outcome = core::attemptLogin(dep.context(), "100001", "secret");
    EXPECT_EQ(outcome.kind, LoginOutcome::DatabaseFailed);
    EXPECT_FALSE(outcome.detail.isEmpty());
    EXPECT_EQ(dep.context().loginResult, "0");
}

// The window, driven by its control names.
class LoginWindowTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        window = std::make_unique<app::LoginWindow>(dep.context());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        code = window->findChild<QLineEdit*>(login_names::kCode);
        password = window->findChild<QLineEdit*>(login_names::kPassword);
        ASSERT_TRUE(code && password);
    }
    void clickButton(const char* name) { emit window->findChild<ui::XPButton*>(name)->Click(); }

    // Declared before window and so destroyed after it: the recorder is in place for as long as
    // the window exists.
    test::RecordingPrompts rec;
    std::unique_ptr<app::LoginWindow> window;
    QLineEdit* code = nullptr;
    QLineEdit* password = nullptr;
};

TEST_F(LoginWindowTest, HasItsControls)
{
    EXPECT_EQ(window->objectName(), "frmlogin");
    EXPECT_EQ(window->size(), QSize(387, 252));
    EXPECT_EQ(code->geometry(), QRect(152, 72, 164, 33));
    EXPECT_EQ(password->geometry(), QRect(152, 112, 164, 33));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    password->setText("1234");
    EXPECT_EQ(password->displayText(), "****");
    EXPECT_TRUE(code->font().bold());
    EXPECT_EQ(code->font().pointSize(), 12);
    EXPECT_EQ(window->findChild<ui::XPButton*>(login_names::kOk)->caption(), "确定");
    EXPECT_EQ(window->findChild<ui::XPButton*>(login_names::kQuit)->caption(), "退出");
    EXPECT_EQ(window->focusWidget(), code);
}

TEST_F(LoginWindowTest, RefusalsShowTheirNoticeAndMoveTheFocus)
{
    struct Case {
        const char* code;
        const char* password;
        const char* heading;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"   ", "", "", "请输入代码...", login_names::kCode},
        {"100001", "bad", "", "密码错误,请重新输入...", login_names::kPassword},
        {"o'neil", "x", "o'neil", "请确认代码...", login_names::kCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        rec.recorded.clear();
        code->setText(QString::fromUtf8(c.code));
        password->setText(QString::fromUtf8(c.password));
        clickButton(login_names::kOk);
        ASSERT_EQ(rec.recorded.size(), 1);
        const test::Prompt& p = rec.recorded[0];
        EXPECT_EQ(p.kind, test::Prompt::Notice);
        EXPECT_EQ(p.heading, QString::fromUtf8(c.heading));
        EXPECT_EQ(p.text, QString::fromUtf8(c.message));
        EXPECT_TRUE(p.autoClose);
        EXPECT_EQ(p.intervalMs, 0);
        EXPECT_EQ(window->focusWidget()->objectName(), c.focus);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(code->text(), QString::fromUtf8(c.code));
        EXPECT_EQ(dep.context().loginResult, "0");
    }
}

TEST_F(LoginWindowTest, AThrottledTryTellsHowLongItWaitsAndWaitsThatLong)
{
    QList<int> pauses;
    window = std::make_unique<app::LoginWindow>(dep.context(), [&](int ms) { pauses << ms; });
    code = window->findChild<QLineEdit*>(login_names::kCode);
    password = window->findChild<QLineEdit*>(login_names::kPassword);
    code->setText("100001");
    password->setText("guess");
    for (int i = 0; i < 6; ++i)
        clickButton(login_names::kOk);
    ASSERT_EQ(rec.count("密码错误,请重新输入..."), 6);
    ASSERT_EQ(rec.recorded.size(), 7);
    const test::Prompt& wait = rec.recorded[5];
    EXPECT_EQ(wait.text, "密码错误次数过多，请等待 1 秒...");
    EXPECT_TRUE(wait.autoClose);
    EXPECT_EQ(wait.intervalMs, 1000);
    // The recorded notice closed at once: the rest of the second still passes.
    ASSERT_EQ(pauses.size(), 1);
    EXPECT_GT(pauses[0], 500);
    EXPECT_LE(pauses[0], 1000);
}

TEST_F(LoginWindowTest, EnterInTheCodeBoxLogsIn)
{
    code->setText("200002");
    // In the password box neither Return nor Escape does anything: no login, no question and no
    // closing.
    QTest::keyClick(password, Qt::Key_Return);
    QTest::keyClick(password, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(rec.recorded.isEmpty());

    // 200002 has no password, so the code and Return are enough.
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(dep.context().loginResult, "1");
    EXPECT_EQ(cuuser().toString(), "200002");
}

TEST_F(LoginWindowTest, LeaveAsksAndNoKeepsTheWindow)
{
    rec.answers = {false, true};
    clickButton(login_names::kQuit);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Question);
    EXPECT_EQ(rec.recorded[0].text, "您确认要退出系统吗？");
    EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(rec.recorded[0].title, dep.context().applicationTitle);
    EXPECT_TRUE(window->isVisible());

    clickButton(login_names::kQuit);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(dep.context().loginResult, "0");
}

// Receives the address the link label opens.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot of a QObject, because QDesktopServices calls the handler by its name.
    void open(const QUrl& url) { opened.append(url); }
};

TEST_F(LoginWindowTest, LinkOpensTheMakersAddress)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    auto* link = window->findChild<QWidget*>(login_names::kMakerLink);
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl(core::makerAddress()));
}

#include "login_test.moc"
