/*
 * Builds the list of startup steps that fill the component palette and the editor registry, each
 * paired with what undoes it at the end, if anything. The steps put the standard components on
 * their page, map property types and menu classes to editors, and sort properties into categories.
 * TMenuEditor is the one editor defined here; it adds items to a menu that is being designed.
 */
#include <vux/platform/ide/IdeStartup.h>

#include <vux/platform/PlatformClasses.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/DesignWindow.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/GraphicProperties.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/stock/ScrollBox.h>
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {
namespace {

#include <vux/platform/ide/icons/Button.xpm>
#include <vux/platform/ide/icons/ComboBox.xpm>
#include <vux/platform/ide/icons/Edit.xpm>
#include <vux/platform/ide/icons/Label.xpm>
#include <vux/platform/ide/icons/ListBox.xpm>
#include <vux/platform/ide/icons/MainMenu.xpm>
#include <vux/platform/ide/icons/Memo.xpm>
#include <vux/platform/ide/icons/Panel.xpm>
#include <vux/platform/ide/icons/PopupMenu.xpm>
#include <vux/platform/ide/icons/ScrollBox.xpm>

/// Adds items to a menu, or to an item of one.
class TMenuEditor : public TComponentEditor {
 public:
  // An item with a parent can get a sibling or a subitem. One without a parent, such as the root
  // of a menu, has no list that a sibling could join, so only the subitem is offered.
  int GetVerbCount() override { return Item().Parent() != nullptr ? 2 : 1; }
  // The subitem is the last verb in both cases: index 1 of two, or index 0 when it is alone.
  std::string GetVerb(int index) override { return index == GetVerbCount() - 1 ? "New &Subitem" : "New &Item"; }

  void ExecuteVerb(int index) override {
    // Must agree with GetVerb() on which index means what; a change to the order of the verbs has
    // to be made in both.
    const bool is_sibling = index < GetVerbCount() - 1;
    TMenuItem& parent = is_sibling ? *Item().Parent() : Item();
    // The design root owns the new item, whichever menu holds it; its place in the menu comes from
    // Insert() below.
    auto* added = Create<TMenuItem>(&Designer().Root());
    added->SetName(Designer().UniqueName(added->ClassName()));
    // Takes the unique name just given, so the name has to be set first.
    added->SetCaption(added->Name());
    // A sibling goes right behind the selected item, so one added at item 2 gets index 3; a
    // subitem goes behind the last child.
    parent.Insert(is_sibling ? Item().MenuIndex() + 1 : parent.Count(), added);
    Designer().Modified();
    Designer().SelectComponent(added);
  }

 private:
  // Lets the verbs treat a menu and an item alike: a menu stands for its root item. The unchecked
  // cast relies on the editor being registered for TMenu and TMenuItem alone; registering it for
  // another class would make the cast invalid.
  TMenuItem& Item() const {
    const auto* menu = dynamic_cast<TMenu*>(&Component());
    return menu != nullptr ? menu->Items() : static_cast<TMenuItem&>(Component());
  }
};

// The icon arrays come from the .xpm files included inside the unnamed namespace, which keeps
// their names local to this source.
void RegisterStandardPage() {
  RegisterComponents("Standard", {{TClass::Of<TMainMenu>(), kMainMenuIcon},
                                  {TClass::Of<TPopupMenu>(), kPopupMenuIcon},
                                  {TClass::Of<TLabel>(), kLabelIcon},
                                  {TClass::Of<TEdit>(), kEditIcon},
                                  {TClass::Of<TMemo>(), kMemoIcon},
                                  {TClass::Of<TButton>(), kButtonIcon},
                                  {TClass::Of<TListBox>(), kListBoxIcon},
                                  {TClass::Of<TComboBox>(), kComboBoxIcon},
                                  {TClass::Of<TPanel>(), kPanelIcon},
                                  {TClass::Of<TScrollBox>(), kScrollBoxIcon}});
}

// None of these is limited to a class or a property name, so a registration for the same type that
// adds a name or a class goes before them, and so does a later one that is otherwise equal.
void RegisterStandardEditors() {
  RegisterPropertyEditor<TCaptionProperty>(kCaptionType);
  RegisterPropertyEditor<TComponentNameProperty>(kComponentNameType);
  RegisterPropertyEditor<TDateTimeProperty>(kDateTimeType);
  RegisterPropertyEditor<TShortCutProperty>(kShortCutType);
  RegisterPropertyEditor<TColorProperty>(TypeOf<TColor>());
  RegisterPropertyEditor<TFontProperty>(TypeOf<TFont>());
  RegisterPropertyEditor<TFontNameProperty>(kFontNameType);
  RegisterPropertyEditor<TPictureProperty>(TypeOf<TPicture>());
  // Covers the descendants of TGraphic as well, such as TIcon. TPicture has its own line, and the
  // editor tells the two apart when it reads the value.
  RegisterPropertyEditor<TPictureProperty>(TypeOf<TGraphic>());
  RegisterPropertyEditor<TStringListProperty>(TypeOf<TStrings>());
  RegisterPropertyEditor<TCollectionProperty>(TypeOf<TCollection>());
  // Also serves the descendants of TMenu that have no editor of their own, so main and popup menus
  // share it.
  RegisterComponentEditor<TMenu, TMenuEditor>();
  RegisterComponentEditor<TMenuItem, TMenuEditor>();
}

// Names and types are given without a class, so they apply to the properties of every component. A
// property that fits none of the lists falls under kMiscellaneousCategory.
void RegisterStandardCategories() {
  RegisterPropertiesInCategory("Layout", {"Align", "Anchors", "AutoScroll", "AutoSize", "ClientHeight", "ClientWidth",
                                          "Constraints", "Height", "Left", "Position", "TabOrder", "Top", "Width"});
  // Types and names are mixed: a TColor property is found by its type whatever it is called, while
  // "Cursor" is found by name.
  RegisterPropertiesInCategory("Visual",
                               {TypeOf<TColor>(), TypeOf<TFont>(), TypeOf<TGraphic>(), TypeOf<TPicture>(), kCaptionType,
                                "Alignment",      "BevelEdges",    "BevelInner",       "BevelKind",        "BevelOuter",
                                "BevelWidth",     "BorderIcons",   "BorderStyle",      "BorderWidth",      "Ctl3D",
                                "Cursor",         "ParentColor",   "ParentCtl3D",      "ParentFont",       "Visible"});
  RegisterPropertiesInCategory("Input", {"AutoSelect", "Enabled", "KeyPreview", "MaxLength", "ReadOnly", "TabStop"});
  // Object types cover their descendants, so a property that holds a TPopupMenu comes here by way
  // of TMenu.
  RegisterPropertiesInCategory("Linkage", {TypeOf<TBasicAction>(), TypeOf<TMenu>(), TypeOf<TControl>()});
  RegisterPropertiesInCategory(
      "Help and Hints", {"HelpContext", "HelpFile", "HelpKeyword", "HelpType", "Hint", "ParentShowHint", "ShowHint"});
  RegisterPropertiesInCategory("Drag and Drop", {"DockSite", "DragCursor", "DragKind", "DragMode", "UseDockManager"});
}

// Stands as the end of the categories' step, since the categories themselves are forgotten
// together with the editors by ClearEditorRegistry().
void CloseDesignWindows() {
  NotifyDesignWindows([](TDesignWindow& window) { window.Free(); });
}

// Each entry holds a start and an end; a null end means there is nothing to undo. Taken from the
// last entry back, the ends close the design windows while the editors and the palette are still
// registered.
constexpr TInitialization kInitializations[] = {
    {RegisterPlatformClasses, nullptr},
    {RegisterStandardPage, ClearComponentPalette},
    {RegisterStandardEditors, ClearEditorRegistry},
    {RegisterStandardCategories, CloseDesignWindows},
};

}  // namespace

TInitializations IdeInitializations() { return kInitializations; }

}  // namespace vux
