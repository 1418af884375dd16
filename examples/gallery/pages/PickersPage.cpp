/*
 * Sets four date and time pickers to the current moment after construction and reports later
 * changes through one shared handler, which tells the pickers apart by their sender.
 */
#include <examples/gallery/Page.h>
#include <vux/platform/stock/DateTimePicker.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Panel.h>

namespace vux::gallery {

class TPickersPage : public TPage {
  VUX_CLASS(TPickersPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TPickersPage() { RegisterClasses<TDateTimePicker, TLabel, TPanel>(); }

 protected:
  void AfterConstruction() override {
    Base::AfterConstruction();
    // Read once, so that all four pickers start from the same moment.
    const TDateTime now = Now();
    for (const char* name : {"ShortDate", "LongDate", "ArrowsDate", "TimeOfDay"}) {
      Get<TDateTimePicker>(name).SetDateTime(now);
    }
  }

 private:
  void AnyChange(TObject* sender) {
    // The cast is unchecked: this handler may be attached to date and time pickers only.
    const auto& picker = *static_cast<TDateTimePicker*>(sender);
    Get<TPanel>("Status").SetCaption(picker.Name() + " is now " + DateTimeToStr(picker.DateTime()) + ".");
  }
};

void TPickersPage::Describe(TClassBuilder<Self>& type) { type.Handler("AnyChange", &Self::AnyChange); }

template TClass PageClass<TPickersPage>();

}  // namespace vux::gallery
