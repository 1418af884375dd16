// Every registered windowed control, and a form with each component that decorates one, sent through its window the
// messages that another program may send it, with numbers at their extremes: indices past the end, negative and huge
// counts, codes that mean nothing. The system carries no pointer for these messages, so a parameter that the control
// took for one would reach memory of the other program's choosing. Afterwards nothing may have crashed or raised, and
// the control must still paint.
//
//   ./dev test rough --gtest_filter='*ForeignMessages*/TVUXMemo'

#include <gtest/gtest.h>
#include <tests/support/AllClasses.h>
#include <tests/support/ClassSweep.h>
#include <tests/support/Faults.h>
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <tests/support/Painting.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace vux::test {
namespace {

/// Messages whose parameters are numbers, indices, codes or handles, never pointers. Those that would close the
/// window, start a modal loop or end the program are left out: any window obeys them.
constexpr UINT kMessages[] = {
    EM_SETSEL,
    EM_LINESCROLL,
    EM_SETMODIFY,
    EM_GETLINECOUNT,
    EM_LINEINDEX,
    EM_LINELENGTH,
    EM_LIMITTEXT,
    EM_LINEFROMCHAR,
    EM_GETTHUMB,
    EM_SCROLL,
    EM_SCROLLCARET,
    EM_FMTLINES,
    EM_POSFROMCHAR,
    EM_CHARFROMPOS,
    EM_SETMARGINS,
    EM_GETLIMITTEXT,
    EM_UNDO,
    EM_SETPASSWORDCHAR,
    LB_SETCURSEL,
    LB_GETTEXTLEN,
    LB_DELETESTRING,
    LB_SETTOPINDEX,
    LB_GETITEMHEIGHT,
    LB_SETITEMHEIGHT,
    LB_GETITEMDATA,
    LB_SETSEL,
    LB_SETCARETINDEX,
    LB_GETSEL,
    LB_SETHORIZONTALEXTENT,
    LB_SETCOLUMNWIDTH,
    CB_SETCURSEL,
    CB_GETLBTEXTLEN,
    CB_DELETESTRING,
    CB_SETITEMHEIGHT,
    CB_GETITEMDATA,
    CB_SETTOPINDEX,
    CB_LIMITTEXT,
    CB_SETDROPPEDWIDTH,
    CB_SETEDITSEL,
    WM_HSCROLL,
    WM_VSCROLL,
    WM_MOUSEWHEEL,
    WM_MOUSEHWHEEL,
    WM_CHAR,
    WM_SIZE,
    WM_SETFONT,
    WM_SETCURSOR,
    WM_NCHITTEST,
    WM_SETREDRAW,
    WM_ERASEBKGND,
    WM_PRINTCLIENT,
    WM_COMMAND,
    WM_CAPTURECHANGED,
    WM_CANCELMODE,
    WM_GETFONT,
    WM_GETTEXTLENGTH,
};

/// Messages that carry an index or a count with a buffer of the caller's, which the system copies across. The buffer
/// here is a sound one, larger than any answer.
constexpr UINT kBufferMessages[] = {EM_GETLINE, LB_GETTEXT, CB_GETLBTEXT, LB_GETITEMRECT, WM_GETTEXT};

constexpr WPARAM kNumbers[] = {
    0,
    1,
    2,
    0x7F,
    0xFFFF,
    0x10000,
    0x7FFFFFFF,
    0x80000000,
    0xFFFFFFFF,
    static_cast<WPARAM>(-1),
    static_cast<WPARAM>(-2),
    static_cast<WPARAM>(INTPTR_MIN),
};

class ForeignMessages : public testing::TestWithParam<std::string> {
 protected:
  ForeignMessages() {
    RegisterAllClasses();
    Application().OnException = [this](TObject*, const Exception& error) { ++exceptions_[error.Message()]; };
  }

  ~ForeignMessages() override {
    Application().OnException = nullptr;
    for (const auto& [message, count] : exceptions_) {
      ADD_FAILURE() << GetParam() << ": " << count << " x raised \"" << message << '"';
    }
  }

  TOwned<TForm> form = ShownForm();
  std::map<std::string, int> exceptions_;
};

/// The library's own messages, which carry pointers of this program, as another program would send them: with
/// numbers that this one would take for its objects.
void SendControlMessagesFromAnotherThread(HWND window) {
  std::atomic<bool> done = false;
  // Those in use; the window procedure refuses the whole range alike.
  constexpr std::pair<UINT, UINT> kRanges[] = {{CM_BASE, CM_BASE + 0x100}, {CN_BASE, CN_BASE + WM_CTLCOLORSTATIC + 1}};
  std::thread sender([&] {
    for (const auto& [first, end] : kRanges) {
      for (UINT msg = first; msg < end; ++msg) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window, msg, 0x12345, 0x1234568, SMTO_BLOCK, 5000, &result);
      }
    }
    done = true;
  });
  EXPECT_TRUE(PumpUntil([&] { return done.load(); }, std::chrono::seconds(60)));
  sender.join();
}

/// The window that the component answers for: its own, or that of the form that it decorates.
TWinControl& TargetOf(TComponent& component, TForm& host) {
  auto* control = dynamic_cast<TWinControl*>(&component);
  if (control == nullptr) return host;
  if (dynamic_cast<TCustomForm*>(control) == nullptr) {
    control->SetParent(&host);
    control->SetBounds(8, 8, 160, 120);
  }
  control->SetText("two\r\nlines");
  return *control;
}

TEST_P(ForeignMessages, AreAnsweredWithoutHarm) {
  const TClass type = FindClass(GetParam());
  if (!type.InheritsFrom(TComponent::StaticClass())) GTEST_SKIP() << "it is no component";
  const TAnyModalAnswer answer([](HWND) { PressKey(VK_ESCAPE); });
  const TWeakRef<TComponent> subject(Create(type, form.Get()));
  if (type.InheritsFrom(TControl::StaticClass()) && !type.InheritsFrom(TWinControl::StaticClass())) {
    GTEST_SKIP() << "it paints on its parent";
  }
  const TWeakRef<TWinControl> target(&TargetOf(*subject, *form));
  Pump();
  for (const UINT msg : kMessages) {
    SetCrashNote(GetParam() + " sent message $" + IntToHex(msg, 4));
    for (const WPARAM first : kNumbers) {
      for (const WPARAM second : {WPARAM{0}, WPARAM{5}, first}) {
        if (!subject || !target) return ADD_FAILURE() << GetParam() << " is gone after message $" << IntToHex(msg, 4);
        SendMessageA(target->Handle(), msg, first, static_cast<LPARAM>(second));
      }
    }
    Pump();
  }
  for (const UINT msg : kBufferMessages) {
    SetCrashNote(GetParam() + " sent message $" + IntToHex(msg, 4));
    for (const WPARAM index : kNumbers) {
      if (!subject || !target) return ADD_FAILURE() << GetParam() << " is gone after message $" << IntToHex(msg, 4);
      std::vector<char> buffer(0x10000);
      const WORD size = 0x100;  // for EM_GETLINE, which reads the buffer's size from its first word
      std::memcpy(buffer.data(), &size, sizeof size);
      SendMessageA(target->Handle(), msg, msg == WM_GETTEXT ? std::min<WPARAM>(index, buffer.size()) : index,
                   ToLParam(buffer.data()));
    }
  }
  SetCrashNote(GetParam() + " sent the control messages from another thread");
  SendControlMessagesFromAnotherThread(target->Handle());
  SetCrashNote("");
  if (!subject || !target) return ADD_FAILURE() << GetParam() << " is gone after the control messages";
  PaintToBitmap(*target);
  EXPECT_TRUE(HeapsAreSound());
}

INSTANTIATE_TEST_SUITE_P(Platform, ForeignMessages, testing::ValuesIn(NamesOfClasses(RegisterPlatformClasses)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Controls, ForeignMessages, testing::ValuesIn(NamesOfClasses(RegisterControlsClasses)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(System, ForeignMessages, testing::ValuesIn(NamesOfClasses(RegisterSystemClasses)), CaseName);
INSTANTIATE_TEST_SUITE_P(EditList, ForeignMessages, testing::ValuesIn(NamesOfClasses(RegisterEditListClasses)),
                         CaseName);

}  // namespace
}  // namespace vux::test
