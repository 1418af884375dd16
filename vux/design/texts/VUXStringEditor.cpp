#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/texts/VUXStringEditor.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/FindDialog.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/stock/PrintDialog.h>
#include <vux/platform/stock/Printer.h>
#include <vux/platform/windowing/Application.h>

#include <vector>

namespace vux {
namespace {

#include <vux/design/texts/StringEditorTools.xpm>

constexpr std::string_view kLayout =
#include <vux/design/texts/VUXStringEditor.form.inc>
    ;

constexpr int kGlyphSize = 16;
/// In the order of their glyphs.
constexpr std::string_view kTools[] = {"LoadBtn",  "SaveBtn",      "PrintBtn",  "CutBtn",     "CopyBtn",
                                       "PasteBtn", "SelectAllBtn", "SearchBtn", "ReplaceBtn", "InfoBtn"};
constexpr int kToolsLeftWithoutCode = 110;

/// The memo's lines, from one reading of its text: its lines read the whole text from the window for each line.
std::vector<std::string> LinesOf(const TMemo& memo) {
  TStringList strings;
  strings.SetText(memo.Text());
  std::vector<std::string> lines;
  lines.reserve(strings.Count());
  for (const std::string& line : strings) lines.push_back(line);
  return lines;
}

TVUXSearchPattern PatternOf(const TFindDialog& dialog) {
  return {dialog.FindText(), dialog.Options().Contains(TFindOption::frMatchCase),
          dialog.Options().Contains(TFindOption::frWholeWord)};
}

}  // namespace

TVUXFrmStringEditor::TVUXFrmStringEditor() : TVUXEditorDialog(kLayout) {}

void TVUXFrmStringEditor::AfterConstruction() {
  Base::AfterConstruction();
  LoadGlyphs();
  const auto on_click = [this](std::string_view button, void (Self::*action)()) {
    Get<TControl>(button).OnClick = [this, action](TObject*) { (this->*action)(); };
  };
  on_click("LoadBtn", &Self::LoadFile);
  on_click("SaveBtn", &Self::SaveFile);
  on_click("PrintBtn", &Self::Print);
  on_click("CutBtn", &Self::Cut);
  on_click("CopyBtn", &Self::Copy);
  on_click("PasteBtn", &Self::Paste);
  on_click("SelectAllBtn", &Self::SelectAll);
  on_click("SearchBtn", &Self::StartSearch);
  on_click("ReplaceBtn", &Self::StartReplace);
  on_click("InfoBtn", &Self::ShowInfo);

  TMemo& memo = Memo();
  const auto show_position = [this](TObject*) { ShowPosition(); };
  memo.OnChange = show_position;
  memo.OnClick = show_position;
  memo.OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) {
      SetModalResult(mrCancel);
      return;
    }
    ShowPosition();
  };
  memo.OnKeyUp = [this](TObject*, WORD&, TShiftState) { ShowPosition(); };
  memo.OnKeyPress = [this](TObject*, char&) { ShowPosition(); };

  auto& find = Get<TFindDialog>("FindDialog");
  auto& replace = Get<TReplaceDialog>("ReplaceDialog");
  find.OnFind = [this, &find](TObject*) { FindNext(find); };
  replace.OnFind = [this, &find, &replace](TObject*) {
    find.SetFindText(replace.FindText());
    FindNext(replace);
  };
  replace.OnReplace = [this](TObject*) { Replace(); };
  replace.OnClose = [this](TObject*) { search_ = {}; };
  ShowPosition();
}

void TVUXFrmStringEditor::LoadGlyphs() {
  const TBitmap tools = LoadArtwork(kStringEditorTools);
  auto& glyphs = Get<TVUXBitmapList>("Glyphs");
  for (int index = 0; index < tools.Width() / kGlyphSize; ++index) {
    TBitmap glyph(kGlyphSize, kGlyphSize, TPixelFormat::pf24bit);
    const TRect source(index * kGlyphSize, 0, (index + 1) * kGlyphSize, kGlyphSize);
    glyph.Canvas().CopyRect(glyph.Rect(), tools.Canvas(), source);
    glyphs.AddItem().SetBitmap(glyph);
  }
  for (int index = 0; index < std::ssize(kTools); ++index) Get<TVUXSpeedButton>(kTools[index]).SetListIndex(index);
}

TMemo& TVUXFrmStringEditor::Memo() const { return Get<TMemo>("StrList"); }
TStrings& TVUXFrmStringEditor::Lines() const { return Memo().Lines(); }

void TVUXFrmStringEditor::HideCodeButton() {
  Get<TControl>("Code").Hide();
  Get<TControl>("ToolPanel").SetLeft(kToolsLeftWithoutCode);
}

void TVUXFrmStringEditor::ShowPosition() {
  TMemo& memo = Memo();
  int line = 1;
  int column = 1;
  if (memo.WindowHandle() != nullptr) {
    const int start = memo.SelStart();
    const int line_index = static_cast<int>(memo.Perform(EM_LINEFROMCHAR, start));
    line = line_index + 1;
    column = start - static_cast<int>(memo.Perform(EM_LINEINDEX, line_index)) + 1;
  }
  Get<TVUXGlyphLabel>("PosInfo").SetCaption(Format("Line: %3d   Col: %3d", line, column));
}

// The tools

void TVUXFrmStringEditor::LoadFile() {
  auto& dialog = Get<TOpenDialog>("OpenDialog");
  if (!dialog.Execute()) return;
  if (Lines().Count() > 0 && MessageDlg("Current text will be deleted!", TMsgDlgType::mtWarning,
                                        {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}) == mrCancel) {
    return;
  }
  Lines().LoadFromFile(dialog.FileName());
  ShowPosition();
}

void TVUXFrmStringEditor::SaveFile() {
  auto& dialog = Get<TSaveDialog>("SaveDialog");
  if (dialog.Execute()) Lines().SaveToFile(dialog.FileName());
}

void TVUXFrmStringEditor::Print() {
  auto& dialog = Get<TPrintDialog>("PrintDialog");
  if (!dialog.Execute()) return;
  const std::vector<std::string> lines = LinesOf(Memo());
  for (int copy = 1; copy <= dialog.Copies(); ++copy) {
    PrintLines(lines, Memo().Font(), "StringList #" + std::to_string(copy));
  }
}

void TVUXFrmStringEditor::Cut() { Memo().Perform(WM_CUT); }
void TVUXFrmStringEditor::Copy() { Memo().Perform(WM_COPY); }
void TVUXFrmStringEditor::Paste() { Memo().Perform(WM_PASTE); }
void TVUXFrmStringEditor::SelectAll() { Memo().SelectAll(); }

void TVUXFrmStringEditor::StartSearch() {
  search_ = {};
  Get<TFindDialog>("FindDialog").Execute();
}

void TVUXFrmStringEditor::StartReplace() { Get<TReplaceDialog>("ReplaceDialog").Execute(); }

void TVUXFrmStringEditor::ShowInfo() { VUXCPShowAboutDlg(this, Caption()); }

// Searching

void TVUXFrmStringEditor::FindNext(const TFindDialog& dialog) {
  const std::vector<std::string> lines = LinesOf(Memo());
  const TVUXSearchPattern pattern = PatternOf(dialog);
  const bool down = dialog.Options().Contains(TFindOption::frDown);
  const std::optional<TVUXTextPlace> hit = down ? search_.FindDown(lines, pattern) : search_.FindUp(lines, pattern);
  if (hit) Select(lines, *hit, static_cast<int>(pattern.text.size()));
}

void TVUXFrmStringEditor::Select(std::span<const std::string> lines, TVUXTextPlace place, int length) {
  constexpr int kLineBreak = 2;
  int start = place.column;
  for (int line = 0; line < place.line; ++line) start += static_cast<int>(lines[line].size()) + kLineBreak;
  TMemo& memo = Memo();
  memo.SetFocus();
  memo.SetSelStart(start);
  memo.SetSelLength(length);
  memo.Perform(EM_SCROLLCARET);
  ShowPosition();
}

void TVUXFrmStringEditor::Replace() {
  auto& dialog = Get<TReplaceDialog>("ReplaceDialog");
  TMemo& memo = Memo();
  if (dialog.Options().Contains(TFindOption::frReplaceAll)) {
    const TVUXSearchPattern pattern = PatternOf(dialog);
    TStringList replaced;
    for (const std::string& line : LinesOf(memo)) replaced.Add(VUXReplaceInLine(line, pattern, dialog.ReplaceText()));
    // At once: the memo's lines would set the whole text anew for each line that they are given.
    Lines().SetText(replaced.Text());
  } else if (memo.SelLength() > 0) {
    memo.Perform(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(dialog.ReplaceText().c_str()));
  } else {
    ShowMessage("No text selected!");
  }
  ShowPosition();
}

bool VUXCPGetStrings(TStrings& strings) {
  auto editor = CreateOwned<TVUXFrmStringEditor>(&Application());
  editor->HideCodeButton();
  editor->Lines().Assign(strings);
  if (!editor->Execute()) return false;
  strings.Assign(editor->Lines());
  return true;
}

}  // namespace vux
