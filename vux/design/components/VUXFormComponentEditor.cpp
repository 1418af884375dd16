#include <vux/design/components/VUXFormComponentEditor.h>

#include <vux/platform/windowing/Form.h>
#include <vux/system/decorators/VUXForm.h>

namespace vux {
namespace {

/// A limit taken from the owner form, which a minimized form cannot give.
TVUXVerb FormLimit(const TVUXVerbKinds& make, std::string_view text, void (*apply)(TVUXForm&, const TControl&)) {
  return {std::string(text), [make, apply] {
            auto& enhancer = static_cast<TVUXForm&>(make.Component());
            const auto* form = dynamic_cast<const TCustomForm*>(enhancer.Owner());
            if (form == nullptr || form->WindowState() == TWindowState::wsMinimized) return;
            apply(enhancer, *form);
            make.Modified();
          }};
}

}  // namespace

TVUXVerbs VUXFormVerbs(const TVUXVerbKinds& make) {
  return {
      make.Toggle("AcceptFiles"),
      make.Toggle("Enabled"),
      FormLimit(make, "Set maximized values",
                [](TVUXForm& enhancer, const TControl& form) {
                  enhancer.SetMaximizedRect(TRect{form.Left(), form.Top(), form.Width(), form.Height()});
                }),
      FormLimit(make, "Set TrackMaxWidth + Height",
                [](TVUXForm& enhancer, const TControl& form) {
                  enhancer.SetTrackMaxValues({form.Width(), form.Height()});
                }),
      FormLimit(make, "Set TrackMinWidth + Height",
                [](TVUXForm& enhancer, const TControl& form) {
                  enhancer.SetTrackMinValues({form.Width(), form.Height()});
                }),
      make.Setting("Reset",
                   [&enhancer = static_cast<TVUXForm&>(make.Component())] {
                     enhancer.SetMaximizedRect({});
                     enhancer.SetTrackMaxValues({});
                     enhancer.SetTrackMinValues({});
                   }),
  };
}

}  // namespace vux
