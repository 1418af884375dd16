/*
 * Shows the button classes with glyphs and faces that are supplied in code. After construction the
 * page fills the two bitmap lists, Glyphs and Faces, ties the multimedia buttons to entries of
 * Faces and gives the 3D buttons pictures of their own. Clicks that reach AnyClick are reported in
 * the Status label with a running count.
 */
#include <examples/gallery/Page.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/buttons/VUXDockButton.h>
#include <vux/controls/buttons/VUXDockSpeedButton.h>
#include <vux/controls/buttons/VUXExplorerButton.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/controls/buttons/VUXShapeButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux::gallery {
namespace {

constexpr TColor kRestingColor = RgbColor(176, 208, 240);
constexpr TColor kHotColor = RgbColor(208, 232, 255);
constexpr TColor kDownColor = RgbColor(128, 168, 216);

/// A face with round ends.
TBitmap Pill(TColor inside, TColor edge, TColor outside) {
  TBitmap face(120, 40, TPixelFormat::pf24bit);
  TCanvas& canvas = face.Canvas();
  canvas.FillRect(face.Rect(), outside);
  canvas.Pen().SetColor(edge);
  canvas.Brush().SetColor(inside);
  // With the full height of 40 as the corner size, each end becomes a half circle; the corners
  // outside it keep the colour filled in before.
  canvas.RoundRect(face.Rect(), face.Height(), face.Height());
  return face;
}

}  // namespace

class TButtonsPage : public TPage {
  VUX_CLASS(TButtonsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TButtonsPage() {
    RegisterClasses<TEdit, TMenuItem, TPopupMenu, TVUXBitmapList, TVUXPanelFill>();
    RegisterClasses<TVUXButton, TVUXSpeedButton, TVUXOfficeButton, TVUXExplorerButton>();
    RegisterClasses<TVUXDockButton, TVUXDockSpeedButton, TVUXMMButton, TVUX3DEffectButton, TVUXShapeButton>();
  }

 protected:
  void AfterConstruction() override {
    // The steps below look components up by name, so these have to exist by then.
    Base::AfterConstruction();
    AddGlyphs();
    AddMultimediaFaces();
    Add3DFaces();
  }

 private:
  void AddGlyphs() {
    auto& glyphs = Get<TVUXBitmapList>("Glyphs");
    for (const TVUXGlyphKind kind : TSet<TVUXGlyphKind>::All() - TVUXGlyphKind::gkCustom) {
      TOwned<TVUXBitmapListItem> item = CreateOwned<TVUXBitmapListItem>();
      item->SetBitmap(VUXGetGlyphKind(kind));
      // Release hands the item over to the list; until then the smart pointer destroys it if
      // fetching the bitmap raises an exception.
      glyphs.Add(item.Release());
    }
  }

  void AddMultimediaFaces() {
    using enum TVUXButtonState;
    auto& faces = Get<TVUXBitmapList>("Faces");
    // The order counts: in a list that starts empty, resting is 0, hot is 1 and down is 2, and the
    // face indices below rely on it.
    for (const TColor color : {kRestingColor, kHotColor, kDownColor})
      faces.AddItem().SetBitmap(Pill(color, clNavy, clFuchsia));
    for (const char* name : {"PlayButton", "StopButton"}) {
      auto& button = Get<TVUXMMButton>(name);
      button.SetButtonFaceIndex(bsMouseOver, VUXFaceIndex(1, 0));
      button.SetButtonFaceIndex(bsDown, VUXFaceIndex(2, 0));
      button.SetTransCol();
    }
  }

  void Add3DFaces() {
    // Every Pill has the same outline, so this one mask, black inside and white outside, fits all
    // three pictures.
    const TBitmap mask = Pill(clBlack, clBlack, clWhite);
    for (const char* name : {"OnButton", "OffButton"}) {
      Get<TVUX3DEffectButton>(name).Set3DPics(Pill(kRestingColor, clNavy, clBlack), Pill(kDownColor, clNavy, clBlack),
                                              Pill(clSilver, clGray, clBlack), mask, mask, mask);
    }
  }

  void AnyClick(TObject* sender) {
    // The cast is unchecked, so only components may be connected to this handler.
    const std::string& name = static_cast<TComponent*>(sender)->Name();
    Get<TLabel>("Status").SetCaption("Click " + std::to_string(++click_count_) + " came from " + name + ".");
  }

  int click_count_ = 0;
};

void TButtonsPage::Describe(TClassBuilder<Self>& type) { type.Handler("AnyClick", &Self::AnyClick); }

template TClass PageClass<TButtonsPage>();

}  // namespace vux::gallery
