/*
 * A timer looks at the active window every few milliseconds, from inside whatever modal loop is
 * running, and hands each new modal window to an answer. The oldest unused TModalAnswer comes
 * first, then the newest TAnyModalAnswer; without either, the test fails and the window is
 * dismissed. Answers enter their own address in the lists below when made and take it out when
 * destroyed. A window that has been answered is remembered until it is hidden or destroyed, so
 * that later polls pass it by.
 */
#include <tests/support/Modal.h>

#include <gtest/gtest.h>
#include <tests/support/Leaks.h>

#include <commctrl.h>

#include <deque>
#include <set>
#include <vector>

namespace vux::test {
namespace {

constexpr std::string_view kDialogClass = "#32770";
constexpr UINT kPollMs = 10;

std::deque<const TModalAnswer*> unused_answers;
std::vector<TAnyModalAnswer*> standing_answers;
std::set<HWND> answered_windows;
bool (*form_test)(HWND window) = nullptr;

std::vector<HWND> VisibleChildren(HWND window) {
  std::vector<HWND> children = ThreadWindows();
  // IsChild holds for descendants at any depth, so controls inside panels are found too.
  std::erase_if(children, [=](HWND child) { return !IsChild(window, child) || !IsWindowVisible(child); });
  return children;
}

std::string ChildTexts(HWND window) {
  std::string texts;
  for (const HWND child : VisibleChildren(window)) {
    if (const std::string text = WindowText(child); !text.empty()) texts += text + '\n';
  }
  return texts;
}

bool IsDialog(HWND window) { return WindowClassName(window) == kDialogClass; }

/// A modeless dialog, such as the find dialog, leaves its owner enabled; a modal one does not.
bool IsModeless(HWND window) {
  const HWND owner = GetWindow(window, GW_OWNER);
  // A dialog without an owner counts as modal.
  return owner != nullptr && IsWindowEnabled(owner);
}

void Dismiss(HWND window) {
  if (IsDialog(window)) {
    // Ending the dialog directly works even where closing is disabled, as in a message box with
    // only Yes and No.
    EndDialog(window, IDCANCEL);
  } else {
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
}

void ClickButton(HWND window, std::string_view caption) {
  for (const HWND child : VisibleChildren(window)) {
    std::string text = WindowText(child);
    // A button labelled "&Yes" is found as "Yes".
    std::erase(text, '&');
    if (text != caption) continue;
    // Posted, not sent, so the timer callback can return before the button acts on the click.
    PostMessageA(child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageA(child, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    return;
  }
  ADD_FAILURE() << "there is no button " << caption << " among\n" << ChildTexts(window);
  // The window already counts as answered, so no later poll would end it.
  Dismiss(window);
}

/// A form that is shown again keeps its window, and needs a new answer.
LRESULT CALLBACK ForgetWhenHidden(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  // The handle must be forgotten on destruction, as the system may give the same value to a new
  // window.
  if (message == WM_NCDESTROY || !IsWindowVisible(window)) {
    answered_windows.erase(window);
    RemoveWindowSubclass(window, ForgetWhenHidden, 0);
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

/// Modal loops dispatch timer messages, so this runs inside them, once they have nothing else to do.
void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
  const HWND window = GetActiveWindow();
  if (!IsWindowVisible(window) || !((IsDialog(window) && !IsModeless(window)) || form_test(window))) return;
  // Marked before the answer runs: if that handles messages, the timer can call Poll again for the
  // same window.
  if (!answered_windows.insert(window).second) return;
  SetWindowSubclass(window, ForgetWhenHidden, 0, 0);
  if (TModalAnswer::Deliver(window) || TAnyModalAnswer::Deliver(window)) return;
  ADD_FAILURE() << "unexpected modal window: " << WindowText(window) << '\n' << ChildTexts(window);
  Dismiss(window);
}

}  // namespace

void WatchModalWindows(bool (*is_modal_form)(HWND window)) {
  form_test = is_modal_form;
  // Without a window, the timer belongs to the calling thread, and dispatching its message calls
  // Poll.
  SetTimer(nullptr, 0, kPollMs, Poll);
}

TModalAnswer::TModalAnswer(std::function<void(HWND window)> act) : act_(std::move(act)) {
  unused_answers.push_back(this);
}

TModalAnswer::TModalAnswer(int button_id)
    : TModalAnswer([=](HWND window) { PostMessageA(window, WM_COMMAND, button_id, 0); }) {}

TModalAnswer::TModalAnswer(std::string button_caption)
    : TModalAnswer([=](HWND window) { ClickButton(window, button_caption); }) {}

TModalAnswer::~TModalAnswer() {
  // Deliver takes a used answer out of the queue, so finding this one still there means that no
  // window came.
  if (std::erase(unused_answers, this) > 0) ADD_FAILURE() << "the expected modal window did not appear";
}

bool TModalAnswer::Deliver(HWND window) {
  if (unused_answers.empty()) return false;
  const TModalAnswer& answer = *unused_answers.front();
  // Taken out before it acts, so a second modal window opened by the action gets the next answer.
  unused_answers.pop_front();
  // Title and texts are read first, since the action may destroy the window.
  answer.title_ = WindowText(window);
  answer.text_ = ChildTexts(window);
  answer.act_(window);
  return true;
}

TAnyModalAnswer::TAnyModalAnswer(std::function<void(HWND window)> act) : act_(std::move(act)) {
  standing_answers.push_back(this);
}

TAnyModalAnswer::~TAnyModalAnswer() { std::erase(standing_answers, this); }

bool TAnyModalAnswer::Deliver(HWND window) {
  if (standing_answers.empty()) return false;
  TAnyModalAnswer& answer = *standing_answers.back();
  ++answer.count_;
  answer.act_(window);
  // An action that only posts its closing message leaves the window visible here, so it is
  // dismissed as well.
  if (IsWindow(window) && IsWindowVisible(window)) Dismiss(window);
  return true;
}

}  // namespace vux::test
