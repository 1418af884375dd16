/*
 * Runs property editors of the package against components on a designed form and checks which
 * editor class serves a property, what its dialog stores and whether the form counts as modified.
 * The usual path is to mark the form saved, fetch the editor, arm an answer, call Edit and then
 * compare values and flag. The last test works without the fixture: it writes the switch word to
 * the registry and starts the package anew for each word.
 */
#include <designer/FormDesigner.h>
#include <gtest/gtest.h>
#include <tests/design/DesignedForm.h>
#include <tests/design/appearance/EditorTest.h>
#include <tests/support/Modal.h>
#include <vux/controls/choices/VUXRadioGroup.h>
#include <vux/controls/images/VUXLImage.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/design/properties/VUXAppearanceProperties.h>
#include <vux/design/properties/VUXMediaProperties.h>
#include <vux/design/properties/VUXTextProperties.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/VUXStrEditorDlg.h>
#include <vux/design/texts/VUXStringEditor.h>
#include <vux/design/values/VUXDateListEditorDlg.h>
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/ide/TextModule.h>
#include <vux/platform/runtime/RegIniFile.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/windowing/WinControl.h>

#include <optional>

namespace vux {
namespace {

/// Puts back the switch word of the global editors as it was, or takes it away.
class TSwitchesScope {
 public:
  // An entry that does not exist is kept as an empty optional, which differs from an entry holding
  // an empty string.
  TSwitchesScope() : saved_(Settings().Find(kSection, kIdent)) {}
  ~TSwitchesScope() {
    if (saved_) {
      Settings().WriteString(kSection, kIdent, *saved_);
    } else {
      // There was no entry before, so the one written meanwhile is removed rather than left behind
      // with some default.
      Settings().DeleteKey(kSection, kIdent);
    }
  }

 private:
  // Section and ident must name the entry that VUXWriteEditorSwitches writes, or the scope would
  // restore the wrong one.
  static constexpr char kSection[] = "Global";
  static constexpr char kIdent[] = "Main";
  static TRegIniFile Settings() { return TRegIniFile(WEXOLAN_REGISTRYPATH()); }

  std::optional<std::string> saved_;
};

using PropertyEditorsTest = test::TDesignedFormTest;

TEST_F(PropertyEditorsTest, CancelInAStringOrValuePickerStoresNothingInAnySelectedComponent) {
  // The package offers the bitmap-style editor without binding it.
  RegisterPropertyEditor<TVUXBitmapStyleProperty>(TypeOf<TVUXBitmapStyle>());
  auto& label_one = Place<TVUXLabel>();
  auto& label_two = Place<TVUXLabel>();
  label_one.SetCaption("One");
  label_two.SetCaption("Two");
  auto& shape_one = Place<TVUXShapeControl>();
  auto& shape_two = Place<TVUXShapeControl>();
  shape_one.SetShape(TVUXShapeType::stEllipse);
  shape_two.SetShape(TVUXShapeType::stRoundRect);
  auto& image_one = Place<TVUXLImage>();
  auto& image_two = Place<TVUXLImage>();
  image_one.SetStyle(TVUXBitmapStyle::sbCenter);
  image_two.SetStyle(TVUXBitmapStyle::sbTile);
  struct TRow {
    const char* property;
    TComponent* one;
    TComponent* two;
    // A plain function pointer is enough, as the lambdas in the rows capture nothing; each tests
    // for its own editor class.
    bool (*is_expected_editor)(const TPropertyEditor&);
  };
  const TRow rows[] = {
      {"Caption", &label_one, &label_two,
       [](const TPropertyEditor& e) { return dynamic_cast<const TVUXStdCaptionProperty*>(&e) != nullptr; }},
      {"Shape", &shape_one, &shape_two,
       [](const TPropertyEditor& e) { return dynamic_cast<const TVUXShapeProperty*>(&e) != nullptr; }},
      {"Style", &image_one, &image_two,
       [](const TPropertyEditor& e) { return dynamic_cast<const TVUXBitmapStyleProperty*>(&e) != nullptr; }},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.property);
    // A new editor is fetched for every reading, so the value comes from the component and not
    // from the editor that was just cancelled.
    const auto value = [&](TComponent& component) { return EditorOf(component, row.property)->GetValue(); };
    const std::string one = value(*row.one);
    const std::string two = value(*row.two);
    // The two must differ, such as "One" and "Two". With equal values, a Cancel that copied the
    // first component's value to the second would go unnoticed.
    ASSERT_NE(one, two);
    // Clears the flag raised by the setup, so that IsModified below speaks for this row's dialog
    // alone.
    MarkSaved();
    const TPropertyEditors editors = GetComponentProperties({row.one, row.two}, designer_);
    const auto edited = std::ranges::find(editors, row.property, [](const auto& editor) { return editor->GetName(); });
    ASSERT_NE(edited, editors.end());
    ASSERT_TRUE(row.is_expected_editor(**edited));
    {
      const test::TModalAnswer cancel("Cancel");
      (*edited)->Edit();
    }
    EXPECT_EQ(value(*row.one), one);
    EXPECT_EQ(value(*row.two), two);
    EXPECT_FALSE(designer_.IsModified());
  }
}

TEST_F(PropertyEditorsTest, CancelInAnAppearanceEditorLeavesTheObjectAsItWas) {
  auto& label = Place<TVUXLabel>();
  label.Bevel().SetWidthOuter(3);
  designer_.Save("cancel.form");
  const auto bevel = EditorOf(label, "Bevel");
  EXPECT_EQ(bevel->GetAttributes(),
            (TPropertyAttributes{TPropertyAttribute::paSubProperties, TPropertyAttribute::paDialog,
                                 TPropertyAttribute::paMultiSelect}));
  // Lives until the end of the test, and so is still there when Edit brings up the dialog.
  const test::TModalAnswer cancel("Cancel");
  bevel->Edit();
  EXPECT_EQ(label.Bevel().WidthOuter(), 3);
  EXPECT_FALSE(designer_.IsModified());
}

TEST_F(PropertyEditorsTest, EditsTheDatesOfAGroupInPlaceAndNotesOnlyOK) {
  // The package offers the date list editor without binding it.
  RegisterPropertyEditor<TVUXDateListProperty>(TypeOf<TVUXDateList>());
  auto* calendar = Create<TVUXCustomCalendar>(&designer_.Form());
  TVUXSpecialDates& group = calendar->SpecialDates().Add();
  TVUXDateListRecord record;
  record.Date = EncodeDate(2024, 3, 5);
  record.Description = "kept";
  group.Dates().AddDate(record);
  // Cancel has to run first, because both passes share one group: the count stays at 1 after
  // Cancel and rises to 2 after OK. In the other order Cancel would find 2 dates.
  for (const std::string button : {"Cancel", "Ok"}) {
    SCOPED_TRACE(button);
    MarkSaved();
    const auto editor = GetPropertyEditor(group, "Dates", designer_);
    ASSERT_NE(dynamic_cast<TVUXDateListProperty*>(editor.get()), nullptr);
    EXPECT_EQ(editor->GetAttributes(), TPropertyAttributes{TPropertyAttribute::paDialog});
    const auto answer = test::AnswerDialog<TVUXDateListEditorDlg>(
        [](TVUXDateListEditorDlg& dialog) {
          const TDateTime added = EncodeDate(2025, 1, 2);
          // A line holds date, time and description, separated by semicolons. EncodeDate gives
          // midnight, so the time field stands for 00:00.
          dialog.Lines().Items().Add(DateToStr(added) + ";" + TimeToStr(added) + ";added");
        },
        button);
    editor->Edit();
    const bool is_ok = button == "Ok";
    EXPECT_EQ(group.Dates().Count(), is_ok ? 2 : 1);
    EXPECT_EQ(designer_.IsModified(), is_ok);
  }
}

TEST_F(PropertyEditorsTest, StringsOpenAsTextComeToTheFrontInsteadOfTheStringsEditor) {
  auto& group = Place<TVUXRadioGroup>();
  // The module's name joins form, component and property with dots, and must match the name the
  // designer gave the group just placed.
  TTextModule& open = CreateModule("Form1.VUXRadioGroup1.Items", "one");
  for (const bool is_verb : {false, true}) {
    // Hidden again before each pass, so that a visible window can only be the work of the property
    // editor or the verb just run.
    open.Hide();
    // No dialog may come up.
    if (is_verb) {
      Run(group, "Items");
    } else {
      EditorOf(group, "Items")->Edit();
    }
    EXPECT_TRUE(IsWindowVisible(open.Handle())) << is_verb;
  }
  // The items were never set directly: the text given to CreateModule has become their one line,
  // with its line end added.
  EXPECT_EQ(group.Items().Text(), "one\r\n");
}

/// OK in the strings editor, from the inspector or from a verb, marks the form modified only when the lines changed.
TEST_F(PropertyEditorsTest, OKInTheStringsEditorModifiesTheFormOnlyWhenTheLinesChanged) {
  auto& group = Place<TVUXRadioGroup>();
  group.Items().SetText("one\r\ntwo\r\n");
  auto& memo = Place<TVUXMemo>();
  memo.Lines().SetText("three");
  // Each strings property is opened both through its property editor and through the component's
  // verb of the same name, as both ways must set the flag alike.
  const struct {
    TComponent* component;
    const char* name;
    bool is_verb;
  } rows[] = {{&group, "Items", false}, {&group, "Items", true}, {&memo, "Lines", false}, {&memo, "Lines", true}};
  for (const auto& row : rows) {
    // The unchanged pass comes first, but each pass starts from MarkSaved, so a change made in an
    // earlier one cannot raise the flag here.
    for (const bool is_changed : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (row.is_verb ? " verb" : " property") + (is_changed ? " changed" : ""));
      MarkSaved();
      const auto answer = test::AnswerDialog<TVUXFrmStringEditor>([&](TVUXFrmStringEditor& dialog) {
        if (is_changed) dialog.Get<TMemo>("StrList").Lines().Add("more");
      });
      if (row.is_verb) {
        Run(*row.component, row.name);
      } else {
        EditorOf(*row.component, row.name)->Edit();
      }
      EXPECT_EQ(designer_.IsModified(), is_changed);
    }
  }
  // Two rows edit the group, one by property and one by verb, and each adds "more" once in its
  // changed pass. That makes two added lines after "one" and "two".
  EXPECT_EQ(group.Items().Text(), "one\r\ntwo\r\nmore\r\nmore\r\n");
}

TEST_F(PropertyEditorsTest, EditsTheShortAndTheLongHintApart) {
  auto& label = Place<TVUXLabel>();
  struct TRow {
    const char* hint;
    const char* long_hint_typed;  // null: leave it
    const char* stored;
  };
  // The hint is split at the bar: the memo gets the part before it and LongHint the part after. On
  // OK they are joined again, so "Short" and "Later" become "Short|Later". A blank long hint drops
  // the bar too, and "Short|Long" is stored as "Short".
  const TRow rows[] = {
      {"Short|Long", nullptr, "Short|Long"},
      {"Short", nullptr, "Short"},
      {"Short|Long", " ", "Short"},
      {"Short", "Later", "Short|Later"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.hint << " and "
                                    << (row.long_hint_typed != nullptr ? row.long_hint_typed : "nothing typed"));
    label.SetHint(row.hint);
    const test::TModalAnswer answer([&row](HWND window) {
      auto* dialog = dynamic_cast<TVUXStrEditorDlg*>(FindControl(window));
      // ASSERT_NE may stand here because the lambda returns nothing; a failure leaves the lambda,
      // not the test.
      ASSERT_NE(dialog, nullptr);
      dialog->SetModalResult(mrOk);
      EXPECT_EQ(dialog->Caption(), "Hint-Editor");
      EXPECT_EQ(dialog->Memo().Text(), "Short");
      EXPECT_TRUE(dialog->LongHint().Visible());
      if (row.long_hint_typed != nullptr) dialog->LongHint().SetText(row.long_hint_typed);
    });
    EditorOf(label, "Hint")->Edit();
    EXPECT_EQ(label.Hint(), row.stored) << row.hint;
  }
}

TEST_F(PropertyEditorsTest, ShowsAnEmptyWaveAsNone) {
  auto& sound = Place<TVUXWaveComp>();
  EXPECT_EQ(EditorOf(sound, "Wave")->GetValue(), srNone);
}

TEST(GlobalEditorsTest, SwitchesTheGlobalEditorsByTheStoredWord) {
  // Declared before the loop, so it is destroyed after every row's designer and startup and puts
  // the user's own word back last.
  const TSwitchesScope switches;
  struct TRow {
    int switches;
    bool has_string_editor;
    bool has_hint_editor;
    bool has_strings_editor;
  };
  // With 0 neither the hint nor the strings editor is installed. 8 brings the strings editor
  // alone, and 95, which contains 8 (64 + 16 + 8 + 4 + 2 + 1), brings both.
  for (const TRow& row : {TRow{0, false, false, false}, TRow{8, false, false, true}, TRow{95, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "switches " << row.switches);
    VUXWriteEditorSwitches(row.switches);
    // The word must be written before this line, since the package's initialization decides by it
    // which editors to register. The startup lasts for one row, so the next begins with fresh
    // registrations.
    const TStartup startup{IdeInitializations(), PackageInitializations()};
    designer::TFormDesigner designer;
    auto& label = static_cast<TVUXLabel&>(designer.Place(TClass::Of<TVUXLabel>()));
    auto& group = static_cast<TVUXRadioGroup&>(designer.Place(TClass::Of<TVUXRadioGroup>()));
    auto& plain = static_cast<TListBox&>(designer.Place(TClass::Of<TListBox>()));
    // The last argument is a null pointer that only carries the editor class to test for. A
    // missing editor gives false as well, as dynamic_cast of null is null.
    const auto is = [&](TPersistent& object, std::string_view property, auto* type) {
      const auto editor = GetPropertyEditor(object, property, designer);
      return dynamic_cast<decltype(type)>(editor.get()) != nullptr;
    };
    EXPECT_EQ(is(label, "Name", static_cast<TVUXStringProperty*>(nullptr)), false) << row.switches;
    EXPECT_EQ(is(group, "Hint", static_cast<TVUXHintProperty*>(nullptr)), row.has_hint_editor) << row.switches;
    EXPECT_EQ(is(group, "Items", static_cast<TVUXStringListProperty*>(nullptr)), row.has_strings_editor);
    // The strings editor leaves the Items of a stock list box alone, even under the words that
    // install it for the radio group.
    EXPECT_FALSE(is(plain, "Items", static_cast<TVUXStringListProperty*>(nullptr)));
    // The font and bevel editors do not depend on the word and are there in every row, even with
    // 0.
    EXPECT_TRUE(is(label, "Font", static_cast<TVUXFontProperty*>(nullptr)));
    EXPECT_TRUE(is(label, "Bevel", static_cast<TVUXBevelProperty*>(nullptr)));
  }
}

}  // namespace
}  // namespace vux
