#pragma once

// The texts that the design-time editors share. They have a namespace of their own, since the run-time library uses
// some of the names for other texts.

namespace vux::design {

inline constexpr char IDS_About[] = "(About...)";
inline constexpr char IDS_DESCRIPTION[] = "Component library";
inline constexpr char IDS_TESTDIALOG[] = "Test dialog...";
inline constexpr char IDS_HELPFILTER[] = "Helpfiles (*.hlp)|*.hlp";
inline constexpr char IDS_HELPTITLE[] = "Specify HelpFile";

// The wave editor
inline constexpr char IDS_LOAD[] = "&Load";
inline constexpr char IDS_SAVE[] = "&Save";
inline constexpr char IDS_CLEAR[] = "&Clear";
inline constexpr char IDS_ADD[] = "&Add";
inline constexpr char IDS_REMOVE[] = "&Remove";
inline constexpr char IDS_PATH[] = "Path:";
inline constexpr char IDS_PATHS[] = "Paths:";
inline constexpr char IDS_CLEARLIST[] = "Clear &List";
inline constexpr char IDS_PLAY[] = "&Play";
inline constexpr char IDS_ACTUALWAVE[] = "Current Wave:";
inline constexpr char IDS_SAVEFILEAS[] = "Save File as...";
inline constexpr char IDS_WAVECAPTION[] = "Select Wave";
inline constexpr char IDS_WAVEFILTER[] = "Wave-Files (*.wav)|*.wav";
inline constexpr char IDS_NOWAVESELECTED[] = "No Wave-File selected";

// The list editors
inline constexpr char IDS_DELETELIST[] = "Really delete List?";
inline constexpr char IDS_SAVEBMPAS[] = "Save Bitmap-File as...";
inline constexpr char IDS_LOADLIST[] = "Load List";
inline constexpr char IDS_SAVELIST[] = "Save List";
inline constexpr char IDS_CHANGE[] = "Chan&ge";
inline constexpr char IDS_UP[] = "&Up";
inline constexpr char IDS_DOWN[] = "&Down";
inline constexpr char IDS_IMLFILTER[] = "Imagelist-Files (*.iml)|*.iml";
inline constexpr char IDS_BMLFILTER[] = "BitmapList-Files (*.bml)|*.bml";
inline constexpr char IDS_IMLDEFAULTEXT[] = "iml";
inline constexpr char IDS_BMLDEFAULTEXT[] = "bml";

}  // namespace vux::design
