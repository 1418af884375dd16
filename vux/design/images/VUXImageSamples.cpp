/*
 * Builds small throwaway data for five editors and registers one function for each, which opens
 * its editor when called. The image samples share the same coloured discs, and the indices they
 * use rely on the order in which FillSampleStrips adds them. What the user edits is dropped when
 * the function returns.
 */
#include <vux/design/images/VUXImageSamples.h>

#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/design/images/VUXBmpRegionEditorDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr int kSampleSize = 32;

/// A disc of `color` on white.
TBitmap Disc(TColor color) {
  // The disc spans 2 to 30 in both directions, which leaves a rim for the white that is masked out
  // later.
  TBitmap bitmap(kSampleSize, kSampleSize, TPixelFormat::pf24bit);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(color);
  canvas.Pen().SetColor(color);
  canvas.Ellipse(2, 2, kSampleSize - 2, kSampleSize - 2);
  return bitmap;
}

/// Two strips of discs, the first described.
void FillSampleStrips(TVUXImageList& list) {
  for (const std::string_view description : {"Lights", ""}) {
    TVUXImageListItem& strip = list.AddItem();
    strip.SetWidth(kSampleSize);
    strip.SetHeight(kSampleSize);
    strip.SetMasked(true);
    strip.SetDescription(description);
    // The order fixes the image indices: red is 0, yellow 1 and lime 2. White becomes the mask
    // colour, so only the disc shows.
    for (TColor color : {clRed, clYellow, clLime}) strip.AddMasked(Disc(color), clWhite);
  }
}

void OpenImageSelection() {
  const auto list = CreateOwned<TVUXImageList>();
  list->SetName("Lights");
  FillSampleStrips(*list);
  int list_index = 0;
  // The dialog opens with the yellow disc of the first strip selected.
  int image_index = 1;
  VUXCPGetIML(list.Get(), list_index, image_index);
}

void OpenButtonFaces() {
  // Declared before the button, so the list is destroyed after the button that refers to it.
  const auto list = CreateOwned<TVUXImageList>();
  FillSampleStrips(*list);
  const auto button = CreateOwned<TVUXMMButton>();
  button->SetButtonFaceImageList(list.Get());
  TVUXButtonFaceIndices faces{};
  // Fills all states with the yellow disc first; the red and the lime one then replace it for two
  // states, so the order matters.
  faces.entries.fill(VUXFaceIndex(0, 1));
  faces[TVUXButtonState::bsUp] = VUXFaceIndex(0, 0);
  faces[TVUXButtonState::bsDown] = VUXFaceIndex(0, 2);
  button->SetButtonFaceIndices(faces);
  VUXCPGetButtonFaceMM(*button);
}

void OpenRegionEditor() {
  const auto dialog = CreateOwned<TVUXfrmRegionFromBMPdlg>(&Application());
  dialog->SetPicture(Disc(clNavy));
  // White is the colour around the disc, so the picked colour and the navy shape differ clearly.
  dialog->PickColor(clWhite);
  dialog->ShowModal();
}

void OpenDateList() {
  TVUXDateList list;
  TVUXDateListRecord record;
  // A date and a time add up to one value: the time is a fraction of a day, so 18:00 adds 0.75.
  record.Date = EncodeDate(2026, 12, 24) + EncodeTime(18, 0, 0, 0);
  record.Description = "Christmas Eve";
  list.AddDate(record);
  record.Date = EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 0, 0);
  record.Description = "New Year's Eve";
  list.AddDate(record);
  VUXCPGetDateList(list);
}

void OpenPointList() {
  TVUXPointList list;
  for (const TPoint point : {TPoint{0, 0}, TPoint{120, 0}, TPoint{60, 100}}) list.AddPoint(point);
  VUXCPGetPointList(list);
}

}  // namespace

void RegisterImageSamples() {
  RegisterEditorSample(OpenImageSelection);
  RegisterEditorSample(OpenButtonFaces);
  RegisterEditorSample(OpenRegionEditor);
  RegisterEditorSample(OpenDateList);
  RegisterEditorSample(OpenPointList);
}

}  // namespace vux
