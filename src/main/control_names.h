/*
 * Gives each control's object name a readable constant, so code need not spell the numbered names.
 * The numbers follow neither the layout nor the purpose, and a caption's number differs from its
 * box's. Within a prefix each number stands for one control; XPButton uses 1 to 27 without a gap,
 * so a new button needs a higher one. A repeated name would make a lookup by name ambiguous.
 */
#pragma once

#include <QString>

// The object names of the main window's controls, as the form names them. The builder
// gives them to the controls; tests find the controls by them (docs/controls.md says
// what each control does).
namespace bexil::mainwin::names {

// The top row.
inline constexpr char kFormatListCaption[] = "Label2";
inline constexpr char kFormatList[] = "Combo1";
inline constexpr char kProgress[] = "ProgressBar1";
inline constexpr char kCurrentUser[] = "Label1";
inline constexpr char kCurrentRow[] = "Label15";
inline constexpr char kMarkRange[] = "Text13";
inline constexpr char kSelectRange[] = "XPButton24";

// The record boxes and their commands.
inline QString recordCaption(int i) { return QStringLiteral("Label3_%1").arg(i); }
// Gives "Text1_3" for 3. The underscore keeps these apart from the plain names: recordBox(2) is
// "Text1_2", while "Text2" is the quantity box.
inline QString recordBox(int i) { return QStringLiteral("Text1_%1").arg(i); }
inline constexpr char kQuantityCaption[] = "Label4";
inline constexpr char kQuantity[] = "Text2";
inline constexpr char kEditMode[] = "Label12";
inline constexpr char kNewRecord[] = "XPButton13";
inline constexpr char kSaveRecord[] = "XPButton17";
inline constexpr char kDeleteRecords[] = "XPButton15";
inline constexpr char kEmptyList[] = "XPButton16";
inline constexpr char kImportRecords[] = "XPButton14";
inline constexpr char kExportPdf[] = "XPButton26";
// The only grid name here; its 2 does not mean that there is a first one.
inline constexpr char kGrid[] = "MSHFlexGrid2";

// The command panel.
inline constexpr char kCommandPanel[] = "Frame1";
inline constexpr char kInitialise[] = "XPButton18";
inline constexpr char kUserAdmin[] = "XPButton7";
inline constexpr char kChangePassword[] = "XPButton20";
inline constexpr char kReport[] = "XPButton5";
inline constexpr char kLabelSettings[] = "XPButton3";
inline constexpr char kPreview[] = "XPButton2";
inline constexpr char kPrintCurrent[] = "XPButton23";
inline constexpr char kPrintAll[] = "XPButton1";
inline constexpr char kExit[] = "XPButton19";

// The label-settings panel.
inline constexpr char kLabelPanel[] = "Frame2";
// Captions and boxes run in pairs with different numbers: "Label5" goes with "Text3", "Label14"
// with "Text12".
inline constexpr char kLabelLeftCaption[] = "Label5";
inline constexpr char kLabelLeft[] = "Text3";
inline constexpr char kLabelTopCaption[] = "Label6";
inline constexpr char kLabelTop[] = "Text4";
inline constexpr char kLabelFontSizeCaption[] = "Label7";
inline constexpr char kLabelFontSize[] = "Text5";
inline constexpr char kLabelWidthCaption[] = "Label14";
inline constexpr char kLabelWidth[] = "Text12";
inline constexpr char kBarcodeKindCaption[] = "Label16";
inline constexpr char kBarcodeKind[] = "Combo2";
inline constexpr char kBarcodeWidthNeeded[] = "Label17";
inline constexpr char kBarcodeOn[] = "Check1";
inline constexpr char kBarcodeText[] = "Check2";
// The object name of a button. The constant of the same name in bexil::labels is a field name, so
// code that uses both namespaces must qualify it.
inline constexpr char kBarcodeField[] = "XPButton25";
inline constexpr char kSaveLabelSetting[] = "XPButton4";
inline constexpr char kOneJobPrint[] = "Check3";
inline constexpr char kLayoutView[] = "XPButton27";

// The date panel and its calendars.
inline constexpr char kDatePanel[] = "Frame3";
inline constexpr char kStartDateCaption[] = "Label8";
inline constexpr char kStartDate[] = "Text6";
inline constexpr char kEndDateCaption[] = "Label9";
inline constexpr char kEndDate[] = "Text7";
inline constexpr char kPrintReport[] = "XPButton6";
inline constexpr char kExportReport[] = "XPButton12";
// The calendars are controls of their own beside the date boxes "Text6" and "Text7".
inline constexpr char kStartCalendar[] = "Calendar1";
inline constexpr char kEndCalendar[] = "Calendar2";

// The user panel.
inline constexpr char kUserPanel[] = "Frame4";
inline constexpr char kUserCodeCaption[] = "Label10";
inline constexpr char kUserCode[] = "Text8";
inline constexpr char kUserNameCaption[] = "Label11";
inline constexpr char kUserName[] = "Text9";
inline constexpr char kUserPasswordCaption[] = "Label13";
// Not to be confused with kNewPassword, "Text11", on the password panel.
inline constexpr char kUserPassword[] = "Text10";
inline constexpr char kSaveUser[] = "XPButton8";
inline constexpr char kDeleteUsers[] = "XPButton9";
inline constexpr char kImportUsers[] = "XPButton11";
inline constexpr char kCloseUserPanel[] = "XPButton10";

// The password panel.
inline constexpr char kPasswordPanel[] = "Frame5";
inline constexpr char kNewPassword[] = "Text11";
inline constexpr char kApplyPassword[] = "XPButton22";
inline constexpr char kClosePasswordPanel[] = "XPButton21";

// The one name without a number. Object names are case-sensitive, so the small "l" counts.
inline constexpr char kDescription[] = "lblDescription";

}  // namespace bexil::mainwin::names
