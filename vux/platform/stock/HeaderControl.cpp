#include <vux/platform/stock/HeaderControl.h>

#include <commctrl.h>

#include <algorithm>

namespace vux {

// A section

void THeaderSection::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TAlignment::taLeftJustify);
  type.Publish("AllowClick", &Self::AllowClick, &Self::SetAllowClick).Default(true);
  type.Publish("MaxWidth", &Self::MaxWidth, &Self::SetMaxWidth).Default(kWidthLimit);
  type.Publish("MinWidth", &Self::MinWidth, &Self::SetMinWidth).Default(0);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(THeaderSectionStyle::hsText);
  type.Publish("Text", &Self::Text, &Self::SetText).Default("");
  type.Publish("Width", &Self::Width, &Self::SetWidth);
}

void THeaderSection::Assign(const TPersistent& source) {
  const auto* section = dynamic_cast<const THeaderSection*>(&source);
  if (section == nullptr) return Base::Assign(source);
  look_ = section->look_;
  Changed(false);
}

void THeaderSection::SetWidth(int value) { StoreAndNotify(look_.width, std::clamp(value, MinWidth(), MaxWidth())); }

void THeaderSection::SetMinWidth(int value) {
  look_.min_width = std::clamp(value, 0, MaxWidth());
  SetWidth(Width());
}

void THeaderSection::SetMaxWidth(int value) {
  look_.max_width = std::clamp(value, MinWidth(), kWidthLimit);
  SetWidth(Width());
}

THeaderSections::THeaderSections(THeaderControl& header) : TCollectionOf(&header), header_(header) {}

void THeaderSections::Update(TCollectionItem* item) {
  if (item != nullptr) {
    header_.SendSection(HDM_SETITEMA, static_cast<THeaderSection&>(*item));
  } else {
    header_.UpdateSections();
  }
  header_.Changed();
}

// The control

void THeaderControl::Describe(TClassBuilder<Self>& type) {
  type.Publish("Align").Default(alTop);
  type.Publish({"Anchors", "Constraints", "Enabled", "PopupMenu", "Visible"});
  type.Publish("HotTrack", &Self::HotTrack, &Self::SetHotTrack).Default(false);
  type.Publish("Sections", &Self::Sections);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(THeaderStyle::hsButtons);
  type.Publish(kBiDiProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish("OnDrawSection", &Self::OnDrawSection);
  type.Publish("OnSectionClick", &Self::OnSectionClick);
  type.Publish("OnSectionResize", &Self::OnSectionResize);
  type.Publish("OnSectionTrack", &Self::OnSectionTrack);
  type.Publish(kDragEvents);
  type.Publish(kMouseEvents);
}

THeaderControl::THeaderControl() {
  SetControlStyle({csDoubleClicks});
  SetSize(150, 17);
  SetAlign(alTop);
}

void THeaderControl::SetHotTrack(bool value) {
  if (StoreIfChanged(hot_track_, value)) RecreateWnd();
}

void THeaderControl::SetStyle(THeaderStyle value) {
  if (StoreIfChanged(style_, value)) RecreateWnd();
}

void THeaderControl::CreateParams(TCreateParams& params) {
  const INITCOMMONCONTROLSEX wanted{sizeof wanted, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&wanted);
  Base::CreateParams(params);
  CreateSubClass(params, WC_HEADERA);
  params.Style |= HDS_HORZ | (style_ == THeaderStyle::hsButtons ? HDS_BUTTONS : 0) | (hot_track_ ? HDS_HOTTRACK : 0);
}

void THeaderControl::CreateWnd() {
  Base::CreateWnd();
  UpdateSections();
}

void THeaderControl::SendSection(UINT msg, const THeaderSection& section) {
  if (!HandleAllocated()) return;
  constexpr int kAlignments[] = {HDF_LEFT, HDF_RIGHT, HDF_CENTER};
  std::string text = section.Text();
  HDITEMA item{};
  item.mask = HDI_FORMAT | HDI_TEXT | HDI_WIDTH;
  item.cxy = section.Width();
  item.pszText = text.data();
  item.fmt = kAlignments[Ord(section.Alignment())] | (UseRightToLeftReading() ? HDF_RTLREADING : 0) |
             (section.Style() == THeaderSectionStyle::hsOwnerDraw ? HDF_OWNERDRAW : HDF_STRING);
  const TScopedMember sending(this, is_sending_, true);
  Perform(msg, section.Index(), ToLParam(&item));
}

void THeaderControl::UpdateSections() {
  if (!HandleAllocated()) return;
  for (LRESULT count = Perform(HDM_GETITEMCOUNT); count > 0; --count) Perform(HDM_DELETEITEM, count - 1);
  for (const THeaderSection& section : sections_.Items()) SendSection(HDM_INSERTITEMA, section);
}

THeaderSection* THeaderControl::FindSection(int index) const {
  return index >= 0 && index < sections_.Count() ? &sections_[index] : nullptr;
}

void THeaderControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_NOTIFY:
      return CNNotify(message);
    case CN_DRAWITEM:
      message.Result = TRUE;
      return CNDrawItem(*message.LParamAs<DRAWITEMSTRUCT*>());
    default:
      return Base::Dispatch(message);
  }
}

void THeaderControl::CNNotify(const TMessage& message) {
  using enum TSectionTrackState;
  const UINT code = message.LParamAs<NMHDR*>()->code;
  if (is_sending_ || code > HDN_FIRST || code < HDN_LAST) return;
  // The narrow and the wide form of the record differ only in their texts.
  const auto& news = *message.LParamAs<NMHEADERA*>();
  THeaderSection* section = FindSection(news.iItem);
  if (section == nullptr) return;
  const auto asked_width = [&] {
    return news.pitem != nullptr && (news.pitem->mask & HDI_WIDTH) != 0 ? news.pitem->cxy : section->Width();
  };
  const auto track = [&](TSectionTrackState state) {
    OnSectionTrack(this, *section, std::clamp(asked_width(), section->MinWidth(), section->MaxWidth()), state);
  };

  switch (code) {
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW:
      if (section->AllowClick()) OnSectionClick(this, *section);
      return;
    case HDN_BEGINTRACKA:
    case HDN_BEGINTRACKW:
      return track(tsTrackBegin);
    case HDN_TRACKA:
    case HDN_TRACKW:
      return track(tsTrackMove);
    case HDN_ENDTRACKA:
    case HDN_ENDTRACKW:
      return track(tsTrackEnd);
    case HDN_ITEMCHANGEDA:
    case HDN_ITEMCHANGEDW:
      section->SetWidth(asked_width());
      SendSection(HDM_SETITEMA, *section);  // the section may have refused the width
      return OnSectionResize(this, *section);
  }
}

void THeaderControl::CNDrawItem(const DRAWITEMSTRUCT& item) {
  THeaderSection* section = FindSection(static_cast<int>(item.itemID));
  if (section == nullptr) return;
  const TCanvasLoan loan(canvas_, item.hDC);
  canvas_.SetFont(Font());
  canvas_.Brush().SetColor(clBtnFace);
  OnDrawSection(this, *section, item.rcItem, (item.itemState & ODS_SELECTED) != 0);
}

}  // namespace vux
