/*
 * Declares a test component whose published properties cover a character, a fraction, a ranged
 * integer and three owned objects. Describe ties each property name to accessors of the class, so
 * code that works by name reaches the same private fields as a direct call.
 */
#pragma once

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/StringList.h>

namespace vux::test {

class TParts : public TCollectionOf<TCollectionItem> {
 public:
  using TCollectionOf::TCollectionOf;
};

/// A non-visual component with the kinds of property that no stock control has.
class TGadget : public TComponent {
  VUX_CLASS(TGadget, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  char Letter() const { return letter_; }
  void SetLetter(char value) { letter_ = value; }
  double Scale() const { return scale_; }
  void SetScale(double value) { scale_ = value; }
  int Percent() const { return percent_; }
  void SetPercent(int value) { percent_ = value; }
  TStrings& Lines() { return lines_; }
  TBitmap& Glyph() { return glyph_; }
  TParts& Parts() { return parts_; }

 private:
  char letter_ = 0;
  double scale_ = 0;
  int percent_ = 0;
  TStringList lines_;
  TBitmap glyph_;
  TParts parts_{this};
};

inline void TGadget::Describe(TClassBuilder<Self>& type) {
  type.Publish("Letter", &Self::Letter, &Self::SetLetter);
  type.Publish("Scale", &Self::Scale, &Self::SetScale);
  // Range belongs to the published property; SetPercent itself stores any int.
  type.Publish("Percent", &Self::Percent, &Self::SetPercent).Range(0, 100);
  // This property and the next two have no setter: the getter returns the member itself, which
  // callers change in place.
  type.Publish("Lines", &Self::Lines);
  type.Publish("Glyph", &Self::Glyph);
  type.Publish("Parts", &Self::Parts);
}

}  // namespace vux::test
