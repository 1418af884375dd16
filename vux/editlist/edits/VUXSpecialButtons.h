#pragma once

#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/windowing/Cursor.h>

namespace vux {

class TVUXSpeedButton;
class TWinControl;

using TVUXOnCustomBtnClick = TEvent<void(TObject* sender, int index)>;

/// What a control derives from to hear of its TVUXSpecialButtons.
class TVUXSpecialButtonsHost {
 public:
  /// The buttons need laying out.
  virtual void ButtonsChanged() = 0;
  /// The user has clicked a button. True keeps the click from the item.
  virtual bool TakeClick(TObject* /*button*/, int /*index*/) { return false; }
  /// An item has been clicked, and its OnClick is over.
  virtual void DoAClick(TObject* /*button*/, int /*index*/) {}

 protected:
  ~TVUXSpecialButtonsHost() = default;
};

/// The description of a speed button, which it keeps on the control that its collection belongs to.
class TVUXSpecialButton : public TCollectionItem {
  VUX_CLASS(TVUXSpecialButton, TCollectionItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXSpecialButton();
  ~TVUXSpecialButton() override;

  void Assign(const TPersistent& source) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view value);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value);
  bool ParentFont() const;
  void SetParentFont(bool value);

  TBitmap& Glyph() { return glyph_; }
  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(const TBitmap& value) { glyph_.Assign(value); }
  TVUXButtonLayout& Layout() { return layout_; }
  const TVUXButtonLayout& Layout() const { return layout_; }
  void SetLayout(const TVUXButtonLayout& value) { layout_.Assign(value); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  TVUXFxCaption& FontFX() { return font_fx_; }
  const TVUXFxCaption& FontFX() const { return font_fx_; }
  void SetFontFX(const TVUXFxCaption& value) { font_fx_.Assign(value); }

  /// Null only when something else has freed it, as a dying control does.
  TVUXSpeedButton* Button() const;

  /// Raises OnClick, and then tells the control.
  void DoClick();

  TVUXOnCustomBtnClick OnClick;

 protected:
  void AfterConstruction() override;

 private:
  TVUXSpecialButtonsHost* Host() const;
  bool IsFontStored() const { return !ParentFont(); }
  void GetChange(TObject* sender);
  void ButtonClick(TObject* sender);

  std::string caption_;
  std::string hint_;
  TBitmap glyph_;
  TVUXButtonLayout layout_;
  TFont font_;
  TVUXFxCaption font_fx_;
  TOwned<TVUXSpeedButton> button_;
  TCursor cursor_ = crArrow;
  int group_index_ = 0;
  bool enabled_ = true;
};

/// The buttons inside an edit or on a button panel. The control must be whole before it adds the first: it does that
/// in AfterConstruction.
class TVUXSpecialButtons : public TCollectionOf<TVUXSpecialButton> {
  VUX_CLASS(TVUXSpecialButtons, TCollectionOf<TVUXSpecialButton>);

 public:
  /// With `update_owner`, an owner that is a TVUXSpecialButtonsHost hears of every change.
  TVUXSpecialButtons(TWinControl& owner, bool update_owner);

  TWinControl& OwnerControl() const { return owner_; }
  void SetItem(int index, const TVUXSpecialButton& value) { Items(index).Assign(value); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TWinControl& owner_;
  bool update_owner_;
};

}  // namespace vux
