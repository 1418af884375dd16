// The binary and the text form, and what components and sub-objects read from inside them.

#include <tests/fuzz/Fuzz.h>
#include <tests/fuzz/Samples.h>
#include <tests/support/Painting.h>
#include <tests/support/StoredSamples.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/panels/VUXGroupBox.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/core/containers/VUXGenericList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/core/regions/VUXFormShape.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/stock/Image.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/platform/windowing/Form.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/recent/VUXMRUList.h>

namespace vux::fuzz {
namespace {

/// A form that is never shown.
class TFuzzForm : public TForm {
  VUX_CLASS(TFuzzForm, TForm);
  static void Describe(TClassBuilder<Self>& type);
};

// Publishing the property lets a form text name it, while Stored(false) keeps it out of the
// samples that WriteComponent makes.
void TFuzzForm::Describe(TClassBuilder<Self>& type) { type.Publish("Visible").Stored(false); }

// Creates a component with the form as its owner, so callers get a plain reference and free
// nothing. The name matters beyond the sample: ReadRegion and PastedComponentSample look
// components up by it. `top` counts for controls only; for other components it is ignored, and
// callers pass 0.
template <class T>
T& Add(TForm& form, std::string_view name, int top) {
  auto& component = *Create<T>(&form);
  component.SetName(name);
  if (auto* control = dynamic_cast<TControl*>(&component)) {
    control->SetBounds(8, top, 120, 24);
    control->SetParent(&form);
  }
  return component;
}

void FillContainers(TForm& form) {
  auto& bitmaps = Add<TVUXBitmapList>(form, "Bitmaps", 0);
  // One item of each kind, so that the sample holds both ways of storing a picture: a plain one
  // with 4 bits per pixel and a compressed one with 8.
  for (const bool compressed : {false, true}) {
    auto& item = bitmaps.AddItem();
    item.SetDescription(compressed ? "packed" : "plain");
    item.SetCompressed(compressed);
    item.SetBitmap(SamplePicture(6, 5, compressed ? TPixelFormat::pf8bit : TPixelFormat::pf4bit));
  }
  auto& texts = Add<TVUXStringList>(form, "Texts", 0);
  texts.AddItem().Items().SetText("one\r\ntwo\r\n");
  auto& sounds = Add<TVUXWaveList>(form, "Sounds", 0);
  auto& sound = sounds.AddItem();
  sound.SetCompressed(true);
  TStringStream wave(SampleWave());
  sound.Wave().LoadFromStream(wave);
}

// Each control is 24 high and starts 32 below the one before, which leaves a gap of 8: the first
// spans 8 to 32, the next starts at 40. The last one, at 328, ends at 352, below the height of 400
// that ShowAndResave gives the form. A control added here should keep that step.
void FillControls(TForm& form) {
  Add<TVUXButton>(form, "Ok", 8).SetCaption("O&K");
  Add<TVUX3DEffectButton>(form, "Effect", 40).SetCaption("Effect");
  Add<TVUXMMButton>(form, "Media", 72);
  // The apostrophe and the line break cannot stand as they are inside a quoted string of the text
  // form, so this caption makes TextFormSample contain a doubled quote and character codes.
  Add<TVUXLabel>(form, "Title", 104).SetCaption("It's\r\nhere");
  auto& group = Add<TVUXGroupBox>(form, "Group", 136);
  group.SetCaption("Group");
  auto& memo = Add<TVUXMemo>(form, "Notes", 168);
  memo.Lines().SetText("first line\r\nsecond line");
  auto& list = Add<TVUXListBox>(form, "Choices", 200);
  list.Items().SetText("red\r\ngreen\r\nblue");
  Add<TVUXMaskEdit>(form, "Phone", 232).SetMask("!\\(999\\) 000-0000");
  auto& status = Add<TVUXStatusBar>(form, "Status", 264);
  status.Panels().Add().SetText("ready");
  status.Panels().Add().SetText("done");
  auto& calendar = Add<TVUXCustomCalendar>(form, "Dates", 296);
  auto& dates = calendar.SpecialDates().Add();
  TVUXDateListRecord record;
  record.Date = EncodeDate(2024, 5, 17);
  record.Description = "a day";
  dates.Dates().AddDate(record);
  auto& image = Add<TImage>(form, "Picture", 328);
  image.Picture().Bitmap().Assign(SamplePicture(5, 4, TPixelFormat::pf24bit));
}

TBytes BinaryFormSample() {
  // LoadAnyForm creates its root from the class name in the input, which works only for a
  // registered class. The readers do not register it themselves; they rely on a sample having been
  // made first.
  RegisterClasses<TFuzzForm>();
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  form->SetCaption("Sample");
  FillControls(*form);
  FillContainers(*form);
  TMemoryStream stream;
  WriteComponent(stream, *form);
  const auto bytes = stream.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

/// Components that keep data of their own in a form: pictures, lists, colours, values.
TBytes DataFormSample() {
  RegisterClasses<TFuzzForm>();
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  auto& images = Add<TImageList>(*form, "Images", 0);
  // The size is set before any picture goes in, and it matches the 6 by 5 pictures added below.
  images.SetWidth(6);
  images.SetHeight(5);
  images.Add(SamplePicture(6, 5, TPixelFormat::pf24bit));
  images.AddMasked(SamplePicture(6, 5, TPixelFormat::pf8bit), clYellow);
  auto& strips = Add<TVUXImageList>(*form, "Strips", 0);
  auto& strip = strips.AddItem();
  strip.SetWidth(4);
  strip.SetHeight(4);
  strip.Add(SamplePicture(4, 4, TPixelFormat::pf24bit));
  auto& generic = Add<TVUXGenericList>(*form, "Blobs", 0);
  generic.AddItem().Data().WriteString("a blob of data");
  auto& shape = Add<TVUXShapeControl>(*form, "Shape", 8);
  shape.ShapeFill().Gradient().SetColors({clRed, clYellow, clNavy});
  auto& list = Add<TVUXListBox>(*form, "Drawn", 40);
  list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  list.SetItemHeight(19);
  list.Items().SetText("x\r\ny");
  auto& date = Add<TVUXMaskEdit>(*form, "Day", 72);
  date.SetMaskType(TVUXMaskType::meDate);
  // The control's own settings turn the date into text, so the sample fits the format in force on
  // the machine instead of assuming one.
  date.SetText(date.DateSettings().DateToStr(EncodeDate(2024, 5, 17)));
  auto& holder = Add<TVUXContainerCtrl>(*form, "Holder", 0);
  holder.Container().StringList().AddItem().Items().SetText("kept\r\nin the container");
  TMemoryStream stream;
  WriteComponent(stream, *form);
  // Must stay after WriteComponent: cleared any earlier, the item would be missing from the
  // sample.
  holder.Container().StringList().Clear();
  const auto bytes = stream.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

// Converted from the binary sample, so both forms describe the same components and a change to
// DataFormSample reaches the readers of either.
TBytes DataTextFormSample() {
  TMemoryStream binary(DataFormSample());
  return BytesOf(ObjectBinaryToText(binary));
}

TBytes TextFormSample() {
  TMemoryStream binary(BinaryFormSample());
  return BytesOf(ObjectBinaryToText(binary));
}

/// Uses what was read as a program would: it writes it again.
void Resave(TComponent& root) {
  // The stream is thrown away; the point is to run the writing code over values that came from
  // damaged input. An exception from writing passes on to the caller.
  TMemoryStream stream;
  WriteComponent(stream, root);
}

/// Shows what was read, with whatever values it holds, and writes it again.
void ShowAndResave(TForm& form) {
  // Replaces whatever place and size the input gave the form, so painting does not depend on them.
  // Resave then writes these bounds, not the loaded ones.
  form.SetBounds(0, 0, 400, 400);
  test::PaintToBitmap(form);
  Resave(form);
}

// Fills a form that already exists, unlike LoadAnyForm, which lets the input choose the class of
// the root. Nothing is caught here, so a refused input ends the reader before anything is painted.
void ReadBinaryForm(TInput input) {
  TSpanStream stream(input);
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  ReadComponent(stream, *form);
  ShowAndResave(*form);
}

void ReadTextForm(TInput input) {
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  ReadComponentText(TextOf(input), *form);
  ShowAndResave(*form);
}

// Goes from binary to text and back without creating a component, so only the two converters are
// at work. The second step also checks that the text written by the first can be parsed again.
void ConvertBinaryForm(TInput input) {
  TSpanStream binary(input);
  const std::string text = ObjectBinaryToText(binary);
  TMemoryStream again;
  ObjectTextToBinary(text, again);
}

void ConvertTextForm(TInput input) {
  TMemoryStream binary;
  ObjectTextToBinary(TextOf(input), binary);
}

/// Either form, told by its first bytes, with the root made from the class that the form names.
void LoadAnyForm(TInput input) {
  TSpanStream stream(input);
  TOwned<TComponent> root = LoadComponent(stream);
  // The root is whatever class the input names, known here only as a TComponent, so it is written
  // again but not painted.
  Resave(*root);
}

// A shaped form: its region and its outline.

TBytes RegionSample() {
  RegisterClasses<TFuzzForm>();
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  auto& shape = Add<TVUXFormShape>(*form, "Shape", 0);
  TVUXBorderRegion& region = shape.Region();
  // The handle object holds the GDI region until the function returns, so it is still valid when
  // StoreRegion receives it.
  const TRegionHandle ellipse(CreateEllipticRgn(0, 0, 40, 30));
  region.Mask().StoreRegion(ellipse.Get());
  region.Mask().SetCompressed(true);
  region.Mask().BorderBmp().Assign(SamplePicture(8, 6, TPixelFormat::pf24bit));
  const std::vector<TPoint> points = {{0, 0}, {30, 5}, {20, 25}, {2, 18}};
  region.SetUserPolygonRgn(points);
  // The sample carries a mask as well as a list of points, though only one shape is selected.
  // ReadRegion calls MakeRegion on the mask directly, so the mask is used whichever shape the
  // input selects.
  region.SetShape(TVUXRegionShape::rsPointList);
  TMemoryStream stream;
  WriteComponent(stream, *form);
  const auto bytes = stream.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

void ReadRegion(TInput input) {
  TSpanStream stream(input);
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  ReadComponent(stream, *form);
  auto* shape = form->FindComponent("Shape");
  // Damaged input may have renamed the component or given it another class. The lookup or the cast
  // then yields null, and the reader returns normally after a plain load.
  if (auto* form_shape = dynamic_cast<TVUXFormShape*>(shape)) {
    TVUXBorderRegion& region = form_shape->Region();
    const TRegionHandle made = region.Mask().MakeRegion();
    region.CreateRegion({0, 0, 60, 50});
    // The bitmap has the same 60 by 50 size as the rectangle given to CreateRegion and
    // PaintRegionShape; change all three together.
    TBitmap face(60, 50, TPixelFormat::pf24bit);
    region.PaintRegionShape(face.Canvas(), {0, 0, 60, 50});
    Resave(*form);
  }
}

// A form's place, colour and font, and its list of recent files, kept in settings.

struct TStoredForm {
  // Declared first because members are initialized in order and the three below are created on
  // this form. They are references to components that the form owns, so they are valid only as
  // long as it lives.
  TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  TVUXIniCtrl& ini = Add<TVUXIniCtrl>(*form, "Settings", 0);
  TVUXForm& keeper = Add<TVUXForm>(*form, "Keeper", 0);
  TVUXMRUList& recent = Add<TVUXMRUList>(*form, "Recent", 0);

  // The body runs after all members are initialized, so the components exist by the time they are
  // linked to each other and to the file.
  explicit TStoredForm(std::string_view file_name) { test::LinkSettings(ini, keeper, recent, file_name); }
};

TBytes FormSettingsSample() {
  // Starts from an empty file, so nothing left by an earlier input gets into the sample.
  const std::string file_name = WriteInputFile("ini", {});
  TStoredForm stored(file_name);
  stored.form->SetBounds(40, 30, 300, 200);
  stored.form->SetColor(clNavy);
  stored.keeper.WriteData();
  for (const std::string_view name : {"C:\\one.txt", "C:\\two.txt"}) stored.recent.Add(name);
  stored.recent.WriteData();
  TMemoryStream file;
  // Read back only after both WriteData calls, since the content of the file is the sample. The
  // form's bounds and colour likewise had to be set before the keeper wrote them.
  file.LoadFromFile(file_name);
  const auto bytes = file.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

void ReadFormSettings(TInput input) {
  // The argument is evaluated first, so the file already holds the input when the components are
  // linked to it. If the keeper then refuses its data, the recent files are not read.
  TStoredForm stored(WriteInputFile("ini", input));
  stored.keeper.ReadData();
  stored.recent.ReadData();
}

// A component pasted from the clipboard, where another program may have put anything in its format: a list of
// pictures with its items, as the list editors put it there.

TBytes PastedComponentSample() {
  RegisterClasses<TFuzzForm>();
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  FillContainers(*form);
  TMemoryStream stream;
  // Only the list is written, as the root of the stream, without the form around it. The name must
  // match the one given in FillContainers, because the result of the lookup is dereferenced
  // unchecked.
  WriteComponent(stream, *form->FindComponent("Bitmaps"));
  const auto bytes = stream.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

/// Pastes twice, since a paste into an owner that has a component of that name renames the copy.
void ReadPastedComponent(TInput input) {
  const TOwned<TFuzzForm> form = CreateOwned<TFuzzForm>();
  Clipboard().SetBuffer(ComponentClipboardFormat(), input);
  for (int paste = 0; paste < 2; ++paste) {
    // A null result means that nothing was pasted. It becomes an Exception because the table marks
    // this reader kRefused, so a sample cut short has to be refused and not pass as loaded.
    if (Clipboard().GetComponent(form.Get(), form.Get()) == nullptr) throw Exception("Nothing to paste");
  }
  ShowAndResave(*form);
}

constexpr std::string_view kIniTokens[] = {"[", "]", "=", "\r\n", ";", ",", "-", "$", "clRed", "99999999", "-1"};

// Pieces of the text form's syntax, with numbers near the edge of their types: -2147483648 is the
// lowest 32-bit signed integer, $FFFFFFFF has all 32 bits set, and 1.5e308 is close to the largest
// double, about 1.8e308.
constexpr std::string_view kTextTokens[] = {
    "object ",     "inherited ", "inline ", "end\r\n", " = ", "'",    "''",  "#13", "#0",       "+\r\n",
    "(",           ")",          "<",       ">",       "[",   "]",    "{",   "}",   "item\r\n", "$FFFFFFFF",
    "-2147483648", "1.5e308",    "1.5s",    "2d",      "99c", "True", "[0]", ".",   ","};

/// An item longer than the system's own buffer for reading it back.
constexpr std::uint64_t kDataTextFormSeeds[] = {38754};

// Rows with a binary sample are kRefused and rows with a text sample are kMayLoad, since a text
// may still be valid when cut. Fields are given by position, so DataTextForm needs nullptr for
// `mutate` to reach its seeds. The last two rows reuse the text samples with MutateValues and pass
// no tokens, as it does not take any.
constexpr TFuzzReader kReaders[] = {
    {"BinaryForm", BinaryFormSample, ReadBinaryForm, kRefused},
    {"TextForm", TextFormSample, ReadTextForm, kMayLoad, kTextTokens},
    {"BinaryFormToText", BinaryFormSample, ConvertBinaryForm, kRefused},
    {"TextFormToBinary", TextFormSample, ConvertTextForm, kMayLoad, kTextTokens},
    {"AnyForm", BinaryFormSample, LoadAnyForm, kRefused},
    {"Region", RegionSample, ReadRegion, kRefused},
    {"DataForm", DataFormSample, ReadBinaryForm, kRefused},
    {"FormSettings", FormSettingsSample, ReadFormSettings, kMayLoad, kIniTokens},
    {"DataTextForm", DataTextFormSample, ReadTextForm, kMayLoad, kTextTokens, nullptr, kDataTextFormSeeds},
    {"PastedComponent", PastedComponentSample, ReadPastedComponent, kRefused},
    {"FormValues", TextFormSample, ReadTextForm, kMayLoad, {}, MutateValues},
    {"DataFormValues", DataTextFormSample, ReadTextForm, kMayLoad, {}, MutateValues},
};

}  // namespace

// The span refers to a constant table with static storage, so it stays valid for the whole run.
std::span<const TFuzzReader> FormReaders() { return kReaders; }

}  // namespace vux::fuzz
