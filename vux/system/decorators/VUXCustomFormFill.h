#pragma once

#include <vux/core/application/VUXWndProcComponent.h>
#include <vux/core/containers/VUXImageSource.h>
#include <vux/system/decorators/VUXPaintMode.h>

namespace vux {

/// The base of the components that paint the background of their owner form. One made in code starts with `Init`.
class TVUXCustomFormFill : public TVUXImageSource<TVUXWndProcComponent> {
  VUX_CLASS(TVUXCustomFormFill, TVUXImageSource<TVUXWndProcComponent>);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Whether the form's colour is laid under what OnPaint draws.
  bool DefaultFill() const { return default_fill_; }
  void SetDefaultFill(bool value) { default_fill_ = value; }

  TVUXPaintMode PaintMode() const { return paint_mode_; }
  void SetPaintMode(TVUXPaintMode value);

  /// Paints the background with pcOwnerDraw.
  TVUXPaintEvent OnPaint;

  /// Has the form's background painted anew.
  void Invalidate() { InvalidateOwner(true); }

  void Init() override;
  /// The hook stays, and passes everything on.
  void RestoreState() override;
  void GetChange(TObject* sender) override;

 protected:
  void BeforeDestruction() override;
  void WndProc(TMessage& message) override;
  void GetIMLChange(TObject* sender) override;

  /// Paints the background. False leaves that to the form.
  virtual bool PaintClientArea(HDC dc);

  /// The area to paint; the owner's client rectangle.
  TRect OwnerClientRect() const;
  TColor OwnerColor() const;

  /// Whether the size or the settings have changed since the last call.
  bool TakeChanged() { return std::exchange(changed_, false); }
  /// Whether a resize spoils all of the background, and not just the part that it uncovers.
  void SetEraseOnSize(bool value) { erase_on_size_ = value; }

 private:
  void InvalidateOwner(bool erase) const;
  bool HandleMessage(TMessage& message);

  TVUXPaintMode paint_mode_ = TVUXPaintMode::pcControl;
  bool default_fill_ = true;
  bool changed_ = false;
  bool erase_on_size_ = false;
};

}  // namespace vux
