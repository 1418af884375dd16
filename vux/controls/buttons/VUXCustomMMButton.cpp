#include <vux/controls/buttons/VUXCustomMMButton.h>

#include <vux/controls/base/VUXSelfSizing.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXButtonFaces.h>
#include <vux/core/drawing/VUXPlacementFlags.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Stream.h>

#include <algorithm>

namespace vux {

using enum TVUXBitmapStyle;
using enum TVUXDrawFlag;

void TVUXCustomMMButton::Describe(TClassBuilder<Self>& type) {
  type.Publish({"AllowAllUp", "AllowMouseOver"});
  type.Publish("AllowTransparency").Default(true);
  type.Publish(IDS_BUTTONFACE, &Self::ButtonFace).Stored(false);
  type.Publish("ButtonFaceStyle", &Self::ButtonFaceStyle, &Self::SetButtonFaceStyle).Default(sbNone);
  type.Publish("ButtonFaceImageList", &Self::ButtonFaceImageList, &Self::SetButtonFaceImageList)
      .Stored(&Self::ButtonFaceHasControl);
  type.Publish("CaptionDown", &Self::CaptionDown, &Self::SetCaptionDown).Default(1);
  type.Publish("ForceTransparent", &Self::ForceTransparent, &Self::SetForceTransparent).Default(true);
  type.Publish("GroupIndex");
  type.Publish("QuickDraw", &Self::QuickDraw, &Self::SetQuickDraw).Default(false);
  type.Publish("Pressed");
  type.Publish(kDropDownProperties);
  type.Publish({"Transparent", "MultiLine"});
}

TVUXCustomMMButton::TVUXCustomMMButton() {
  IncludeStyle({csReplicatable});
  face_link_.OnChange = {this, &Self::GetButtonFaceIMLChange};
}

// The faces

void TVUXCustomMMButton::SetButtonFaceImageList(TVUXCustomImageList* value) {
  face_link_.SetList(value);
  GetButtonFaceIMLChange(nullptr);
}

void TVUXCustomMMButton::SetButtonFaceIndex(TVUXButtonState state, TVUXButtonFaceIndex value) {
  faces_[state] = value;
  if (state == State() || state == ShownState()) Invalidate();
}

bool TVUXCustomMMButton::ButtonFaceIMLEmpty(TVUXButtonState state) const {
  return !face_link_.IsValidItem(faces_[state].ListIndex, faces_[state].ImageIndex);
}

void TVUXCustomMMButton::SetTransCol() {
  if (ButtonFaceIMLEmpty(bsUp)) return;
  constexpr int kPaletteRelative = 0x02000000;
  const TVUXButtonFaceIndex up = faces_[bsUp];
  const auto color = static_cast<int>(ButtonFaceImageList()->TransparentColor(up.ListIndex, up.ImageIndex));
  transparent_color_ = ToColor(color >= kPaletteRelative ? color - kPaletteRelative : color);
}

HPALETTE TVUXCustomMMButton::PaletteOf(TVUXButtonFaceIndex face) const {
  return face_link_.IsValidItem(face.ListIndex, 0) ? ButtonFaceImageList()->Palette(face.ListIndex) : nullptr;
}

/// The state whose picture stands for the present one.
TVUXButtonState TVUXCustomMMButton::ShownState() const {
  if (!ButtonFaceIMLEmpty(State()) || State() == bsDefaultEd) return State();
  return VUXIsPressedState(State()) ? bsDown : bsUp;
}

// Streaming

void TVUXCustomMMButton::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  DefineGlobalIdent(filer, IDS_BUTTONFACE, ButtonFaceImageList(),
                    [this](TVUXCustomImageList* list) { SetButtonFaceImageList(list); });
  filer.DefineProperty(IDS_BUTTONFACEINDICES, [this](TReader& reader) { VUXReadFacePairs(reader, faces_); });
  filer.DefineBinaryProperty(IDS_BUTTONFACEINDICESNEW, [this](TStream& stream) { VUXReadFaceColumns(stream, faces_); });
  filer.DefineBinaryProperty(
      IDS_BUTTONFACEINDICESNEW2, [this](TStream& stream) { VUXReadFaceTable(stream, faces_); },
      [this](TStream& stream) { VUXWriteFaceTable(stream, faces_); }, true);

  static_assert(sizeof transparent_color_ == sizeof(std::int32_t));
  filer.DefineProperty(IDS_BUTTONFACETRANSCOL,
                       [this](TReader& reader) { reader.Read(&transparent_color_, sizeof transparent_color_); });
  filer.DefineBinaryProperty(
      IDS_BUTTONFACETRANSCOLNEW, [this](TStream& stream) { transparent_color_ = stream.ReadValue<TColor>(); },
      [this](TStream& stream) { stream.WriteValue<TColor>(transparent_color_); }, true);
}

// Painting

void TVUXCustomMMButton::Paint() {
  if (IsLoading()) return;
  face_rect_ = {};
  if (!HasButtonFaceIML()) {
    if (!Transparent()) FillControl();
    if (IsDesigning()) DrawDashedFrame();
    return;
  }
  const TVUXButtonState shown = ShownState();
  const TVUXButtonFaceIndex face = faces_[shown];
  if (face_style_ == sbAutosize && TakeSizeOf(face)) return;
  if (ButtonFaceIMLEmpty(shown) && IsOneOf(State(), bsUp, bsDefaultEd)) return;
  const TRect client = ClientRect();
  if (client.IsEmpty()) return;

  TBitmap buffer(client.Size());
  TCanvas& canvas = buffer.Canvas();
  const bool has_background = !Transparent() || VUXDrawParentBack(*this, canvas, client);
  if (!Transparent()) canvas.FillRect(client, Color());
  if (!ButtonFaceIMLEmpty(shown)) DrawFace(canvas, face, has_background);
  const int shift = IsContentShifted() ? std::clamp<int>(caption_down_, INT16_MIN, INT16_MAX) : 0;
  DrawGlyphAndText(canvas, client.Moved(shift, shift));

  if (has_background) {
    if (!quick_draw_) VUXRealizePalette(Canvas().Handle(), PaletteOf(face));
    Canvas().Draw(0, 0, buffer);
  } else {
    VUXBmpDrawExt(Canvas(), client, canvas, client, {dsfPalette, dsfTransparent}, buffer.TransparentColor(),
                  PaletteOf(face));
  }
}

/// True if the size has changed, which brings another paint.
bool TVUXCustomMMButton::TakeSizeOf(TVUXButtonFaceIndex face) {
  constexpr int kExtentWithoutPicture = 20;
  const TSize picture = ButtonFaceImageList()->ImageSize(face.ListIndex);
  const TSize wanted(picture.cx != 0 ? picture.cx : kExtentWithoutPicture,
                     picture.cy != 0 ? picture.cy : kExtentWithoutPicture);
  return VUXResizeForPaint(*this, wanted);
}

TVUXDrawFlags TVUXCustomMMButton::FaceFlags() const {
  TVUXDrawFlags flags = VUXBitmapStyleFlags(face_style_);
  flags.Set(dsfPalette, !quick_draw_);
  flags.Set(dsfTransparent, Transparent() || force_transparent_);
  return flags;
}

void TVUXCustomMMButton::DrawFace(TCanvas& canvas, TVUXButtonFaceIndex face, bool has_background) {
  const TVUXCustomImageList& list = *ButtonFaceImageList();
  if (!has_background) canvas.FillRect(ClientRect(), list.TransparentColor(face.ListIndex, face.ImageIndex));
  face_rect_ = list.DrawExt(canvas, ClientRect(), FaceFlags(), face.ListIndex, face.ImageIndex);
}

// The mouse

/// The pixel of the picture that is painted at a point of the face.
TPoint TVUXCustomMMButton::PointInPicture(TPoint point, TSize picture) const {
  const TPoint offset = point - face_rect_.TopLeft();
  if (face_style_ == sbTile) return {offset.x % picture.cx, offset.y % picture.cy};
  return {offset.x * picture.cx / face_rect_.Width(), offset.y * picture.cy / face_rect_.Height()};
}

bool TVUXCustomMMButton::VerifyTransparency(int x, int y) {
  const TVUXButtonState shown = ShownState();
  if (ButtonFaceIMLEmpty(shown) || !face_rect_.Contains({x, y})) return false;
  const TVUXCustomImageList& list = *ButtonFaceImageList();
  const TVUXButtonFaceIndex face = faces_[shown];
  const TSize picture = list.ImageSize(face.ListIndex);
  if (picture.cx <= 0 || picture.cy <= 0) return false;
  return list.GetColorAtPoint(PointInPicture({x, y}, picture), face.ListIndex, face.ImageIndex) != transparent_color_;
}

}  // namespace vux
