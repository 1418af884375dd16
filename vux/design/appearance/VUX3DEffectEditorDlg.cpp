#include <vux/design/appearance/VUX3DEffectEditorDlg.h>

#include <vux/controls/buttons/VUXCustom3DButton.h>
#include <vux/controls/buttons/VUXDockButton.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/core/routines/VUXCustomColors.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUX3DEffectEditorDlg.form.inc>
    ;

constexpr std::string_view kCaption = "3DEffect-Editor";
constexpr int kMaxBevelWidth = 5;

constexpr std::string_view kColorCombos[] = {"BevelColor", "DisabledColor", "LightColor", "ShadowColor"};

/// The items of the picture combo.
enum class TShown { kUp, kDown, kDisabled, kOriginal };

}  // namespace

TVUX3DEffectEditorDlg::TVUX3DEffectEditorDlg() : TVUXEditorDialog(kLayout) {}

TVUX3DEffectEditorDlg::TVUX3DEffectEditorDlg(TVUX3DPictures& pictures) : TVUX3DEffectEditorDlg() {
  pictures_ = &pictures;
}

void TVUX3DEffectEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  for (int role = 0; role < static_cast<int>(std::size(kColorCombos)); ++role) {
    auto& combo = Get<TVUXColorComboBox>(kColorCombos[role]);
    VUXLoadIDECustomColor(combo.CustomColors());
    combo.OnChange = [this, &combo, role](TObject*) { colors_[role] = combo.SelectedColor(); };
    Get<TVUXDockButton>(std::string(kColorCombos[role]) + "ColorButton").OnClick = [&combo](TObject*) {
      combo.Execute();
    };
  }
  auto& width = Get<TVUXSpinEdit>("BevelWidth");
  width.OnChange = [this, &width](TObject*) { SetBevelWidth(width.Value()); };
  Get<TVUXComboBox>("Shown").OnChange = [this](TObject*) { ShowPicture(); };
  Get<TControl>("PictureButton").OnClick = [this](TObject*) { LoadPicture(); };
  Get<TControl>("CaptionButton").OnClick = [this](TObject*) { DrawCaption(); };
  Get<TControl>("Execute").OnClick = [this](TObject*) { Generate(); };
  const auto stop = [](TObject*) { VUX3DEffectStopFlag() = true; };
  for (std::string_view name : {"Stop", "OK", "Cancel"}) Get<TControl>(name).OnClick = stop;
}

void TVUX3DEffectEditorDlg::SetBevelWidth(int value) { width_ = std::clamp(value, 0, kMaxBevelWidth); }

void TVUX3DEffectEditorDlg::Activate() {
  Base::Activate();
  if (std::exchange(activated_, true)) return;
  for (int role = 0; role < static_cast<int>(std::size(kColorCombos)); ++role) {
    Get<TVUXColorComboBox>(kColorCombos[role]).SetSelectedColor(colors_[role]);
  }
  SetBevelWidth(width_);
  auto& width = Get<TVUXSpinEdit>("BevelWidth");
  width.SetMaxValue(kMaxBevelWidth);
  width.SetValue(width_);
  if (!pictures_->source.Empty()) Get<TVUXNImage>("BtnImg").SetBitmap(pictures_->source);
}

void TVUX3DEffectEditorDlg::DoClose(TCloseAction& action) {
  Base::DoClose(action);
  for (std::string_view name : kColorCombos) VUXSaveIDECustomColor(Get<TVUXColorComboBox>(name).CustomColors());
}

TVUXColorComboBox& TVUX3DEffectEditorDlg::ComboOf(TColorRole role) const {
  return Get<TVUXColorComboBox>(kColorCombos[static_cast<int>(role)]);
}

void TVUX3DEffectEditorDlg::LoadPicture() {
  if (VUXCPGetBitmap(pictures_->source)) SourceChosen();
}

void TVUX3DEffectEditorDlg::DrawCaption() {
  if (!VUXCPGetVUXCaption(caption_, false) || caption_.Caption().empty()) return;
  VUXDrawCaptionFace(caption_, pictures_->source);
  SourceChosen();
}

/// A new source needs a run before the dialog can give pictures.
void TVUX3DEffectEditorDlg::SourceChosen() {
  Get<TControl>("Execute").SetEnabled(true);
  auto& shown = Get<TVUXComboBox>("Shown");
  shown.SetItemIndex(static_cast<int>(TShown::kOriginal));
  shown.SetEnabled(false);
  Get<TVUXNImage>("BtnImg").SetBitmap(pictures_->source);
  Get<TControl>("OK").SetEnabled(false);
}

void TVUX3DEffectEditorDlg::ShowPicture() {
  const std::array<const TBitmap*, 4> pictures = {&pictures_->up, &pictures_->down, &pictures_->disabled,
                                                  &pictures_->source};
  const int shown = Get<TVUXComboBox>("Shown").ItemIndex();
  if (shown >= 0) Get<TVUXNImage>("BtnImg").SetBitmap(*pictures[shown]);
}

bool TVUX3DEffectEditorDlg::Generate() {
  const TLifeGuard alive(this);
  auto& execute = Get<TControl>("Execute");
  auto& stop = Get<TControl>("Stop");
  auto& progress = Get<TVUXProgress>("Progress");
  execute.SetEnabled(false);
  stop.SetEnabled(true);
  VUX3DEffectStopFlag() = false;
  SetCaption("Please wait - effect is being generated...");

  const TBitmap& source = pictures_->source;
  const TColor transparent = source.Empty() ? clWhite : source.Canvas().Pixel(0, source.Height() - 1);
  using enum TColorRole;
  const TVUXFace3DColors colors{.transparent = transparent,
                                .light = Color(kLight),
                                .shadow = Color(kShadow),
                                .disabled = Color(kDisabled),
                                .bevel = Color(kBevel)};
  const bool finished =
      VUXDrawButton3D(source, pictures_->up, pictures_->down, pictures_->disabled, colors, false, width_, &progress);
  if (!alive) return finished;

  auto& shown = Get<TVUXComboBox>("Shown");
  if (finished) transparent_ = transparent;
  shown.SetItemIndex(static_cast<int>(finished ? TShown::kUp : TShown::kOriginal));
  ShowPicture();
  shown.SetEnabled(finished);
  Get<TControl>("OK").SetEnabled(finished);

  SetCaption(kCaption);
  progress.SetPosition(0);
  VUX3DEffectStopFlag() = false;
  stop.SetEnabled(false);
  execute.SetEnabled(true);
  return finished;
}

bool VUXCPGetButtonFace3D(TVUXCustom3DButton& button) {
  TVUX3DPictures pictures;
  const auto dialog = CreateOwned<TVUX3DEffectEditorDlg>(&Application(), pictures);
  if (!dialog->Execute()) return false;
  // Every mask takes the colour that the faces were made with as transparent: a bevel that reaches a corner is face.
  std::array<TBitmap, 3> masks;
  const std::array<TBitmap*, 3> faces = {&pictures.up, &pictures.down, &pictures.disabled};
  for (int index = 0; index < 3; ++index) {
    const TBitmap copy = *faces[index];
    if (!copy.Empty())
      VUXBmpCreateMasksExt(copy.Canvas(), copy.Rect(), masks[index], *faces[index], dialog->TransparentColor());
  }
  if (pictures.up.Empty()) return true;
  button.SetWidth(pictures.up.Width());
  button.SetHeight(pictures.up.Height());
  button.Set3DPics(pictures.up, pictures.down, pictures.disabled, masks[0], masks[1], masks[2]);
  return true;
}

}  // namespace vux
