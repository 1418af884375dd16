#pragma once

#include <vux/controls/base/VUXControlMixins.h>
#include <vux/controls/buttons/VUXBuiltInGlyphs.h>
#include <vux/controls/buttons/VUXButtonCore.h>
#include <vux/core/base/VUXEvents.h>
#include <vux/core/containers/VUXImageSource.h>
#include <vux/platform/stock/Button.h>

namespace vux {

using TVUXPushButtonRoot = TVUXImageSource<TVUXMouseTracking<TVUXLibraryControl<TButton>>>;
extern template class TVUXButtonCore<TVUXPushButtonRoot>;

/// A push button of the system that the library paints: with a glyph, caption effects and a choice of faces.
class TVUXCustomButton : public TVUXBuiltInGlyphs<TVUXButtonCore<TVUXPushButtonRoot>> {
  VUX_CLASS(TVUXCustomButton, TVUXBuiltInGlyphs);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomButton();

  TVUXUserButtonStyle ExtStyle() const { return ext_style_; }
  void SetExtStyle(TVUXUserButtonStyle value);

  /// ExtStyle, as far as it is one of the plain faces; otherwise nbsAutoDetect.
  TVUXNormalButtonStyle Style() const;
  void SetStyle(TVUXNormalButtonStyle value);

  /// The state in which the button was last painted.
  TVUXButtonState GetState() const { return state_; }

  /// With a drop-down menu, raises OnClick and opens that, and the form gets no ModalResult.
  void Click() override;

  /// Shows the menu, if there is one, and returns when it has closed.
  void DropDown();

  void SetBounds(int left, int top, int width, int height) override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void SetButtonStyle(bool is_default) override;
  void VisibleChanging() override;
  void MouseEnter() override;
  void MouseExit() override;
  void FontChange(TObject* sender) override;
  bool IsCustom() const override { return !HasIML() || HasBuiltInGlyph(); }
  bool IsRepeatWanted() const override { return is_hot_; }

  /// Not called while loading.
  virtual void BoundsChange(TVUXBoundsChangeState /*state*/) {}

  /// `flags` are those of DrawText.
  virtual void DrawCaptionAndGlyph(TCanvas& canvas, const TRect& rect, UINT flags);
  virtual void DrawItem(const DRAWITEMSTRUCT& item);

 private:
  void ReadStyle(TReader& reader);
  void ShowPushed(bool pushed);
  void CNDrawItem(TMessage& message);
  void CNMeasureItem(TMessage& message) const;
  void WMLButtonDown(TMessage& message);

  TCanvas canvas_;
  TVUXUserButtonStyle ext_style_ = TVUXUserButtonStyle::ubsAutoDetect;
  TVUXButtonState state_ = TVUXButtonState::bsUp;
  bool is_default_ = false;
  bool is_dropping_ = false;
  bool is_hot_ = false;
};

}  // namespace vux
