#include <vux/controls/buttons/VUXCustom3DButton.h>

#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Stream.h>
#include <vux/platform/runtime/Writer.h>

namespace vux {

namespace {

enum TCell { kUpFace, kDownFace, kDisabledFace, kUpMask, kDownMask, kDisabledMask, kCellCount };

constexpr int MaskOf(TCell face) { return face + (kUpMask - kUpFace); }

}  // namespace

void TVUXCustom3DButton::Describe(TClassBuilder<Self>& type) {
  type.Declare("QuickDraw", &Self::QuickDraw, &Self::SetQuickDraw).Default(true);
  type.Publish("AllowTransparency");
  type.Publish(IDS_BUTTONFACE, &Self::ButtonFace).Stored(false);
  type.Publish("Compressed", &Self::Compressed, &Self::SetCompressed).Default(false);
  type.Publish({"GroupIndex", "Pressed"});
  type.Publish(kDropDownProperties);
  type.Publish("PixelFormat", &Self::PixelFormat, &Self::SetPixelFormat).Default(TVUXSavePixelFormat::spfDefault);
  type.Publish({"Transparent", "MultiLine"});
}

TVUXCustom3DButton::TVUXCustom3DButton() { SetSize(50, 50); }

void TVUXCustom3DButton::Set3DPics(const TBitmap& up, const TBitmap& down, const TBitmap& disabled,
                                   const TBitmap& up_mask, const TBitmap& down_mask, const TBitmap& disabled_mask) {
  if (up.Empty()) return;
  cells_.Reset(kCellCount, up);
  cells_.SetCell(kDownFace, down);
  cells_.SetCell(kDisabledFace, disabled);
  cells_.SetCell(kUpMask, up_mask);
  cells_.SetCell(kDownMask, down_mask);
  cells_.SetCell(kDisabledMask, disabled_mask);
}

bool TVUXCustom3DButton::VerifyTransparency(int x, int y) {
  return cells_.Bitmap() != nullptr ? cells_.PixelOfCell(kUpMask, {x, y}) == clBlack : Base::VerifyTransparency(x, y);
}

// Streaming

void TVUXCustom3DButton::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  const bool has_cells = cells_.Count() != 0;
  filer.DefineProperty(
      "CellCount", [this](TReader& reader) { cells_.SetCount(static_cast<std::uint8_t>(reader.ReadInteger())); },
      [this](TWriter& writer) { writer.WriteInteger(cells_.Count()); }, has_cells);
  filer.DefineProperty(
      "CellWidth", [this](TReader& reader) { cells_.SetCellWidth(static_cast<std::uint16_t>(reader.ReadInteger())); },
      [this](TWriter& writer) { writer.WriteInteger(cells_.CellWidth()); }, has_cells);
  filer.DefineBinaryProperty(
      "CellBitmap", [this](TStream& stream) { ReadCellBitmap(stream); },
      [this](TStream& stream) { WriteCellBitmap(stream); }, has_cells);
}

void TVUXCustom3DButton::ReadCellBitmap(TStream& stream) {
  compressed_ = stream.ReadValue<std::uint8_t>() != 0;
  TBitmap bitmap;
  stReadBitmap(stream, bitmap, compressed_);
  cells_.SetBitmap(bitmap);
}

void TVUXCustom3DButton::WriteCellBitmap(TStream& stream) const {
  stream.WriteValue<std::uint8_t>(compressed_ ? 1 : 0);
  stWriteBitmap(stream, *cells_.Bitmap(), compressed_, VUXPixelFormatColors[pixel_format_]);
}

// Painting

void TVUXCustom3DButton::Paint() {
  if (cells_.IsEmpty()) return PaintWithoutFaces();
  const TRect client = ClientRect();
  if (client.IsEmpty()) return;

  TBitmap buffer(client.Size());
  PaintBackground(buffer.Canvas(), client);
  DrawFace(buffer.Canvas());
  DrawGlyphAndText(buffer.Canvas(), IsContentShifted() ? client.Moved(1, 1) : client);

  if (!quick_draw_ && GetPalette() != nullptr && VUXUsesPalette({TVUXDrawFlag::dsfPalette})) {
    SelectPalette(Canvas().Handle(), GetPalette(), /*bForceBkgd=*/TRUE);
    RealizePalette(Canvas().Handle());
  }
  Canvas().Draw(0, 0, buffer);
}

void TVUXCustom3DButton::PaintWithoutFaces() {
  if (!Transparent()) FillControl();
  TCanvas& canvas = Canvas();
  canvas.Pen().SetStyle(TPenStyle::psSolid);
  canvas.Pen().SetColor(clBtnText);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.Rectangle(ClientRect());
  DrawGlyphAndText(canvas, ClientRect());
}

void TVUXCustom3DButton::DrawFace(TCanvas& canvas) const {
  TCell cell = IsContentShifted() ? kDownFace : kUpFace;
  if (!Enabled()) cell = kDisabledFace;
  const TBitmap face = cells_.GetCell(cell);
  const TBitmap mask = cells_.GetCell(MaskOf(cell));
  if (face.Empty() || mask.Empty()) return;
  VUXBmpDrawExt(canvas, ClientRect(), face.Canvas(), face.Rect(), {TVUXDrawFlag::dsfMask}, clBlack, nullptr,
                &mask.Canvas());
}

}  // namespace vux
