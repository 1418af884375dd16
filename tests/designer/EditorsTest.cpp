/*
 * Exercises the property, component, collection and text editors against a form designer without a
 * main window. Editors are fetched for a placed component, given text or told to edit, and then
 * both the component and the editor's own text are checked. Dialogs are answered by objects set up
 * beforehand. Several tests also free the component to see that editors bound to it notice.
 */
#include <designer/FormDesigner.h>
#include <gtest/gtest.h>
#include <tests/designer/Gadget.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <vux/platform/ide/CollectionEditor.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/GraphicProperties.h>
#include <vux/platform/ide/TextModule.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {
namespace {

using test::TGadget;
using test::TModalAnswer;

// The designer is a member, so a test starts with an empty form, and its components get names such
// as Button1 and Gadget1.
class EditorsTest : public testing::Test {
 protected:
  template <class T>
  T& Place() {
    return static_cast<T&>(designer.Place(TClass::Of<T>()));
  }

  std::unique_ptr<TPropertyEditor> EditorOf(TPersistent& object, std::string_view name) {
    return GetPropertyEditor(object, name, designer);
  }

  designer::TFormDesigner designer;
};

// Shows its mark in place of the value, so a test can tell which registration supplied the editor.
template <char kMark>
struct TMarkedProperty : TPropertyEditor {
  std::string GetValue() const override { return {kMark}; }
};

// The number of verbs plays the same part for component editors as the mark does for property
// editors.
template <int kVerbs>
struct TMarkedEditor : TComponentEditor {
  int GetVerbCount() override { return kVerbs; }
};

TEST_F(EditorsTest, TakeAndShowValuesAsTextAndRefuseWhatIsNone) {
  auto& button = Place<TButton>();
  auto& gadget = Place<TGadget>();
  // Gives the PopupMenu case a component to find by name.
  Place<TPopupMenu>();
  // The cases run in order on the same objects, so the button is called OK from the Name row on.
  // Typed text may differ from what is shown: " $10" is hexadecimal and shows as 16, "popupmenu1"
  // is found whatever its case, and 1.50 shows as 1.5.
  const struct {
    TPersistent& object;
    const char *property, *typed, *shown, *refused;
  } kCases[] = {
      {button, "Tag", " $10", "16", "ten"},
      {button, "Cursor", "crhelp", "crHelp", "99999"},
      {button, "Default", "true", "True", "2"},
      {button, "PopupMenu", "popupmenu1", "PopupMenu1", "Gadget1"},
      {button, "OnClick", "Go", "Go", "no name"},
      {button, "Name", "OK", "OK", "Form1"},
      {button.Font(), "Color", "255", "clRed", "clPlaid"},
      {button.Font(), "Color", "$00123456", "$00123456", ""},
      {gadget, "Letter", "#65", "A", "#256"},
      {gadget, "Scale", "1.50", "1.5", "1.5x"},
      {gadget, "Percent", "100", "100", "101"},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.property);
    const auto editor = EditorOf(each.object, each.property);
    editor->SetValue(each.typed);
    EXPECT_THROW(editor->SetValue(each.refused), Exception);
    // Read after the refused text, so it also proves that the failed attempt left the accepted
    // value in place.
    EXPECT_EQ(editor->GetValue(), each.shown);
  }
}

TEST_F(EditorsTest, EditWhatSeveralComponentsHaveInCommon) {
  auto& button = Place<TButton>();
  auto& label = Place<TLabel>();
  label.SetAnchors({TAnchorKind::akRight});
  std::map<std::string, std::unique_ptr<TPropertyEditor>> editors;
  // Swapping moves each editor out of the temporary list and into the map, which keeps it alive
  // after the loop.
  for (auto& editor : GetComponentProperties({&button, &label}, designer)) editors[editor->GetName()].swap(editor);
  // A name belongs to one component and a label has no Default, so neither can be edited for both.
  EXPECT_FALSE(editors.contains("Name") || editors.contains("Default"));

  EXPECT_FALSE(editors["Caption"]->AllEqual());
  editors["Caption"]->SetValue("Both");
  EXPECT_EQ(button.Caption() + label.Caption(), "BothBoth");

  // The last part of the set is akBottom. Editing it switches that one anchor on in both
  // components, and the anchors in which they differ stay as they were.
  editors["Anchors"]->GetProperties().back()->Edit();
  EXPECT_EQ(EditorOf(button, "Anchors")->GetValue(), "[akLeft,akTop,akBottom]");
  EXPECT_EQ(EditorOf(label, "Anchors")->GetValue(), "[akRight,akBottom]");

  label.Free();
  // One lost component is enough to end the editor, although the button is still there.
  EXPECT_FALSE(editors["Caption"]->IsAlive());
}

TEST_F(EditorsTest, TheMostSpecificRegistrationHoldsAndThenTheLatest) {
  auto& button = Place<TButton>();
  auto& gadget = Place<TGadget>();
  const TTypeInfo& text = TypeOf<std::string>();
  // Registered from the narrowest to the widest, so a rule that simply took the latest would fail:
  // Hint matches by class and name, the button's HelpKeyword by TButton, and the form's by
  // TControl. Case does not matter in the name.
  RegisterPropertyEditor<TMarkedProperty<'n'>>(text, &TControl::StaticClass(), "hint");
  RegisterPropertyEditor<TMarkedProperty<'b'>>(text, &TButton::StaticClass());
  RegisterPropertyEditor<TMarkedProperty<'c'>>(text, &TControl::StaticClass());
  RegisterPropertyEditor<TMarkedProperty<'a'>>(text);
  RegisterPropertyEditor<TMarkedProperty<'g'>>(TypeOf<TGraphic>());
  // Wider than TGraphic and registered later, yet Glyph must still get the editor marked g.
  RegisterPropertyEditor<TMarkedProperty<'p'>>(TypeOf<TPersistent>());
  EXPECT_EQ(EditorOf(button, "Hint")->GetValue(), "n");
  EXPECT_EQ(EditorOf(button, "HelpKeyword")->GetValue(), "b");
  EXPECT_EQ(EditorOf(designer.Root(), "HelpKeyword")->GetValue(), "c");
  EXPECT_EQ(EditorOf(button, "Caption")->GetValue(), "Button1");
  EXPECT_EQ(EditorOf(gadget, "Glyph")->GetValue(), "g");

  RegisterComponentEditor<TWinControl, TMarkedEditor<1>>();
  RegisterComponentEditor<TWinControl, TMarkedEditor<2>>();
  RegisterComponentEditor<TControl, TMarkedEditor<3>>();
  // Of the two editors for TWinControl the later one holds, and the one for TControl loses
  // although it came last, because TWinControl is nearer to the button. The gadget matches neither
  // class and gets an editor without verbs.
  EXPECT_EQ(GetComponentEditor(button, designer)->GetVerbCount(), 2);
  EXPECT_EQ(GetComponentEditor(gadget, designer)->GetVerbCount(), 0);

  RegisterPropertyInCategory("Mine", TButton::StaticClass(), "Font");
  const TPropInfo& font = *button.ClassType().FindProperty("Font");
  EXPECT_EQ(CategoriesOf(button.ClassType(), font), (std::vector<std::string_view>{"Mine", "Visual"}));
  EXPECT_EQ(CategoriesOf(TLabel::StaticClass(), font).size(), 1u);
}

TEST_F(EditorsTest, TheDefaultEditorNamesTheDefaultEvent) {
  auto& button = Place<TButton>();
  GetComponentEditor(button, designer)->Edit();
  EXPECT_EQ(designer.ShownMethod(), "Button1Click");
  // OnExit takes the same kind of handler as OnClick, so the new method is offered there.
  // OnKeyDown has other parameters and offers nothing.
  EXPECT_EQ(EditorOf(button, "OnExit")->GetValues(), std::vector<std::string>{"Button1Click"});
  EXPECT_TRUE(EditorOf(button, "OnKeyDown")->GetValues().empty());
}

TEST_F(EditorsTest, DialogsChangeTheirPropertyOnOkAlone) {
  auto& gadget = Place<TGadget>();
  // Gives the glyph a size, so there is something for the Clear button to remove.
  gadget.Glyph().SetSize(4, 4);
  for (const TModalResult result : {mrCancel, mrOk}) {
    SCOPED_TRACE(result == mrOk ? "OK" : "Cancel");
    // One answer serves both dialogs: whichever control is missing from a form is skipped, since a
    // dynamic_cast of a null pointer gives null. Both rounds make the same changes, so the result
    // alone decides whether they are kept.
    const auto answer = [result](HWND window) {
      auto& form = dynamic_cast<TForm&>(*FindControl(window));
      if (auto* memo = dynamic_cast<TMemo*>(form.FindComponent("Lines"))) memo->SetText("one\r\ntwo");
      if (auto* clear = dynamic_cast<TButton*>(form.FindComponent("Clear"))) clear->Click();
      form.SetModalResult(result);
    };
    const TModalAnswer lines(answer), glyph(answer);
    EditorOf(gadget, "Lines")->Edit();
    EditorOf(gadget, "Glyph")->Edit();
    EXPECT_EQ(gadget.Lines().CommaText(), result == mrOk ? "one,two" : "");
    EXPECT_EQ(EditorOf(gadget, "Glyph")->GetValue(), result == mrOk ? "(None)" : "(TBitmap)");
  }

  const TModalAnswer font(IDOK);
  EditorOf(designer.Root(), "Font")->Edit();
  // The system dialog deals in plain RGB values, so an OK without changes must not turn the system
  // colour into a fixed one.
  EXPECT_EQ(designer.Form().Font().Color(), clWindowText);
}

TEST_F(EditorsTest, TheCollectionEditorSelectsItemsAndGoesWithItsComponent) {
  auto& gadget = Place<TGadget>();
  const TWeakRef<TCollectionEditor> editor = &ShowCollectionEditor(designer, gadget.Parts(), "Parts");
  editor->AddItem();
  editor->AddItem();
  const TPersistent* second = &gadget.Parts()[1];
  // Moves the selected item, the one added last, to the front. It is the same object at the same
  // address afterwards, and still selected.
  editor->MoveItem(-1);
  EXPECT_EQ(&gadget.Parts()[0], second);
  EXPECT_EQ(designer.Selections().front().Get(), second);
  editor->DeleteItem();
  editor->DeleteItem();
  // With the last item gone, the selection goes back to the component that owns the collection.
  EXPECT_EQ(designer.Selections().front().Get(), &gadget);

  designer.DeleteSelection();
  test::Pump();
  // The weak reference is empty once the editor has been destroyed, which follows from deleting
  // its component.
  EXPECT_FALSE(editor);
}

TEST_F(EditorsTest, ATextModuleWritesBackUntilItsComponentGoes) {
  auto& gadget = Place<TGadget>();
  EXPECT_THROW(CreateModule("Form1.Nobody.Lines", ""), EInvalidOperation);
  TTextModule& opened = CreateModule("Form1.Gadget1.Ident", "one");
  EXPECT_EQ(FindModule("Form1.Gadget1.Ident"), &opened);
  // The character goes in at the start of the text, so "one" becomes "none", and the gadget has it
  // without any saving.
  SendMessageA(opened.Editor().Handle(), WM_CHAR, 'n', 0);
  EXPECT_EQ(gadget.Lines().CommaText(), "none");

  gadget.Free();
  // Freeing the component takes the module with it, so the reference from CreateModule must not be
  // used any more.
  EXPECT_EQ(FindModule("Form1.Gadget1.Ident"), nullptr);
}

}  // namespace
}  // namespace vux
