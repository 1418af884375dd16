#pragma once

// The texts that the library shows or raises, in one place for translators, and a few fixed names.

namespace vux {

/// Separates the fields of a coded list: a rectangle, a point or a font written as one string.
inline constexpr char IDS_DEFAULTDELIMITER = ',';

/// The form-file property under which a control stores which global image list it uses.
inline constexpr char IDS_INTERNAL[] = "Internal";

/// The face that stands in when a rotated caption needs a TrueType font.
inline constexpr char VUX_DEFAULTFONT[] = "Arial";

// Edit and memo context menus, search and edit dialogs.
inline constexpr char IDS_INSERT[] = "&Insert";
inline constexpr char IDS_COPY[] = "&Copy";
inline constexpr char IDS_CUT[] = "&Cut";
inline constexpr char IDS_UNDO[] = "&Undo";
inline constexpr char IDS_REDO[] = "Redo";
inline constexpr char IDS_SELECTALL[] = "Select all";
inline constexpr char IDS_DELETE[] = "&Delete";
inline constexpr char IDS_SEARCH[] = "Search";
inline constexpr char IDS_SEARCHMSG1[] = "At top ... restart from bottom?";
inline constexpr char IDS_SEARCHMSG2[] = "At bottom ... restart from top?";
inline constexpr char IDS_REPLACE[] = "Replace";
inline constexpr char IDS_WORDWRAP[] = "Wordwrap";
inline constexpr char IDS_LINED[] = "Lined";
inline constexpr char IDS_FONT[] = "Font";
inline constexpr char IDS_CLEAR[] = "Clear";
inline constexpr char IDS_ALIGNLEFT[] = "Align left";
inline constexpr char IDS_ALIGNRIGHT[] = "Align right";
inline constexpr char IDS_ALIGNCENTER[] = "Center";
inline constexpr char IDS_STATISTICS[] = "Text statistics";
inline constexpr char IDS_OPEN[] = "Open";
inline constexpr char IDS_SAVE[] = "Save";
inline constexpr char IDS_PRINT[] = "Print";
inline constexpr char IDS_PAGE[] = "Page";
inline constexpr char IDS_EDIT[] = "Edit";
inline constexpr char IDS_INPUTCAPTION[] = "Input...";
inline constexpr char IDS_TEXTEDITORCAPTION[] = "Text Editor";
inline constexpr char IDS_FILE[] = "Files";

// Section and item editing, list views.
inline constexpr char IDS_PATH[] = "Path:";
inline constexpr char IDS_ON[] = "ON";
inline constexpr char IDS_OFF[] = "OFF";
inline constexpr char IDS_ADDSECTION[] = "Add Sect&ion";
inline constexpr char IDS_DELSECTION[] = "D&elete Section";
inline constexpr char IDS_RENSECTION[] = "Re&name Section";
inline constexpr char IDS_ADDITEM[] = "&Add Item";
inline constexpr char IDS_DELITEM[] = "&Delete Item";
inline constexpr char IDS_RENITEM[] = "&Rename Item";
inline constexpr char IDS_SMALLICONS[] = "&Small icons";
inline constexpr char IDS_LARGEICONS[] = "&Large icons";

// Calendar.
inline constexpr char IDS_CALCAPTION[] = "Calendar...";
inline constexpr char IDS_ACTUALDATE[] = "Today";

// Errors and notices.
inline constexpr char IDS_MUSTSHOWONE[] = "One clock style must be active!";
inline constexpr char IDS_INVALIDOWNER[] = "Invalid owner (<>TForm) or second instance on a form";
inline constexpr char IDS_INTERVALNOTFIT[] = "Interval not compatible with MinInterval property!";
inline constexpr char IDS_PROPERTYNOTUSED[] = "This property is no longer used in Wexolan!";
inline constexpr char IDS_ALREADYSTARTED[] = "was already started...";

// Wizard and dialog buttons.
inline constexpr char IDS_NEXT[] = "Ne&xt >";
inline constexpr char IDS_BACK[] = "< &Back";
inline constexpr char IDS_FINISH[] = "&Finish";
inline constexpr char IDS_HELP[] = "&Help";
inline constexpr char IDS_CLOSE[] = "&Close";
inline constexpr char IDS_CANCEL[] = "Cancel";

// Recent-files list.
inline constexpr char IDS_CLEARLIST[] = "Clear List...";
inline constexpr char IDS_CLEARLISTHINT[] = "Clear recent files list";
inline constexpr char IDS_CLEARLISTREQUEST[] = "Really clear recent files list?";

// About box.
inline constexpr char IDS_AboutInfo[] = "Info ";
inline constexpr char IDS_AboutAvailMemory[] = "Available Memory:";
inline constexpr char IDS_AboutSysRes[] = "System Resources:";
inline constexpr char IDS_AboutCompatible[] = "or compatible";
inline constexpr char IDS_AboutPlatform[] = "Platform, CPU:";
inline constexpr char IDS_FREE[] = "free";

// Directory, tip and window-list dialogs.
inline constexpr char IDS_DIRCAPTION[] = "Select Path...";
inline constexpr char IDS_DIRDRIVE[] = "&Drive:";
inline constexpr char IDS_DIRPATH[] = "&Path:";
inline constexpr char IDS_NEWPATH[] = "&New Folder";
inline constexpr char IDS_TIPERROR[] = "No Tips available - Dialog will not be displayed...";
inline constexpr char IDS_SHOWATSTART[] = "Show tips at every start";
inline constexpr char IDS_TIPNEXT[] = "&Next Tip";
inline constexpr char IDS_TIPPREV[] = "&Previous Tip";
inline constexpr char IDS_WLCAPTION[] = "Windowlist...";
inline constexpr char IDS_WLDESC[] = "Available &Windows:";
inline constexpr char IDS_DONTSHOWAGAIN[] = "Don't show again";

// Drive types.
inline constexpr char IDS_NOROOTDIR[] = "no root directory";
inline constexpr char IDS_REMOVABLE[] = "removable";
inline constexpr char IDS_FIXEDDRIVE[] = "fixed drive";
inline constexpr char IDS_REMOTE[] = "remote (network) drive";
inline constexpr char IDS_CDROM[] = "CD-ROM";
inline constexpr char IDS_RAMDISK[] = "ramdisk";

// System-information captions.
inline constexpr char IDS_USERNAME[] = "Username";
inline constexpr char IDS_WINDOWSDIR[] = "Windows directory";
inline constexpr char IDS_CURRDIR[] = "Current directory";
inline constexpr char IDS_FREESPACE[] = "Free space on current disk";
inline constexpr char IDS_DISKSIZE[] = "Disk size of current Disk";
inline constexpr char IDS_SYSTEMDIR[] = "System directory";
inline constexpr char IDS_REGISTEREDOWNER[] = "Registered owner";
inline constexpr char IDS_REGISTEREDCOMPANY[] = "Registered company";
inline constexpr char IDS_VERSION[] = "Version";
inline constexpr char IDS_COLORDEPTH[] = "Colordepth (in bits)";
inline constexpr char IDS_SCREENSAVERDELAY[] = "Screensaver delay";
inline constexpr char IDS_MEMORYSIZE[] = "Memory size";
inline constexpr char IDS_FREESYSTEMRESOURCES[] = "Free system resources";
inline constexpr char IDS_FREEGDIRES[] = "Free GDI resources";
inline constexpr char IDS_FREEUSERRES[] = "Free user resources";
inline constexpr char IDS_COMPUTERNAME[] = "Computername";
inline constexpr char IDS_MAJORVERSION[] = "Major version";
inline constexpr char IDS_BUILD[] = "Build";
inline constexpr char IDS_MEMORYLOADED[] = "Memory loaded";
inline constexpr char IDS_MEMORYFREE[] = "Memory free";
inline constexpr char IDS_MEMORYFREEPAGES[] = "Free memory pages";
inline constexpr char IDS_MEMORYTOTALPAGES[] = "Total memory pages";
inline constexpr char IDS_MEMORYVIRTUALFREE[] = "Free virtual memory";
inline constexpr char IDS_MEMORYVIRTUALTOTAL[] = "Total virtual memory";
inline constexpr char IDS_PLATFORMID[] = "Platform ID";
inline constexpr char IDS_PLATFORM[] = "Platform";
inline constexpr char IDS_PROCESSORNUMBER[] = "Number of processors";
inline constexpr char IDS_PROCESSOR[] = "Processor";
inline constexpr char IDS_TEMPPATH[] = "Temp path";
inline constexpr char IDS_DOSVERSION[] = "DOS version";
inline constexpr char IDS_NUMLOCK[] = "NumLock";
inline constexpr char IDS_CAPSLOCK[] = "CapsLock";
inline constexpr char IDS_SCROLL[] = "ScrollLock";
inline constexpr char IDS_DATETIME[] = "Date and time";
inline constexpr char IDS_CPUSPEED[] = "CPU Speed";

// Version-resource keys, which double as captions.
inline constexpr char IDS_COMPANYNAME[] = "CompanyName";
inline constexpr char IDS_PRODUCTNAME[] = "ProductName";
inline constexpr char IDS_PRODUCTVERSION[] = "Version";
inline constexpr char IDS_LEGALCOPYRIGHT[] = "Copyright";
inline constexpr char IDS_TRADEMARK[] = "LegalTrademark";
inline constexpr char IDS_FILEDESCRIPTION[] = "FileDescription";
inline constexpr char IDS_COMMENTS[] = "Comments";

}  // namespace vux
