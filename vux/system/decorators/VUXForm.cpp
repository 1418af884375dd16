#include <vux/system/decorators/VUXForm.h>

#include <vux/core/application/VUXOneInstance.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/shell/VUXDroppedFiles.h>

#include <algorithm>

// The form enhancer's limits and messages. VUXFormStorage.cpp has what happens as the form is shown and freed.

namespace vux {
namespace {

constexpr int kSmallestFraction = -100;

std::string TextOf(const TMessage& message) {
  const auto* text = message.LParamAs<const char*>();
  return text != nullptr ? text : "";
}

/// Lets a handler change two points through four integers.
void AskForPoints(const TVUXTrackInfoEvent& event, TObject* sender, POINT& first, POINT& second) {
  int x1 = first.x;
  int y1 = first.y;
  int x2 = second.x;
  int y2 = second.y;
  event(sender, x1, y1, x2, y2);
  first = {x1, y1};
  second = {x2, y2};
}

}  // namespace

void TVUXForm::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("AcceptFiles", &Self::AcceptFiles, &Self::SetAcceptFiles).Default(false);
  type.Publish("CharCase", &Self::CharCase, &Self::SetCharCase).Default(TVUXCharCase::ccNormal);
  type.Publish("Effect", &Self::Effect, &Self::SetEffect).Default(TVUXDlgEffect::deNone);
  type.Publish("AutoDock", &Self::AutoDock);
  type.Publish("IniLink", &Self::IniLink, &Self::SetIniLink);
  type.Publish("IniUse", &Self::IniUse, &Self::SetIniUse).Default(TVUXIniUse::ioNone);
  type.Publish("IniSaveOptions", &Self::IniSaveOptions, &Self::SetIniSaveOptions).Default(kDefaultSaveOptions);
  type.Publish("Section", &Self::Section, &Self::SetSection).Default(std::string(IDS_COMMON));
  type.Publish("IniKey", &Self::IniKey, &Self::SetIniKey).Stored(&Self::IsIniKeyStored);
  type.Publish("DesignPPI", &Self::DesignPPI, &Self::SetDesignPPI).Default(kDefaultPPI);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TVUXFormOptions{TVUXFormOption::foAutoShow});
  type.Publish("Enabled");
  type.Publish("MaximizedHeight", &Self::MaximizedHeight, &Self::SetMaximizedHeight).Default(0);
  type.Publish("MaximizedWidth", &Self::MaximizedWidth, &Self::SetMaximizedWidth).Default(0);
  type.Publish("MaximizedPosX", &Self::MaximizedPosX, &Self::SetMaximizedPosX).Default(0);
  type.Publish("MaximizedPosY", &Self::MaximizedPosY, &Self::SetMaximizedPosY).Default(0);
  type.Publish("TrackMaxHeight", &Self::TrackMaxHeight, &Self::SetTrackMaxHeight).Default(0);
  type.Publish("TrackMaxWidth", &Self::TrackMaxWidth, &Self::SetTrackMaxWidth).Default(0);
  type.Publish("TrackMinHeight", &Self::TrackMinHeight, &Self::SetTrackMinHeight).Default(0);
  type.Publish("TrackMinWidth", &Self::TrackMinWidth, &Self::SetTrackMinWidth).Default(0);
  type.Publish("OnAPMCriticalResume", &Self::OnAPMCriticalResume);
  type.Publish("OnAPMResume", &Self::OnAPMResume);
  type.Publish("OnAPMSuspendRequest", &Self::OnAPMSuspendRequest);
  type.Publish("OnCompacting", &Self::OnCompacting);
  type.Publish("OnNoRestoreData", &Self::OnNoRestoreData);
  type.Publish("OnDevModeChange", &Self::OnDevModeChange);
  type.Publish("OnDisplayChange", &Self::OnDisplayChange);
  type.Publish("OnIniChange", &Self::OnIniChange);
  type.Publish("OnFMDragDrop", &Self::OnFMDragDrop);
  type.Publish("OnFontChange", &Self::OnFontChange);
  type.Publish("OnMaximizeInfo", &Self::OnMaximizeInfo);
  type.Publish("OnMove", &Self::OnMove);
  type.Publish("OnMoving", &Self::OnMoving);
  type.Publish("OnPaintIcon", &Self::OnPaintIcon);
  type.Publish("OnSize", &Self::OnSize);
  type.Publish("OnSpoolerStatus", &Self::OnSpoolerStatus);
  type.Publish("OnSysColorChange", &Self::OnSysColorChange);
  type.Publish("OnTrackInfo", &Self::OnTrackInfo);
  type.Publish("OnTimeChange", &Self::OnTimeChange);
}

void TVUXForm::AfterConstruction() {
  Base::AfterConstruction();
  VUXRequireOnePerForm(*this, StaticClass(), false);
  ini_key_ = DefaultIniKey();
}

void TVUXForm::Init() {
  Base::Init();
  if (!Enabled() || IsDesigning()) return;
  VUXAcceptFiles(GetOwnerForm(), accept_files_);
  SetRunTimeValues();
}

void TVUXForm::RestoreState() {
  if (!IsDesigning()) VUXAcceptFiles(GetOwnerForm(), false);
  Base::RestoreState();
}

void TVUXForm::SetAcceptFiles(bool value) {
  if (vux::StoreIfChanged(accept_files_, value) && !IsDesigning() && Enabled()) VUXAcceptFiles(GetOwnerForm(), value);
}

// Limits

int TVUXForm::InPixels(TLimit limit, int value) {
  if (value >= 0) return value;
  const bool is_vertical = IsOneOf(limit, kTrackMaxHeight, kTrackMinHeight, kMaximizedHeight, kMaximizedPosY);
  return (is_vertical ? Screen().Height() : Screen().Width()) / -value;
}

void TVUXForm::SetLimit(TLimit limit, int value) {
  if (value < kSmallestFraction || value == limits_[limit]) return;
  const int pixels = InPixels(limit, value);
  if (pixels != 0 && !IsConsistent(limit, pixels)) return;
  limits_[limit] = value;
  pixel_limits_[limit] = pixels;
}

bool TVUXForm::IsConsistent(TLimit limit, int pixels) const {
  switch (limit) {
    case kTrackMaxHeight:
      return pixels >= pixel_limits_[kTrackMinHeight];
    case kTrackMaxWidth:
      return pixels >= pixel_limits_[kTrackMinWidth];
    case kTrackMinHeight:
      return pixels <= LimitOr(kTrackMaxHeight, pixels);
    case kTrackMinWidth:
      return pixels <= LimitOr(kTrackMaxWidth, pixels);
    default:
      return true;
  }
}

void TVUXForm::SetMaximizedRect(const TRect& rect) {
  SetMaximizedHeight(rect.bottom);
  SetMaximizedWidth(rect.right);
  SetMaximizedPosX(rect.left);
  SetMaximizedPosY(rect.top);
}

void TVUXForm::SetTrackMaxValues(TPoint size) {
  SetTrackMaxHeight(size.y);
  SetTrackMaxWidth(size.x);
}

void TVUXForm::SetTrackMinValues(TPoint size) {
  SetTrackMinHeight(size.y);
  SetTrackMinWidth(size.x);
}

void TVUXForm::SetRunTimeValues() {
  for (int i = 0; i < kLimitCount; ++i) pixel_limits_[i] = InPixels(static_cast<TLimit>(i), limits_[i]);
  const auto fit = [this](TLimit minimum, TLimit maximum, int screen) {
    pixel_limits_[maximum] = std::min(pixel_limits_[maximum], screen);
    pixel_limits_[minimum] = std::min(pixel_limits_[minimum], LimitOr(maximum, pixel_limits_[minimum]));
  };
  fit(kTrackMinWidth, kTrackMaxWidth, Screen().Width());
  fit(kTrackMinHeight, kTrackMaxHeight, Screen().Height());
}

void TVUXForm::ApplyLimits(TForm& form) const {
  if (form.WindowState() == TWindowState::wsMaximized) {
    form.SetBounds(LimitOr(kMaximizedPosX, form.Left()), LimitOr(kMaximizedPosY, form.Top()),
                   LimitOr(kMaximizedWidth, form.Width()), LimitOr(kMaximizedHeight, form.Height()));
  } else if (form.WindowState() == TWindowState::wsNormal) {
    const auto fit = [this](int size, TLimit minimum, TLimit maximum) {
      return std::max(std::min(size, LimitOr(maximum, size)), pixel_limits_[minimum]);
    };
    form.SetSize(fit(form.Width(), kTrackMinWidth, kTrackMaxWidth),
                 fit(form.Height(), kTrackMinHeight, kTrackMaxHeight));
  }
}

// Messages

void TVUXForm::WndProc(TMessage& message) {
  if (!Enabled() || IsWindowDestroyed()) return Base::WndProc(message);
  if (message.Msg == WM_POWER) return WMPower(message);
  const TLifeGuard alive(this);
  HandleMessage(message);
  alive ? Base::WndProc(message) : TWindowSubclass::CallNext(message);
}

void TVUXForm::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_MOVE:
      return OnMove(this);
    case WM_SIZE:
      return OnSize(this, message.LParamLo(), message.LParamHi(), message.WParamLo());
    case WM_SYSCOLORCHANGE:
      return OnSysColorChange(this);
    case WM_SHOWWINDOW:
      if (message.WParam != 0 && message.LParam == 0) VUXPlayEffect(effect_, GetOwnerForm());
      return;
    case WM_WININICHANGE:
      return OnIniChange(this, TextOf(message));
    case WM_DEVMODECHANGE:
      return OnDevModeChange(this, TextOf(message));
    case WM_FONTCHANGE:
      return OnFontChange(this);
    case WM_TIMECHANGE:
      return OnTimeChange(this);
    case WM_GETMINMAXINFO:
      return WMGetMinMaxInfo(*message.LParamAs<MINMAXINFO*>());
    case WM_PAINTICON:
      return OnPaintIcon(this);
    case WM_SPOOLERSTATUS:
      return OnSpoolerStatus(this, message.LParamLo());
    case WM_COMPACTING:
      return OnCompacting(this, static_cast<int>(message.WParam));
    case WM_WINDOWPOSCHANGING:
      return WMWindowPosChanging(*message.LParamAs<WINDOWPOS*>());
    case WM_DISPLAYCHANGE:
      return WMDisplayChange(message);
    case WM_EXITSIZEMOVE:
      return WMExitSizeMove();
    case WM_DROPFILES:
      return VUXReportDroppedFiles(message, char_case_, OnFMDragDrop, this);
  }
}

void TVUXForm::WMGetMinMaxInfo(MINMAXINFO& info) {
  const auto limit = [this](POINT& point, TLimit x, TLimit y) { point = {LimitOr(x, point.x), LimitOr(y, point.y)}; };
  const TLifeGuard alive(this);
  if (OnTrackInfo) {
    AskForPoints(OnTrackInfo, this, info.ptMinTrackSize, info.ptMaxTrackSize);
  } else {
    limit(info.ptMaxTrackSize, kTrackMaxWidth, kTrackMaxHeight);
    limit(info.ptMinTrackSize, kTrackMinWidth, kTrackMinHeight);
  }
  if (!alive) return;
  if (OnMaximizeInfo) return AskForPoints(OnMaximizeInfo, this, info.ptMaxPosition, info.ptMaxSize);
  limit(info.ptMaxPosition, kMaximizedPosX, kMaximizedPosY);
  limit(info.ptMaxSize, kMaximizedWidth, kMaximizedHeight);
}

TPoint TVUXForm::Snapped(const TForm& form, TPoint position) const {
  return auto_dock_.SnapToScreenEdges({position, form.BoundsRect().Size()}, {Screen().Width(), Screen().Height()});
}

void TVUXForm::WMWindowPosChanging(WINDOWPOS& pos) {
  const TForm* form = GetOwnerForm();
  const TPoint proposed(pos.x, pos.y);
  if (form != nullptr && auto_dock_.Enabled() && !auto_dock_.AfterMove() && proposed != form->BoundsRect().TopLeft()) {
    const TPoint snapped = Snapped(*form, proposed);
    pos.x = snapped.x;
    pos.y = snapped.y;
  }
  bool cancel = false;
  OnMoving(this, pos.x, pos.y, cancel);
  if (cancel) pos.flags |= SWP_NOMOVE;
}

void TVUXForm::WMExitSizeMove() {
  TForm* form = GetOwnerForm();
  if (form == nullptr || !auto_dock_.Enabled()) return;
  form->SetBoundsRect({Snapped(*form, form->BoundsRect().TopLeft()), form->BoundsRect().Size()});
}

void TVUXForm::WMDisplayChange(const TMessage& message) {
  SetRunTimeValues();
  OnDisplayChange(this, message.LParamLo(), message.LParamHi(), message.WParamLo());
}

void TVUXForm::WMPower(TMessage& message) {
  bool refuse = false;
  if (message.WParam == PWR_SUSPENDREQUEST) OnAPMSuspendRequest(this, refuse);
  if (message.WParam == PWR_SUSPENDRESUME) OnAPMResume(this);
  if (message.WParam == PWR_CRITICALRESUME) OnAPMCriticalResume(this);
  TWindowSubclass::CallNext(message);
  if (refuse) message.Result = PWR_FAIL;
}

}  // namespace vux
