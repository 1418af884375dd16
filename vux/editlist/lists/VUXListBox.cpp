// TVUXListBox: its parts, their layout and painting, and the stored column widths.

#include <vux/editlist/lists/VUXListBox.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/text/VUXCodedStrings.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

using enum TListBoxStyle;
using enum TOwnerDrawFlag;
using enum TVUXIniUse;

// Serves both as the height that AfterConstruction sets and as the published default. The two must
// agree, since a value equal to the default is not stored and has to come from construction.
constexpr int kDefaultHeaderHeight = 25;
// The space before the text of a row that is drawn whole, because the header has no sections.
constexpr int kWholeRowIndent = 2;
// WriteData joins the widths with it and ApplyColumnWidths splits at it, so changing it makes
// stored widths unreadable.
constexpr char kWidthSeparator = ',';

/// Makes a part's event raise whichever handler `target` has at the time.
template <class... Args>
void Relay(TEvent<void(Args...)>& event, const TEvent<void(Args...)>& target) {
  // The target is captured by reference, so a handler assigned later is found too. The target must
  // therefore outlive the part's event.
  event = [&target](Args... args) { target(args...); };
}

void RelayDragEvents(TControl& part, const TControl& target) {
  Relay(part.OnDragDrop, target.OnDragDrop);
  Relay(part.OnEndDrag, target.OnEndDrag);
  Relay(part.OnStartDrag, target.OnStartDrag);
  part.OnDragOver = [&target](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
    // Without a handler on the target, accept becomes false and the drop is refused. With one, the
    // handler starts from the value passed in and decides.
    accept = accept && target.OnDragOver;
    target.OnDragOver(sender, source, x, y, state, accept);
  };
}

}  // namespace

// The parts

void TVUXHeaderControl::SetSectionWidth(int index, int width) {
  THeaderSection& section = Sections()[index];
  // An unchanged width raises no event. A changed one raises OnSectionResize, so widths set by
  // code reach the same handlers as this event's others.
  if (section.Width() == width) return;
  section.SetWidth(width);
  OnSectionResize(this, section);
}

void TVUXMyListBox::MouseMove(TShiftState shift, int x, int y) {
  // The parent is held weakly before the base runs, because an OnMouseMove handler may destroy it.
  const TWeakRef<TVUXListBox> box = dynamic_cast<TVUXListBox*>(Parent());
  Base::MouseMove(shift, x, y);
  if (box) box->InternalMouseMove(shift, x, y);
}

void TVUXMyListBox::PaintItem(int index, const TRect& rect, TOwnerDrawState state) {
  // A negative index stands for no item, so there is no row to draw and the base does the
  // painting.
  if (index < 0) return Base::PaintItem(index, rect, state);
  if (state.Contains(odSelected)) {
    Canvas().Brush().SetColor(clHighlight);
    Canvas().Font().SetColor(clHighlightText);
  }
  // Background, focus frame and grid are left to DrawRow, which ForwardEvents sets as the list's
  // OnDrawItem. The colours set above are the starting point for it.
  DrawItem(index, rect, state);
}

// The control

void TVUXListBox::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Align"});
  // Enabled is read first, since it sets AllowResize.
  type.Publish("Enabled");
  type.Publish("AllowResize", &Self::AllowResize, &Self::SetAllowResize).Stored(&Self::IsAllowResizeStored);
  // The name stays published, but it reads as false and is not written to the form. VertScrollBar
  // below is treated alike.
  type.Publish("AutoScroll", &Self::AlwaysFalse).Stored(false);
  type.Publish("Bevel");
  type.Publish("Color", &Self::Color, &Self::SetColor).Stored(true).Default(clWhite);
  type.Publish("Cursor", &Self::Cursor, &Self::SetCursor).Default(crDefault);
  type.Publish("Delimiter", &Self::Delimiter, &Self::SetDelimiter).Default(';');
  type.Publish("DragCursor", &Self::DragCursor, &Self::SetDragCursor).Default(crDrag);
  type.Publish("DragMode", &Self::DragMode, &Self::SetDragMode).Default(TDragMode::dmManual);
  type.Publish("ExtendedSelect", &Self::ExtendedSelect, &Self::SetExtendedSelect).Default(true);
  type.Publish("Font", &Self::Font).Stored(&Self::IsListFontStored);
  type.Publish("GridHorzColor", &Self::GridHorzColor, &Self::SetGridHorzColor).Default(clSilver);
  type.Publish("GridLines", &Self::GridLines, &Self::SetGridLines).Default(glNone);
  type.Publish("GridVertColor", &Self::GridVertColor, &Self::SetGridVertColor).Default(clSilver);
  type.Publish("HeaderFont", &Self::HeaderFont).Stored(&Self::IsHeaderFontStored);
  type.Publish("HeaderHeight", &Self::HeaderHeight, &Self::SetHeaderHeight).Default(kDefaultHeaderHeight);
  type.Publish("HeaderSections", &Self::HeaderSections);
  type.Publish("HeaderVisible", &Self::HeaderVisible, &Self::SetHeaderVisible).Default(true);
  type.Publish("HeaderHotTrack", &Self::HeaderHotTrack, &Self::SetHeaderHotTrack).Default(false);
  type.Publish("HeaderFlat", &Self::HeaderFlat, &Self::SetHeaderFlat).Default(false);
  type.Publish("Hint", &Self::Hint, &Self::SetHint).Default("");
  type.Publish(kImeProperties);
  // Not stored here, because DefineProperties writes the value under the same name after the other
  // properties.
  type.Publish("ItemHeight", &Self::ItemHeight, &Self::SetItemHeight).Stored(false);
  type.Publish("Items", &Self::Items).Stored(&Self::IsItemsStored);
  type.Publish("MultiSelect", &Self::MultiSelect, &Self::SetMultiSelect).Default(false);
  type.Publish({"ParentShowHint", "PopupMenu"});
  type.Publish("SelectedColor", &Self::SelectedColor, &Self::SetSelectedColor).Default(clHighlight);
  type.Publish("ShowHint");
  type.Publish("Sorted", &Self::Sorted, &Self::SetSorted).Default(false);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(lbStandard);
  type.Publish("TabOrder");
  type.Publish("TabStop", &Self::TabStop, &Self::SetTabStop).Default(true);
  type.Publish("Visible");
  type.Publish("VertScrollBar", &Self::AlwaysFalse).Stored(false);
  type.Publish("VirtualWidth", &Self::VirtualWidth, &Self::SetVirtualWidth).Default(0);
  type.Publish("IniLink", &Self::IniLink, &Self::SetIniLink);
  type.Publish("IniUse", &Self::IniUse, &Self::SetIniUse).Default(ioNone);
  type.Publish("Section", &Self::Section, &Self::SetSection).Stored(&Self::IsSectionStored);
  type.Publish("IniKey", &Self::IniKey, &Self::SetIniKey).Stored(&Self::IsIniKeyStored);
  type.Publish("OnIniReadData", &Self::OnIniReadData);
  type.Publish("OnIniWriteData", &Self::OnIniWriteData);
  type.Publish("ColumnOptions", &Self::ColumnOptions, &Self::SetColumnOptions).Default(TVUXLabelOptions());
  type.Publish("CtlXP");
  type.Publish(kClickEvents);
  type.Publish(kFocusEvents);
  type.Publish(kDragEvents);
  type.Publish(kMouseEvents);
  type.Publish({"OnResize", "OnKeyDown", "OnKeyUp", "OnKeyPress"});
  type.Publish("OnMeasureItem", &Self::OnMeasureItem);
  type.Publish("OnDrawItem", &Self::OnDrawItem);
  type.Publish("OnPrepareDrawItem", &Self::OnPrepareDrawItem);
  type.Publish("OnHeaderSized", &Self::OnHeaderSized);
  type.Publish("OnHeaderDrawSection", &Self::OnHeaderDrawSection);
  type.Publish("OnHeaderSectionClick", &Self::OnHeaderSectionClick);
  type.Publish("OnHeaderSectionResize", &Self::OnHeaderSectionResize);
  type.Publish("OnHeaderSectionTrack", &Self::OnHeaderSectionTrack);
  type.Publish("OnSelect", &Self::OnSelect);
  type.Publish({"Anchors", "Constraints", "DragKind", "BiDiMode", "ParentBiDiMode", "OnEndDock", "OnStartDock"});
  type.Publish("OnSSCompareItem", &Self::OnSSCompareItem);
  type.Publish("OnData", &Self::OnData);
  type.Publish("OnDataFind", &Self::OnDataFind);
}

TVUXListBox::TVUXListBox() {
  HearOwnersComponents();  // to link itself to a storage that comes later
  ExcludeStyle({csAcceptsControls, csSetCaption});
  SetSize(100, 100);
  // Only VirtualWidth gives the range; the parts never scroll it.
  SetAutoScroll(false);
  VertScrollBar().SetVisible(false);
}

void TVUXListBox::AfterConstruction() {
  // The parts are made here and not in the constructor. Until then header_ and list_ are null,
  // which is why AlignControls, Dispatch and BeforeDestruction test for them.
  Base::AfterConstruction();
  header_ = Create<TVUXHeaderControl>(this);
  list_ = Create<TVUXMyListBox>(this);

  header_->SetParent(this);
  header_->SetHeight(kDefaultHeaderHeight);
  // A new control starts with one section; ReadState removes it before a form brings its own.
  header_->Sections().Add();

  list_->SetParentCtl3D(false);
  list_->SetCtl3D(false);
  list_->SetBorderStyle(TBorderStyle::bsNone);
  list_->SetColor(clWhite);
  // This matches the initial lbStandard, which SetStyle also turns into an owner-drawn list, as
  // the columns have to be painted here.
  list_->SetStyle(lbOwnerDrawFixed);
  list_->SetAlign(alClient);
  list_->SetParent(this);
  // From here on the list's messages pass through ListWndProc, which raises OnSelect.
  list_hook_.Attach(*list_);
  ForwardEvents();
}

void TVUXListBox::ForwardEvents() {
  // Resizing goes to a method of its own, since it raises two events, in a fixed order. The plain
  // relays pass one event on to one handler.
  header_->OnSectionResize = {this, &Self::SectionResized};
  Relay(header_->OnDrawSection, OnHeaderDrawSection);
  Relay(header_->OnSectionClick, OnHeaderSectionClick);
  Relay(header_->OnSectionTrack, OnHeaderSectionTrack);
  RelayDragEvents(*header_, *this);

  list_->OnDrawItem = {this, &Self::DrawRow};
  // This event returns a value, which Relay cannot pass on. Without a handler the answer is -1,
  // nothing found.
  list_->OnDataFind = [this](TWinControl* list, std::string_view text) {
    return OnDataFind ? OnDataFind(list, text) : -1;
  };
  Relay(list_->OnData, OnData);
  Relay(list_->OnMeasureItem, OnMeasureItem);
  Relay(list_->OnClick, OnClick);
  Relay(list_->OnDblClick, OnDblClick);
  Relay(list_->OnEnter, OnEnter);
  Relay(list_->OnExit, OnExit);
  Relay(list_->OnMouseDown, OnMouseDown);
  Relay(list_->OnMouseMove, OnMouseMove);
  Relay(list_->OnMouseUp, OnMouseUp);
  Relay(list_->OnKeyDown, OnKeyDown);
  Relay(list_->OnKeyUp, OnKeyUp);
  Relay(list_->OnKeyPress, OnKeyPress);
  RelayDragEvents(*list_, *this);
}

void TVUXListBox::BeforeDestruction() {
  // The widths are saved while the header still exists, before the base begins to take the control
  // down. A control in the designer or still loading saves nothing.
  if (!IsDesigning() && !IsLoading() && header_) Application().Attempt(this, [this] { WriteData(); });
  Base::BeforeDestruction();
}

void TVUXListBox::ReadState(TReader& reader) {
  // The sections read from the form are added to those present, so the default one must go first
  // or it would remain as an extra column.
  HeaderSections().Clear();
  Base::ReadState(reader);
}

void TVUXListBox::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  // The stored widths are read after loading, when the link, section and key are known, and they
  // override the widths from the form. An OnIniReadData handler may destroy the control, hence the
  // second test.
  if (alive && !IsDesigning()) ReadData();
  // AlignControls does nothing while the form loads, so the layout is made up for here.
  if (alive) Realign();
}

void TVUXListBox::DefineProperties(TFiler& filer) {
  // The reader sets the list's height directly, past SetItemHeight, which ignores the value while
  // the style is lbStandard. The property is written for the other styles alone.
  Base::DefineProperties(filer);
  // It follows the other properties, because it counts only once Style is known.
  filer.DefineProperty(
      "ItemHeight", [this](TReader& reader) { list_->SetItemHeight(reader.ReadInteger()); },
      [this](TWriter& writer) { writer.WriteInteger(ItemHeight()); }, style_ != lbStandard);
}

void TVUXListBox::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove) {
    // Drops the link when its storage is destroyed, so that WriteData does not use a dangling
    // pointer.
    if (component == IniLink()) ini_link_ = nullptr;
  } else if (ini_use_ == ioUseLink && IniLink() == nullptr) {
    // A storage added later is linked by itself if none is set. For another kind of component the
    // cast gives null, and the link stays empty.
    SetIniLink(dynamic_cast<TVUXIniCtrl*>(component));
  }
}

// Properties

void TVUXListBox::SetStyle(TListBoxStyle value) {
  if (!StoreIfChanged(style_, value)) return;
  // The list stays owner-drawn even for lbStandard, because DrawRow has to paint the columns;
  // style_ remembers what was asked for. In lbStandard the item height then follows the font.
  list_->SetStyle(value == lbStandard ? lbOwnerDrawFixed : value);
  if (value == lbStandard) list_->SetItemHeight(VUXGetFontHeight(Font()));
}

void TVUXListBox::SetItemHeight(int value) {
  // With lbStandard the height belongs to the font, so a value set from outside is ignored.
  if (style_ != lbStandard) list_->SetItemHeight(value);
}

void TVUXListBox::SetHeaderHeight(int value) {
  header_->SetHeight(value);
  // With a virtual width the list's top is computed from the header's height, so the parts must be
  // placed anew.
  Realign();
}

void TVUXListBox::SetHeaderVisible(bool value) {
  // Visible alone does not hide a control in the designer; this flag makes it disappear there too.
  header_->SetStyleFlag(csNoDesignVisible, !value);
  header_->SetVisible(value);
  Realign();
}

void TVUXListBox::SetHint(std::string_view value) {
  Base::SetHint(value);
  // The parts cover the control, so the mouse rests on them and they need the hint themselves.
  list_->SetHint(Hint());
  header_->SetHint(Hint());
}

void TVUXListBox::SetEnabled(bool value) {
  if (Enabled() == value) return;
  // Each part has an Enabled state of its own, so it has to be passed down.
  list_->SetEnabled(value);
  header_->SetEnabled(value);
  Base::SetEnabled(value);
}

// Layout

void TVUXListBox::SetVirtualWidth(int value) {
  // A negative width is ignored and the old one kept.
  if (value < 0 || !StoreIfChanged(virtual_width_, value)) return;
  const TAlignLock lock(*this);
  // Scrolling back to the start first keeps the parts from being laid out at an offset that the
  // new range may not have.
  HorzScrollBar().SetPosition(0);
  HorzScrollBar().SetRange(value);
  // With a width, AlignControls places the parts by hand, so their own alignment must be off. With
  // 0 the header docks at the top and the list fills the rest.
  header_->SetAlign(value > 0 ? alNone : alTop);
  list_->SetAlign(value > 0 ? alNone : alClient);
  Realign();
}

void TVUXListBox::AlignControls(TControl* control, TRect& rect) {
  // Also reached before AfterConstruction has made the list, for example when the constructor sets
  // the size.
  if (IsLoading() || IsDestroying() || !list_) return;
  HorzScrollBar().SetRange(virtual_width_);
  Base::AlignControls(control, rect);
  if (virtual_width_ == 0) return;
  // Scrolling shifts both parts together. At position 30, with virtual width 400, header height 25
  // and client height 200, the header lies at (-30, 0) sized 400 by 25 and the list at (-30, 25)
  // sized 400 by 175.
  const int left = -HorzScrollBar().ScrollPos();
  // A hidden header leaves no gap above the list.
  const int top = HeaderVisible() ? HeaderHeight() : 0;
  header_->SetBounds(left, 0, virtual_width_, HeaderHeight());
  list_->SetBounds(left, top, virtual_width_, ClientHeight() - top);
}

// Messages

void TVUXListBox::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  // Keeps the control's own painting off the area of the two parts, which would flicker otherwise.
  params.Style |= WS_CLIPCHILDREN;
}

void TVUXListBox::Dispatch(TMessage& message) {
  const bool has_vertical_lines = grid_lines_ == glVertical || grid_lines_ == glBoth;
  const bool sections_changed = message.Msg == CM_CHANGED && message.LParamAs<TControl*>() == header_.Get();
  // The rows take their column positions from the header, so a change to its sections must repaint
  // the list. Vertical lines run past the last row, so they are repainted with the background as
  // well.
  if (list_ && (sections_changed || (message.Msg == WM_ERASEBKGND && has_vertical_lines))) list_->Invalidate();
  Base::Dispatch(message);
}

void TVUXListBox::ListWndProc(TMessage& message) {
  const TLifeGuard alive(this);
  // The list handles the message first, so an OnSelect handler sees the new selection. Pressing
  // the mouse on the row that is already selected raises the event too.
  list_hook_.CallNext(message);
  if (alive && message.Msg == WM_LBUTTONDOWN && !IsDesigning()) OnSelect(this);
}

void TVUXListBox::SectionResized(THeaderControl* header, THeaderSection& section) {
  // An OnHeaderSized handler may delete the section, and the second event must not pass a dead
  // reference.
  const TLifeGuard section_alive(&section);
  OnHeaderSized(header, section.Index(), section.Width());
  if (section_alive) OnHeaderSectionResize(header, section);
}

// Painting

void TVUXListBox::PrepareDrawItem(const TRect& rect, TOwnerDrawState state) {
  TCanvas& canvas = Canvas();
  const bool is_selected = state.Contains(odSelected);
  // Selection wins over the disabled look: a selected row gets the highlight text colour in either
  // case.
  const TColor plain_text = state.Contains(odDisabled) ? clInactiveCaption : Font().Color();
  canvas.Brush().SetColor(is_selected ? selected_color_ : Color());
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Font().SetColor(is_selected ? clHighlightText : plain_text);
  canvas.FillRect(rect);
  if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
  // The row is filled by now; a clear brush lets the text be drawn without a background of its
  // own.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  // Tells DrawRow, when an OnDrawItem handler calls this method, that the focus frame is already
  // drawn.
  is_row_prepared_ = true;
}

void TVUXListBox::DrawRow(TWinControl* list, int index, const TRect& rect, TOwnerDrawState state) {
  if (IsLoading() || IsDestroying()) return;
  const TLifeGuard alive(this);
  // With lbStandard the handler is not asked, and the control draws the columns itself.
  if (style_ != lbStandard && OnDrawItem) {
    // Reset before the handler runs, so that the flag afterwards speaks for this row and not for
    // an earlier one.
    is_row_prepared_ = false;
    Canvas().FillRect(rect);
    OnDrawItem(list, index, rect, state);
    // A second frame would wipe out the first.
    if (alive && !is_row_prepared_ && state.Contains(odFocused)) Canvas().DrawFocusRect(rect);
    return;
  }
  PrepareDrawItem(rect, state);
  // Raised between the background and the text, so the handler can still change the font or
  // colours that the columns are drawn with.
  OnPrepareDrawItem(list, index, rect, state);
  // The handler may have destroyed the control or deleted the row.
  if (!alive || !list_->HasItem(index)) return;
  const std::string row = Items()[index];
  // Fetching the text may run a handler as well, hence the second test. A blank row is finished
  // with its background and gets neither columns nor grid lines.
  if (!alive || VUXTrim(row).empty()) return;
  DrawColumns(row, rect);
  DrawGrid(rect);
}

void TVUXListBox::DrawColumns(std::string_view row, const TRect& rect) {
  const auto draw = [&](std::string_view text, int left, int right, TAlignment alignment) {
    const UINT flags = DrawTextBiDiModeFlags(VUXLabelOptionFlags(column_options_) | DrawTextFlagOf(alignment));
    // A section too narrow for text is skipped: with width 2 both edges fall on x + 1.
    if (left < right) Canvas().DrawText(text, {left, rect.top, right, rect.bottom}, flags);
  };
  // Without sections the whole row is drawn as it stands, delimiters included.
  if (SectionCount() == 0) return draw(row, rect.left + kWholeRowIndent, rect.right, TAlignment::taLeftJustify);

  // The parts are views into the row's text, which must stay alive until the drawing is done.
  const std::vector<std::string_view> parts = VUXSplit(row, delimiter_);
  // Stops at the shorter of the two counts. "a;b;c" with two sections shows a and b, while "a"
  // with three sections leaves two columns empty.
  for (int column = 0, x = rect.left; column < SectionCount() && column < std::ssize(parts); ++column) {
    const THeaderSection& section = HeaderSections()[column];
    // One pixel stays free on either side, the right one for the grid line. From left edge 0,
    // sections 50 and 80 wide give text from 1 to 49 and from 51 to 129.
    draw(parts[column], x + 1, x + section.Width() - 1, section.Alignment());
    x += section.Width();
  }
}

void TVUXListBox::DrawGrid(const TRect& rect) {
  if (grid_lines_ == glVertical || grid_lines_ == glBoth) {
    int x = rect.left;
    for (const THeaderSection& section : HeaderSections().Items()) {
      x += section.Width();
      // The line takes the last pixel column of its section: widths 50 and 80 give lines at 49 and
      // 129. It runs over the full client height, so it also fills the space below the last row.
      Canvas().FillRect({x - 1, 0, x, ClientHeight()}, grid_vert_color_);
    }
  }
  if (grid_lines_ == glHorizontal || grid_lines_ == glBoth) {
    Canvas().FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, grid_horz_color_);
  }
}

// The stored column widths

void TVUXListBox::SetIniLink(TVUXIniCtrl* value) {
  ini_link_ = value;
  // Asks the storage to report its destruction to Notification, even when it belongs to another
  // form.
  if (value != nullptr) value->FreeNotification(this);
}

TVUXIniCtrl* TVUXListBox::Storage() const {
  // With ioNone the result is null, as it is for ioUseLink without a link. ReadData and WriteData
  // accept that and still raise their events.
  if (ini_use_ == ioUseGlobal) return &VUXApplication().IniCtrl();
  return ini_use_ == ioUseLink ? IniLink() : nullptr;
}

void TVUXListBox::ReadData() {
  TVUXIniCtrl* storage = Storage();
  if (storage != nullptr) ApplyColumnWidths(storage->ReadString(section_, ini_key_, ""));
  // Raised with or without a storage, so a handler must be ready for null.
  OnIniReadData(this, storage, section_);
}

void TVUXListBox::ApplyColumnWidths(std::string_view text) {
  std::vector<int> widths;
  for (const std::string_view part : VUXSplit(text, kWidthSeparator)) {
    const std::optional<int> width = TryStrToInt(part);
    // The text is read completely before a section is touched, so one bad number leaves the
    // present widths unchanged.
    if (!width) return;
    widths.push_back(*width);
  }
  const TUpdateScope update(HeaderSections());
  for (int index = 0; index < std::ssize(widths); ++index) {
    // Missing sections are made one at a time as the index reaches the count. "50,80,30" on two
    // sections adds a third, titled "S. 3" and 30 wide. With fewer widths than sections, the
    // remaining sections keep theirs.
    if (index == SectionCount()) HeaderSections().Add().SetText("S. " + IntToStr(index + 1));
    HeaderSections()[index].SetWidth(widths[index]);
  }
}

void TVUXListBox::WriteData() {
  TVUXIniCtrl* storage = Storage();
  std::vector<int> widths;
  for (const THeaderSection& section : HeaderSections().Items()) widths.push_back(section.Width());
  if (storage != nullptr && widths.empty()) {
    // Without sections the old entry is removed, or its widths would bring the columns back at the
    // next reading.
    storage->DeleteKey(section_, ini_key_);
  } else if (storage != nullptr) {
    // Sections 50 and 80 wide are stored as "50,80", the form that ApplyColumnWidths reads.
    storage->WriteString(section_, ini_key_, VUXCodeInt(widths, kWidthSeparator));
  }
  OnIniWriteData(this, storage, section_);
}

}  // namespace vux
