#include <vux/design/components/VUXExtendedEditors.h>

#include <vux/controls/animation/VUXAniCtrl.h>
#include <vux/controls/clock/VUXClock.h>
#include <vux/controls/images/VUXCustomLImage.h>
#include <vux/controls/images/VUXCustomNImage.h>
#include <vux/controls/labels/VUXCustomGraphicLabel.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/controls/shapes/VUXBaseShape.h>
#include <vux/controls/shapes/VUXShapeLabel.h>
#include <vux/controls/shapes/VUXTechnicalLine.h>
#include <vux/controls/shapes/VUXTeethShapeLabel.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXGlyphTextLayout.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/appearance/VUXShadow.h>
#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/core/appearance/VUXSimpleBevel.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/appearance/VUXTransparent.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/core/sound/VUXWave.h>
#include <vux/design/appearance/VUXGraphicLabelEditor.h>
#include <vux/design/components/VUXSectionEditorDlg.h>
#include <vux/design/components/VUXStatusBarEditorDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/pickers/VUXFontCatalog.h>
#include <vux/platform/graphics/Brush.h>
#include <vux/platform/ide/PropertyEditor.h>
#include <vux/platform/runtime/Text.h>

namespace vux {
namespace {

constexpr char kDateTimeFormat[] = "dd/mm/yy hh:mm:ss";

/// A date-time format property, in its dialog.
TVUXVerb FormatVerb(const TVUXVerbKinds& make, std::string_view property) {
  return {std::string(property), [make, property] {
            const TPropInfo& info = make.PropertyOf(property);
            std::string format = std::get<std::string>(info.Get(make.Component()));
            if (!VUXCPGetDateTimeFormat(format)) return;
            info.Set(make.Component(), format);
            make.Modified();
          }};
}

/// The picture style of an image, from the pictures of all styles.
TVUXVerb StyleVerb(const TVUXVerbKinds& make) {
  return make.Setting("Style", [make] {
    const auto style = static_cast<TVUXBitmapStyle>(make.OrdOf("Style"));
    make.SetOrd("Style", Ord(VUXCPGetBitmapStyle(style)));
  });
}

bool EditLED(TVUXLED& led) { return VUXCPGetLED(led); }
bool EditCaptionWithText(TVUXCaption& caption) { return VUXCPGetVUXCaption(caption, true); }

/// A line straightened, with one open arrow at one end.
TVUXVerb ArrowVerb(const TVUXVerbKinds& make, std::string_view text, TVUXTechnicalLineTypes type, TVUXSignPlaces place,
                   TVUXLineEndings sign) {
  return make.Setting(text, [&line = static_cast<TVUXTechnicalLine&>(make.Component()), type, place, sign] {
    line.SetLineType(type);
    line.SetSignPlaces(place);
    if (place == TVUXSignPlaces::spEnd) {
      line.SetLineEndingsign(sign);
    } else {
      line.SetLineStartSign(sign);
    }
  });
}

TVUXVerb InsertVerb(const TVUXVerbKinds& make, std::string_view text,
                    std::function<void(const TVUXStatusBarFiller&)> insert) {
  return make.Setting(text, [make, insert = std::move(insert)] {
    insert(TVUXStatusBarFiller(static_cast<TVUXStatusBar&>(make.Component()), make.Designer()));
  });
}

}  // namespace

TVUXVerbs VUXTrackBarVerbs(const TVUXVerbKinds& make) {
  return {
      make.ImagePick("ImageList", TVUXReport::rpAlways),
      make.Font(),
      make.Toggle("Transparent"),
      TVUXVerbKinds::Separator(),
      {"Save component", nullptr},
      {"Select template", nullptr},
  };
}

TVUXVerbs VUXLImageVerbs(const TVUXVerbKinds& make) {
  const bool is_animation = make.Is<TVUXAniCtrl>();
  TVUXVerbs verbs{
      {"ImageList",
       [make, is_animation] {
         auto& image = static_cast<TVUXCustomLImage&>(make.Component());
         TVUXCustomImageList* list = image.ImageList();
         int list_index = image.ListIndex();
         int image_index = is_animation ? 0 : image.ImageIndex();
         if (!VUXCPGetIMLExt(&make.Designer(), list, list_index, image_index)) return;
         image.SetImageList(list);
         image.SetListIndex(list_index);
         if (!is_animation) image.SetImageIndex(image_index);
         make.Modified();
       }},
      make.Bevel(),
      make.Color(),
      make.Toggle("Transparent"),
      StyleVerb(make),
  };
  if (is_animation) verbs.push_back(make.Toggle("Animate"));
  return verbs;
}

TVUXVerbs VUXNImageVerbs(const TVUXVerbKinds& make) {
  const bool is_data_aware = VUXCPIsDBControl(make.Component());
  return {
      is_data_aware ? TVUXVerb{"[DB] No bitmap", nullptr}
                    : TVUXVerb{"Bitmap",
                               [make] {
                                 if (VUXCPGetBitmap(static_cast<TVUXCustomNImage&>(make.Component()).Bitmap())) {
                                   make.Modified();
                                 }
                               }},
      make.Bevel(),
      make.Color(),
      StyleVerb(make),
      make.Toggle("Transparent"),
      make.Object("TransparentStyle", VUXCPGetTransparent),
  };
}

TVUXVerbs VUXFillVerbs(const TVUXVerbKinds& make) {
  return {
      make.ImagePick("ImageList", TVUXReport::rpOnSuccess),
      make.Object("FillObject", VUXCPGetFillObject),
      make.Bevel(),
      make.Object("Caption", EditCaptionWithText),
      make.Color(),
  };
}

TVUXVerbs VUXPanelFillVerbs(const TVUXVerbKinds& make) {
  return {
      make.ImagePick("ImageList", TVUXReport::rpAlways),
      make.Object("FillObject", VUXCPGetFillObject),
      make.Bevel(),
      make.Caption(),
      make.Toggle("Enabled"),
      make.Font(),
      make.FontFx(),
  };
}

TVUXVerbs VUXStatusBarVerbs(const TVUXVerbKinds& make) {
  using enum TVUXInfoType;
  using enum TAlign;
  auto& bar = static_cast<TVUXStatusBar&>(make.Component());
  if (!bar.OldStyle()) return {make.Font(), make.Font3D(), make.Bevel()};
  const auto info = [&make](std::string_view text, TVUXInfoType type, std::string_view caption, std::string_view format,
                            bool is_standard) {
    return InsertVerb(make, text, [type, caption, format, is_standard](const TVUXStatusBarFiller& filler) {
      filler.AddInfoLabel(type, caption, format, is_standard, alLeft);
    });
  };
  return {
      {"Editor", [make, &bar] { VUXExecuteStatusBarEditor(bar, make.Designer()); }},
      TVUXVerbKinds::Separator(),
      make.Font(),
      make.Font3D(),
      make.Bevel(),
      TVUXVerbKinds::Separator(),
      info("DateTime", itCurrentDateTime, "", kDateTimeFormat, false),
      info("Caps", itCapsLock, "Caps:", "", false),
      info("Num", itNumLock, "Num:", "", false),
      info("Scroll", itScroll, "Scroll:", "", false),
      info("System Info", itUser, "", "", true),
      InsertVerb(make, "Normal Info", [](const TVUXStatusBarFiller& filler) { filler.AddSimpleLabel("", alLeft); }),
  };
}

TVUXVerbs VUXLEDLabelVerbs(const TVUXVerbKinds& make) {
  return {
      make.LabelCaption(),
      make.Toggle("AutoSize"),
      make.Bevel(),
      make.Object("LED", EditLED),
  };
}

TVUXVerbs VUXClockVerbs(const TVUXVerbKinds& make) {
  return {make.Bevel(), make.Object("Digital", EditLED), make.Toggle("DigitalOnly"),
          FormatVerb(make, "CustomDateTimeFormat")};
}

TVUXVerbs VUXFormDisplayVerbs(const TVUXVerbKinds& make) {
  return {make.Bevel(), make.Color(), make.Toggle("Enabled"), make.Toggle("SaveResources"), make.Toggle("UseResForms")};
}

TVUXVerbs VUXProgressFillVerbs(const TVUXVerbKinds& make) {
  TVUXVerbs progress = VUXProgressVerbs(make);
  TVUXVerbs verbs{
      make.ImagePick("ImageList", TVUXReport::rpOnSuccess),
      make.Object("FillObject", VUXCPGetFillObject),
  };
  verbs.insert(verbs.end(), progress.begin() + 1, progress.end());
  return verbs;
}

TVUXVerbs VUXShadowFillVerbs(const TVUXVerbKinds& make) { return {make.Color("ShadowColor"), make.Bevel()}; }

TVUXVerbs VUXTechnicalLineVerbs(const TVUXVerbKinds& make) {
  using enum TVUXTechnicalLineTypes;
  using enum TVUXSignPlaces;
  using enum TVUXLineEndings;
  return {
      make.Toggle("Arrowed"),
      make.Toggle("ShadowVisible", "Shadowed"),
      ArrowVerb(make, "Arrow Right", lsStraightLeftToRight, spEnd, leOpenArrowRight),
      ArrowVerb(make, "Arrow Left", lsStraightLeftToRight, spStart, leOpenArrowLeft),
      ArrowVerb(make, "Arrow Up", lsStraightTopToBottom, spStart, leOpenArrowUp),
      ArrowVerb(make, "Arrow Down", lsStraightTopToBottom, spEnd, leOpenArrowDown),
  };
}

// Lists

TVUXVerbs VUXColorComboBoxVerbs(const TVUXVerbKinds& make) {
  return {make.Color(), make.Toggle("Enabled"), make.Font()};
}

TVUXVerbs VUXFontComboBoxVerbs(const TVUXVerbKinds& make) {
  using enum TVUXFontCBOption;
  return {
      make.Toggle("Enabled"),
      make.Font(),
      make.Toggle("FastMode"),
      make.ToggleMember("Options", Ord(foPrinterFonts), "PrinterFonts"),
      make.ToggleMember("Options", Ord(foScreenFonts), "ScreenFonts"),
      make.ToggleMember("Options", Ord(foTrueTypeOnly), "TrueTypeOnly"),
      make.ToggleMember("Options", Ord(foDisplayFont), "DisplayFont"),
      make.ToggleMember("Options", Ord(foDisplaySymbol), "DisplaySymbol"),
  };
}

TVUXVerbs VUXImageComboBoxVerbs(const TVUXVerbKinds& make) {
  return {make.Font(), make.Font3D(), make.Object("Layout", VUXCPGetGlyphTextLayout), make.Items("Items", ".Items")};
}

TVUXVerbs VUXImageListBoxVerbs(const TVUXVerbKinds& make) {
  return {make.Font(), make.Font3D(), make.Toggle("Transparent"), make.Object("Layout", VUXCPGetGlyphTextLayout),
          make.Items("Items", ".Items")};
}

TVUXVerbs VUXCustomListBoxVerbs(const TVUXVerbKinds& make) {
  TVUXVerbs verbs{make.Font(), make.Font3D(), make.Toggle("Transparent")};
  if (!make.Is<TVUXCustomDerivedImageListBox>()) verbs.push_back(make.Items("Items", ".Items"));
  return verbs;
}

TVUXVerbs VUXListBoxVerbs(const TVUXVerbKinds& make) {
  auto& list_box = static_cast<TVUXListBox&>(make.Component());
  TVUXVerbs verbs;
  if (list_box.SectionCount() >= 2) {
    verbs.push_back({"Resize Sections...", [make, &list_box] {
                       VUXExecuteSectionEditor(list_box);
                       make.Modified();
                     }});
  }
  TVUXVerbs rest{
      make.Items("Items", ".Items"),
      {"HeaderSections",
       [make] {
         TVUXListBoxComponentEditor editor;
         editor.Attach(make.Component(), make.Designer());
         editor.Edit();
         make.Modified();
       }},
      make.Bevel(),
      make.Color(),
      make.Toggle("Enabled"),
      make.Font(),
      make.Font("HeaderFont"),
  };
  verbs.insert(verbs.end(), rest.begin(), rest.end());
  return verbs;
}

void TVUXListBoxComponentEditor::EditProperty(TPropertyEditor& property, bool& go_on) {
  if (!SameText(property.GetName(), "HeaderSections")) return;
  property.Edit();
  go_on = false;
}

// Multimedia

TVUXVerbs VUXLabelFillVerbs(const TVUXVerbKinds& make) {
  TVUXVerbs verbs = VUXLabelVerbs(make);
  constexpr int kLabelVerbs = 7;
  verbs.resize(kLabelVerbs);
  for (TVUXVerb& verb : verbs) {
    if (!verb.run) continue;
    verb.run = [make, run = verb.run] {
      run();
      make.Modified();
    };
  }
  verbs.push_back(make.Object("FillObject", VUXCPGetFillObject));
  verbs.push_back(make.Color("BrushBackColor"));
  verbs.push_back(make.ImagePick("ImageList", TVUXReport::rpAlways));
  return verbs;
}

TVUXVerbs VUXGraphicLabelVerbs(const TVUXVerbKinds& make) {
  using enum TVUXTransLabelTypes;
  auto& label = static_cast<TVUXCustomGraphicLabel&>(make.Component());
  TVUXVerbs verbs{
      {"Editor",
       [make, &label] {
         const TOwned dialog(Create<TVUXFormGraphicLabelEditor>(nullptr));
         dialog->SetValue(label);
         if (dialog->Execute()) label.Assign(dialog->Preview());
         make.Modified();
       }},
      TVUXVerbKinds::Separator(),
      make.Setting("Wave", [&label] { label.SetTransform(tmWave); }),
      make.Setting("Normal", [&label] { label.SetTransform(tmNone); }),
      make.Toggle("AutoSize"),
      make.Object("FillObject", VUXCPGetFillObject),
      make.Font(),
      make.FontFx(),
  };
  if (label.Attributes().Contains(TVUXTransLabelAttributes::taPerspective)) {
    using enum TVUXPerspective;
    const bool is_bird = label.Perspective() == tpBird;
    verbs.push_back(make.Setting(is_bird ? "Perspective (tpBird)" : "Perspective (tpFrog)",
                                 [&label, is_bird] { label.SetPerspective(is_bird ? tpFrog : tpBird); }));
  }
  return verbs;
}

TVUXVerbs VUXShapeVerbs(const TVUXVerbKinds& make) {
  using enum TVUXShapeControlMode;
  auto& shape = static_cast<TVUXBaseShape&>(make.Component());
  const bool has_teeth = shape.Mode() == scmTeethFast || shape.Mode() == scmTeethFill;
  const bool is_teeth_label = make.Is<TVUXTeethShapeLabel>();
  const bool is_shape_label = make.Is<TVUXShapeLabel>();
  TVUXVerbs verbs{
      has_teeth ? make.Object("Teeth", VUXCPGetTeeth)
                : make.Setting("Shape", [&shape] { shape.SetShape(VUXCPGetShape(shape.Shape())); }),
      make.Object("Brush", VUXCPGetBrush),
      make.Object("Caption", EditCaptionWithText),
      make.Object("Shadow", VUXCPGetShadow),
      make.Toggle("Square"),
  };
  if (is_teeth_label) {
    verbs.push_back(make.Object("ShapeFill", VUXCPGetShapeFill));
  } else if (is_shape_label || !has_teeth) {
    verbs.push_back(make.Object("Bevel", VUXCPGetSimpleBevel));
  }
  if (is_shape_label) verbs.push_back(make.Object("ShapeFill", VUXCPGetShapeFill));
  return verbs;
}

TVUXVerbs VUXWaveCompVerbs(const TVUXVerbKinds& make) { return {make.Object("Wave", VUXCPGetWave, "Specify Wave")}; }

TVUXVerbs VUXScrollTextVerbs(const TVUXVerbKinds& make) {
  return {make.Bevel(),          make.Font(),
          make.Font3D(),         make.Toggle("Transparent"),
          make.Toggle("Scroll"), make.Items("Lines", ".Ident")};
}

}  // namespace vux
