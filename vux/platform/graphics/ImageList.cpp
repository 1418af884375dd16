/*
 * Keeps images of one size in a system image list that is made on first use. Bitmaps come in
 * through AddStrip at the end of the list; inserting and replacing then move them into place by
 * way of loose copies. Sheet lays out all images or all masks in rows, which serves copying,
 * comparing and saving, and AddSheet takes such sheets apart again. Editing methods finish with
 * Changed, which calls the registered links first and OnChange last.
 */
#include <vux/platform/graphics/ImageList.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <commctrl.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kMaxSide = 32768;

#pragma pack(push, 2)
/// How the system stores an image list: this, a BMP file with the images in rows, and one with their masks.
struct TStoredHeader {
  std::uint16_t signature = 'I' | 'L' << 8;
  std::uint16_t version = 0x0101;
  std::uint16_t count = 0;
  std::uint16_t capacity = 0;
  std::uint16_t growth = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  // The seven 16-bit fields before this one end at offset 14, so without the packing two bytes of
  // padding would come in here and shift the rest.
  std::uint32_t background = CLR_NONE;
  std::uint16_t flags = 0;
  std::int16_t overlays[4] = {-1, -1, -1, -1};
};
#pragma pack(pop)

// Images per row in the sheets that are written. Sheets that are read may have another number,
// which is found from their width.
constexpr int kStoredColumns = 4;

bool IsValidSize(TSize size) { return size.cx >= 1 && size.cx <= kMaxSide && size.cy >= 1 && size.cy <= kMaxSide; }

// With images of 16 x 16 in 4 columns, index 6 lies in column 2 of row 1, at (32, 16).
TRect Cell(TSize size, int columns, int index) {
  return {{index % columns * size.cx, index / columns * size.cy}, size};
}

// The part has 24 bits whatever the depth of the sheet, like the lists that CreateList makes.
TBitmap Cut(const TBitmap& sheet, const TRect& cell) {
  TBitmap part(cell.Size(), TPixelFormat::pf24bit);
  part.Canvas().CopyRect(part.Rect(), sheet.Canvas(), cell);
  return part;
}

// Works on a copy, so the caller's image keeps its colours. clDefault stands for the image's own
// transparent colour.
TBitmap MaskFor(const TBitmap& image, TColor color) {
  TBitmap mask(image);
  mask.Mask(color == clDefault ? image.TransparentColor() : color);
  return mask;
}

template <class... Arguments>
void RequireStored(bool condition, std::string_view reason, const Arguments&... arguments) {
  if (!condition) throw EReadError("The stored image list is not valid: " + Format(reason, arguments...));
}

/// `part` says which sheet it is: "images" or "masks".
TBitmap ReadSheet(TStream& stream, TSize size, int count, std::string_view part) {
  TBitmap sheet;
  sheet.LoadFromStream(stream);
  // A sheet of 64 x 32 with images of 16 x 16 holds 4 * 2 = 8. The sides of `size` must not be 0,
  // which ReadData has checked by then.
  const std::int64_t held = (sheet.Width() / size.cx) * std::int64_t{sheet.Height() / size.cy};
  RequireStored(held >= count, "its %s hold %d of %d", part, held, count);
  return sheet;
}

/// Adds the images that lie side by side at the top of `image`.
int AddStrip(HIMAGELIST list, TSize size, const TBitmap& image, const TBitmap* mask) {
  // A strip 40 wide with images 16 wide gives 40 / 16 * 16 = 32, so two images. The remainder and
  // anything below the first row are left out.
  const TRect used(0, 0, image.Width() / size.cx * size.cx, size.cy);
  const TBitmap colors = Cut(image, used);
  TBitmap shape = mask != nullptr ? Cut(*mask, used) : colors;
  shape.Mask(clWhite);
  // Black in a mask means opaque, so without a mask the whole image is drawn.
  if (mask == nullptr) shape.Canvas().FillRect(used, clBlack);

  // The list copies the pixels, so both bitmaps may go afterwards. The result is the index of the
  // first new image.
  const int index = ImageList_Add(list, colors.Handle(), shape.Handle());
  if (index < 0) RaiseOutOfGdiResources();
  return index;
}

/// Adds `count` images that lie in rows.
void AddSheet(HIMAGELIST list, TSize size, int count, const TBitmap& images, const TBitmap& masks) {
  // One image at a time, because AddStrip looks only at the top row. Each sheet's columns follow
  // from its own width, and an empty sheet of masks makes the images opaque.
  for (int i = 0; i < count; ++i) {
    const TBitmap mask = masks.Empty() ? masks : Cut(masks, Cell(size, masks.Width() / size.cx, i));
    AddStrip(list, size, Cut(images, Cell(size, images.Width() / size.cx, i)), mask.Empty() ? nullptr : &mask);
  }
}

/// Draws an image on black, or its mask on white, which gives what the list holds.
void DrawPart(HIMAGELIST list, int index, TImageType part, TCanvas& canvas, const TRect& cell) {
  const bool is_mask = part == TImageType::itMask;
  canvas.FillRect(cell, is_mask ? clWhite : clBlack);
  const TDCColors black_on_white(canvas.Handle(), clBlack, clWhite);
  ImageList_Draw(list, index, canvas.Handle(), cell.left, cell.top, is_mask ? ILD_MASK : ILD_TRANSPARENT);
}

/// One image, taken out of a list to be put in the place of another. ImageList_Copy would do that too, but not every
/// system's takes the masks along.
class TLooseImage {
 public:
  // Copies the pixels out of the list, so the image survives when its old place is overwritten.
  TLooseImage(HIMAGELIST list, TSize size, int index)
      : list_(list), image_(size, TPixelFormat::pf24bit), mask_(image_) {
    DrawPart(list, index, TImageType::itImage, image_.Canvas(), image_.Rect());
    DrawPart(list, index, TImageType::itMask, mask_.Canvas(), mask_.Rect());
    mask_.Mask(clWhite);
  }

  void PutAt(int index) { ImageList_Replace(list_, index, image_.Handle(), mask_.Handle()); }

 private:
  HIMAGELIST list_;
  TBitmap image_;
  TBitmap mask_;
};

UINT DrawFlags(TDrawingStyle style, TImageType type) {
  // The order must be that of the values of TDrawingStyle, as Ord picks the flag.
  static constexpr UINT kStyles[kEnumCount<TDrawingStyle>] = {ILD_FOCUS, ILD_SELECTED, ILD_NORMAL, ILD_TRANSPARENT};
  return kStyles[Ord(style)] | (type == TImageType::itMask ? ILD_MASK : 0);
}

}  // namespace

void TCustomImageList::Describe(TClassBuilder<Self>& type) {
  type.Declare("BlendColor", &Self::BlendColor, &Self::SetBlendColor).Default(clNone);
  type.Declare("BkColor", &Self::BkColor, &Self::SetBkColor).Default(clNone);
  type.Declare("AllocBy", &Self::AllocBy, &Self::SetAllocBy).Default(4);
  type.Declare("DrawingStyle", &Self::DrawingStyle, &Self::SetDrawingStyle).Default(TDrawingStyle::dsNormal);
  type.Declare("Height", &Self::Height, &Self::SetHeight).Range(1, kMaxSide).Default(16);
  type.Declare("ImageType", &Self::ImageType, &Self::SetImageType).Default(TImageType::itImage);
  type.Declare("Masked", &Self::Masked, &Self::SetMasked).Default(true);
  type.Declare("OnChange", &Self::OnChange);
  type.Declare("Width", &Self::Width, &Self::SetWidth).Range(1, kMaxSide).Default(16);
}

void TImageList::Describe(TClassBuilder<Self>& type) {
  type.Publish(
      {"BlendColor", "BkColor", "AllocBy", "DrawingStyle", "Height", "ImageType", "Masked", "OnChange", "Width"});
}

void TCustomImageList::Assign(const TPersistent& source) {
  const auto* list = dynamic_cast<const TCustomImageList*>(&source);
  if (list == nullptr) return Base::Assign(source);
  // Going on would throw the images away before they could be copied.
  if (list == this) return;

  handle_.Reset();
  // Set directly, as the setters for size and masks would clear and notify each time. The size
  // must be in place before AddImages, which compares it; that call also sends the one
  // notification.
  size_ = list->size_;
  masked_ = list->masked_;
  alloc_by_ = list->alloc_by_;
  bk_color_ = list->bk_color_;
  blend_color_ = list->blend_color_;
  drawing_style_ = list->drawing_style_;
  image_type_ = list->image_type_;
  AddImages(*list);
}

// The system's list

void TCustomImageList::DestroyList(HIMAGELIST list) { ImageList_Destroy(list); }

TCustomImageList::TListHandle TCustomImageList::CreateList(TSize size, bool masked) const {
  constexpr int kMostGrowth = 256;
  const UINT flags = ILC_COLOR24 | (masked ? ILC_MASK : 0);
  // The list starts without images. An AllocBy of 0 grows by 1 and one of 1000 by 256.
  return TListHandle(GdiCheck(ImageList_Create(size.cx, size.cy, flags, 0, std::clamp(alloc_by_, 1, kMostGrowth))));
}

HIMAGELIST TCustomImageList::Handle() const {
  if (!handle_) handle_ = CreateList(size_, masked_);
  return handle_.Get();
}

// Does not call Handle, so asking for the count of an unused list does not create one.
int TCustomImageList::Count() const { return handle_ ? ImageList_GetImageCount(handle_.Get()) : 0; }

void TCustomImageList::SetImageSize(TSize value) {
  if (!IsValidSize(value)) throw EInvalidOperation(SInvalidImageSize);
  // The system's list has a fixed image size, so a real change drops all images.
  if (StoreIfChanged(size_, value)) Clear();
}

void TCustomImageList::SetMasked(bool value) {
  if (StoreIfChanged(masked_, value)) Clear();
}

// Editing

int TCustomImageList::Append(const TBitmap& image, const TBitmap* mask) {
  // Both bitmaps must hold at least one image, and both are checked before the list is touched.
  // Notifying is left to the callers, which may still have to move what was added.
  for (const TBitmap* bitmap : {&image, mask}) {
    if (bitmap != nullptr && (bitmap->Width() < Width() || bitmap->Height() < Height())) {
      throw EInvalidOperation(SInvalidImageSize);
    }
  }
  return AddStrip(Handle(), size_, image, mask);
}

// Takes the image out, moves those between by one place and puts it into the gap. From 3 to 1, A B
// C D becomes A B C C, then A B B C and finally A D B C.
void TCustomImageList::Shift(int from, int to) {
  const int step = from < to ? 1 : -1;
  TLooseImage moved(Handle(), size_, from);
  for (int i = from; i != to; i += step) TLooseImage(Handle(), size_, i + step).PutAt(i);
  moved.PutAt(to);
}

int TCustomImageList::Add(const TBitmap& image, const TBitmap* mask) {
  const int index = Append(image, mask);
  Changed();
  return index;
}

int TCustomImageList::AddMasked(const TBitmap& image, TColor mask_color) {
  const TBitmap mask = MaskFor(image, mask_color);
  return Add(image, &mask);
}

void TCustomImageList::AddImages(const TCustomImageList& source) {
  if (source.size_ != size_) throw EInvalidOperation(SInvalidImageSize);
  if (source.Count() > 0) {
    // The sheets are finished copies before the first image is added, so a list can be added to
    // itself. A source without masks adds opaque images.
    AddSheet(Handle(), size_, source.Count(), source.Sheet(TImageType::itImage), source.Sheet(TImageType::itMask));
  }
  Changed();
}

void TCustomImageList::Insert(int index, const TBitmap& image, const TBitmap* mask) {
  // An index equal to the count is allowed and appends.
  CheckedIndex(index, Count() + 1);
  // A strip may add several images, which are moved one by one in their order. Inserting X Y at 1
  // into A B C gives A B C X Y, then A X B C Y and A X Y B C.
  for (int added = Append(image, mask); added < Count(); ++added) Shift(added, index++);
  Changed();
}

void TCustomImageList::InsertMasked(int index, const TBitmap& image, TColor mask_color) {
  const TBitmap mask = MaskFor(image, mask_color);
  Insert(index, image, &mask);
}

void TCustomImageList::Replace(int index, const TBitmap& image, const TBitmap* mask) {
  CheckedIndex(index, Count());
  // The new image goes to the end first, so a bitmap that is refused leaves the old one in place.
  const int added = Append(image, mask);
  TLooseImage(Handle(), size_, added).PutAt(index);
  // Cuts off all that was appended, including further images of a strip, of which only the first
  // is used.
  ImageList_SetImageCount(Handle(), added);
  Changed();
}

void TCustomImageList::ReplaceMasked(int index, const TBitmap& image, TColor mask_color) {
  const TBitmap mask = MaskFor(image, mask_color);
  Replace(index, image, &mask);
}

void TCustomImageList::Move(int from, int to) {
  CheckedIndex(from, Count());
  CheckedIndex(to, Count());
  if (from == to) return;
  Shift(from, to);
  Changed();
}

void TCustomImageList::Delete(int index) {
  CheckedIndex(index, Count());
  // ImageList_Remove takes -1 as all images, so the index must be checked before.
  ImageList_Remove(Handle(), index);
  Changed();
}

// The handle is gone before the notification, so whoever asks for it then gets a new, empty list
// with the current settings.
void TCustomImageList::Clear() {
  const TListHandle old = std::move(handle_);  // a control may use it until it has been told
  Changed();
}

// Drawing

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  if (!HasImage(index)) return;
  // The disabled look is made from a bitmap of the image as GetBitmap draws it.
  if (!enabled) {
    TBitmap image;
    GetBitmap(index, image);
    const TSavedCanvas saved(canvas);
    return DrawEngraved(canvas, {x, y}, image);
  }
  // clNone is no real colour and needs a constant of the system in each case: CLR_NONE leaves the
  // background unpainted, CLR_DEFAULT blends with the system's highlight colour.
  const COLORREF background = bk_color_ == clNone ? CLR_NONE : ColorToRGB(bk_color_);
  const COLORREF blend = blend_color_ == clNone ? CLR_DEFAULT : ColorToRGB(blend_color_);
  ImageList_DrawEx(Handle(), index, canvas.Handle(), x, y, 0, 0, background, blend,
                   DrawFlags(drawing_style_, image_type_));
}

bool TCustomImageList::GetBitmap(int index, TBitmap& image) const {
  if (!HasImage(index)) return false;
  TBitmap result(size_);
  // The brush of the caller's bitmap decides what shows through transparent parts, so it is read
  // before that bitmap is replaced.
  result.Canvas().FillRect(result.Rect(), image.Canvas().Brush().Color());
  Draw(result.Canvas(), 0, 0, index);
  image = result;
  return true;
}

void TCustomImageList::GetIcon(int index, TIcon& icon) const {
  // The system makes a new icon here, which `icon` then owns. For an index without an image `icon`
  // stays as it is.
  if (HasImage(index)) icon.SetHandle(TIconHandle(GdiCheck(ImageList_GetIcon(Handle(), index, ILD_NORMAL))));
}

TBitmap TCustomImageList::Sheet(TImageType part) const {
  const bool is_mask = part == TImageType::itMask;
  if (is_mask && !masked_) return {};

  // Rounds up: 5 images need (5 + 3) / 4 = 2 rows. An empty list still gets one row, so the sheet
  // of images is never empty.
  const int rows = std::max((Count() + kStoredColumns - 1) / kStoredColumns, 1);
  TBitmap sheet(kStoredColumns * Width(), rows * Height(), TPixelFormat::pf24bit);
  for (int i = 0; i < Count(); ++i) DrawPart(Handle(), i, part, sheet.Canvas(), Cell(size_, kStoredColumns, i));
  if (is_mask) sheet.Mask(clWhite);
  return sheet;
}

// Links

void TCustomImageList::RegisterChanges(TChangeLink& link) {
  // A link has one sender at most. Leaving the previous one first also keeps a link from being
  // entered twice in the same list.
  if (TCustomImageList* previous = link.Sender()) previous->UnRegisterChanges(link);
  // Entries can be null until the next registration clears them out, which is why Changed tests
  // for it.
  std::erase(links_, nullptr);
  link.sender_ = this;
  links_.emplace_back(&link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink& link) {
  if (std::erase(links_, &link) > 0) link.sender_ = nullptr;
}

void TCustomImageList::Changed() {
  const TLifeGuard alive(this);
  // Runs over a copy, because a handler may register or remove links. Links removed meanwhile no
  // longer have this sender and are skipped. A handler may even destroy the list, after which no
  // member may be touched.
  for (TChangeLink* link : std::vector(links_)) {
    if (link != nullptr && link->Sender() == this) link->OnChange(this);
    if (!alive) return;
  }
  OnChange(this);
}

// Streams

void TCustomImageList::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  const auto* ancestor = dynamic_cast<const TCustomImageList*>(filer.Ancestor());
  filer.DefineBinaryProperty(
      "Bitmap", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      ancestor != nullptr ? !HasSameImages(*ancestor) : Count() > 0);
}

bool TCustomImageList::HasSameImages(const TCustomImageList& other) const {
  using enum TImageType;
  if (Count() != other.Count()) return false;
  // Lists of equal count but different image size differ in the size of their sheets. Two empty
  // lists count as equal whatever their settings.
  return Count() == 0 || (Sheet(itImage).Equals(other.Sheet(itImage)) && Sheet(itMask).Equals(other.Sheet(itMask)));
}

void TCustomImageList::ReadData(TStream& stream) {
  const auto header = stream.ReadValue<TStoredHeader>();
  const TSize size(header.width, header.height);
  const bool masked = (header.flags & ILC_MASK) != 0;
  RequireStored(header.signature == TStoredHeader().signature, "no signature \"IL\"");
  // Must come before the sheets are read, as their capacity is found by dividing by this size.
  RequireStored(IsValidSize(size), "an image size of %d x %d", size.cx, size.cy);

  TListHandle list;
  if (header.count > 0) {
    const TBitmap images = ReadSheet(stream, size, header.count, "images");
    const TBitmap masks = masked ? ReadSheet(stream, size, header.count, "masks") : TBitmap();
    list = CreateList(size, masked);
    AddSheet(list.Get(), size, header.count, images, masks);
  }
  // Nothing has changed up to here, so a damaged stream leaves the list as it was. The old handle
  // now lives in `list` until the method ends, after the controls have been told.
  std::swap(handle_, list);
  size_ = size;
  masked_ = masked;
  Changed();
}

void TCustomImageList::WriteData(TStream& stream) const {
  // The capacity is rounded up to full rows and must fit 16 bits too: 65531 images give 16383 rows
  // and a capacity of 65532.
  if (Count() > UINT16_MAX - kStoredColumns) throw EWriteError(STooManyImages);
  const TBitmap images = Sheet(TImageType::itImage);
  stream.WriteValue<TStoredHeader>({.count = static_cast<std::uint16_t>(Count()),
                                    .capacity = static_cast<std::uint16_t>(images.Height() / Height() * kStoredColumns),
                                    .growth = kStoredColumns,
                                    .width = static_cast<std::uint16_t>(Width()),
                                    .height = static_cast<std::uint16_t>(Height()),
                                    .flags = static_cast<std::uint16_t>(ILC_COLOR24 | (masked_ ? ILC_MASK : 0))});
  images.SaveToStream(stream);
  // Without masks this sheet is empty and writes nothing, and the missing ILC_MASK flag tells
  // ReadData not to expect it.
  Sheet(TImageType::itMask).SaveToStream(stream);
}

}  // namespace vux
