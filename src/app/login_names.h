#pragma once

// The object names of the login window's controls, as the form names them.
namespace bexil::app::login_names {

inline constexpr char kCodeCaption[] = "Label1";
inline constexpr char kCode[] = "Text1";
inline constexpr char kPasswordCaption[] = "Label3";
inline constexpr char kPassword[] = "Text2";
inline constexpr char kOk[] = "XPButton1";
inline constexpr char kQuit[] = "XPButton2";
inline constexpr char kMakerLink[] = "Label2";
inline constexpr char kDescription[] = "lblDescription";

}  // namespace bexil::app::login_names
