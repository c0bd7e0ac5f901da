/*
 * Connects the main window's buttons to user management, password change and system
 * initialisation. A click runs one command, the administrator's commands by way of adminOnly; the
 * work itself is done by the functions of admin/users and admin/initialise, and refusals and
 * exceptions come back as notices. The user panel borrows the grid of the record list: opening it
 * loads the users there, closing it loads the print records again, and saving or deleting reloads
 * the users. Apart from references to the window and its controls, nothing is stored here.
 */
#include "admin/admin_commands.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>

#include "admin/initialise.h"
#include "admin/users.h"
#include "core/app_context.h"
#include "core/user_text.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "main/user_list.h"
#include "ui/form_controls.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::admin {

namespace {

// Lives as long as the window, as its child.
class AdminCommands : public QObject {
public:
    explicit AdminCommands(mainwin::MainWindow& window) : QObject(&window), w_(window), c_(window.controls()) {}

    // Call once per window: a second call would connect each button twice, and a toggle would then
    // open and close its panel in one click.
    void attach()
    {
        // The user panel and initialisation are the administrator's only.
        onClick(c_.userAdmin, [this] { adminOnly(&AdminCommands::toggleUserPanel); });
        onClick(c_.saveUser, [this] { adminOnly(&AdminCommands::saveUser); });
        onClick(c_.deleteUsers, [this] { adminOnly(&AdminCommands::deleteUsers); });
        onClick(c_.closeUserPanel, [this] { closeUserPanel(); });
        onClick(c_.initialise, [this] { adminOnly(&AdminCommands::initialise); });
        onClick(c_.changePassword, [this] { c_.passwordPanel->setVisible(c_.passwordPanel->isHidden()); });
        onClick(c_.closePasswordPanel, [this] { closePasswordPanel(); });
        onClick(c_.applyPassword, [this] { changePassword(); });
        ui::selectAllOnFocusAndClick(c_.userCode);
        ui::selectAllOnFocusAndClick(c_.userName);
    }

private:
    // Passing this as the context ends the connection when the object is destroyed, so the
    // captured pointer is not used after that.
    template <class F> void onClick(ui::XPButton* button, F f) { connect(button, &ui::XPButton::Click, this, f); }
    // Checks the right at each click, not when the buttons are connected, so it follows whoever is
    // logged on then. For other users the click does nothing.
    void adminOnly(void (AdminCommands::*command)())
    {
        if (w_.isAdministrator())
            (this->*command)();
    }
    data::Database& db() { return w_.context().shared(); }
    static void notice(const QString& heading, const QString& message)
    {
        ui::prompts().showNotice(heading, message, true, 3000);
    }
    // A database failure, shown under the command's caption.
    static void reportFailure(const QString& command, const std::exception& e)
    {
        notice(command, QString::fromUtf8(e.what()));
    }

    // A second press closes the panel through closeUserPanel, so the grid goes back to the print
    // records as it does with the close button.
    void toggleUserPanel()
    {
        if (!c_.userPanel->isHidden()) {
            closeUserPanel();
            return;
        }
        c_.userPanel->show();
        w_.records().grid()->show();
        refreshUsers();
    }

    void closeUserPanel()
    {
        c_.userPanel->hide();
        w_.records().RefreshPrintDataList();
    }

    // Ends a database failure here with a notice, so callers such as showUsersAgain carry on with
    // their next step.
    void refreshUsers()
    {
        try {
            mainwin::RefreshUserList(w_);
        } catch (const data::DatabaseError& e) {
            reportFailure(QStringLiteral("用户管理"), e);
        }
    }

    void showUsersAgain()
    {
        refreshUsers();
        w_.records().ShowCurrentRow();
    }

    // The list is reloaded whatever the outcome, after a refusal or an exception too. A successful
    // save gives no notice of its own.
    void saveUser()
    {
        const QString code = c_.userCode->text();
        const QString name = c_.userName->text();
        try {
            switch (SaveUser(db(), code, name, c_.userPassword->text())) {
            case SaveUserResult::MissingCodeOrName:
                notice(code + " " + name, QStringLiteral("请输入用户代码名称!"));
                break;
            case SaveUserResult::ControlCharacter:
                notice(QString(), core::controlCharacterText(QStringLiteral("用户代码、名称或密码")));
                break;
            case SaveUserResult::Saved: break;
            }
        } catch (const std::exception& e) {
            reportFailure(QStringLiteral("保存用户"), e);
        }
        showUsersAgain();
    }

    void deleteUsers()
    {
        auto& records = w_.records();
        // Stays empty when the grid holds label records, so their second column is not mistaken
        // for user codes.
        QStringList codes;
        // Marks on label records (the list may show them while the panel is open) name no user.
        if (records.content() == mainwin::GridContent::Users) {
            for (int row : records.markedRows())
                codes << records.cellText(row, 1);
        }
        try {
            DeleteUsers(db(), codes);
        } catch (const data::DatabaseError& e) {
            reportFailure(QStringLiteral("删除用户"), e);
        }
        showUsersAgain();
    }

    // Empties the field before hiding it, so a typed password is not there when the panel is next
    // opened.
    void closePasswordPanel()
    {
        c_.newPassword->clear();
        c_.passwordPanel->hide();
    }

    // Only a successful change closes the panel; after a refusal or failure it stays open with the
    // text kept, so the user can correct it and try again.
    void changePassword()
    {
        // Has no value until ChangePassword returns; the catch must therefore leave the function
        // before the switch reads it.
        PasswordChangeResult result;
        try {
            result =
                ChangePassword(db(), w_.currentUser(), w_.context().settings.administratorCode, c_.newPassword->text());
        } catch (const std::exception& e) {
            reportFailure(QStringLiteral("密码修改"), e);
            return;
        }
        switch (result) {
        case PasswordChangeResult::EmptyPassword: notice(QString(), QStringLiteral("修改密码不能为空")); return;
        case PasswordChangeResult::NoUserRow:
            notice(w_.currentUser(), QStringLiteral("没有此用户，密码未修改"));
            return;
        case PasswordChangeResult::ControlCharacter:
            notice(QString(), core::controlCharacterText(QStringLiteral("密码")));
            return;
        case PasswordChangeResult::Changed: closePasswordPanel(); return;
        }
    }

    void initialise()
    {
        const QString heading = QStringLiteral("系统初始化");
        core::AppContext& ctx = w_.context();
        std::optional<QString> refusal;
        try {
            // Asked before the confirmation, so nobody is asked to confirm something that would
            // then be refused. InitialiseSystem repeats the check for itself.
            refusal = initialiseRefusal(ctx);
        } catch (const std::exception& e) {
            reportFailure(heading, e);
            return;
        }
        if (refusal) {
            ui::prompts().showNotice(heading, *refusal, false, 0);
            return;
        }
        // Only a shared server needs the question; without one the clearing starts at once.
        if (ctx.server
            && !ui::prompts().askYesNo(serverInitialiseQuestion(ctx.server->serverName()), ui::MessageIcon::Warning,
                                       ctx.applicationTitle))
            return;
        // A returned text means failure, and steps finished before it stay done. The grid is
        // therefore reloaded with whichever list it was showing: print records with the panel
        // hidden, users otherwise.
        if (const auto failure = InitialiseSystem(ctx)) {
            // The program keeps running, showing what the tables hold now.
            ui::prompts().showNotice(heading, *failure, false, 0);
            if (c_.userPanel->isHidden())
                w_.records().RefreshPrintDataList();
            else
                showUsersAgain();
            return;
        }
        notice(heading, QStringLiteral("初始化完毕！请重新运行程序。"));
        w_.unload();
    }

    mainwin::MainWindow& w_;
    const mainwin::MainWindowControls& c_;
};

}  // namespace

// No delete is needed: the constructor makes the window the parent, which destroys the object with
// itself.
void attachAdminCommands(mainwin::MainWindow& window) { (new AdminCommands(window))->attach(); }

}  // namespace bexil::admin
