#pragma once

#include <vux/platform/ide/ComponentEditor.h>
#include <vux/platform/runtime/PropInfo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

/// What a toggle verb appends to the name of its property: " [False]" or " [True]".
inline constexpr std::string_view BoolStr[2] = {" [False]", " [True]"};

/// True for the library's data-aware controls, which are known by "TVUXDB" in their class names.
bool VUXCPIsDBControl(const TComponent& component);

/// One command of a component's context menu. A verb without an action is a separator, which only reports a change.
struct TVUXVerb {
  std::string text;
  std::function<void()> run;
};
using TVUXVerbs = std::vector<TVUXVerb>;

/// When an image pick tells the designer of a change.
VUX_ENUM(TVUXReport, rpOnSuccess, rpAlways);

/// The three properties by which a control names its picture.
struct TVUXImageProperties {
  std::string_view list = "ImageList";
  std::string_view list_index = "ListIndex";
  std::string_view image_index = "ImageIndex";
};

/// Makes the verbs of the usual kinds for one component. Properties are named as the component publishes them, and a
/// verb's text is its property's name unless given.
class TVUXVerbKinds {
 public:
  TVUXVerbKinds(TComponent& component, IDesigner& designer) : component_(&component), designer_(&designer) {}

  TComponent& Component() const { return *component_; }
  IDesigner& Designer() const { return *designer_; }

  /// Runs `edit` on the published sub-object; the form is modified when it answers true.
  template <class T>
  TVUXVerb Object(std::string_view property, bool (*edit)(T&), std::string_view text = {}) const {
    return {Text(property, text), [*this, property, edit] {
              if (edit(SubObject<T>(property))) Modified();
            }};
  }
  /// The common dialogs of the appearance objects and fonts.
  TVUXVerb Bevel(std::string_view property = "Bevel") const;
  TVUXVerb Font(std::string_view property = "Font") const;
  TVUXVerb Font3D(std::string_view property = "Font3D") const;
  TVUXVerb FontFx(std::string_view property = "FontFX") const;

  /// Picks a colour for the property and reports a change, even on Cancel.
  TVUXVerb Color(std::string_view property = "Color") const;
  /// Picks the control's caption and reports a change, even on Cancel.
  TVUXVerb Caption() const;
  /// The same for a label, except a data-aware one, whose text comes from its data: it gets a verb that says so and
  /// does nothing.
  TVUXVerb LabelCaption() const;
  /// "Name [False]": inverts a Boolean property.
  TVUXVerb Toggle(std::string_view property, std::string_view text = {}) const;
  /// "Name [False]" for a member of a set property, which it adds or removes.
  TVUXVerb ToggleMember(std::string_view property, int member, std::string_view text) const;
  /// Runs `change` and reports it.
  TVUXVerb Setting(std::string_view text, std::function<void()> change) const;
  /// Picks an image of an image list for the three properties, and writes them back: the list first, or last.
  TVUXVerb ImagePick(std::string_view text, TVUXReport report, bool is_list_last = false,
                     TVUXImageProperties names = {}) const;
  /// Loads the picture of a bitmap property, on a copy.
  TVUXVerb Bitmap(std::string_view property = "Glyph") const;
  /// Edits a string list as text: in its open text module if there is one, else in the strings editor.
  TVUXVerb Items(std::string_view property, std::string_view suffix, std::string_view text = {}) const;
  /// Opens the code of the default event ("OnClick..."), and reports a change.
  TVUXVerb DefaultEvent(std::string_view text) const;
  static TVUXVerb Separator() { return {"-", nullptr}; }

  void Modified() const { designer_->Modified(); }

  /// Whether the component is a `T` or descends from one.
  template <class T>
  bool Is() const {
    return component_->InheritsFrom(T::StaticClass());
  }

  /// The published sub-object or reference; raises EPropertyError if the component has none of that class.
  template <class T>
  T& SubObject(std::string_view property) const {
    return static_cast<T&>(ObjectOf(property, T::StaticClass()));
  }
  bool BoolOf(std::string_view property) const;
  /// An ordinal, Boolean, set or colour property.
  std::int64_t OrdOf(std::string_view property) const;
  void SetOrd(std::string_view property, std::int64_t value) const;
  /// Raises EPropertyError if the component publishes no such property.
  const TPropInfo& PropertyOf(std::string_view property) const;

 private:
  static std::string Text(std::string_view property, std::string_view text) {
    return std::string(text.empty() ? property : text);
  }
  TObject& ObjectOf(std::string_view property, const TClassInfo& type) const;

  TComponent* component_;
  IDesigner* designer_;
};

/// A component editor whose verbs are rows of a table, made for the component when the designer asks for their count.
template <class Base = TComponentEditor>
class TVUXVerbEditor : public Base {
 public:
  int GetVerbCount() override {
    verbs_ = Verbs(TVUXVerbKinds(this->Component(), this->Designer()));
    return static_cast<int>(verbs_.size());
  }
  std::string GetVerb(int index) override { return IsVerb(index) ? verbs_[index].text : std::string(); }
  void ExecuteVerb(int index) override {
    if (!IsVerb(index)) return;
    if (verbs_[index].run) {
      const auto run = verbs_[index].run;  // the verb may ask for the count again
      run();
    } else {
      this->Designer().Modified();
    }
  }

 protected:
  virtual TVUXVerbs Verbs(const TVUXVerbKinds& make) = 0;

 private:
  bool IsVerb(int index) const { return index >= 0 && index < static_cast<int>(verbs_.size()); }

  TVUXVerbs verbs_;
};

/// The verbs of one kind of component.
using TVUXVerbTable = TVUXVerbs (*)(const TVUXVerbKinds& make);

/// A component editor made of one verb table.
template <TVUXVerbTable table, class Base = TComponentEditor>
class TVUXTableEditor : public TVUXVerbEditor<Base> {
 protected:
  TVUXVerbs Verbs(const TVUXVerbKinds& make) override { return table(make); }
};

}  // namespace vux
