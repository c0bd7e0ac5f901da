#pragma once

#include <array>

#include "main/record_fields.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace bexil::ui {
class ProgressBar;
class XPButton;
}  // namespace bexil::ui

namespace bexil::mainwin {

// Every control of the main window, each with its object name in the comment; the
// names are constants in main/control_names.h (docs/controls.md says what each does).
struct MainWindowControls {
    // The top row.
    QComboBox* formatList;      // Combo1
    ui::ProgressBar* progress;  // ProgressBar1
    QLabel* currentUser;        // Label1
    QLabel* currentRow;         // Label15
    QLineEdit* markRange;       // Text13
    ui::XPButton* selectRange;  // XPButton24

    // The record boxes and their commands.
    std::array<QLabel*, kRecordBoxCount> recordCaptions;  // Label3_0..Label3_10
    std::array<QLineEdit*, kRecordBoxCount> recordBoxes;  // Text1_0..Text1_10
    QLineEdit* quantity;                                  // Text2
    QLabel* editMode;                                     // Label12
    ui::XPButton* newRecord;                              // XPButton13
    ui::XPButton* saveRecord;                             // XPButton17
    ui::XPButton* deleteRecords;                          // XPButton15
    ui::XPButton* emptyList;                              // XPButton16
    ui::XPButton* importRecords;                          // XPButton14
    ui::XPButton* exportPdf;                              // XPButton26
    QTableView* grid;                                     // MSHFlexGrid2

    // The command panel.
    QGroupBox* commandPanel;       // Frame1
    ui::XPButton* initialise;      // XPButton18
    ui::XPButton* userAdmin;       // XPButton7
    ui::XPButton* changePassword;  // XPButton20
    ui::XPButton* report;          // XPButton5
    ui::XPButton* labelSettings;   // XPButton3
    ui::XPButton* preview;         // XPButton2
    ui::XPButton* printCurrent;    // XPButton23
    ui::XPButton* printAll;        // XPButton1
    ui::XPButton* exit;            // XPButton19

    // The label-settings panel.
    QGroupBox* labelPanel;         // Frame2
    QLineEdit* labelLeft;          // Text3
    QLineEdit* labelTop;           // Text4
    QLabel* labelFontSizeCaption;  // Label7
    QLineEdit* labelFontSize;      // Text5
    QLabel* labelWidthCaption;     // Label14
    QLineEdit* labelWidth;         // Text12
    // Shown for the barcode of 货号 only.
    QLabel* barcodeKindCaption;      // Label16
    QComboBox* barcodeKind;          // Combo2, its kinds filled by the label commands
    QCheckBox* barcodeOn;            // Check1
    QCheckBox* barcodeText;          // Check2
    QLabel* barcodeWidthNeeded;      // Label17: the width the current record's barcode needs
    ui::XPButton* barcodeField;      // XPButton25
    ui::XPButton* saveLabelSetting;  // XPButton4
    QCheckBox* oneJobPrint;          // Check3
    ui::XPButton* layoutView;        // XPButton27

    // The date panel and its calendars.
    QGroupBox* datePanel;            // Frame3
    QLineEdit* startDate;            // Text6
    QLineEdit* endDate;              // Text7
    ui::XPButton* printReport;       // XPButton6
    ui::XPButton* exportReport;      // XPButton12
    QCalendarWidget* startCalendar;  // Calendar1
    QCalendarWidget* endCalendar;    // Calendar2

    // The user panel.
    QGroupBox* userPanel;          // Frame4
    QLineEdit* userCode;           // Text8
    QLineEdit* userName;           // Text9
    QLineEdit* userPassword;       // Text10
    ui::XPButton* saveUser;        // XPButton8
    ui::XPButton* deleteUsers;     // XPButton9
    ui::XPButton* importUsers;     // XPButton11
    ui::XPButton* closeUserPanel;  // XPButton10

    // The password panel.
    QGroupBox* passwordPanel;          // Frame5
    QLineEdit* newPassword;            // Text11
    ui::XPButton* applyPassword;       // XPButton22
    ui::XPButton* closePasswordPanel;  // XPButton21

    QLabel* description;  // lblDescription
};

// Creates every control of the main window at its place, named as in the form.
MainWindowControls buildMainWindowControls(QWidget* window);

}  // namespace bexil::mainwin
