#pragma once

#include <QString>

#include "main/main_window_controls.h"
#include "ui/skinned_window.h"

class QCloseEvent;

namespace bexil::core {
struct AppContext;
}

namespace bexil::mainwin {

class RecordList;

// The main window frmMain1: the record boxes, the record grid MSHFlexGrid2, the
// format list Combo1, the command panel Frame1 and the panels Frame2 to Frame5.
//
// Every control is a member of controls() and carries its table name as objectName
// (the constants of main/control_names.h; docs/controls.md lists them all). Other
// subsystems take the controls they use from controls() and connect to
// ui::XPButton::Click. The record commands (new, save, delete, empty, mark range)
// and the grid behaviour are wired here; the other subsystems keep their commands
// in their own folders as attach...Commands(MainWindow&) functions, which the
// executable calls after constructing the window. They do not edit this folder.
class MainWindow : public ui::SkinnedWindow {
    Q_OBJECT
public:
    // Builds the controls and runs the load steps (the record list starts empty).
    explicit MainWindow(core::AppContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    core::AppContext& context() { return context_; }
    RecordList& records() { return *records_; }

    const MainWindowControls& controls() const { return controls_; }

    // The user code read from 公司信息 when the window loaded (empty when unreadable).
    QString currentUser() const { return currentUser_; }
    // Whether the current user is the administrator (the role rule).
    bool isAdministrator() const;

    // The unload steps: closes the other windows and the database connection, then
    // closes this window without asking. Start-up ends the process when it is gone.
    void unload();

signals:
    // Emitted by the unload steps (unload() or a confirmed close) before the database closes.
    void unloading();

public slots:
    // Escape and other dialog rejections go through the exit question too.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void runLoadSteps();
    void runUnloadSteps();
    void applyRoleRule();
    bool confirmExit();

    core::AppContext& context_;
    MainWindowControls controls_;
    RecordList* records_ = nullptr;
    QString currentUser_;
    bool currentUserKnown_ = false;
    bool unloading_ = false;
};

}  // namespace bexil::mainwin
