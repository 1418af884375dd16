#pragma once

#include <vux/controls/base/VUXLabelOptions.h>
#include <vux/controls/panels/VUXCustomScrollBox.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/platform/stock/HeaderControl.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/MessageHook.h>

namespace vux {

VUX_ENUM(TVUXLBGridLines, glNone, glHorizontal, glVertical, glBoth);

/// A handler makes `result` negative, zero or positive as row `s1` sorts before, with or after row `s2`.
using TVUXLBCompareItemEvent =
    TEvent<void(TObject* sender, const std::string& s1, const std::string& s2, std::int8_t& result)>;
using TSectionEvent = TEvent<void(TObject* sender, int section, int width)>;
/// `ini_ctrl` is null when no storage is in use.
using TVUXListBoxIniEvent = TEvent<void(TObject* sender, TVUXIniCtrl* ini_ctrl, const std::string& section)>;

/// The header of a TVUXListBox.
class TVUXHeaderControl : public THeaderControl {
  VUX_CLASS(TVUXHeaderControl, THeaderControl);

 public:
  int GetSectionWidth(int index) const { return Sections()[index].Width(); }
  /// A change raises OnSectionResize.
  void SetSectionWidth(int index, int width);
};

/// The rows of a TVUXListBox.
class TVUXMyListBox : public TListBox {
  VUX_CLASS(TVUXMyListBox, TListBox);

 protected:
  void MouseMove(TShiftState shift, int x, int y) override;
  /// Leaves the focus frame of a row to OnDrawItem.
  void PaintItem(int index, const TRect& rect, TOwnerDrawState state) override;
};

/// A list with columns under a header. A row is one string, whose parts stand between delimiters.
///
/// Most properties are those of the inner list or the header. The mouse, key, focus and drag events have the inner
/// list as their sender, or the header when something is dragged there.
class TVUXListBox : public TVUXCustomScrollBox {
  VUX_CLASS(TVUXListBox, TVUXCustomScrollBox);
  static void Describe(TClassBuilder<Self>& type);

 public:
  using enum TVUXLBGridLines;

  TVUXListBox();

  TVUXHeaderControl& Header() const { return *header_; }
  TVUXMyListBox& List() const { return *list_; }

  // Rows

  TStrings& Items() { return list_->Items(); }
  const TStrings& Items() const { return list_->Items(); }
  void SetItems(const TStrings& value) { list_->SetItems(value); }
  int Count() const { return list_->Count(); }
  /// For the virtual styles.
  void SetCount(int value) { list_->SetCount(value); }
  void Clear() { list_->Clear(); }

  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char value) { UpdateRows(delimiter_, value); }

  /// These return the index of the new row. A delimiter inside a part starts another.
  int AddLine(std::initializer_list<std::string_view> parts);
  int AddLine(std::span<const std::string> parts);
  /// Empty beyond the row's last part.
  std::string ItemPart(int row, int index) const { return GetPartString(Items()[row], index); }
  /// Adds empty parts where the row has too few. Ignores a row that there is not.
  void SetItemPart(int row, int index, std::string_view value);
  std::string GetPartString(std::string_view row, int index) const;

  /// Orders the rows by the first of the columns in which they differ, character by character, unless OnSSCompareItem
  /// decides. The rows keep their data; the selection keeps its place. A virtual list is left alone.
  void SpecialSort(std::span<const int> columns);
  void SpecialSort(std::initializer_list<int> columns) { SpecialSort(std::span(columns.begin(), columns.size())); }
  /// Reverses the order of `SpecialSort`.
  bool SortDescending() const { return sort_descending_; }
  void SetSortDescending(bool value) { sort_descending_ = value; }
  bool Sorted() const { return list_->Sorted(); }
  void SetSorted(bool value) { list_->SetSorted(value); }

  // Selection

  int ItemIndex() const { return list_->ItemIndex(); }
  void SetItemIndex(int value) { list_->SetItemIndex(value); }
  int TopIndex() const { return list_->TopIndex(); }
  void SetTopIndex(int value) { list_->SetTopIndex(value); }
  bool Selected(int index) const { return list_->Selected(index); }
  void SetSelected(int index, bool value) { list_->SetSelected(index, value); }
  int SelCount() const { return list_->SelCount(); }
  bool MultiSelect() const { return list_->MultiSelect(); }
  void SetMultiSelect(bool value) { list_->SetMultiSelect(value); }
  bool ExtendedSelect() const { return list_->ExtendedSelect(); }
  void SetExtendedSelect(bool value) { list_->SetExtendedSelect(value); }
  /// `pos` is in the inner list's coordinates, like those of the mouse events.
  int ItemAtPos(TPoint pos, bool existing) { return list_->ItemAtPos(pos, existing); }

  // The rows' look

  /// With lbStandard the control paints the rows, whether there is a handler for OnDrawItem or not.
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle value);
  /// Cannot be set with lbStandard.
  int ItemHeight() const { return list_->ItemHeight(); }
  void SetItemHeight(int value);

  TColor Color() const { return list_->Color(); }
  void SetColor(TColor value) { list_->SetColor(value); }
  TFont& Font() { return list_->Font(); }
  const TFont& Font() const { return list_->Font(); }
  void SetFont(const TFont& value) { list_->SetFont(value); }
  TColor SelectedColor() const { return selected_color_; }
  void SetSelectedColor(TColor value) { UpdateRows(selected_color_, value); }
  TVUXLBGridLines GridLines() const { return grid_lines_; }
  void SetGridLines(TVUXLBGridLines value) { UpdateRows(grid_lines_, value); }
  TColor GridHorzColor() const { return grid_horz_color_; }
  void SetGridHorzColor(TColor value) { UpdateRows(grid_horz_color_, value); }
  TColor GridVertColor() const { return grid_vert_color_; }
  void SetGridVertColor(TColor value) { UpdateRows(grid_vert_color_, value); }
  /// What becomes of a part that is wider than its column.
  TVUXLabelOptions ColumnOptions() const { return column_options_; }
  void SetColumnOptions(TVUXLabelOptions value) { UpdateRows(column_options_, value); }

  /// The width that is scrolled over; 0 for that of the control. Negative values are ignored.
  int VirtualWidth() const { return virtual_width_; }
  void SetVirtualWidth(int value);

  TCanvas& Canvas() { return list_->Canvas(); }
  /// For a handler of OnDrawItem: paints a row's background and focus frame, and readies the canvas for its text.
  void PrepareDrawItem(const TRect& rect, TOwnerDrawState state);

  // The header

  THeaderSections& HeaderSections() { return header_->Sections(); }
  const THeaderSections& HeaderSections() const { return header_->Sections(); }
  int SectionCount() const { return HeaderSections().Count(); }
  TFont& HeaderFont() { return header_->Font(); }
  const TFont& HeaderFont() const { return header_->Font(); }
  void SetHeaderFont(const TFont& value) { header_->SetFont(value); }
  int HeaderHeight() const { return header_->Height(); }
  void SetHeaderHeight(int value);
  bool HeaderVisible() const { return header_->Visible(); }
  void SetHeaderVisible(bool value);
  bool HeaderHotTrack() const { return header_->HotTrack(); }
  void SetHeaderHotTrack(bool value) { header_->SetHotTrack(value); }
  bool HeaderFlat() const { return header_->Style() == THeaderStyle::hsFlat; }
  void SetHeaderFlat(bool value) { header_->SetStyle(value ? THeaderStyle::hsFlat : THeaderStyle::hsButtons); }
  /// Whether the header takes the mouse. Setting Enabled sets this too.
  bool AllowResize() const { return header_->Enabled(); }
  void SetAllowResize(bool value) { header_->SetEnabled(value); }

  // The column widths are read once the control is loaded, and written as it is freed.

  TVUXIniCtrl* IniLink() const { return ini_link_; }
  void SetIniLink(TVUXIniCtrl* value);
  TVUXIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TVUXIniUse value) { ini_use_ = value; }
  const std::string& Section() const { return section_; }
  void SetSection(std::string_view value) { section_ = value; }
  const std::string& IniKey() const { return ini_key_; }
  void SetIniKey(std::string_view value) { ini_key_ = value; }
  void ReadData();
  void WriteData();

  // What every control has, passed on to the parts

  TCursor Cursor() const { return list_->Cursor(); }
  void SetCursor(TCursor value) { list_->SetCursor(value); }
  TCursor DragCursor() const { return list_->DragCursor(); }
  void SetDragCursor(TCursor value) { list_->SetDragCursor(value); }
  TDragMode DragMode() const { return list_->DragMode(); }
  void SetDragMode(TDragMode value) { list_->SetDragMode(value); }
  bool TabStop() const { return list_->TabStop(); }
  void SetTabStop(bool value) { list_->SetTabStop(value); }
  void SetHint(std::string_view value);
  void SetEnabled(bool value) override;
  bool Focused() const override { return Base::Focused() || (list_ && list_->Focused()); }
  void SetFocus() override { list_->SetFocus(); }

  void ReadState(TReader& reader) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void DefineProperties(TFiler& filer) override;

  /// The left button has gone down on the rows.
  TNotifyEvent OnSelect;
  TDrawItemEvent OnDrawItem;
  /// Raised between a row's background and its text.
  TDrawItemEvent OnPrepareDrawItem;
  TMeasureItemEvent OnMeasureItem;
  TLBGetDataEvent OnData;
  TLBFindDataEvent OnDataFind;
  TVUXLBCompareItemEvent OnSSCompareItem;
  TSectionEvent OnHeaderSized;
  TDrawSectionEvent OnHeaderDrawSection;
  TSectionNotifyEvent OnHeaderSectionClick;
  TSectionNotifyEvent OnHeaderSectionResize;
  TSectionTrackEvent OnHeaderSectionTrack;
  TVUXListBoxIniEvent OnIniReadData;
  TVUXListBoxIniEvent OnIniWriteData;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  // The inner list raises these two events.
  void DoEnter() override {}
  void DoExit() override {}

  /// Called for every move of the mouse over the rows.
  virtual void InternalMouseMove(TShiftState /*shift*/, int /*x*/, int /*y*/) {}
  /// Sees the inner list's messages.
  virtual void ListWndProc(TMessage& message);

 private:
  friend class TVUXMyListBox;

  static constexpr std::string_view kDefaultIniKey = "ListBoxData";

  template <class Field>
  void UpdateRows(Field& field, Field value) {
    if (StoreIfChanged(field, value)) list_->Invalidate();
  }

  bool AlwaysFalse() const { return false; }
  bool IsListFontStored() const { return !list_->ParentFont(); }
  bool IsHeaderFontStored() const { return !header_->ParentFont(); }
  bool IsItemsStored() const { return !list_->IsVirtual(); }
  bool IsSectionStored() const { return !section_.empty() && section_ != IDS_COMMON; }
  bool IsIniKeyStored() const { return !ini_key_.empty() && ini_key_ != kDefaultIniKey; }
  bool IsAllowResizeStored() const { return AllowResize() != Enabled(); }

  void ForwardEvents();
  void SectionResized(THeaderControl* header, THeaderSection& section);
  void DrawRow(TWinControl* list, int index, const TRect& rect, TOwnerDrawState state);
  void DrawColumns(std::string_view row, const TRect& rect);
  void DrawGrid(const TRect& rect);
  TVUXIniCtrl* Storage() const;
  void ApplyColumnWidths(std::string_view text);

  TWeakRef<TVUXHeaderControl> header_;
  TWeakRef<TVUXMyListBox> list_;
  TMessageHook list_hook_{{this, &Self::ListWndProc}};
  TWeakRef<TVUXIniCtrl> ini_link_;
  std::string section_{IDS_COMMON};
  std::string ini_key_{kDefaultIniKey};
  int virtual_width_ = 0;
  TColor selected_color_ = clHighlight;
  TColor grid_horz_color_ = clSilver;
  TColor grid_vert_color_ = clSilver;
  TListBoxStyle style_ = TListBoxStyle::lbStandard;
  TVUXLBGridLines grid_lines_ = glNone;
  TVUXIniUse ini_use_ = TVUXIniUse::ioNone;
  TVUXLabelOptions column_options_;
  char delimiter_ = ';';
  bool sort_descending_ = false;
  bool is_row_prepared_ = false;
};

}  // namespace vux
