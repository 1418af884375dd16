/*
 * Shows the value a masked edit or spin edit holds, as its own type understands it, once the focus
 * leaves the field. Loaded attaches an exit handler to each named field; masked edits go through
 * ValueOf and spin edits through FloatToStr, and both meet in Tell, which writes the Status label.
 */
#include <examples/gallery/Page.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/spin/VUXExtSpinEdit.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/stock/Label.h>

namespace vux::gallery {

class TMaskedEditsPage : public TPage {
  VUX_CLASS(TMaskedEditsPage, TPage);

 public:
  TMaskedEditsPage() { RegisterClasses<TLabel, TVUXMaskEdit, TVUXExtSpinEdit>(); }

  // Each field tells its value when the focus leaves it.
  void Loaded() override {
    Base::Loaded();
    for (const std::string_view name :
         {"Phone", "Hex", "Length", "Grouped", "Amount", "Time", "ShortDate", "NamedDate"}) {
      auto& edit = Get<TVUXMaskEdit>(name);
      // Captures the control itself and not the loop's name, so the handler needs no second
      // lookup.
      edit.OnExit = [this, &edit](TObject*) { Tell(edit.Name(), ValueOf(edit)); };
    }
    for (const std::string_view name : {"Count", "Ratio", "Price", "Locked"}) {
      auto& spin = Get<TVUXExtSpinEdit>(name);
      spin.OnExit = [this, &spin](TObject*) { Tell(spin.Name(), FloatToStr(spin.Value())); };
    }
  }

 private:
  static std::string ValueOf(const TVUXMaskEdit& edit) {
    using enum TVUXMaskType;
    // Reading a typed value can throw, for instance on text that does not convert; the message
    // then takes the place of the value, so the handler still has something to show.
    try {
      switch (edit.MaskType()) {
        case meInteger:
          return IntToStr(edit.AsInt64());
        case meFloatFixed:
        case meFloatNumber:
          return FloatToStr(edit.AsFloat());
        case meCurrency:
          return FloatToStr(edit.AsCurrency().ToDouble());
        case meDate:
          return DateToStr(edit.AsDate());
        case meTime:
          return TimeToStr(edit.AsTime());
        default:
          // The quotes make an empty text or spaces at its ends visible.
          return "'" + edit.AsString() + "'";
      }
    } catch (const Exception& error) {
      return error.Message();
    }
  }

  void Tell(std::string_view name, std::string_view value) {
    Get<TLabel>("Status").SetCaption(std::string(name) + " holds " + std::string(value) + ".");
  }
};

template TClass PageClass<TMaskedEditsPage>();

}  // namespace vux::gallery
