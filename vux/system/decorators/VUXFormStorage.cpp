/*
 * Keeps a form's placement, colour and font in an ini storage between runs. ReadState hooks the
 * form's OnShow and OnDestroy: showing reads the values, applies the limits and adapts to the
 * screen's resolution, and destroying writes the values back. The placement travels as one
 * delimited string of seven numbers under the ini key; colour and font use the same key with a
 * suffix. Restoring can run foreign handlers, so the component and its storage are checked again
 * after such steps.
 */
#include <vux/system/decorators/VUXForm.h>

#include <vux/core/base/VUXConst.h>
#include <vux/core/storage/VUXCustomIniComponent.h>
#include <vux/core/text/VUXCodedStrings.h>
#include <vux/core/text/VUXConversions.h>
#include <vux/core/windows/VUXPlacement.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

// What the form enhancer does as its form is shown and freed: restoring, adapting and storing.

namespace vux {
namespace {

using enum TVUXFormIniSaveOption;
using enum TVUXFormOption;

constexpr std::string_view IDS_FORMSAVE = "Form";
constexpr std::size_t kMaxKeyLength = 250;
constexpr char kColorSuffix[] = "Color";
constexpr char kFontSuffix[] = "Font";

/// The fields of a placement string.
enum TField { kVersion, kFlags, kShowCommand, kLeft, kTop, kRight, kBottom, kFieldCount };
// Stored as the first field. A string with another number there counts as no stored data.
constexpr int kPlacementVersion = 200;

/// A form that has no window is taken to be in its normal state.
WINDOWPLACEMENT PlacementOf(const TForm& form) {
  WINDOWPLACEMENT placement{sizeof placement, 0, SW_SHOWNORMAL, {}, {}, form.BoundsRect()};
  if (form.HandleAllocated()) GetWindowPlacement(form.WindowHandle(), &placement);
  return placement;
}

/// Far beyond any desktop, and small enough to calculate with.
int Coordinate(std::string_view field) {
  constexpr int kFarthest = 1 << 24;
  return std::clamp(StrToInt(field), -kFarthest, kFarthest);
}

// Moves a span that ends beyond the desktop back, keeping its length: 1800 to 2200 on a desktop of
// 1920 becomes 1520 to 1920. A span that ends inside is left alone.
void PullBack(LONG& start, LONG& end, int desktop) {
  if (end <= desktop) return;
  start = desktop - std::abs(end - start);
  end = desktop;
}

void ScaleChildren(const TWinControl& parent, int multiplier, int divisor) {
  // MulDiv rounds to the nearest whole number: 10 scaled by 5 and 4 gives 13, not 12.
  const auto scaled = [=](int value) { return MulDiv(value, multiplier, divisor); };
  for (const TWeakRef<TControl>& child : parent.Controls()) {
    if (child)
      child->SetBounds(scaled(child->Left()), scaled(child->Top()), scaled(child->Width()), scaled(child->Height()));
    // The reference is tested again because SetBounds can run handlers that free the child.
    if (child && child->IsWindowed()) ScaleChildren(*child->AsWinControl(), multiplier, divisor);
  }
}

}  // namespace

std::string TVUXForm::DefaultIniKey() const {
  const TForm* form = GetOwnerForm();
  // The first character of the class name is dropped, so TMainForm gives the key MainForm. Without
  // an owner form the key is Form.
  return std::string(form != nullptr ? form->ClassName().substr(1, kMaxKeyLength) : IDS_FORMSAVE);
}

// The key is left out only when both it and the default are Form. A key of Form on a TMainForm is
// stored, because loading would otherwise leave MainForm in its place.
bool TVUXForm::IsIniKeyStored() const { return ini_key_ != IDS_FORMSAVE || DefaultIniKey() != IDS_FORMSAVE; }

void TVUXForm::SetIniLink(TVUXIniCtrl* value) {
  ini_link_ = value;
  // Asks to be told when the storage is freed; Notification then clears the link, which would
  // otherwise dangle.
  if (value != nullptr) value->FreeNotification(this);
}

void TVUXForm::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove) {
    if (component == IniLink()) ini_link_ = nullptr;
  } else if (ini_use_ == TVUXIniUse::ioUseLink) {
    SetIniLink(VUXLinkAfterInsertion(*this, IniLink(), component));
  }
}

void TVUXForm::ReadState(TReader& reader) {
  Base::ReadState(reader);
  TForm* form = GetOwnerForm();
  if (form == nullptr || IsDesigning() || !Enabled()) return;
  restored_ = false;
  show_hook_.Install(*form, form->OnShow, {this, &Self::OwnerFormShow});
  destroy_hook_.Install(*form, form->OnDestroy, {this, &Self::OwnerFormDestroy});
}

void TVUXForm::OwnerFormShow(TObject*) {
  if (IsDesigning() || !Enabled() || GetOwnerForm() == nullptr) return;
  const TLifeGuard alive(this);
  // Without foRestoreOnce the stored values are read at each show, so changes made since the last
  // one are replaced.
  if (!restored_ || !options_.Contains(foRestoreOnce)) {
    ReadData();
    if (!alive) return;
    restored_ = true;
    ApplyLimits(*GetOwnerForm());
  }
  if (alive && options_.Contains(foTryAdaptRes)) AdaptResolution();
}

void TVUXForm::OwnerFormDestroy(TObject*) {
  if (Enabled() && !IsDesigning()) WriteData();
}

void TVUXForm::AdaptResolution() {
  TForm* form = GetOwnerForm();
  // The exchange comes last in the condition, so the one adaptation is used up only when there is
  // a scaled form to adapt.
  if (form == nullptr || !form->Scaled() || std::exchange(adapted_, true)) return;
  form->SetPixelsPerInch(Screen().PixelsPerInch());
  if (form->PixelsPerInch() != design_ppi_) ScaleChildren(*form, design_ppi_, form->PixelsPerInch());
}

std::string TVUXForm::GetIniString() const {
  const TForm* form = GetOwnerForm();
  if (form == nullptr) return {};
  const WINDOWPLACEMENT placement = PlacementOf(*form);
  const RECT& bounds = placement.rcNormalPosition;
  // The order must match TField. A normal window at 100, 100 to 500, 400 with no flags gives 200,
  // 0, 1, 100, 100, 500, 400.
  return VUXCodeInt({kPlacementVersion, static_cast<int>(placement.flags), static_cast<int>(placement.showCmd),
                     bounds.left, bounds.top, bounds.right, bounds.bottom},
                    IDS_DEFAULTDELIMITER);
}

void TVUXForm::SetIniString(std::string_view text) {
  TForm* form = GetOwnerForm();
  if (form == nullptr || !ini_save_options_.ContainsAny({soPos, soSize, soState})) return;
  // Set before the window is asked for, so that an automatic position does not displace the
  // restored one.
  form->SetPosition(TPosition::poDesigned);
  const HWND window = form->Handle();

  const std::vector<std::string_view> fields = VUXSplit(text, IDS_DEFAULTDELIMITER);
  // A missing entry arrives as an empty string and ends here too, as it cannot have seven fields.
  if (fields.size() != kFieldCount || fields[kVersion] != IntToStr(kPlacementVersion)) {
    if (options_.Contains(foAutoCenter)) VUXCenterForm(form);
    return OnNoRestoreData(this);
  }

  // Starting from the present placement keeps whatever the options leave out of the restore.
  WINDOWPLACEMENT placement = PlacementOf(*form);
  if (ini_save_options_.Contains(soState)) {
    placement.flags = StrToInt(fields[kFlags]);
    placement.showCmd = StrToInt(fields[kShowCommand]);
    // SetWindowPlacement also carries out the show command, so without foAutoShow the stored one
    // must not reach it.
    if (!options_.Contains(foAutoShow)) placement.showCmd = SW_HIDE;
  }
  if (ini_save_options_.ContainsAny({soPos, soSize})) {
    const TRect stored(Coordinate(fields[kLeft]), Coordinate(fields[kTop]), Coordinate(fields[kRight]),
                       Coordinate(fields[kBottom]));
    placement.rcNormalPosition = RestoredBounds(*form, placement.rcNormalPosition, stored);
  }
  SetWindowPlacement(window, &placement);
}

TRect TVUXForm::RestoredBounds(const TForm& form, TRect bounds, const TRect& stored) const {
  if (ini_save_options_.Contains(soPos)) {
    // With soPos alone the window takes the stored corner but keeps its present size.
    bounds = {stored.TopLeft(), ini_save_options_.Contains(soSize) ? stored.Size() : form.BoundsRect().Size()};
  } else {
    // With soSize alone the corner stays: a form at 50, 60 with a stored size of 400 by 300 ends
    // at 450, 360.
    bounds.right = form.Left() + stored.Width();
    bounds.bottom = form.Top() + stored.Height();
  }
  PullBack(bounds.left, bounds.right, Screen().DesktopWidth());
  PullBack(bounds.top, bounds.bottom, Screen().DesktopHeight());
  return bounds;
}

void TVUXForm::ReadData() {
  const TWeakRef<TVUXIniCtrl> storage = VUXChooseStorage(ini_use_, IniLink());
  TForm* form = GetOwnerForm();
  if (!storage || form == nullptr) return;
  const TLifeGuard alive(this);
  SetIniString(storage->ReadString(section_, ini_key_, ""));
  // Setting the placement sends messages to the form, whose handlers may free this component or
  // the storage.
  if (!alive || !storage) return;

  const auto read = [&](TVUXFormIniSaveOption option, const char* suffix) {
    // An option that is off reads as empty, just like a missing entry, and the form keeps its own
    // value.
    return ini_save_options_.Contains(option) ? storage->ReadString(section_, ini_key_ + suffix, "") : std::string();
  };
  if (const std::string color = read(soColor, kColorSuffix); !color.empty()) form->SetColor(StringToColor(color));
  if (const std::string font = read(soFont, kFontSuffix); !font.empty()) VUXStringToFont(font, form->Font());
}

void TVUXForm::WriteData() {
  TVUXIniCtrl* storage = VUXChooseStorage(ini_use_, IniLink());
  const TForm* form = GetOwnerForm();
  if (storage == nullptr || form == nullptr) return;
  storage->WriteString(section_, ini_key_, GetIniString());

  const auto write = [&](TVUXFormIniSaveOption option, const char* suffix, const std::string& value) {
    // The entry of an option that is off is deleted, so that an old value does not come back once
    // the option is turned on again.
    if (!ini_save_options_.Contains(option)) return storage->DeleteKey(section_, ini_key_ + suffix);
    storage->WriteString(section_, ini_key_ + suffix, value);
  };
  write(soColor, kColorSuffix, ColorToString(form->Color()));
  write(soFont, kFontSuffix, VUXFontToString(form->Font()));
}

}  // namespace vux
