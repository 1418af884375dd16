/*
 * Shapes a form's window from a region object and paints the matching background, shadow and
 * border. Changes to the region or the fill arrive in GetChange and lead to ReRegion, which builds
 * the outline in client coordinates, moves it to window coordinates and hands it to the window.
 * Messages of the form pass through WndProc, which rebuilds the outline on resizing, paints on
 * background erase and turns bare client area into a caption for dragging. Calls that can run
 * foreign code are followed by a life guard test before members are touched again.
 */
#include <vux/core/regions/VUXFormShape.h>

#include <vux/core/application/VUXOneInstance.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

using enum TFormBorderStyle;

/// What the non-client area takes of a form.
struct TFormFrame {
  // A form without a border has neither border nor caption at run time, but gets a dialog border
  // while designing. With 4 pixel borders, a 23 pixel caption and a 300 pixel form the strip is
  // {0, 0, 300, 27}, Width() is 8 and Height() is 31.
  TFormFrame(const TForm& form, bool designing) {
    const TFormBorderStyle style = form.BorderStyle();
    if (IsOneOf(style, bsSizeable, bsSizeToolWin)) {
      border = {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)};
    } else if (style != bsNone || designing) {
      border = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)};
    }
    const bool small_caption = IsOneOf(style, bsToolWindow, bsSizeToolWin);
    const int caption_height = style == bsNone ? 0 : GetSystemMetrics(small_caption ? SM_CYSMCAPTION : SM_CYCAPTION);
    caption_strip = {0, 0, form.Width(), border.cy + caption_height};
  }

  int Width() const { return 2 * border.cx; }
  int Height() const { return caption_strip.bottom + border.cy; }

  TSize border;
  TRect caption_strip;  ///< The caption bar with the border above and beside it.
};

}  // namespace

void TVUXFormShape::Describe(TClassBuilder<Self>& type) {
  DeclareImageSource(type);
  type.Publish({"About", "Enabled"});
  type.Publish("Region", &Self::Region);
  type.Publish("ShowFormCaption", &Self::ShowFormCaption, &Self::SetShowFormCaption).Default(true);
  type.Publish("FormDragable", &Self::FormDragable, &Self::SetFormDragable).Default(true);
  type.Publish("UseRgnBitmap", &Self::UseRgnBitmap, &Self::SetUseRgnBitmap).Default(true);
  type.Publish("FillObject", &Self::FillObject);
  type.Publish({"ImageList", "ListIndex", "ImageIndex"});
}

TVUXFormShape::TVUXFormShape() : TVUXFormBackProvider(static_cast<const TComponent&>(*this)) {
  ForwardChangesOf(region_, fill_object_);
}

void TVUXFormShape::AfterConstruction() {
  Base::AfterConstruction();
  // The region asks this control whether it is being destroyed or designed, and builds differently
  // in both cases.
  region_.SetControl(GetOwnerForm());
  VUXRequireOnePerForm(*this, ClassType(), false);
}

void TVUXFormShape::Loaded() {
  Base::Loaded();
  // ReRegion returns at once during loading, so changes made by the streamed properties take
  // effect here.
  if (Enabled()) ReRegion();
}

void TVUXFormShape::GetChange(TObject* sender) {
  // The base call may end with this component freed; the guard keeps ReRegion from running on a
  // dead object.
  const TLifeGuard alive(this);
  Base::GetChange(sender);
  if (alive) ReRegion();
}

void TVUXFormShape::SetShowFormCaption(bool value) {
  if (vux::StoreIfChanged(show_form_caption_, value)) ReRegion();
}

void TVUXFormShape::SetUseRgnBitmap(bool value) {
  // Goes through GetChange rather than straight to ReRegion, because the background picture
  // changes too and the base has to hear of it.
  if (vux::StoreIfChanged(use_rgn_bitmap_, value)) GetChange(nullptr);
}

void TVUXFormShape::SetPolygonShape(std::span<const TPoint> points) {
  region_.SetUserPolygonRgn(points);
  // Storing a user region notifies nobody, so the rebuild has to be asked for here.
  ReRegion();
}

void TVUXFormShape::SetRegionShape(HRGN region) {
  region_.SetUserRgn(region);
  ReRegion();
}

// The outline

void TVUXFormShape::ReRegion() {
  TForm* form = GetOwnerForm();
  if (form == nullptr || form->IsDestroying() || IsLoading()) return;

  const TLifeGuard alive(this);
  const bool minimized = IsIconic(form->Handle());
  // Fitting comes before building, since the outline is computed from the form's size. Resizing
  // can send WM_SIZE, which enters this method again, hence the guard test that follows.
  if (!minimized && region_.Shape() == TVUXRegionShape::rsBitmap) FitFormToPicture(*form);
  if (!alive) return;

  TRegionHandle outline = minimized ? BuildMinimizedOutline(*form) : BuildOutline(*form);
  const HWND window = form->Handle();
  // A new region repaints only what it uncovers, but the border and the fill may have changed everywhere.
  InvalidateRect(window, nullptr, TRUE);
  // In the designer the window keeps its rectangle, but Rgn has been rebuilt by now and the
  // painting below uses it.
  if (IsDesigning()) return;
  SetWindowRgn(window, nullptr, FALSE);
  VUXSetWindowRgn(window, std::move(outline));
}

void TVUXFormShape::FitFormToPicture(TForm& form) {
  const TBitmap& picture = region_.Mask().BorderBmp();
  // Without a picture the form would collapse to its bare frame.
  if (picture.Empty()) return;
  const TFormFrame frame(form, IsDesigning());
  const int depth = region_.Shadow().Depth();
  // A 200 by 100 picture with depth 6, 4 pixel borders and a 23 pixel caption makes the form 200 +
  // 6 + 8 = 214 wide and 100 + 6 + 31 = 137 high.
  form.SetBounds(form.Left(), form.Top(), picture.Width() + depth + frame.Width(),
                 picture.Height() + depth + frame.Height());
}

TRegionHandle TVUXFormShape::BuildOutline(const TForm& form) {
  const TFormFrame frame(form, IsDesigning());
  region_.CreateRegion(TRect(0, 0, form.Width() - frame.Width(), form.Height() - frame.Height()).Inflated(1, 1));
  // Works on a copy, because Rgn must stay in client coordinates for painting. A shape without
  // data leaves a single pixel.
  TRegionHandle outline = region_.Rgn() != nullptr ? CopyRegion(region_.Rgn()) : RectRegion({0, 0, 1, 1});
  // A window region is measured from the window's corner, not from the client area, so the outline
  // moves past the left border and the caption.
  OffsetRgn(outline.Get(), frame.border.cx, frame.caption_strip.bottom);
  region_.Shadow().AddTo(outline.Get());

  const TRegionHandle caption = RectRegion(frame.caption_strip);
  // Joined or cut after the shadow, so hiding the caption also removes the shadow's part inside
  // the strip.
  if (IsDesigning() || (show_form_caption_ && form.BorderStyle() != bsNone)) {
    UniteRegion(outline.Get(), caption.Get());
  } else {
    SubtractRegion(outline.Get(), caption.Get());
  }
  return outline;
}

TRegionHandle TVUXFormShape::BuildMinimizedOutline(const TForm& form) {
  // This overwrites Rgn with the strip; the WM_SIZE that comes with restoring builds the real
  // shape again.
  region_.CreateSpecialRectRgn(TFormFrame(form, IsDesigning()).caption_strip);
  return CopyRegion(region_.Rgn());
}

// The background

bool TVUXFormShape::ShowsMaskPicture() const { return use_rgn_bitmap_ && region_.Shape() == TVUXRegionShape::rsBitmap; }

bool TVUXFormShape::BackBitmapCheck() const { return ShowsMaskPicture() || (HasFill() && !IsDesigning()); }

TBitmap* TVUXFormShape::BackBitmap() {
  if (ShowsMaskPicture()) return &region_.Mask().BorderBmp();
  // The fill bitmap stays empty until PaintFill has run once. The caller gets a pointer to a
  // member and must not free it.
  return HasFill() ? &fill_bitmap_ : nullptr;
}

void TVUXFormShape::PaintBorder(HDC dc) {
  TForm* form = GetOwnerForm();
  if (form == nullptr) return;
  TCanvas canvas(dc != nullptr ? dc : form->Canvas().Handle());
  const TRect rect = form->ClientRect();
  if (ShowsMaskPicture()) {
    PaintMaskPicture(canvas);
  } else if (HasFill()) {
    PaintFill(canvas, rect);
  }
  // Comes last, so that the background does not cover the shadow and the border.
  region_.PaintRegionShape(canvas, rect);
}

void TVUXFormShape::PaintMaskPicture(TCanvas& canvas) {
  // At run time the picture itself is drawn; the designer shows a one pixel line along the mask's
  // outline instead.
  if (!IsDesigning()) return canvas.Draw(0, 0, region_.Mask().BorderBmp());
  const TRegionHandle outline = region_.Mask().MakeRegion();
  if (!outline) return;
  OffsetRgn(outline.Get(), 0, -canvas.ClipRect().top);
  FrameRgn(canvas.Handle(), outline.Get(), canvas.Brush().Handle(), 1, 1);
}

void TVUXFormShape::PaintFill(TCanvas& canvas, const TRect& rect) {
  fill_bitmap_.SetSize(rect.Size());
  if (fill_bitmap_.Empty()) return;
  if (fill_object_.Style() == TVUXFillStyle::sfBitmapList && !IMLEmpty())
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), fill_object_.ListBitmap());
  fill_object_.FillCanvas(fill_bitmap_.Canvas(), rect, clWhite);
  // The designer fills the bitmap without drawing it on the form.
  if (!IsDesigning()) canvas.Draw(0, 0, fill_bitmap_);
}

// Messages

void TVUXFormShape::WndProc(TMessage& message) {
  if (GetOwnerForm() == nullptr) return Base::WndProc(message);
  switch (message.Msg) {
    case WM_NCHITTEST:
      return WMNCHitTest(message);
    case WM_NCLBUTTONDOWN:
      // The system's move loop runs inside this message.
      nc_button_down_ = true;
      return Base::WndProc(message);
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:  // after a press that started no move loop
    case WM_CAPTURECHANGED:
      // The flag is a member, so it may be cleared only if the component outlived the message.
      if (PassOn(message)) nc_button_down_ = false;
      return;
    case WM_SIZE:
      if (PassOn(message)) ReRegion();
      return;
    case WM_ERASEBKGND:
      return WMEraseBkgnd(message);
    default:
      return Base::WndProc(message);
  }
}

bool TVUXFormShape::PassOn(TMessage& message) {
  const TLifeGuard alive(this);
  Base::WndProc(message);
  return alive != nullptr;
}

void TVUXFormShape::WMNCHitTest(TMessage& message) {
  // PassOn has to come first: it fills in message.Result, and its failure stops the test before a
  // member is read. While a non-client press lasts, the result stays as it is.
  if (!PassOn(message) || !form_dragable_ || nc_button_down_ || message.Result != HTCLIENT) return;
  TForm& form = *GetOwnerForm();
  // HTCAPTION makes Windows start its move loop on a press. A point over a control keeps HTCLIENT,
  // so the control still gets its clicks.
  if (form.ControlAtPos(form.ScreenToClient(message.Pos()), false) == nullptr) message.Result = HTCAPTION;
}

void TVUXFormShape::WMEraseBkgnd(TMessage& message) {
  const bool covers_background = HasFill() || (ShowsMaskPicture() && !region_.Mask().BorderBmp().Empty());
  // A background that covers the client area makes the default erase needless; otherwise the
  // default runs first and the border goes over it.
  if (!covers_background && !PassOn(message)) return;
  PaintBorder(message.WParamAs<HDC>());
  // A nonzero result tells Windows that the background has been erased.
  message.Result = 1;
}

}  // namespace vux
