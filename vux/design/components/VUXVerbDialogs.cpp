/*
 * Makes the verbs that open an editor dialog and write its result back to the component. Simple
 * appearance objects go through Object, which edits the published sub-object in place and reports
 * a change when the dialog answers true. The other verbs read values through the property table,
 * let the user edit them, and store them through the property's setter. Each lambda holds a copy
 * of the maker and looks its properties up on the click, so a missing property raises its error
 * then.
 */
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/design/components/VUXVerbEditor.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/properties/VUXStringsModule.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Strings.h>

// The verbs that open an editor dialog.

namespace vux {
namespace {

constexpr char kNoDBCaption[] = "[DB] No caption available";

}  // namespace

// These differ only in the dialog; its parameter type also fixes the class that the sub-object
// must have.
TVUXVerb TVUXVerbKinds::Bevel(std::string_view property) const { return Object(property, VUXCPGetBevel); }
TVUXVerb TVUXVerbKinds::Font(std::string_view property) const { return Object(property, VUXCPGetFont); }
TVUXVerb TVUXVerbKinds::Font3D(std::string_view property) const { return Object(property, VUXCPGetFont3D); }
TVUXVerb TVUXVerbKinds::FontFx(std::string_view property) const { return Object(property, VUXCPGetFontFx); }

TVUXVerb TVUXVerbKinds::Color(std::string_view property) const {
  // The property name is captured as a view, so its characters must outlive the verb, as those of
  // a string literal do.
  return {std::string(property), [*this, property] {
            const auto color = static_cast<TColor>(OrdOf(property));
            SetOrd(property, static_cast<std::int64_t>(VUXCPGetColor(color)));
            Modified();
          }};
}

TVUXVerb TVUXVerbKinds::Caption() const {
  return {"Caption", [*this] {
            const TPropInfo& caption = PropertyOf("Caption");
            const auto text = std::get<std::string>(caption.Get(Component()));
            caption.Set(Component(), VUXCPGetCaption(text, -1));
            Modified();
          }};
}

TVUXVerb TVUXVerbKinds::LabelCaption() const {
  // Chosen when the menu is made. The action is an empty lambda and not null, because the verb
  // editor answers a null action by reporting a change.
  return VUXCPIsDBControl(Component()) ? TVUXVerb{kNoDBCaption, [] {}} : Caption();
}

TVUXVerb TVUXVerbKinds::ImagePick(std::string_view text, TVUXReport report, bool is_list_last,
                                  TVUXImageProperties names) const {
  return {std::string(text), [*this, report, is_list_last, names] {
            const TPropInfo& list_property = PropertyOf(names.list);
            // Null when no list is assigned or the object is of another class; the picker is then
            // started without a list.
            auto* list = dynamic_cast<TVUXCustomImageList*>(std::get<TObject*>(list_property.Get(Component())));
            int list_index = static_cast<int>(OrdOf(names.list_index));
            int image_index = static_cast<int>(OrdOf(names.image_index));
            // The picker updates the list and both indexes in these locals, and the component is
            // untouched until the pick succeeds.
            const bool is_picked = VUXCPGetIMLExt(&Designer(), list, list_index, image_index);
            if (is_picked) {
              const auto set_list = [&] { list_property.Set(Component(), static_cast<TObject*>(list)); };
              // Each write goes through a setter, so the component sees the order: list, list
              // index, image index by default, or both indexes and then the list.
              if (!is_list_last) set_list();
              SetOrd(names.list_index, list_index);
              SetOrd(names.image_index, image_index);
              if (is_list_last) set_list();
            }
            // With rpAlways a cancelled pick is reported too, though nothing was written.
            if (report == TVUXReport::rpAlways || is_picked) Modified();
          }};
}

TVUXVerb TVUXVerbKinds::Bitmap(std::string_view property) const {
  return {std::string(property), [*this, property] {
            // Editing a copy keeps the component's picture intact on Cancel. The copy dies with
            // this call, so the property's setter must take over its content and not keep the
            // pointer.
            TBitmap copy;
            copy.Assign(SubObject<TBitmap>(property));
            if (!VUXCPGetBitmap(copy)) return;
            // Through the setter, which also lets go of an image list that gave the picture.
            PropertyOf(property).Set(Component(), static_cast<TObject*>(&copy));
            Modified();
          }};
}

TVUXVerb TVUXVerbKinds::Items(std::string_view property, std::string_view suffix, std::string_view text) const {
  return {Text(property, text), [*this, property, suffix] {
            const std::string module_name = VUXModuleName(Designer().Root(), Component(), suffix);
            // A text module that is already open takes precedence; it is brought up and a change
            // reported without touching the strings here.
            if (VUXShowModule(module_name)) return Modified();
            TStrings& strings = SubObject<TStrings>(property);
            // Kept for comparison, so confirming the editor with unchanged text does not mark the
            // form as modified.
            const std::string before = strings.Text();
            if (VUXCPGetStrings(strings, module_name) && strings.Text() != before) Modified();
          }};
}

}  // namespace vux
