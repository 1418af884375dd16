#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Types.h>

#include <cstddef>
#include <string_view>

namespace vux {

VUX_ENUM(TShiftKey, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
using TShiftState = TSet<TShiftKey>;

VUX_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle);

/// The state that the MK_ flags of a mouse message stand for, with Alt from the keyboard.
TShiftState KeysToShiftState(WPARAM keys);

/// The modifiers of a key message: Alt from its key data, Shift and Ctrl from the keyboard.
TShiftState KeyDataToShiftState(LPARAM key_data);

/// True when `text` marks `character` with an ampersand as its accelerator, in either case.
bool IsAccel(WORD character, std::string_view text);

/// True when the `size` bytes at `address` are memory of this process that may be written. A message whose
/// parameter is a number for one caller and a pointer for another asks this before it writes.
bool IsWritableMemory(const void* address, std::size_t size);

/// A window message and its answer.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  WORD WParamLo() const { return LOWORD(WParam); }
  WORD WParamHi() const { return HIWORD(WParam); }
  WORD LParamLo() const { return LOWORD(LParam); }
  WORD LParamHi() const { return HIWORD(LParam); }

  /// A parameter that carries a pointer or a handle: `message.LParamAs<DRAWITEMSTRUCT*>()`, `WParamAs<HDC>()`.
  template <class Pointer>
  Pointer WParamAs() const {
    return reinterpret_cast<Pointer>(WParam);
  }
  template <class Pointer>
  Pointer LParamAs() const {
    return reinterpret_cast<Pointer>(LParam);
  }

  /// The position of a mouse, hit-test or move message.
  TPoint Pos() const { return {static_cast<short>(LParamLo()), static_cast<short>(LParamHi())}; }

  /// The modifiers and buttons of a mouse message.
  TShiftState MouseShift() const { return KeysToShiftState(WParamLo()); }
  int WheelDelta() const { return static_cast<short>(WParamHi()); }

  /// The virtual key or character of a key message, and its modifiers.
  WORD CharCode() const { return WParamLo(); }
  TShiftState KeyShift() const { return KeyDataToShiftState(LParam); }

  /// The notification of a WM_COMMAND or CN_COMMAND.
  WORD NotifyCode() const { return WParamHi(); }

  /// The SC_ number of a WM_SYSCOMMAND, without the bits that Windows keeps for itself.
  int SysCommand() const { return static_cast<int>(WParam & 0xFFF0); }

  bool IsMouse() const { return Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST; }
  bool IsKey() const { return Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST; }
};

inline WPARAM ToWParam(const void* pointer) { return reinterpret_cast<WPARAM>(pointer); }
inline LPARAM ToLParam(const void* pointer) { return reinterpret_cast<LPARAM>(pointer); }
inline LPARAM ToLParam(TPoint position) { return MAKELPARAM(position.x, position.y); }

// Control messages. They have no parameters unless noted; "handled" means that a non-zero result ends a broadcast.

inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_ACTIVATE = CM_BASE + 0;
inline constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
inline constexpr UINT CM_LOSTFOCUS = CM_BASE + 3;
inline constexpr UINT CM_CANCELMODE = CM_BASE + 4;    ///< LParam: the TControl that was pressed
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 5;     ///< as WM_KEYDOWN; answer 1 when handled
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;    ///< as WM_CHAR; answer 1 when handled
inline constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;  ///< LParam: the TWinControl that has the focus now
inline constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
inline constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
inline constexpr UINT CM_HITTEST = CM_BASE + 10;  ///< LParam: a client position; answer 0 to let the mouse through
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
inline constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
inline constexpr UINT CM_CTL3DCHANGED = CM_BASE + 16;
inline constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 17;
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
inline constexpr UINT CM_MOUSEENTER = CM_BASE + 19;  ///< passed up the parents, with the child in LParam
inline constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;  ///< the same
inline constexpr UINT CM_APPKEYDOWN = CM_BASE + 22;  ///< as WM_KEYDOWN; answer 1 when handled
inline constexpr UINT CM_APPSYSCOMMAND = CM_BASE + 23;
inline constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;  ///< WParam: a group index; LParam: the button
inline constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
inline constexpr UINT CM_ENTER = CM_BASE + 26;
inline constexpr UINT CM_EXIT = CM_BASE + 27;
inline constexpr UINT CM_DESIGNHITTEST = CM_BASE + 28;  ///< as WM_MOUSEMOVE; answer 1 to get the mouse in the designer
inline constexpr UINT CM_ICONCHANGED = CM_BASE + 29;
inline constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 30;  ///< WParam: a dialog key; answer 1 to get it as a plain key
inline constexpr UINT CM_RELEASE = CM_BASE + 33;
inline constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
inline constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
inline constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 36;
inline constexpr UINT CM_WININICHANGE = CM_BASE + 37;
inline constexpr UINT CM_FONTCHANGE = CM_BASE + 38;  ///< the set of installed fonts has changed
inline constexpr UINT CM_TIMECHANGE = CM_BASE + 39;
inline constexpr UINT CM_TABSTOPCHANGED = CM_BASE + 40;
inline constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;  ///< as CM_CONTROLCHANGE, and passed up the parents
inline constexpr UINT CM_CHILDKEY = CM_BASE + 46;  ///< WParam: a key; LParam: the focused TWinControl; passed up
inline constexpr UINT CM_HINTSHOW = CM_BASE + 48;  ///< LParam: the THintInfo; answer 1 to show no hint
inline constexpr UINT CM_RECREATEWND = CM_BASE + 51;
inline constexpr UINT CM_SYSFONTCHANGED = CM_BASE + 53;
inline constexpr UINT CM_CONTROLCHANGE = CM_BASE + 54;  ///< WParam: a child TControl; LParam: 1 comes, 0 goes
inline constexpr UINT CM_CHANGED = CM_BASE + 55;        ///< LParam: the TControl that has changed; passed up
inline constexpr UINT CM_BORDERCHANGED = CM_BASE + 59;
inline constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 60;
inline constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 61;
inline constexpr UINT CM_HINTSHOWPAUSE = CM_BASE + 65;
inline constexpr UINT CM_MOUSEWHEEL = CM_BASE + 67;  ///< as WM_MOUSEWHEEL; answer 1 when handled

// Notifications that Windows sends to a control's parent and the parent reflects to the control, and key messages as
// the message loop shows them to a control before they are translated. Each has the parameters of its WM_ twin.

inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_CHARTOITEM = CN_BASE + WM_CHARTOITEM;
inline constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
inline constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
inline constexpr UINT CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG;
inline constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
inline constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
inline constexpr UINT CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
inline constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;
inline constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
inline constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
inline constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
inline constexpr UINT CN_VKEYTOITEM = CN_BASE + WM_VKEYTOITEM;
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;

/// The control messages of the library, those above and those that its libraries add, up to the numbers of
/// RegisterWindowMessage. Many carry pointers of this program, so only its own thread sends them to a window.
constexpr bool IsControlMessage(UINT msg) { return msg >= CM_BASE && msg < 0xC000; }

/// True while the window procedure answers a message that another thread, perhaps of another program, has sent.
/// Not so for what this thread sends itself, or takes from its queue, while one of the library's windows answers
/// such a message (`TAnswerScope`), though Windows reports it alike: the shell's notes of a tray icon and the
/// session's end are sent from another thread, and what their handlers open must work as anywhere else.
bool IsSentByAnotherThread();

/// Held by each window procedure of the library while it answers a message, so that `IsSentByAnotherThread` can tell
/// a message of another thread from what this thread sends or dispatches in answer to it. A message that another
/// thread sends meanwhile counts as this thread's, as one that another program posts always does.
class TAnswerScope {
 public:
  TAnswerScope();
  TAnswerScope(const TAnswerScope&) = delete;
  TAnswerScope& operator=(const TAnswerScope&) = delete;
  ~TAnswerScope();

 private:
  int depth_;
};

}  // namespace vux
