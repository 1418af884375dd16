/*
 * Tests the appearance editors, several of which open further dialogs: a caption its font, a fill
 * its brush, a 3D button face its caption and source picture. Each test sets up the answer first
 * and then makes the call that opens the dialog, because that call returns only when the dialog
 * has closed. The answer's code runs in between, and may set up an inner answer before it clicks
 * the button that opens the next dialog. The checks after the call look at what came out of the
 * editor.
 */
#include <tests/design/appearance/EditorTest.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/design/appearance/VUXGraphicLabelEditor.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/PageControl.h>

#include <commdlg.h>
#include <dlgs.h>

namespace vux {
namespace {

using CompoundEditorTest = test::TFormTest;

void ShowPage(TForm& dialog, std::string_view page) {
  // ChooseItem works with focus and keys, so the tests bring up the page that holds a combo box
  // before they use it.
  dialog.Get<TPageControl>("Pages").SetActivePage(&dialog.Get<TTabSheet>(page));
}

TEST_F(CompoundEditorTest, TheCaptionEditorOffersMultiLineOnlyWhenAskedAndCancelsItsFontDialog) {
  for (const bool offer : {false, true}) {
    SCOPED_TRACE(offer ? "offering several lines" : "one line only");
    TVUXCaption caption;
    const auto answer = test::AnswerDialog<TForm>([offer](TForm& dialog) {
      EXPECT_EQ(dialog.Get<TControl>("MultiLine").Visible(), offer);
      auto& text = dialog.Get<TCustomEdit>("Caption");
      text.SetFocus();
      test::TypeText("Go");
      // Set up just before the click that opens the font dialog, and gone when the lambda ends,
      // before AnswerDialog presses OK in the caption editor.
      const test::TModalAnswer font_dialog(IDCANCEL);
      test::Click(dialog.Get<TControl>("FontButton"));
    });
    EXPECT_TRUE(VUXCPGetVUXCaption(caption, offer));
    EXPECT_EQ(caption.Caption(), "Go");
  }
}

TEST_F(CompoundEditorTest, TheFillEditorEditsItsPicturesInTheirOwnEditors) {
  TVUXFillObject fill;
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    ShowPage(dialog, "BrushPage");
    {
      // The block ends the inner answer once the brush editor has closed, leaving the outer one to
      // finish the fill editor.
      const auto brush = test::AnswerDialog<TForm>([](TForm& editor) {
        editor.Get<TVUXComboBox>("Style").SetFocus();
        // Steps count from the first item, so 6 steps down reach the seventh, which the check
        // below knows as bsCross.
        test::ChooseItem(editor.Get<TWinControl>("Style"), 6);
      });
      test::Click(dialog.Get<TControl>("BrushButton"));
    }
    ShowPage(dialog, "StylePage");
    test::ChooseItem(dialog.Get<TWinControl>("Style"), 2);
  });
  EXPECT_TRUE(VUXCPGetFillObject(fill));
  EXPECT_EQ(fill.Brush().Style(), TBrushStyle::bsCross);
  EXPECT_EQ(fill.Style(), TVUXFillStyle::sfBrush);
}

TEST_F(CompoundEditorTest, AShapeFillHasNoBrushOfItsOwn) {
  TVUXShapeFill fill;
  const auto answer = test::AnswerDialog<TForm>(
      [](TForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "ShapeFill-Editor");
        for (const char* hidden : {"FillInner", "QuickDraw", "UseOffScreen", "BrushSample", "BrushButton"}) {
          EXPECT_FALSE(dialog.Get<TControl>(hidden).Visible()) << hidden;
        }
        EXPECT_TRUE(dialog.Get<TControl>("BrushNote").Visible());
        test::ChooseItem(dialog.Get<TWinControl>("Style"), 5);
      },
      "Cancel");
  EXPECT_FALSE(VUXCPGetShapeFill(fill));
  // The style picked before Cancel must not arrive, so the fill still has the style of a newly
  // made one.
  EXPECT_EQ(fill.Style(), TVUXShapeFill().Style());
}

TEST_F(CompoundEditorTest, TheGraphicLabelEditorShowsAndSetsThePerspective) {
  auto& label = Add<TVUXGraphicLabel>(Bounds(8, 8, 100, 100));
  label.SetAttributes({TVUXTransLabelAttributes::taPerspective});
  label.SetPerspective(TVUXPerspective::tpFrog);
  const auto editor = CreateOwned<TVUXFormGraphicLabelEditor>();
  editor->SetValue(label);
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    ShowPage(dialog, "AttributesPage");
    auto& perspective = dialog.Get<TVUXComboBox>("Perspective");
    EXPECT_EQ(perspective.Text(), "Frog");
    test::ChooseItem(perspective, 1);
    test::Click(dialog.Get<TControl>("Toggled"));
    ShowPage(dialog, "EffectsPage");
    test::ChooseItem(dialog.Get<TWinControl>("Style"), 7);
  });
  ASSERT_TRUE(editor->Execute());
  // The result is read from the editor's preview and not from label; the reference is good as long
  // as editor lives.
  const TVUXGraphicLabel& result = editor->Preview();
  EXPECT_EQ(result.Perspective(), TVUXPerspective::tpBird);
  EXPECT_EQ(result.Attributes(),
            (TVUXTransLabelAttr{TVUXTransLabelAttributes::taPerspective, TVUXTransLabelAttributes::taToggled}));
  EXPECT_EQ(result.FontFX().Style(), TVUXThreeDStyle::tdShadow);
}

TEST_F(CompoundEditorTest, The3DEffectEditorGivesTheButtonItsFacesAndTheirSize) {
  auto& button = Add<TVUX3DEffectButton>(Bounds(8, 8, 40, 40));
  const auto answer = test::AnswerDialog<TForm>([](TForm& dialog) {
    auto& execute = dialog.Get<TControl>("Execute");
    auto& ok = dialog.Get<TControl>("OK");
    EXPECT_FALSE(execute.Enabled());
    {
      // An empty action still ends with a press of OK, so the caption comes back without text.
      const auto empty_caption = test::AnswerDialog<TForm>([](TForm&) {});
      test::Click(dialog.Get<TControl>("CaptionButton"));
    }
    EXPECT_FALSE(execute.Enabled()) << "a caption without text makes no picture";
    {
      const auto caption = test::AnswerDialog<TForm>([](TForm& editor) {
        EXPECT_FALSE(editor.Get<TControl>("MultiLine").Visible());
        editor.Get<TCustomEdit>("Caption").SetText("3D");
      });
      test::Click(dialog.Get<TControl>("CaptionButton"));
    }
    EXPECT_TRUE(execute.Enabled());
    // Text makes a source picture and enables Execute, while OK waits until Execute has made the
    // faces.
    EXPECT_FALSE(ok.Enabled());
    EXPECT_EQ(dialog.Get<TVUXComboBox>("Shown").Text(), "Original");
    test::Click(execute);
    EXPECT_TRUE(ok.Enabled());
    EXPECT_EQ(dialog.Get<TVUXComboBox>("Shown").Text(), "Up");
    EXPECT_EQ(dialog.Caption(), "3DEffect-Editor");
  });
  EXPECT_TRUE(VUXCPGetButtonFace3D(button));
  // Cell 0 holds the raised face; the button gives up its 40 by 40 size for that of this picture.
  const TBitmap up = button.Cells().GetCell(0);
  EXPECT_FALSE(up.Empty());
  EXPECT_EQ(button.Width(), up.Width());
  EXPECT_EQ(button.Height(), up.Height());
}

/// The rings of a face that fills its picture reach the corners; the masks must still tell them from the background.
TEST_F(CompoundEditorTest, The3DMasksTakeTheGeneratorsTransparentColour) {
  const test::TTempFolder folder;
  TBitmap source(6, 4, TPixelFormat::pf24bit);
  source.Canvas().Brush().SetColor(clNavy);
  source.Canvas().FillRect(source.Rect());
  // The one background pixel sits in the lower left corner, and the other 23 are face.
  source.Canvas().SetPixel(0, 3, clWhite);
  const std::string file_name = folder.Path("face.bmp");
  source.SaveToFile(file_name);

  auto& button = Add<TVUX3DEffectButton>(Bounds(8, 8, 40, 40));
  const auto answer = test::AnswerDialog<TForm>([&](TForm& dialog) {
    const test::TModalAnswer open([&](HWND file_dialog) {
      // The name goes to both controls because a file dialog has its name box under cmb13 or edt1,
      // depending on its style. IDOK is posted so that this handler returns before the dialog acts
      // on it.
      SendMessageA(file_dialog, CDM_SETCONTROLTEXT, cmb13, ToLParam(file_name.c_str()));
      SendMessageA(file_dialog, CDM_SETCONTROLTEXT, edt1, ToLParam(file_name.c_str()));
      PostMessageA(file_dialog, WM_COMMAND, IDOK, 0);
    });
    test::Click(dialog.Get<TControl>("PictureButton"));
    dialog.Get<TVUXColorComboBox>("LightColor").SetSelectedColor(clYellow);
    auto& width = dialog.Get<TCustomEdit>("BevelWidth");
    width.SetFocus();
    // Selected first so that the typed digit replaces the old width instead of joining it.
    width.SelectAll();
    test::TypeText("9");  // beyond the widest bevel
    test::Click(dialog.Get<TControl>("Execute"));
  });
  ASSERT_TRUE(VUXCPGetButtonFace3D(button));
  const TBitmap up = button.Cells().GetCell(0);
  const TBitmap up_mask = button.Cells().GetCell(3);
  // The typed 9 is cut to 5, and each side grows by twice that: 6 + 2 * 5 = 16 and 4 + 2 * 5 = 14.
  ASSERT_EQ(up.Size(), TSize(16, 14));
  EXPECT_EQ(up.Canvas().Pixel(0, 0), clYellow) << "the light ring at the corner is face";
  EXPECT_EQ(up_mask.Canvas().Pixel(0, 0), clBlack);
}

}  // namespace
}  // namespace vux
