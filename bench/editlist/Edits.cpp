#include <bench/support/Bench.h>
#include <vux/core/VUXStartup.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/engine/VUXTextScanning.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

namespace vux {
namespace {

constexpr TSize kMemoSize(800, 600);

/// Lines of prose of varied length, so that wrapping has work to do.
std::string Prose(int line_count) {
  constexpr std::string_view kWords[] = {"the ", "quick ", "brown ", "fox ", "jumps ", "over ",
                                         "a ",   "lazy ",  "dog, ",  "and ", "then ",  "rests. "};
  std::string text;
  for (int line = 0; line < line_count; ++line) {
    if (line > 0) text += "\r\n";
    for (int word = 0; word < 6 + line % 17; ++word) text += kWords[(line * 7 + word) % std::size(kWords)];
  }
  return text;
}

/// A wrapping memo and the system's multi-line edit, side by side on one form.
struct TMemos {
  TOwned<TForm> form = CreateOwned<TForm>();
  TVUXMemo* ours = Create<TVUXMemo>(form.Get());
  HWND native = nullptr;

  TMemos() {
    form->SetBounds(0, 0, 2 * kMemoSize.cx + 40, kMemoSize.cy + 60);
    ours->SetParent(form.Get());
    ours->SetBounds(0, 0, kMemoSize.cx, kMemoSize.cy);
    ours->SetWordWrap(true);
    native =
        CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                        kMemoSize.cx + 8, 0, kMemoSize.cx, kMemoSize.cy, form->Handle(), nullptr, nullptr, nullptr);
    SendMessageA(native, WM_SETFONT, reinterpret_cast<WPARAM>(ours->Font().Handle()), 0);
    SendMessageA(native, EM_SETLIMITTEXT, 0, 0);
    form->Show();
    Application().ProcessMessages();
  }

  void LoadOurs(const std::string& text) {
    ours->SetText(text);
    ours->Update();
  }
  void LoadNative(const std::string& text) {
    SetWindowTextA(native, text.c_str());
    UpdateWindow(native);
  }

  /// Puts the caret in the middle of the text and brings it into view.
  void GoToMiddle() {
    const int middle = ours->GetLength() / 2;
    ours->SetFocus();
    ours->SetCursorPos(middle + 1);
    ours->MakeCursorVisible();
    ours->Update();
    SendMessageA(native, EM_SETSEL, middle, middle);
    SendMessageA(native, EM_SCROLLCARET, 0, 0);
    UpdateWindow(native);
  }

  /// Types a letter and deletes it again, so that the text stays the same from run to run.
  void KeyOurs() {
    for (const WPARAM key : {WPARAM{'x'}, WPARAM{VK_BACK}}) {
      ours->Perform(key == VK_BACK ? WM_KEYDOWN : WM_CHAR, key, 0);
      ours->Update();
    }
  }
  void KeyNative() {
    for (const WPARAM key : {WPARAM{'x'}, WPARAM{VK_BACK}}) {
      SendMessageA(native, WM_CHAR, key, 0);
      UpdateWindow(native);
    }
  }
};

double MemoLoad() {
  TMemos memos;
  // Two texts in turn, since setting the text that is there already does nothing.
  const std::string texts[] = {Prose(50'000), "A" + Prose(50'000)};
  int ours = 0;
  int native = 0;
  return bench::TimeRatio([&] { memos.LoadOurs(texts[ours++ % 2]); }, [&] { memos.LoadNative(texts[native++ % 2]); });
}

double MemoKey() {
  TMemos memos;
  const std::string text = Prose(50'000);
  memos.LoadOurs(text);
  memos.LoadNative(text);
  memos.GoToMiddle();
  return bench::TimeRatio([&] { memos.KeyOurs(); }, [&] { memos.KeyNative(); });
}

double MemoKeyGrowth() {
  TMemos many;
  TMemos few;
  many.LoadOurs(Prose(50'000));
  few.LoadOurs(Prose(1'000));
  many.GoToMiddle();
  few.GoToMiddle();
  return bench::TimeRatio([&] { many.KeyOurs(); }, [&] { few.KeyOurs(); });
}

double MemoAppendGrowth() {
  TMemos memos;
  const auto append = [&](int count) {
    return [&memos, count] {
      memos.ours->SetText("");
      for (int line = 0; line < count; ++line) memos.ours->Lines().Add("A line that is appended to the memo");
      memos.ours->Update();
    };
  };
  return bench::TimeRatio(append(50'000), append(5'000));
}

constexpr std::string_view kAddedLine = "A line that is added to the memo";

/// Adds `count` lines one by one while the memo is told that an update is under way, and shows them.
void AddLines(TVUXMemo& memo, int count) {
  memo.SetText("");
  memo.Lines().BeginUpdate();
  for (int line = 0; line < count; ++line) memo.Lines().Add(kAddedLine);
  memo.Lines().EndUpdate();
  memo.Update();
}

/// Adding lines one by one in an update, against setting the same text at once. The system's edit is no yardstick
/// here: it lays out all of its text again for every line that it gains.
double MemoAddLines() {
  constexpr int kLineCount = 2'000;
  TMemos memos;
  std::string text;
  for (int line = 0; line < kLineCount; ++line) text.append(kAddedLine).append("\r\n");
  return bench::TimeRatio([&] { AddLines(*memos.ours, kLineCount); },
                          [&] {
                            memos.ours->SetText("");
                            memos.ours->SetText(text);
                            memos.ours->Update();
                          });
}

/// The worse of the ten-fold steps from 500 to 50,000 lines added in an update to an empty memo. The lines that the
/// other amount left are cleared before the clock starts.
double MemoAddLinesGrowth() {
  TMemos memos;
  const auto adding = [&memos](int count) {
    return [&memos, count] {
      memos.LoadOurs("");
      return bench::Seconds([&] { AddLines(*memos.ours, count); });
    };
  };
  const double first = bench::MedianRatio(adding(5'000), adding(500));
  return std::max(first, bench::MedianRatio(adding(50'000), adding(5'000)));
}

constexpr int kEditCount = 200;
/// Set out so that the form shows every edit on a screen of 1024 by 768 pixels.
constexpr int kEditsInRow = 8;
constexpr TSize kEditSize{120, 22};

TRect EditBounds(int index) {
  return Bounds(index % kEditsInRow * (kEditSize.cx + 4), index / kEditsInRow * (kEditSize.cy + 2), kEditSize.cx,
                kEditSize.cy);
}

constexpr TRect kEditFormBounds =
    Bounds(0, 0, kEditsInRow*(kEditSize.cx + 4) + 20, kEditCount / kEditsInRow * (kEditSize.cy + 2) + 40);

/// A form of edits made, shown and painted for the first time, against as many of the system's edits on a plain
/// window of its dialog class, in the same font.
double EditFirstPaint() {
  return bench::MedianRatio(
      [] {
        TOwned<TForm> form;
        return bench::Seconds([&] {
          form = CreateOwned<TForm>();
          form->SetBoundsRect(kEditFormBounds);
          for (int index = 0; index < kEditCount; ++index) {
            auto* edit = Create<TVUXEdit>(form.Get());
            edit->SetBoundsRect(EditBounds(index));
            edit->SetText("Entry " + IntToStr(index));
            edit->SetParent(form.Get());
          }
          form->Show();
          RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        });
      },
      [] {
        const TOwned<TForm> font_source = CreateOwned<TForm>();
        const HFONT font = font_source->Font().Handle();
        THandle<HWND, DestroyWindow> window;
        return bench::Seconds([&] {
          window.Reset(CreateWindowExA(0, "#32770", "", WS_OVERLAPPEDWINDOW, kEditFormBounds.left, kEditFormBounds.top,
                                       kEditFormBounds.Width(), kEditFormBounds.Height(), nullptr, nullptr, nullptr,
                                       nullptr));
          for (int index = 0; index < kEditCount; ++index) {
            const TRect bounds = EditBounds(index);
            const HWND edit =
                CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", ("Entry " + IntToStr(index)).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, bounds.left, bounds.top,
                                bounds.Width(), bounds.Height(), window.Get(), nullptr, nullptr, nullptr);
            SendMessageA(edit, WM_SETFONT, ToWParam(font), FALSE);
          }
          ShowWindow(window.Get(), SW_SHOW);
          RedrawWindow(window.Get(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        });
      });
}

double Search() {
  std::string text;
  while (text.size() < 3'000'000) text += "Lorem ipsum dolor sit amet, consectetur adipiscing elit. ";
  const TVUXTextBuffer buffer(text);
  const TVUXCharSet delimiters(" ");
  const TVUXTextScanner scanner(buffer, delimiters);
  constexpr std::string_view kMissing = "Dolor Sit Amen";

  // The yardstick: fold every character through a table and compare at every place.
  std::array<char, 256> folded{};
  for (std::size_t code = 0; code < folded.size(); ++code) folded[code] = UpCase(static_cast<char>(code));
  const auto plain_search = [&] {
    const std::size_t last = text.size() - kMissing.size();
    std::size_t found = std::string::npos;
    for (std::size_t start = 0; start <= last && found == std::string::npos; ++start) {
      std::size_t i = 0;
      while (i < kMissing.size() &&
             folded[static_cast<unsigned char>(text[start + i])] == folded[static_cast<unsigned char>(kMissing[i])])
        ++i;
      if (i == kMissing.size()) found = start;
    }
    bench::Keep(found);
  };
  return bench::TimeRatio([&] { bench::Keep(scanner.Find({kMissing}, 1)); }, plain_search);
}

constexpr std::string_view kFound = "Beta";
constexpr std::string_view kReplacement = "delta";

/// Lines that each hold the word once, for a replacement of every one.
std::string LinesWithWord(int line_count) {
  std::string text;
  for (int line = 0; line < line_count; ++line) text += "alpha beta gamma " + IntToStr(line) + "\r\n";
  return text;
}

/// What replacing every match does in an edit's text: find the next from where the last replacement ended, and
/// replace it there.
auto ReplaceAll(int line_count) {
  return [text = LinesWithWord(line_count)] {
    TVUXTextBuffer buffer(text);
    const TVUXCharSet delimiters(" ");
    const TVUXTextScanner scanner(buffer, delimiters);
    return bench::Seconds([&] {
      int from = 1;
      while (const std::optional<TVUXTextRange> match = scanner.Find({kFound}, from)) {
        buffer.Replace(*match, kReplacement);
        from = match->start + static_cast<int>(kReplacement.size());
      }
      bench::Keep(buffer.Length());
    });
  };
}

/// 300,000 lines against 30,000, both more than a core's own cache holds.
double ReplaceAllGrowth() { return bench::MedianRatio(ReplaceAll(300'000), ReplaceAll(30'000)); }

/// A replacement of every match in the memo ends with the question whether to go on from the top; this answers No
/// to it, and notes when it was asked.
class TQuestionWatch {
 public:
  TQuestionWatch() : hook_(SetWindowsHookExA(WH_CBT, AnswerNo, nullptr, GetCurrentThreadId())) { has_asked_ = false; }
  TQuestionWatch(const TQuestionWatch&) = delete;
  TQuestionWatch& operator=(const TQuestionWatch&) = delete;
  ~TQuestionWatch() { UnhookWindowsHookEx(hook_); }

  /// When the first box since the watch began was created.
  static std::chrono::steady_clock::time_point AskedAt() {
    if (!has_asked_) throw Exception("The memo asked nothing at the end of the text");
    return asked_at_;
  }

 private:
  static LRESULT CALLBACK AnswerNo(int code, WPARAM window, LPARAM details) {
    if (code == HCBT_CREATEWND && !std::exchange(has_asked_, true)) asked_at_ = std::chrono::steady_clock::now();
    if (code == HCBT_ACTIVATE) PostMessageA(reinterpret_cast<HWND>(window), WM_COMMAND, IDNO, 0);
    return CallNextHookEx(nullptr, code, window, details);
  }

  HHOOK hook_;
  inline static bool has_asked_ = false;
  inline static std::chrono::steady_clock::time_point asked_at_;
};

/// The memo's own replacement of every match, in a memo that wraps and shows, timed until it asks whether to go on
/// from the top: the box and the paint that follow are the same for every text.
auto MemoReplaceAll(TMemos& memos, int line_count) {
  return [&memos, text = LinesWithWord(line_count)] {
    memos.LoadOurs(text);
    const TQuestionWatch watch;
    const auto start = std::chrono::steady_clock::now();
    memos.ours->SearchAndReplace(kFound, kReplacement, TVUXSearchStart::stTop, false, false,
                                 TVUXSearchDirection::sdDown, false, true);
    return std::chrono::duration<double>(TQuestionWatch::AskedAt() - start).count();
  };
}

/// 100,000 lines against 10,000.
double MemoReplaceAllGrowth() {
  TMemos memos;
  return bench::MedianRatio(MemoReplaceAll(memos, 100'000), MemoReplaceAll(memos, 10'000));
}

/// Against the same replacements in a plain string, found by folding every character through a table.
double MemoReplaceAll() {
  constexpr int kLineCount = 10'000;
  TMemos memos;
  const std::string text = LinesWithWord(kLineCount);
  std::array<char, 256> folded{};
  for (std::size_t code = 0; code < folded.size(); ++code) folded[code] = UpCase(static_cast<char>(code));
  const auto fold = [&](char c) { return folded[static_cast<unsigned char>(c)]; };
  const auto plain_replace = [&] {
    std::string replaced;
    replaced.reserve(text.size() + kLineCount);
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t i = 0;
      while (i < kFound.size() && pos + i < text.size() && fold(text[pos + i]) == fold(kFound[i])) ++i;
      if (i == kFound.size()) {
        replaced += kReplacement;
        pos += i;
      } else {
        replaced += text[pos++];
      }
    }
    bench::Keep(replaced);
  };
  return bench::MedianRatio(MemoReplaceAll(memos, kLineCount), [&] { return bench::Seconds(plain_replace); });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv,
                    {{"edit.memo-load", 0.1, MemoLoad},
                     {"edit.memo-key", 0.5, MemoKey},
                     {"edit.memo-key-growth", 1.5, MemoKeyGrowth},
                     {"edit.memo-append-growth", 13, MemoAppendGrowth},
                     {"edit.replace-all-growth", 13, ReplaceAllGrowth},
                     {"edit.memo-replace-all", 30, MemoReplaceAll},
                     {"edit.memo-replace-all-growth", 13, MemoReplaceAllGrowth},
                     {"edit.memo-add-lines", 2, MemoAddLines},
                     {"edit.memo-add-lines-growth", 13, MemoAddLinesGrowth},
                     {"edit.search", 3, Search},
                     {"edit.first-paint", 1.5, EditFirstPaint}});
}
