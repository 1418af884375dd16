#pragma once

#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/base/VUXMessages.h>

namespace vux {

/// Gives a TVUXLibraryControl a bevel, whose changes come to GetChange.
template <class Root, std::derived_from<TVUXBevel> BevelClass = TVUXBevel>
class TVUXBeveled : public Root {
 public:
  BevelClass& Bevel() { return bevel_; }
  const BevelClass& Bevel() const { return bevel_; }

  /// Copies the settings, and then announces CM_VUXBEVELCHANGED.
  void SetBevel(const TVUXBevel& value) {
    bevel_.Assign(value);
    this->Perform(CM_VUXBEVELCHANGED);
  }

  /// What the bevel takes from the left and from the top.
  int BevelExt() const { return bevel_.BevelExtend(); }
  int DblBevelExt() const { return 2 * BevelExt(); }

  /// The part of the client area that lies inside the bevel.
  TRect BeveledRect() const { return bevel_.ClientRect(this->ClientRect()); }

 protected:
  TVUXBeveled() { this->ForwardChangesOf(bevel_); }

  template <class Class>
  static void DeclareBevel(TClassBuilder<Class>& type) {
    type.Declare("Bevel", &TVUXBeveled::Bevel, &TVUXBeveled::SetBevel);
  }

 private:
  BevelClass bevel_;
};

}  // namespace vux
