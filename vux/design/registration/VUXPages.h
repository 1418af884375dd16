#pragma once

// The names of the palette pages. The library fills ten of them; the others are kept for the packages that fill
// them, so that all use the same texts.

namespace vux {

inline constexpr char CTRL_CONTAINER[] = "VUX Cont";
inline constexpr char CTRL_DATABASE[] = "VUX DB";
inline constexpr char CTRL_DATABASE_EDIT[] = "VUX DB Edit";
inline constexpr char CTRL_DATABASE_LIST[] = "VUX DB List";
inline constexpr char CTRL_DATABASE_EDIT_LABELED[] = "VUX DB Edit Labeled";
inline constexpr char CTRL_DIALOG[] = "VUX Dlg";
inline constexpr char CTRL_EXTENDED[] = "VUX Ext";
inline constexpr char CTRL_MULTIMEDIA[] = "VUX MM";
inline constexpr char CTRL_STANDARD[] = "VUX Std";
inline constexpr char CTRL_EDIT[] = "VUX Edit";
inline constexpr char CTRL_EDIT_LABELED[] = "VUX Labeled Edit";
inline constexpr char CTRL_LIST_LABELED[] = "VUX Labeled List";
inline constexpr char CTRL_LIST[] = "VUX List";
inline constexpr char CTRL_SYSTEM[] = "VUX Sys";
inline constexpr char CTRL_FORM[] = "VUX Form";
inline constexpr char CTRL_SHELL[] = "VUX Shell";
inline constexpr char CTRL_V3COMP[] = "VUX 3.X";
inline constexpr char CTRL_WEB20[] = "VUX Web";

}  // namespace vux
