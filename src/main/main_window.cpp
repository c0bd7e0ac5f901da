/*
 * Brings the main window to its starting state and takes it down again. The constructor fills
 * controls_, hands the window to RecordList and then runs the load steps, which read the current
 * user and apply the role rule. A close request reaches closeEvent, which asks first. The exit
 * button asks for itself and calls unload(), which runs the unload steps before closing; the
 * shared unloading_ flag then makes closeEvent accept without a second question.
 */
#include "main/main_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "core/about.h"
#include "core/app_context.h"
#include "formats/label_formats.h"
#include "main/record_list.h"
#include "ui/fonts.h"
#include "ui/progress_bar.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::mainwin {

MainWindow::MainWindow(core::AppContext& context, QWidget* parent) : ui::SkinnedWindow(parent), context_(context)
{
    setObjectName("frmMain1");
    setFixedSize(ui::twipsToPixels(11880), ui::twipsToPixels(6990));
    controls_ = buildMainWindowControls(this);
    controls_.description->setText(core::descriptionCaption());
    records_ = new RecordList(*this);
    connect(controls_.exit, &ui::XPButton::Click, this, [this] {
        if (confirmExit())
            unload();
    });
    runLoadSteps();
}

MainWindow::~MainWindow() = default;

void MainWindow::runLoadSteps()
{
    setCaption(context_.applicationTitle);

    try {
        const QVariant user =
            context_.database().scalar(QStringLiteral("select cuuser from 公司信息 order by id limit 1"));
        currentUser_ = user.toString();
        // A null value counts as an unknown user, as a failed query does; the label then keeps the
        // bare prefix it was built with.
        currentUserKnown_ = !user.isNull();
    } catch (const data::DatabaseError&) {
        currentUserKnown_ = false;
    }
    if (currentUserKnown_)
        controls_.currentUser->setText(QStringLiteral("当前用户:") + currentUser_);

    QComboBox* formatList = controls_.formatList;
    formatList->clear();
    formatList->addItems(formats::formatNames());
    // Adding items to an empty combo box selects the first one; -1 undoes that, so no format is
    // chosen at the start.
    formatList->setCurrentIndex(-1);

    for (QLineEdit* box : controls_.recordBoxes)
        box->clear();

    // The calendars are children of the window, not of datePanel, so hiding that panel alone would
    // leave them on show.
    for (QWidget* w : std::initializer_list<QWidget*>{controls_.labelPanel, controls_.datePanel, controls_.userPanel,
                                                      controls_.passwordPanel, controls_.startCalendar,
                                                      controls_.endCalendar, controls_.progress})
        w->hide();
    controls_.grid->show();
    controls_.progress->setText(QString());

    applyRoleRule();
    records_->emptyList();
}

bool MainWindow::isAdministrator() const
{
    // An empty administratorCode matches nobody; without that test an empty user code would equal
    // it.
    return currentUserKnown_ && !context_.settings.administratorCode.isEmpty()
        && currentUser_ == context_.settings.administratorCode;
}

void MainWindow::applyRoleRule()
{
    const bool admin = isAdministrator();
    for (ui::XPButton* b : {controls_.labelSettings, controls_.report, controls_.userAdmin, controls_.initialise})
        b->setVisible(admin);
    controls_.preview->show();
}

bool MainWindow::confirmExit()
{
    return ui::prompts().askYesNo(QStringLiteral("您确认要退出系统吗？"), ui::MessageIcon::Warning,
                                  context_.applicationTitle);
}

void MainWindow::runUnloadSteps()
{
    // Set before anything closes, so that a close request reaching this window meanwhile neither
    // asks nor repeats the steps.
    unloading_ = true;
    emit unloading();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    context_.server.reset();
    context_.db.reset();
}

void MainWindow::unload()
{
    if (!unloading_)
        runUnloadSteps();
    close();
}

void MainWindow::reject() { close(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!unloading_) {
        if (!confirmExit()) {
            event->ignore();
            return;
        }
        runUnloadSteps();
    }
    event->accept();
}

}  // namespace bexil::mainwin
