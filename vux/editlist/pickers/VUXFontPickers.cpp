/*
 * Lists the fonts in a combo box and a list box, draws each name with a symbol of its type, and
 * floats an example text in the font that the user is at. The template carries the common part,
 * and the two classes add when to announce a choice and where the example stands. A choice ends in
 * the template's FontSelected, which raises the event that a size combo box hooks. New options or
 * changed system fonts go through Rebuild, which fills the list again and reselects by name.
 */
#include <vux/editlist/pickers/VUXFontPickers.h>

#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/editlist/pickers/FontTypes.xpm>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXFontCBOption;
using enum TVUXFontComboExampleAlign;
using enum TVUXFontListExampleAlign;

// Each of the two sets is both the constructor's start value and the declared default of Options,
// so the two cannot drift apart.
constexpr TVUXFontCBOptions kListOptions{foScreenFonts, foDisplaySymbol};
constexpr TVUXFontCBOptions kComboOptions{foScreenFonts, foDisplaySymbol, foDisplaySelectedFont};
constexpr int kMaxExampleWidth = 200;

/// A hint that is written in its own Font.
class TExampleWindow : public THintWindow {
 public:
  // DT_CALCRECT makes DrawText measure instead of paint: the height of 0 grows to fit the lines
  // broken at max_width. A text of 30 by 16 gives a window of 36 by 18.
  TRect CalcHintRect(int max_width, std::string_view hint, void*) override {
    const TRect text = TScreenCanvas(Font()).DrawText(hint, {0, 0, max_width, 0}, kFlags | DT_CALCRECT);
    return {0, 0, text.right + 3 * kInset, text.bottom + kInset};
  }

 protected:
  // Shares kFlags with CalcHintRect, so that the text is broken by the same rules by which it was
  // measured.
  void Paint() override {
    Canvas().SetFont(Font());
    Canvas().Brush().SetColor(Color());
    Canvas().DrawText(Caption(), {{kInset, kInset}, ClientRect().Size()}, kFlags);
  }

 private:
  static constexpr UINT kFlags = DT_NOPREFIX | DT_WORDBREAK;
  static constexpr int kInset = 2;
};

}  // namespace

// What the two share

template <class Root>
TVUXFontPicker<Root>::TVUXFontPicker(TVUXFontCBOptions options)
    : symbols_(LoadArtwork(kFontTypes)), options_(options) {}

// The items may not be filled yet, so they are fetched before anything is compared or looked up.
// The comparison is exact, while the lookup ignores case. A name that is not listed gives index
// -1, which clears the selection, and that is announced too.
template <class Root>
void TVUXFontPicker<Root>::SetSelectedFont(std::string_view name) {
  this->ItemsNeeded();
  if (name == SelectedFont()) return;
  this->SetItemIndex(this->Items().IndexOf(name));
  FontSelected();
}

// The repaint serves options that only alter the drawing, such as foDisplaySymbol. The rebuild
// serves those that decide which faces are listed.
template <class Root>
void TVUXFontPicker<Root>::SetOptions(TVUXFontCBOptions value) {
  if (!vux::StoreIfChanged(options_, value)) return;
  this->Invalidate();
  if (FollowsOptions() && !this->IsDesigning() && !this->IsLoading()) Rebuild();
}

template <class Root>
void TVUXFontPicker<Root>::FillItems() {
  const TUpdateScope update(this->Items());
  this->Items().Clear();
  for (const TVUXFontFace& face : VUXListFontFaces(options_)) this->Items().AddObject(face.name, face.type);
}

// Keeps the name and not the index, because an added or removed font shifts the items after it. If
// the font is gone, nothing is selected afterwards.
template <class Root>
void TVUXFontPicker<Root>::Rebuild() {
  const std::string selected = SelectedFont();
  FillItems();
  SetSelectedFont(selected);
}

template <class Root>
void TVUXFontPicker<Root>::Dispatch(TMessage& message) {
  // Handlers that run inside Root::Dispatch may destroy the control, so `alive` is tested before
  // the virtual FollowsOptions is called.
  const TLifeGuard alive(this);
  Root::Dispatch(message);
  if (alive && message.Msg == CM_FONTCHANGE && FollowsOptions()) Rebuild();
}

// The bitmap holds two symbols side by side, TrueType on the left and device font on the right,
// with one column skipped between them. At a bitmap width of 24 the sources are columns 0 to 12
// and 13 to 24, and the indent returned is 22. TrueType wins if both bits are set. A font with
// neither bit gets no symbol but the same indent, so the names stay aligned.
template <class Root>
int TVUXFontPicker<Root>::PrepareFontItem(int index, const TRect& rect) {
  constexpr int kPlainIndent = 3;
  constexpr int kSymbolMargin = 2;
  constexpr int kSymbolGap = 10;
  TCanvas& canvas = this->Canvas();
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  // Set in both cases, since the canvas may still carry the font name of the item drawn before.
  canvas.Font().SetName(options_.Contains(foDisplayFont) ? this->Items()[index] : this->Font().Name());
  if (!options_.Contains(foDisplaySymbol)) return kPlainIndent;

  const int width = symbols_.Width() / 2;
  const TItemData type = this->Items().Objects(index);
  if ((type & (TRUETYPE_FONTTYPE | DEVICE_FONTTYPE)) != 0) {
    const TRect source = (type & TRUETYPE_FONTTYPE) != 0 ? TRect(0, 0, width, symbols_.Height())
                                                         : TRect(width + 1, 0, 2 * width, symbols_.Height());
    const TRect box = Bounds(rect.left + kSymbolMargin, rect.top, width + 2 * kSymbolMargin, rect.Height());
    VUXBmpDrawExt(canvas, box, symbols_.Canvas(), source, {TVUXDrawFlag::dsfCenter, TVUXDrawFlag::dsfTransparent},
                  symbols_.TransparentColor());
  }
  return width + kSymbolGap;
}

template <class Root>
void TVUXFontPicker<Root>::ShowExampleAt(int index, TPoint corner) {
  if (!show_example_ || this->IsDesigning()) return;
  if (!example_window_) example_window_ = CreateOwned<TExampleWindow>();
  THintWindow& window = *example_window_;
  window.SetColor(clWhite);
  window.Font().SetName(this->Items()[index]);
  window.Font().SetSize(example_font_size_);
  window.Font().SetCharset(this->Font().Charset());
  // The window's font must be complete by now, because CalcHintRect measures with it.
  const TRect rect = window.CalcHintRect(kMaxExampleWidth, example_text_, nullptr);
  window.ActivateHint(rect.Moved(this->ClientToScreen(corner)), example_text_);
}

template <class Root>
void TVUXFontPicker<Root>::HideExample() {
  if (example_window_) example_window_->HideHint();
}

// These match the extern templates in the header, which keep other units from instantiating the
// bodies themselves. Another Root needs a line in both places.
template class TVUXFontPicker<TVUXCustomComboBox>;
template class TVUXFontPicker<TVUXCustomDerivedImageListBox>;

// The combo box

void TVUXFontComboBox::Describe(TClassBuilder<Self>& type) {
  DeclareFontPicker(type, kComboOptions);
  type.Publish(kPickerProperties);
  type.Publish("ExampleAlign", &Self::ExampleAlign, &Self::SetExampleAlign).Default(eaComboBox);
  type.Publish({"ExampleText", "ExampleFontSize"});
  type.Publish("FastMode", &Self::FastMode, &Self::SetFastMode).Default(false);
  type.Publish({"MRUList", "MRUMax", "Options", "ShowExample"});
  type.Publish(kPickerEvents);
  type.Publish(kComboPlacement);
}

TVUXFontComboBox::TVUXFontComboBox() : Base(kComboOptions) {
  SetSorted(true);
  SetStyle(csOwnerDrawFixed);
  SetItemHeight(kPickerItemHeight);
}

// The fast list stores names without type bits, so their data stays 0 until DrawItem looks a type
// up. The full list is not filled at design time.
void TVUXFontComboBox::FillItems() {
  if (fast_mode_) {
    const TUpdateScope update(Items());
    Items().Clear();
    for (const std::string& name : Screen().Fonts()) Items().Add(name);
  } else if (!IsDesigning()) {
    Base::FillItems();
  }
}

// Both ways of choosing meet here: SetSelectedFont arrives through the overridden FontSelected.
// The call to Base::FontSelected must stay qualified, since the virtual one would call Change
// again without end. The linked size combo box is told first, so it already has the new font when
// Base::Change runs.
void TVUXFontComboBox::Change() {
  const TLifeGuard alive(this);
  Base::FontSelected();
  if (alive) Base::Change();
}

void TVUXFontComboBox::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  if (message.Msg == CM_FONTCHANGED || message.Msg == CM_FONTCHANGE) FitItemsToFont();
  if (message.Msg == CN_COMMAND && message.NotifyCode() == CBN_CLOSEUP) HideExample();
}

void TVUXFontComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TCanvas& canvas = Canvas();
  const std::string name = Items()[index];
  // Data of 0 means that no type is known yet. The lookup comes before PrepareFontItem, which
  // picks the symbol by that data.
  if (fast_mode_ && Items().Objects(index) == 0) {
    canvas.Font().SetName(name);
    if (VUXIsTrueTypeFontCheck(canvas)) Items().SetObjects(index, TRUETYPE_FONTTYPE);
  }
  PrepareItemText(state);
  const int indent = PrepareFontItem(index, rect);
  const bool is_in_list = !state.Contains(odComboBoxEdit);
  // Must follow PrepareFontItem, which may have chosen the item's own font; the closed box goes
  // back to the control's font here.
  if (!is_in_list && !Options().Contains(foDisplaySelectedFont)) canvas.Font().SetName(Font().Name());
  DrawSeparator(index, rect, state);
  canvas.TextRect(rect, rect.left + indent, rect.top + 1, name);
  // The open list redraws a row when it becomes the highlighted one, so drawing is what moves the
  // example along.
  if (state.Contains(odSelected) && DroppedDown()) ShowExampleAt(index, ExampleCorner());
}

// With a width of 150, a list width of 200 and a height of 21, the corner is (150, 0) beside the
// box or (200, 21) beside the list. The larger width counts because an open list is never narrower
// than its box.
TPoint TVUXFontComboBox::ExampleCorner() const {
  return example_align_ == eaComboBox ? TPoint(Width(), 0) : TPoint(std::max(Width(), DropDownWidth()), Height());
}

// The list box

void TVUXFontListBox::Describe(TClassBuilder<Self>& type) {
  DeclareFontPicker(type, kListOptions);
  type.Publish({"Options", "ExampleText", "ExampleFontSize"});
  type.Publish("ExampleAlign", &Self::ExampleAlign, &Self::SetExampleAlign).Default(eaListRightTop);
  type.Publish("ShowExample");
}

TVUXFontListBox::TVUXFontListBox() : Base(kListOptions) {}

// Here the order is the reverse of the combo box's: the base class reacts first, and the linked
// size combo box hears of the choice only if the control has survived that.
void TVUXFontListBox::DoSelect() {
  const TLifeGuard alive(this);
  Base::DoSelect();
  if (alive) FontSelected();
}

void TVUXFontListBox::Dispatch(TMessage& message) {
  // Hiding comes first, so that nothing touches the control after Base::Dispatch, whose handlers
  // may destroy it.
  if (message.Msg == CM_MOUSELEAVE || message.Msg == WM_CAPTURECHANGED) HideExample();
  Base::Dispatch(message);
}

void TVUXFontListBox::MouseMove(TShiftState shift, int x, int y) {
  // The example changes with the item, not with every move inside one; the item last shown stays remembered while the
  // example is hidden.
  if (ShowExample()) {
    const int index = ItemAtPos({x, y}, true);
    if (index < 0) {
      HideExample();
    } else if (StoreIfChanged(example_index_, index)) {
      // The corner is taken from where the mouse enters the item; further moves inside it leave
      // the example in place.
      ShowExampleAt(index, ExampleCorner({x, y}));
    }
  }
  Base::MouseMove(shift, x, y);
}

// For a list 120 wide and the mouse at (30, 45), eaMousePos gives (40, 45), eaRow (120, 45) and
// eaListRightTop (120, 0).
TPoint TVUXFontListBox::ExampleCorner(TPoint mouse) const {
  constexpr int kCursorWidth = 10;
  if (example_align_ == eaMousePos) return {mouse.x + kCursorWidth, mouse.y};
  return {Width(), example_align_ == eaRow ? mouse.y : 0};
}

void TVUXFontListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState) {
  // An example beside the mouse lies over the items, but a hint window saves what it covers: moving it repaints none.
  HideExample();
  const TRect content = ContentRect(rect);
  const int indent = PrepareFontItem(index, content);
  // The text rectangle below is the whole content moved right by the indent, so it reaches past
  // the right edge by that much. The clip cuts a long name off there.
  const TSavedClip clip(Canvas().Handle(), content);
  VUXDrawTextExt(Canvas(), Items()[index], &Font3D(), content.Moved(indent, 1),
                 DrawTextBiDiModeFlags(DT_SINGLELINE | DT_NOPREFIX), TextStyle());
}

}  // namespace vux
