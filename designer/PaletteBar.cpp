#include <designer/PaletteBar.h>

#include <designer/ComponentIcon.h>
#include <designer/TabStrip.h>
#include <designer/Theme.h>

#include <algorithm>

namespace vux::designer {
namespace {

constexpr int kCellSize = 32;
constexpr int kCellStep = kCellSize + 2;
constexpr int kMargin = 5;

/// The most icons that a page has.
int LongestPage() {
  std::size_t longest = 0;
  for (const TPalettePage& page : PalettePages()) longest = std::max(longest, page.entries.size());
  return static_cast<int>(longest);
}

}  // namespace

void TPaletteBar::AfterConstruction() {
  TCustomControl::AfterConstruction();
  std::vector<std::string> captions;
  for (const TPalettePage& page : PalettePages()) captions.push_back(page.name);
  tabs_ = Create<TTabStrip>(this, std::move(captions));
  tabs_->SetParent(this);
  tabs_->SetAlign(alTop);
  tabs_->OnChange = [this](TObject*) { Invalidate(); };
  SetColor(kPanelColor);
  SetDoubleBuffered(true);
  Resize();
}

int TPaletteBar::CellsInRow() const { return std::max((ClientWidth() - 2 * kMargin + 2) / kCellStep, 1); }

/// As many rows as the longest page needs, so that the bar keeps its height from page to page.
void TPaletteBar::Resize() {
  TCustomControl::Resize();
  const int rows = std::max((LongestPage() + CellsInRow() - 1) / CellsInRow(), 1);
  SetHeight(tabs_->Height() + rows * kCellStep - 2 + 2 * kMargin);
}

std::span<const TPaletteEntry> TPaletteBar::Entries() const {
  if (PalettePages().empty()) return {};
  return PalettePages()[tabs_->TabIndex()].entries;
}

TRect TPaletteBar::CellRect(int index) const {
  const int row = index / CellsInRow();
  const int column = index % CellsInRow();
  return Bounds(kMargin + column * kCellStep, tabs_->Height() + kMargin + row * kCellStep, kCellSize, kCellSize);
}

std::optional<TClass> TPaletteBar::ClassAt(TPoint point) const {
  for (int index = 0; index < std::ssize(Entries()); ++index) {
    if (CellRect(index).Contains(point)) return Entries()[index].type;
  }
  return std::nullopt;
}

void TPaletteBar::SetPicked(std::optional<TClass> value) {
  if (StoreIfChanged(picked_, value)) Invalidate();
}

void TPaletteBar::Paint() {
  TCanvas& canvas = Canvas();
  int index = 0;
  for (const TPaletteEntry& entry : Entries()) {
    const TRect cell = CellRect(index++);
    if (entry.type == picked_ || entry.type == hot_) {
      canvas.FillRect(cell, entry.type == picked_ ? kAccentColor : kHighlightColor);
      canvas.FillRect(cell.Inflated(-1, -1), kHighlightColor);
    }
    DrawComponentIcon(canvas, cell, entry.type.Info());
  }

  // The name stands beside the icons, where it is read at once and covers nothing.
  const std::optional<TClass> named = hot_ ? hot_ : picked_;
  if (!named) return;
  const TRect next = index > 0 ? CellRect(index - 1).Moved(kCellStep, 0) : CellRect(0);
  canvas.SetFont(Font());
  canvas.Font().SetColor(kQuietTextColor);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.DrawText(named->Name(), {next.left + 2 * kMargin, next.top, Width(), next.bottom}, DT_VCENTER | DT_SINGLELINE);
}

void TPaletteBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != mbLeft) return;
  const std::optional<TClass> type = ClassAt({x, y});
  const bool places = type && shift.Contains(ssDouble);
  SetPicked(places || type == picked_ ? std::nullopt : type);
  OnPick(this);
  if (places) OnPlace(*type);
}

void TPaletteBar::MouseMove(TShiftState, int x, int y) {
  if (StoreIfChanged(hot_, ClassAt({x, y}))) Invalidate();
}

void TPaletteBar::Dispatch(TMessage& message) {
  if (message.Msg == CM_MOUSELEAVE && StoreIfChanged(hot_, std::nullopt)) Invalidate();
  TCustomControl::Dispatch(message);
}

}  // namespace vux::designer
