/*
 * Offers the sizes of one font and keeps the chosen size when the font changes. A choice in the
 * linked picker arrives at FontPicked, which sets the font name; that rebuilds the list and
 * selects the old size again by way of SetSelected. The text of the box is the only store of the
 * size: Selected parses it and ShowSize writes it.
 */
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>

#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kMaxSize = 999;

/// Keeps the list ascending, each size once.
void InsertFontSizeSorted(TStrings& items, int size) {
  const std::string text = IntToStr(size);
  if (items.IndexOf(text) >= 0) return;
  // Compares numbers, since as text "10" would come before "8". Adding 11 to 8, 10, 12 passes 8
  // and 10 and inserts at place 2.
  int place = 0;
  while (place < items.Count() && StrToIntDef(items[place], 0) <= size) ++place;
  items.Insert(place, text);
}

}  // namespace

void TVUXFontSizeComboBox::Describe(TClassBuilder<Self>& type) {
  type.Publish(kPickerProperties);
  type.Publish("DefaultSize", &Self::DefaultSize, &Self::SetDefaultSize).Default(10);
  type.Publish("EditorEnabled", &Self::EditorEnabled, &Self::SetEditorEnabled).Default(true);
  type.Publish("FontCombo", &Self::FontCombo, &Self::SetFontCombo);
  type.Publish("FontList", &Self::FontList, &Self::SetFontList);
  type.Publish("FontName", &Self::FontName, &Self::SetFontName).As(kFontNameType).Default("");
  type.Publish("UseNearestSize", &Self::UseNearestSize, &Self::SetUseNearestSize).Default(false);
  type.Publish(kPickerEvents);
  type.Publish("OnEditClick");
  type.Publish(kComboPlacement);
}

TVUXFontSizeComboBox::TVUXFontSizeComboBox() { ExcludeStyle({csSetCaption}); }

void TVUXFontSizeComboBox::BeforeDestruction() {
  // Unhooks the handler while this object is still whole; otherwise the picker would go on calling
  // a destroyed one.
  SetFontControl(nullptr);
  Base::BeforeDestruction();
}

void TVUXFontSizeComboBox::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (!alive) return;
  // Read before the list is rebuilt, and put back with ShowSize rather than SetSelected, so that
  // the loaded text is neither adjusted nor announced by OnChange.
  const std::string text = Text();
  BuildSizeList();
  ShowSize(text);
}

// The linked picker

TNotifyEvent* TVUXFontSizeComboBox::FontChangeEvent() const {
  if (TVUXFontComboBox* combo = FontCombo()) return &combo->on_font_change_;
  return FontList() != nullptr ? &FontList()->on_font_change_ : nullptr;
}

// The old event is found through font_control_, so it is released before the new value is stored.
// It is cleared only if it still holds this object's handler, because another size combo box may
// have taken the picker over since.
void TVUXFontSizeComboBox::SetFontControl(TWinControl* value) {
  const TNotifyEvent handler{this, &Self::FontPicked};
  if (TNotifyEvent* event = FontChangeEvent(); event != nullptr && *event == handler) *event = nullptr;
  font_control_ = value;
  if (value == nullptr) return;
  *FontChangeEvent() = handler;
  value->FreeNotification(this);
}

void TVUXFontSizeComboBox::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove && component == font_control_.Get()) SetFontControl(nullptr);
}

void TVUXFontSizeComboBox::FontPicked(TObject* sender) {
  SetFontName(static_cast<TCustomListControl*>(sender)->ItemText());
}

// Sizes

void TVUXFontSizeComboBox::SetFontName(std::string_view value) {
  if (!vux::StoreIfChanged(font_name_, value)) return;
  // Read before BuildSizeList clears the items. A text that is no number gives -1, which
  // SetSelected turns into the default size.
  const int size = Selected();
  BuildSizeList();
  SetSelected(size);
}

void TVUXFontSizeComboBox::BuildSizeList() {
  if (IsDesigning()) return;
  const std::vector<int> sizes = VUXListFontSizes(font_name_).sizes;
  const TUpdateScope update(Items());
  Items().Clear();
  for (const int size : sizes) InsertFontSizeSorted(Items(), size);
}

int TVUXFontSizeComboBox::Selected() const { return StrToIntDef(Text(), -1); }

// Without a font the text is just emptied, with no Change. Otherwise the range check comes before
// the nearest size: 1200 becomes the default 10, and a raster font with 8 and 12, in that order,
// then gives 8.
void TVUXFontSizeComboBox::SetSelected(int size) {
  if (font_name_.empty()) return SetText("");
  if (size < 1 || size > kMaxSize) size = default_size_;
  if (use_nearest_size_ && !IsDesigning()) size = VUXListFontSizes(font_name_).GetNearestValue(size);
  ShowSize(IntToStr(size));
  if (!IsLoading()) Change();
}

// The text is set last, so that a size missing from the list, which gets index -1, still shows.
void TVUXFontSizeComboBox::ShowSize(const std::string& text) {
  SetItemIndex(Items().IndexOf(text));
  SetText(text);
}

// Input

void TVUXFontSizeComboBox::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  // Leaving the box settles what was typed, so an empty text becomes the default size.
  if (message.Msg == CM_EXIT && EditorEnabled() && !IsDestroying()) return SetSelected(Selected());
  if (message.Msg == CM_FONTCHANGED || message.Msg == CM_FONTCHANGE) FitItemsToFont();
}

bool TVUXFontSizeComboBox::IsValidKey(char key) const {
  // The cast keeps characters above 127, which are negative where char is signed, from passing as
  // control keys.
  const bool is_control = static_cast<unsigned char>(key) < ' ';
  if (!EditorEnabled()) return is_control && key != VK_BACK;
  return is_control || IsDigit(key) || key == '+' || key == '-';
}

void TVUXFontSizeComboBox::KeyPress(char& key) {
  if (font_name_.empty() || !IsValidKey(key)) {
    key = 0;
    MessageBeep(0);
    return;
  }
  const TLifeGuard alive(this);
  Base::KeyPress(key);
  if (!alive || (key != VK_RETURN && key != VK_ESCAPE)) return;
  // CM_DIALOGKEY lets the form's default and cancel buttons answer Enter and Escape, which the
  // edit would otherwise keep to itself.
  if (TCustomForm* form = GetParentForm(*this)) form->Perform(CM_DIALOGKEY, key);
  if (key == VK_RETURN) key = 0;
}

}  // namespace vux
