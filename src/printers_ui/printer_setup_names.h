/*
 * Holds the object names that the setup window's constructor gives its controls, so that a lookup
 * by name can use the same spelling.
 */
#pragma once

// The object names of the printer setup window's controls, as the form names them.
namespace bexil::printers::setup_names {

inline constexpr char kDefaultPrinter[] = "Label1";
inline constexpr char kOrientationCaption[] = "Label2";
inline constexpr char kDefaultPaper[] = "Label3";
// The suffix is the option's index: 0 portrait, 1 landscape, as in option1_ and
// orientationChosen().
inline constexpr char kPortrait[] = "Option1_0";
inline constexpr char kLandscape[] = "Option1_1";
inline constexpr char kPrinterPanel[] = "Frame2";
inline constexpr char kPrinterList[] = "List1";
inline constexpr char kPaperPanel[] = "Frame1";
inline constexpr char kPaperList[] = "List2";
// The digits do not follow the screen: in the paper frame, from the top, come 3, 1 and 2.
inline constexpr char kAddPaper[] = "XPButton3";
inline constexpr char kDeletePaper[] = "XPButton1";
inline constexpr char kChoosePaper[] = "XPButton2";
inline constexpr char kSetCopies[] = "XPButton4";
inline constexpr char kCopies[] = "Text1";
inline constexpr char kProperties[] = "XPButton5";
inline constexpr char kOk[] = "XPButton6";

}  // namespace bexil::printers::setup_names
