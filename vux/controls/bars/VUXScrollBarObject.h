/*
 * Keeps the appearance and step sizes of a scroll bar as plain values plus two part objects, a
 * fill and a bevel. Most setters store the value and notify through StoreAndNotify, so an owner
 * can follow changes and call AssignToScrollBar again. The plain values sit together in one
 * struct, which lets Assign take them over in a single step.
 */
#pragma once

#include <vux/controls/bars/VUXScrollBar.h>

namespace vux {

/// The settings for a scroll bar that its owner makes only when one is needed.
class TVUXScrollBarObject : public TVUXObject {
  VUX_CLASS(TVUXScrollBarObject, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXScrollBarObject();

  // Each of these copies everything but Cursor.
  void Assign(const TPersistent& source) override;
  // Overwrites the bar's own values, whether or not they were changed there.
  void AssignToScrollBar(TVUXScrollBar& bar) const;

  void DefineProperties(TFiler& filer) override;

  TVUXFillObject& Back() { return back_; }
  const TVUXFillObject& Back() const { return back_; }
  // Copies into the part, which stays the same object, so references from Back() remain valid.
  void SetBack(const TVUXFillObject& value) { back_.Assign(value); }
  TVUXBevel& Bevel() { return bevel_; }
  const TVUXBevel& Bevel() const { return bevel_; }
  void SetBevel(const TVUXBevel& value) { bevel_.Assign(value); }
  bool Transparent() const { return settings_.transparent; }
  void SetTransparent(bool value) { StoreAndNotify(settings_.transparent, value); }
  bool Ctl3D() const { return settings_.ctl3d; }
  void SetCtl3D(bool value) { StoreAndNotify(settings_.ctl3d, value); }
  bool ParentCtl3D() const { return settings_.parent_ctl3d; }
  void SetParentCtl3D(bool value) { StoreAndNotify(settings_.parent_ctl3d, value); }
  int ButtonWidth() const { return settings_.button_width; }
  void SetButtonWidth(int value) { StoreAndNotify(settings_.button_width, value); }
  int LargeChange() const { return settings_.large_change; }
  void SetLargeChange(int value) { StoreAndNotify(settings_.large_change, value); }
  int SmallChange() const { return settings_.small_change; }
  void SetSmallChange(int value) { StoreAndNotify(settings_.small_change, value); }
  TColor Color() const { return settings_.color; }
  void SetColor(TColor value) { StoreAndNotify(settings_.color, value); }
  TColor ThumbColor() const { return settings_.thumb_color; }
  void SetThumbColor(TColor value) { StoreAndNotify(settings_.thumb_color, value); }

  // These three notify nobody.
  bool AllowMousePos() const { return settings_.allow_mouse_pos; }
  // A bar that is already there gets a change of these only with the next AssignToScrollBar.
  void SetAllowMousePos(bool value) { settings_.allow_mouse_pos = value; }
  TVUXBackStyle BackStyle() const { return settings_.back_style; }
  void SetBackStyle(TVUXBackStyle value) { settings_.back_style = value; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value) { cursor_ = value; }

 private:
  // Copied as a whole by Assign, so a field added here is included there without more work.
  // AssignToScrollBar and Describe name the fields one by one and need a line each.
  struct TSettings {
    int button_width = 16;
    int large_change = 10;
    int small_change = 1;
    TColor color = clBtnFace;
    TColor thumb_color = clBtnFace;
    TVUXBackStyle back_style = TVUXBackStyle::bsDefault;
    bool allow_mouse_pos = true;
    bool transparent = false;
    bool ctl3d = true;
    bool parent_ctl3d = true;
  };

  TVUXFillObject back_;
  TVUXBevel bevel_;
  TSettings settings_;
  // Stands outside TSettings, and so is left out when Assign copies the struct.
  TCursor cursor_ = crDefault;
};

}  // namespace vux
