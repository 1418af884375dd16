/*
 * Turns a bitmap into a window region with matching border pictures. Picked colours live as names
 * in the list box; BuildRegion turns them back into colours, makes the region from the shown
 * picture, has the outline painted into copies and leaves the result in mask_. The painting
 * methods differ mainly in where a pixel goes, and meet in TraceOutline. The bar follows share_
 * and progress_base_, which a build moves on from phase to phase. AfterConstruction has to run
 * first, since the control pointers are null until then.
 */
#include <vux/design/images/VUXBmpRegionEditorDlg.h>

#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/meters/VUXProgressFill.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/Image.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/PageControl.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/images/VUXBmpRegionEditorDlg.form.inc>
    ;

// The border styles of button mode, and the styles that they paint the up and the down face with.
constexpr int kWin31 = 0;
constexpr int kWin40 = 1;

// The combo box index is taken as the enum value, so the list must keep the enum's order. No
// selection (-1) or an index past the last style gives rbsNone, which paints nothing.
TVUXRgnBorderStyle StyleAt(int index) {
  const bool known = index >= 0 && index < kEnumCount<TVUXRgnBorderStyle>;
  return known ? static_cast<TVUXRgnBorderStyle>(index) : TVUXRgnBorderStyle::rbsNone;
}

// The painter keeps a view of the rows taken once, so the bitmap must outlive it and keep its size
// and format while it is in use.
std::function<void(int, int, TColor)> RowPainter(TBitmap& bitmap) {
  const TPixelRows<TPixel24> rows = bitmap.Rows<TPixel24>();
  return [rows](int x, int y, TColor color) {
    // The tracer does not clip. A region one pixel wide at column 0 ends at x = 1, and a doubled
    // style then paints its dark pixel at 1 - 2 = -1, outside the rows.
    if (rows.Rect().Contains({x, y})) rows[y][x] = TPixel24::FromRGB(ColorToRGB(color));
  };
}

}  // namespace

TVUXfrmRegionFromBMPdlg::TVUXfrmRegionFromBMPdlg() : TVUXEditorDialog(kLayout) {}

void TVUXfrmRegionFromBMPdlg::AfterConstruction() {
  Base::AfterConstruction();
  image_ = &Get<TImage>("Image1");
  zoom_ = &Get<TImage>("zoom");
  colors_ = &Get<TListBox>("cl");
  under_mouse_ = &Get<TLabel>("cc");
  border_styles_ = &Get<TComboBox>("cb");
  button_styles_ = &Get<TComboBox>("cb2");
  build_ = &Get<TButton>("Build");
  ok_ = &Get<TButton>("Ok");
  progress_ = &Get<TVUXProgressFill>("Progress");
  auto& pages = Get<TPageControl>("Pages");
  pages.SetActivePage(&Get<TTabSheet>("BuildPage"));

  zoom_->Picture().Bitmap().SetSize(kZoomPixels * kZoomCell, kZoomPixels * kZoomCell);
  border_styles_->SetItemIndex(0);
  button_styles_->SetItemIndex(0);
  auto& depths = Get<TComboBox>("colb");
  depths.SetItemIndex(0);

  Get<TButton>("Load").OnClick = {this, &Self::LoadClick};
  build_->OnClick = [this](TObject*) { BuildRegion(); };
  Get<TButton>("Cancel").OnClick = [this](TObject*) { Close(); };
  image_->OnMouseDown = {this, &Self::ImageMouseDown};
  zoom_->OnMouseDown = {this, &Self::ZoomMouseDown};
  image_->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
    if (Picture().Rect().Contains({x, y})) ShowColorUnder(Picture().Canvas().Pixel(x, y));
  };
  zoom_->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
    ShowColorUnder(zoom_->Picture().Bitmap().Canvas().Pixel(x, y));
  };
  colors_->OnKeyDown = {this, &Self::ColorsKeyDown};
  border_styles_->OnChange = [this](TObject*) { build_->SetEnabled(true); };
  button_styles_->OnChange = [this](TObject*) { build_->SetEnabled(true); };
  // `depths` is a reference, so capturing it refers to the control itself and holds after this
  // method returns. The index is cast straight to the format, so the list must keep the enum's
  // order; -1 changes nothing.
  depths.OnChange = [this, &depths](TObject*) {
    if (depths.ItemIndex() >= 0) mask_.SetPixelFormat(static_cast<TVUXSavePixelFormat>(depths.ItemIndex()));
  };
  auto& compress = Get<TVUXCheckBox>("Compress");
  compress.OnClick = [this, &compress](TObject*) { mask_.SetCompressed(compress.GetChecked()); };
}

void TVUXfrmRegionFromBMPdlg::SetButtonMode(bool value) {
  button_mode_ = value;
  border_styles_->SetVisible(!value);
  button_styles_->SetVisible(value);
}

TBitmap& TVUXfrmRegionFromBMPdlg::Picture() { return image_->Picture().Bitmap(); }

void TVUXfrmRegionFromBMPdlg::LoadClick(TObject*) {
  auto& dialog = Get<TOpenPictureDialog>("OpenDialog");
  if (dialog.Execute()) LoadPicture(dialog.FileName());
}

void TVUXfrmRegionFromBMPdlg::LoadPicture(std::string_view file_name) {
  TBitmap picture;
  picture.LoadFromFile(file_name);
  SetPicture(picture);
}

void TVUXfrmRegionFromBMPdlg::SetPicture(const TBitmap& picture) {
  image_->Picture().Assign(picture);
  const TSize size = picture.Size();
  Get<TLabel>("DimLabel").SetCaption(Format("Bitmap size: %dx%d", size.cx, size.cy));
  build_->SetEnabled(true);
}

// Colours are compared by their text, which BuildRegion later reads back with StringToColor. Build
// is enabled even when the colour was listed already.
void TVUXfrmRegionFromBMPdlg::PickColor(TColor color) {
  const std::string name = ColorToString(color);
  TStrings& names = colors_->Items();
  bool listed = false;
  for (int i = 0; i < names.Count() && !listed; ++i) listed = names[i] == name;
  if (!listed) names.Add(name);
  build_->SetEnabled(true);
}

void TVUXfrmRegionFromBMPdlg::ShowColorUnder(TColor color) {
  under_mouse_->SetTransparent(false);
  under_mouse_->SetColor(color);
  under_mouse_->SetCaption(ColorToString(color));
}

void TVUXfrmRegionFromBMPdlg::ImageMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  // Before a picture is loaded the image has a size of its own, but no pixels to pick.
  if (!Picture().Rect().Contains({x, y})) return;
  if (button == TMouseButton::mbLeft) PickColor(Picture().Canvas().Pixel(x, y));
  if (button == TMouseButton::mbRight) ZoomAt(x, y);
}

void TVUXfrmRegionFromBMPdlg::ZoomMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  if (button == TMouseButton::mbLeft) PickColor(zoom_->Picture().Bitmap().Canvas().Pixel(x, y));
}

void TVUXfrmRegionFromBMPdlg::ColorsKeyDown(TObject*, WORD& key, TShiftState) {
  if (key == VK_DELETE && colors_->ItemIndex() >= 0) colors_->Items().Delete(colors_->ItemIndex());
}

// Column 90 of a picture 100 wide would reach 110, so left becomes 80 and the view shows columns
// 80 to 99. At 12 wide left is -8: cells 0 to 7 have no source, and cell 8 shows column 0.
void TVUXfrmRegionFromBMPdlg::ZoomAt(int x, int y) {
  const TBitmap& picture = Picture();
  const TSize size = picture.Size();
  // On a picture narrower than the square the origin goes negative, and what lies outside shows the face colour.
  const int left = x + kZoomPixels > size.cx ? size.cx - kZoomPixels : x;
  const int top = y + kZoomPixels > size.cy ? size.cy - kZoomPixels : y;
  Get<TLabel>("ViewLabel").SetCaption(Format("(%dx%d)", left, top));
  const TPixelRows<const TPixel24> pixels = picture.ReadRows<TPixel24>();
  TBitmap& face = zoom_->Picture().Bitmap();
  TCanvas& canvas = face.Canvas();
  for (int i = 0; i < kZoomPixels; ++i) {
    for (int j = 0; j < kZoomPixels; ++j) {
      const TPoint source{left + i, top + j};
      const TColor color = pixels.Rect().Contains(source) ? pixels[source.y][source.x].Color() : clBtnFace;
      canvas.Brush().SetColor(color);
      canvas.FillRect({i * kZoomCell, j * kZoomCell, i * kZoomCell + kZoomCell, j * kZoomCell + kZoomCell});
    }
  }
  zoom_->Invalidate();
}

// The clamp is needed: the tracer also visits the column at the box's right end, so with base 50,
// share 50 and right 10 the last step is 50 + 50 * 11 / 10 = 105.
void TVUXfrmRegionFromBMPdlg::ShowProgress(int percent) { progress_->SetPosition(std::clamp(percent, 0, 100)); }

// Leaves out progress_base_, as reading the pixels is the first phase of a build. With a share of
// 33 and 200 rows, row 99 gives 16.5 before rounding. The function holds `this` and must not
// outlive the dialog.
std::function<void(int)> TVUXfrmRegionFromBMPdlg::RowProgress(int height) {
  return [this, height](int row) { ShowProgress(Round(share_ * (row + 1.0) / height)); };
}

TRegionHandle TVUXfrmRegionFromBMPdlg::CreateRgnFromBitmap(const TBitmap& bitmap, std::span<const TColor> colors,
                                                           int count) {
  const auto transparent = colors.first(std::clamp<std::size_t>(count, 0, colors.size()));
  return VUXRegionFromPixels(bitmap.ReadRows<TPixel24>(), transparent, RowProgress(bitmap.Height()));
}

TRegionHandle TVUXfrmRegionFromBMPdlg::CreateRgnFromBitmap2(TBitmap& bitmap, std::span<const TColor> colors,
                                                            int count) {
  // The caller's own bitmap is converted. BuildRegion passes the shown picture, so the copies it
  // takes afterwards come from the converted one.
  if (!bitmap.Empty()) bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  return CreateRgnFromBitmap(bitmap, colors, count);
}

void TVUXfrmRegionFromBMPdlg::TraceOutline(HRGN region, int style, const TVUXOutlineInk& ink,
                                           const std::function<void(int x, int y, TColor color)>& paint,
                                           bool step_from_half) {
  // Painting onto a device context fills the second half of the bar, 50 to 100, whatever a build
  // left in share_ and progress_base_.
  const int base = step_from_half ? 50 : progress_base_;
  const int share = step_from_half ? 50 : share_;
  // The share of a column decides the bar; the messages that wait are seen to once a column, so the dialog answers.
  VUXTraceRegionOutline(region, StyleAt(style), ink, paint, [&](int x, int right) {
    ShowProgress(base + Round(share * (x + 1.0) / right));
    Application().ProcessMessages();
  });
  ShowProgress(0);
}

void TVUXfrmRegionFromBMPdlg::PaintRGNBorder2(TBitmap& bitmap, HRGN region, int style) {
  TCanvas& canvas = bitmap.Canvas();
  const TRect bounds{{}, bitmap.Size()};
  TraceOutline(region, style, TVUXOutlineInk::ForStyle(StyleAt(style)), [&](int x, int y, TColor color) {
    if (bounds.Contains({x, y})) canvas.SetPixel(x, y, color);
  });
}

void TVUXfrmRegionFromBMPdlg::PaintRGNBorder3(TBitmap& bitmap, HRGN region, int style) {
  // An empty bitmap has no rows to paint into, so the outline is traced with a painter that drops
  // each pixel, and only the progress runs.
  if (bitmap.Empty()) return TraceOutline(region, style, {}, [](int, int, TColor) {});
  TraceOutline(region, style, TVUXOutlineInk::ForStyle(StyleAt(style)), RowPainter(bitmap));
}

void TVUXfrmRegionFromBMPdlg::PaintRGNBorder(HDC dc, HRGN region, int style) {
  TraceOutline(
      region, style, TVUXOutlineInk::ForDevice(),
      [dc](int x, int y, TColor color) { ::SetPixel(dc, x, y, ColorToRGB(color)); }, true);
}

void TVUXfrmRegionFromBMPdlg::BuildRegion() {
  if (colors_->Items().Count() == 0) return ShowMessage("Please choose at least one color to be transparent!");
  progress_->SetVisible(true);
  std::vector<TColor> table;
  for (int i = 0; i < colors_->Items().Count(); ++i) table.push_back(StringToColor(colors_->Items()[i]));
  const int style = border_styles_->ItemIndex();
  // Button mode has three phases of 33 percent: region, up face, down face. Otherwise the region
  // and one outline take 50 each. Without a border the region takes all 100; the trace that
  // follows then starts at 100, and the clamp in ShowProgress holds it there.
  share_ = button_mode_ ? 33 : style <= 0 ? 100 : 50;
  progress_base_ = 0;
  TBitmap& picture = Picture();
  // Null when every pixel has a picked colour; tracing then paints nothing. The handle must live
  // to the end of the method, since the calls below get the bare HRGN from it.
  const TRegionHandle region = CreateRgnFromBitmap2(picture, table, static_cast<int>(table.size()));
  progress_base_ = share_;
  // The outline goes into a copy, so the shown picture stays unmarked; painted pixels would
  // otherwise count as content in the next build.
  TBitmap face = picture;
  if (button_mode_) {
    ButtonFaces(region.Get(), picture);
  } else {
    PaintRGNBorder2(face, region.Get(), style);
  }
  mask_.FreeMem();
  mask_.StoreRegion(region.Get());
  mask_.SetBorderBmp(face);
  progress_->SetVisible(false);
  ok_->SetEnabled(true);
  build_->SetEnabled(false);
}

void TVUXfrmRegionFromBMPdlg::ButtonFaces(HRGN region, const TBitmap& picture) {
  const int style = button_styles_->ItemIndex();
  const auto face_style = [style](TVUXRgnBorderStyle win31, TVUXRgnBorderStyle win40) {
    return static_cast<int>(style == kWin31 ? win31 : style == kWin40 ? win40 : TVUXRgnBorderStyle::rbsNone);
  };
  using enum TVUXRgnBorderStyle;
  TBitmap up = picture;
  PaintRGNBorder3(up, region, face_style(rbsSingleRaised, rbsRaised));
  mask_.SetBorderUpBmp(up);
  progress_base_ += share_;
  // The down face is as large as the picture but shows it one pixel further right and down, so the
  // picture's last column and row fall off. The outline is traced at the region's own place, not
  // moved along.
  TBitmap down(picture.Size());
  if (!picture.Empty()) down.Canvas().Draw(1, 1, picture);
  PaintRGNBorder3(down, region, face_style(rbsSingleLowered, rbsLowered));
  mask_.SetBorderDnBmp(down);
}

}  // namespace vux
