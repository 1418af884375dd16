#include <vux/design/components/VUXStandardEditors.h>

#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/buttons/VUXCustom3DButton.h>
#include <vux/controls/buttons/VUXCustomMMButton.h>
#include <vux/controls/buttons/VUXExplorerButton.h>
#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/labels/VUXCustomGlyphLabel.h>
#include <vux/controls/labels/VUXCustomLabel.h>
#include <vux/controls/labels/VUXCustomSimpleLabel.h>
#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/shapes/VUXDrawEdge.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/appearance/VUXGlyphTextLayout.h>
#include <vux/core/appearance/VUXSmallBar.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/editlist/memo/VUXCustomMemo.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

/// Runs `change` on the component as its own class, and reports it.
template <class T>
TVUXVerb Set(const TVUXVerbKinds& make, std::string_view text, void (*change)(T&)) {
  return make.Setting(text, [&component = make.Component(), change] { change(static_cast<T&>(component)); });
}

TVUXVerb InfoVerb(const TVUXVerbKinds& make, std::string_view text, TVUXInfoType info) {
  return make.Setting(
      text, [&component = make.Component(), info] { static_cast<TVUXInformationLabel&>(component).SetInfo(info); });
}

/// The face of a multimedia button: picked from an image list until it has one with pictures, and edited after.
TVUXVerb MMButtonFace(const TVUXVerbKinds& make) {
  auto& button = static_cast<TVUXCustomMMButton&>(make.Component());
  const TVUXCustomImageList* faces = button.ButtonFaceImageList();
  if (faces != nullptr && faces->Count() > 0) {
    return {"ButtonFace", [make, &button] {
              VUXCPGetButtonFaceMM(button);
              make.Modified();
            }};
  }
  return {"Select ButtonFace", [make, &button] {
            TVUXCustomImageList* list = button.ButtonFaceImageList();
            int list_index = button.ListIndex();
            int image_index = button.ImageIndex();
            if (!VUXCPGetIMLExt(&make.Designer(), list, list_index, image_index)) return;
            button.SetButtonFaceImageList(list);
            make.Modified();
          }};
}

}  // namespace

TVUXVerbs VUXLabelVerbs(const TVUXVerbKinds& make) {
  const bool is_glyph_label = make.Is<TVUXCustomGlyphLabel>();
  TVUXVerbs verbs{
      make.LabelCaption(),
      make.Toggle("AutoSize"),
      make.Color(),
      make.Font(),
      make.Is<TVUXCustomSimpleLabel>() || is_glyph_label ? make.Font3D() : make.FontFx(),
      make.Toggle("MultiLine"),
      make.Toggle("Transparent"),
  };
  if (is_glyph_label) {
    verbs.push_back(make.ImagePick("ImageList", TVUXReport::rpAlways));
    verbs.push_back(make.Object("Alignment", VUXCPGetGlyphTextLayout));
  } else if (make.Is<TVUXCustomLabel>()) {
    verbs.push_back(make.Bevel());
  }
  return verbs;
}

TVUXVerbs VUXInfoLabelVerbs(const TVUXVerbKinds& make) {
  using enum TVUXInfoType;
  return {
      make.Toggle("Transparent"),
      make.Toggle("AutoSize"),
      make.Font3D(),
      make.Font(),
      make.Bevel(),
      {"DateTime Format",
       [make] {
         auto& label = static_cast<TVUXInformationLabel&>(make.Component());
         std::string format = label.DateTimeFormat();
         if (!VUXCPGetDateTimeFormat(format)) return;
         label.SetDateTimeFormat(format);
         make.Modified();
       }},
      TVUXVerbKinds::Separator(),
      InfoVerb(make, "show DateTime", itCurrentDateTime),
      InfoVerb(make, "show Caps", itCapsLock),
      InfoVerb(make, "show Num", itNumLock),
      InfoVerb(make, "show Scroll", itScroll),
  };
}

TVUXVerbs VUXGraphicButtonVerbs(const TVUXVerbKinds& make) {
  TVUXVerbs verbs;
  if (make.Is<TVUXCustomMMButton>()) verbs.push_back(MMButtonFace(make));
  if (make.Is<TVUXCustom3DButton>()) {
    verbs.push_back({"Button-Editor", [make] {
                       VUXCPGetButtonFace3D(static_cast<TVUXCustom3DButton&>(make.Component()));
                       make.Modified();
                     }});
  }
  TVUXVerbs rest{
      make.DefaultEvent("OnClick..."),
      make.Bitmap(),
      make.ImagePick("Select Glyph", TVUXReport::rpOnSuccess, true),
      make.Caption(),
      make.Object("ButtonLayout", VUXCPGetButtonLayout),
      make.Color(),
      make.Toggle("Enabled"),
      make.Color("EnterColor"),
      make.Toggle("EnterColorChange"),
      make.Font(),
      make.FontFx(),
  };
  verbs.insert(verbs.end(), rest.begin(), rest.end());
  if (make.Is<TVUXExplorerButton>()) verbs.push_back(make.Toggle("UnColorMain"));
  return verbs;
}

TVUXVerbs VUXCustomButtonVerbs(const TVUXVerbKinds& make) {
  return {
      make.DefaultEvent("OnClick..."),
      make.Bitmap(),
      make.ImagePick("SelectImage", TVUXReport::rpOnSuccess),
      make.Caption(),
      make.Object("ButtonLayout", VUXCPGetButtonLayout),
      make.Color(),
      make.Toggle("Enabled"),
      make.Font(),
      make.FontFx(),
  };
}

TVUXVerbs VUXDrawEdgeVerbs(const TVUXVerbKinds& make) {
  using enum TVUXFrameSide;
  return {
      make.Toggle("Filled"),
      Set<TVUXDrawEdge>(make, "Horizontal Line",
                        [](TVUXDrawEdge& edge) {
                          edge.SetStyle(TVUXDrawEdgeStyle::esEdge);
                          edge.SetEdgeStyle(TVUXEdgeStyle::etEtched);
                          edge.SetFrameSides({fsTop});
                          edge.SetHeight(3);
                        }),
      Set<TVUXDrawEdge>(make, "Vertical Line",
                        [](TVUXDrawEdge& edge) {
                          edge.SetStyle(TVUXDrawEdgeStyle::esEdge);
                          edge.SetEdgeStyle(TVUXEdgeStyle::etEtched);
                          edge.SetFrameSides({fsLeft});
                          edge.SetWidth(3);
                        }),
  };
}

TVUXVerbs VUXSimplePanelVerbs(const TVUXVerbKinds& make) {
  return {make.Bevel(), make.Color(), make.Toggle("Enabled"), make.Font(), make.Toggle("Transparent")};
}

TVUXVerbs VUXBackPanelVerbs(const TVUXVerbKinds& make) {
  return {make.ImagePick("ImageList", TVUXReport::rpAlways), make.Font(), make.Bevel(), make.Toggle("Transparent")};
}

TVUXVerbs VUXProgressVerbs(const TVUXVerbKinds& make) {
  return {make.Object("SmallBar", VUXCPGetSmallBar),
          make.Bevel(),
          make.Caption(),
          make.Font(),
          make.Font3D(),
          make.Toggle("UseFontColor")};
}

TVUXVerbs VUXButtonGroupVerbs(const TVUXVerbKinds& make) {
  return {
      make.ImagePick("ImageList", TVUXReport::rpOnSuccess),
      make.ImagePick("GlyphImageList", TVUXReport::rpOnSuccess, false,
                     {"GlyphImageList", "GlyphListIndex", "GlyphImageIndex"}),
      make.Font(),
      make.Font3D(),
      make.Caption(),
      make.Font("CaptionFont"),
      make.Font3D("CaptionFont3D"),
      make.Toggle("Transparent"),
      make.Items("Items", ".Items"),
  };
}

TVUXVerbs VUXGroupBoxVerbs(const TVUXVerbKinds& make) {
  return {
      make.ImagePick("ImageList", TVUXReport::rpAlways),
      make.Font(),
      make.Caption(),
      make.Font("CaptionFont"),
      make.Font3D("CaptionFont3D"),
      make.Toggle("Transparent"),
      make.Bevel(),
  };
}

TVUXVerbs VUXButtonControlVerbs(const TVUXVerbKinds& make) {
  auto& control = static_cast<TVUXButtonControl&>(make.Component());
  return {
      make.DefaultEvent(make.Is<TVUXCheckBox>() ? "OnChange..." : "OnClick..."),
      make.Caption(),
      make.Object("Alignment", VUXCPGetGlyphTextLayout),
      make.ImagePick("ImageList", TVUXReport::rpAlways),
      make.Setting(std::string("Checked") + std::string(BoolStr[control.GetChecked()]),
                   [&control] { control.SetChecked(!control.GetChecked()); }),
      make.Font(),
      make.Font3D(),
      make.Toggle("Transparent"),
  };
}

TVUXVerbs VUXScrollBarVerbs(const TVUXVerbKinds& make) {
  using enum TVUXScrollBarKind;
  auto& bar = static_cast<TVUXScrollBar&>(make.Component());
  const bool is_horizontal = bar.Kind() == skHorizontal;
  return {
      make.Toggle("Transparent"),
      make.Object("Back", VUXCPGetFillObject),
      make.Bevel(),
      make.Setting(is_horizontal ? "Kind (Horiz)" : "Kind (Vert)",
                   [&bar, is_horizontal] { bar.SetKind(is_horizontal ? skVertical : skHorizontal); }),
  };
}

TVUXVerbs VUXEditVerbs(const TVUXVerbKinds& make) {
  return {make.Toggle("Transparent"), make.Font3D(), make.Font(), make.Bevel()};
}

TVUXVerbs VUXMemoVerbs(const TVUXVerbKinds& make) {
  TVUXVerbs verbs = VUXEditVerbs(make);
  if (VUXCPIsDBControl(make.Component())) return verbs;
  verbs.push_back({"Lines", [make] {
                     auto& memo = static_cast<TVUXCustomMemo&>(make.Component());
                     TStringList lines;
                     lines.SetText(memo.Lines().Text());
                     const std::string before = lines.Text();
                     if (!VUXCPGetStrings(lines) || lines.Text() == before) return;
                     memo.Lines().Assign(lines);
                     make.Modified();
                   }});
  return verbs;
}

}  // namespace vux
