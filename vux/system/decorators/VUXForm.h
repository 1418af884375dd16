#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/application/VUXWndProcComponent.h>
#include <vux/core/base/VUXEvents.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/platform/runtime/EventHook.h>
#include <vux/system/decorators/VUXAutoDockObject.h>
#include <vux/system/decorators/VUXDlgEffect.h>

#include <array>

namespace vux {

/// foAutoCenter centres a form that has no stored place; without foAutoShow a stored state hides it; foTryAdaptRes
/// calls AdaptResolution; foRestoreOnce reads the storage at the first show only.
VUX_ENUM(TVUXFormOption, foAutoCenter, foAutoShow, foTryAdaptRes, foRestoreOnce);
using TVUXFormOptions = TSet<TVUXFormOption>;

VUX_ENUM(TVUXFormIniSaveOption, soColor, soFont, soPos, soSize, soState);
using TVUXFormIniSaveOptions = TSet<TVUXFormIniSaveOption>;

using TVUXSendIntegerEvent = TEvent<void(TObject* sender, int value)>;
using TVUXSendStringEvent = TEvent<void(TObject* sender, const std::string& section)>;
using TVUXSizingChangeEvent = TEvent<void(TObject* sender, WORD xsize, WORD ysize, WORD flag)>;
using TVUXMaxInfoEvent = TEvent<void(TObject* sender, int& xpos, int& ypos, int& max_width, int& max_height)>;
using TVUXMovingEvent = TEvent<void(TObject* sender, int x, int y, bool& cancel)>;
using TVUXTrackInfoEvent =
    TEvent<void(TObject* sender, int& min_width, int& min_height, int& max_width, int& max_height)>;

/// Extends its owner form: events for system messages, limits for its size, snapping, an opening effect, dropped files,
/// and a placement that lasts from one run to the next.
///
/// One that is read with its form calls ReadData ahead of the form's OnShow handler, and WriteData ahead of OnDestroy.
/// One made in code does neither by itself, and starts with `Init`. A form can have one: a second, at design time,
/// raises VUXEOneInstError.
class TVUXForm : public TVUXWndProcComponent {
  VUX_CLASS(TVUXForm, TVUXWndProcComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXForm() {
    UseFormWindow();
    HearOwnersComponents();  // to link itself to a storage that comes later
  }

  bool AcceptFiles() const { return accept_files_; }
  void SetAcceptFiles(bool value);
  /// Of the names of dropped files.
  TVUXCharCase CharCase() const { return char_case_; }
  void SetCharCase(TVUXCharCase value) { char_case_ = value; }

  TVUXDlgEffect Effect() const { return effect_; }
  void SetEffect(TVUXDlgEffect value) { effect_ = value; }
  TVUXAutoDockObject& AutoDock() { return auto_dock_; }
  const TVUXAutoDockObject& AutoDock() const { return auto_dock_; }
  TVUXFormOptions Options() const { return options_; }
  void SetOptions(TVUXFormOptions value) { options_ = value; }

  int DesignPPI() const { return design_ppi_; }
  void SetDesignPPI(int value) { design_ppi_ = value; }
  /// Scales the controls of a Scaled form by DesignPPI over the screen's resolution, once.
  void AdaptResolution();

  // Limits: 0 for none, a number of pixels, or -n for the n-th part of the screen. A value below -100 is ignored, and
  // so is one that would put a tracking maximum below its minimum.

  int MaximizedHeight() const { return limits_[kMaximizedHeight]; }
  void SetMaximizedHeight(int value) { SetLimit(kMaximizedHeight, value); }
  int MaximizedWidth() const { return limits_[kMaximizedWidth]; }
  void SetMaximizedWidth(int value) { SetLimit(kMaximizedWidth, value); }
  int MaximizedPosX() const { return limits_[kMaximizedPosX]; }
  void SetMaximizedPosX(int value) { SetLimit(kMaximizedPosX, value); }
  int MaximizedPosY() const { return limits_[kMaximizedPosY]; }
  void SetMaximizedPosY(int value) { SetLimit(kMaximizedPosY, value); }
  int TrackMaxHeight() const { return limits_[kTrackMaxHeight]; }
  void SetTrackMaxHeight(int value) { SetLimit(kTrackMaxHeight, value); }
  int TrackMaxWidth() const { return limits_[kTrackMaxWidth]; }
  void SetTrackMaxWidth(int value) { SetLimit(kTrackMaxWidth, value); }
  int TrackMinHeight() const { return limits_[kTrackMinHeight]; }
  void SetTrackMinHeight(int value) { SetLimit(kTrackMinHeight, value); }
  int TrackMinWidth() const { return limits_[kTrackMinWidth]; }
  void SetTrackMinWidth(int value) { SetLimit(kTrackMinWidth, value); }

  /// `right` and `bottom` carry the size.
  void SetMaximizedRect(const TRect& rect);
  void SetTrackMaxValues(TPoint size);
  void SetTrackMinValues(TPoint size);

  // Storage

  TVUXIniCtrl* IniLink() const { return ini_link_; }
  void SetIniLink(TVUXIniCtrl* value);
  TVUXIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TVUXIniUse value) { ini_use_ = value; }
  TVUXFormIniSaveOptions IniSaveOptions() const { return ini_save_options_; }
  void SetIniSaveOptions(TVUXFormIniSaveOptions value) { ini_save_options_ = value; }
  const std::string& Section() const { return section_; }
  void SetSection(std::string_view value) { section_ = value; }
  /// At first the form's class name without its first letter.
  const std::string& IniKey() const { return ini_key_; }
  void SetIniKey(std::string_view value) { ini_key_ = value; }

  /// The form's placement: "200,flags,show command,left,top,right,bottom".
  std::string GetIniString() const;
  /// Applies what IniSaveOptions names. A text of another form raises OnNoRestoreData, and a part that is no number
  /// EConvertError.
  void SetIniString(std::string_view text);

  void ReadData();
  void WriteData();

  TNotifyEvent OnAPMCriticalResume;
  TNotifyEvent OnAPMResume;
  TVUXStandardEvent OnAPMSuspendRequest;
  TVUXSendIntegerEvent OnCompacting;
  TNotifyEvent OnNoRestoreData;
  TVUXSendStringEvent OnDevModeChange;
  TVUXSizingChangeEvent OnDisplayChange;
  TVUXSendStringEvent OnIniChange;
  TVUXFMDragDropEvent OnFMDragDrop;
  TNotifyEvent OnFontChange;
  /// Takes the place of the four Maximized limits.
  TVUXMaxInfoEvent OnMaximizeInfo;
  TNotifyEvent OnMove;
  TVUXMovingEvent OnMoving;
  TNotifyEvent OnPaintIcon;
  TVUXSizingChangeEvent OnSize;
  TVUXSendIntegerEvent OnSpoolerStatus;
  TNotifyEvent OnSysColorChange;
  /// Takes the place of the four Track limits.
  TVUXTrackInfoEvent OnTrackInfo;
  TNotifyEvent OnTimeChange;

  void Init() override;
  void RestoreState() override;
  void ReadState(TReader& reader) override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void AfterConstruction() override;
  void WndProc(TMessage& message) override;

 private:
  enum TLimit {
    kTrackMaxHeight,
    kTrackMaxWidth,
    kTrackMinHeight,
    kTrackMinWidth,
    kMaximizedHeight,
    kMaximizedWidth,
    kMaximizedPosX,
    kMaximizedPosY,
    kLimitCount
  };

  static constexpr int kDefaultPPI = 96;
  static constexpr TVUXFormIniSaveOptions kDefaultSaveOptions = {
      TVUXFormIniSaveOption::soPos, TVUXFormIniSaveOption::soSize, TVUXFormIniSaveOption::soState};

  static int InPixels(TLimit limit, int value);
  void SetLimit(TLimit limit, int value);
  bool IsConsistent(TLimit limit, int pixels) const;
  void SetRunTimeValues();
  /// The limit in pixels, or `fallback` where none is set.
  int LimitOr(TLimit limit, int fallback) const { return pixel_limits_[limit] > 0 ? pixel_limits_[limit] : fallback; }
  void ApplyLimits(TForm& form) const;

  void HandleMessage(TMessage& message);
  void WMGetMinMaxInfo(MINMAXINFO& info);
  void WMWindowPosChanging(WINDOWPOS& pos);
  void WMDisplayChange(const TMessage& message);
  void WMExitSizeMove();
  void WMPower(TMessage& message);
  TPoint Snapped(const TForm& form, TPoint position) const;

  std::string DefaultIniKey() const;
  bool IsIniKeyStored() const;
  TRect RestoredBounds(const TForm& form, TRect bounds, const TRect& stored) const;
  void OwnerFormShow(TObject* sender);
  void OwnerFormDestroy(TObject* sender);

  TVUXAutoDockObject auto_dock_;
  TEventHook show_hook_;
  TEventHook destroy_hook_;
  TWeakRef<TVUXIniCtrl> ini_link_;
  std::string section_{IDS_COMMON};
  std::string ini_key_;
  std::array<int, kLimitCount> limits_{};
  std::array<int, kLimitCount> pixel_limits_{};
  TVUXFormIniSaveOptions ini_save_options_ = kDefaultSaveOptions;
  TVUXFormOptions options_{TVUXFormOption::foAutoShow};
  int design_ppi_ = kDefaultPPI;
  TVUXCharCase char_case_ = TVUXCharCase::ccNormal;
  TVUXDlgEffect effect_ = TVUXDlgEffect::deNone;
  TVUXIniUse ini_use_ = TVUXIniUse::ioNone;
  bool accept_files_ = false;
  bool restored_ = false;
  bool adapted_ = false;
};

}  // namespace vux
