#pragma once

#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/choices/VUXGroupButton.h>

namespace vux {

/// A group of check boxes whose checks are the bits of a number. It declares "Value" and "IgnoreValue".
class TVUXCustomCheckGroup : public TVUXCustomButtonGroup {
  VUX_CLASS(TVUXCustomCheckGroup, TVUXCustomButtonGroup);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// As many as Value has bits for. More raise an exception, unless IgnoreValue is on.
  static constexpr int kMaxItems = 31;

  /// Bit i is item i; a negative value checks none. Setting it raises no event.
  int Value() const { return value_; }
  void SetValue(int value);
  void UpdateValue() { ShowValue(); }

  /// Leaves Value at 0 and the checks to ItemCheck.
  bool IgnoreValue() const { return ignore_value_; }
  void SetIgnoreValue(bool value);

  /// False, and ignored, for an index that there is not. A change raises the events, as a click does.
  bool ItemCheck(int index) const;
  void SetItemCheck(int index, bool value);

  std::uint8_t GlyphNumber() const { return glyph_number_; }
  void SetGlyphNumber(std::uint8_t value) { UpdateButtonLook(glyph_number_, value); }

 protected:
  /// The value to paint into a copy; for a descendant that shows a record's field.
  virtual int GetFieldValue() const { return value_; }

  void CreateButton() override;
  void SetUpButton(TVUXButtonControl& button, int index) override;
  void CheckButtons() override;
  void ButtonChanged(int index) override;
  void ValidateItems() override;

 private:
  int SumOfChecks() const;

  int value_ = 0;
  std::uint8_t glyph_number_ = TVUXCustomCheckBox::kStateCount;
  bool ignore_value_ = false;
};

class TVUXCheckGroup : public TVUXCustomCheckGroup {
  VUX_CLASS(TVUXCheckGroup, TVUXCustomCheckGroup);
  static void Describe(TClassBuilder<Self>& type);
};

/// A button of a check group.
class TVUXCheckGroupButton : public TVUXGroupButton<TVUXCustomCheckBox> {
  VUX_CLASS(TVUXCheckGroupButton, TVUXGroupButton);

 protected:
  void AfterConstruction() override;
};

}  // namespace vux
