#include <vux/design/appearance/VUXGraphicLabelEditor.h>

#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/pickers/VUXFontPickers.h>
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>
#include <vux/platform/runtime/TypeInfo.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXGraphicLabelEditor.form.inc>
    ;

/// The items of the perspective combo.
enum class TPerspectiveItem { kNone, kBird, kFrog };

}  // namespace

TVUXFormGraphicLabelEditor::TVUXFormGraphicLabelEditor() : TVUXPreviewDialog(kLayout) {}

void TVUXFormGraphicLabelEditor::AfterConstruction() {
  Base::AfterConstruction();
  TVUXGraphicLabel& label = Preview();
  Bind(label, {"Transform", "Factor", "Toggle", "PerspectiveDepth"});
  OnClickOf("FillButton", [&label] { VUXCPGetFillObject(label.FillObject()); });

  Bind(label.FontFX(), {"LightDepth", "ShadowDepth", "Angle", "Tracing", "LightColor", "ShadowColor"});
  // The combo offers the first styles alone, so its items go by their names.
  auto& style = Get<TVUXComboBox>("Style");
  style.OnChange = Editing([&label, &style] {
    if (const auto value = TypeOf<TVUXThreeDStyle>().ValueOf(style.Text())) {
      label.FontFX().SetStyle(static_cast<TVUXThreeDStyle>(*value));
    }
  });

  BindFont();

  using enum TVUXTransLabelAttributes;
  BindMember("EqualLetters", label, "Attributes", static_cast<int>(taEqualLetters));
  BindMember("AutoToggled", label, "Attributes", static_cast<int>(taAutoToggled));
  BindMember("Toggled", label, "Attributes", static_cast<int>(taToggled));
  Get<TVUXComboBox>("Perspective").OnChange = Editing([this] { ChoosePerspective(); });
}

TVUXGraphicLabel& TVUXFormGraphicLabelEditor::Preview() const { return Get<TVUXGraphicLabel>("VUXGraphicLabel"); }

TPersistent& TVUXFormGraphicLabelEditor::Edited() { return Preview(); }

void TVUXFormGraphicLabelEditor::SetValue(const TVUXCustomGraphicLabel& label) {
  Preview().Assign(label);
  SetLabels();
}

void TVUXFormGraphicLabelEditor::BindFont() {
  TFont& font = Preview().Font();
  Bind("FontColor", font, "Color");
  auto& name = Get<TVUXFontComboBox>("FontName");
  auto& size = Get<TVUXFontSizeComboBox>("FontSize");
  name.OnChange = Editing([&font, &name] { font.SetName(name.SelectedFont()); });
  size.OnChange = Editing([&font, &size] {
    if (size.Selected() > 0) font.SetSize(size.Selected());
  });
  OnClickOf("FontButton", [&font] { VUXCPGetFont(font); });
}

void TVUXFormGraphicLabelEditor::ShowValues() {
  const TVUXGraphicLabel& label = Preview();
  auto& style = Get<TVUXComboBox>("Style");
  style.SetItemIndex(style.Items().IndexOf(EnumName(label.FontFX().Style())));

  const TFont& font = label.Font();
  Get<TVUXFontComboBox>("FontName").SetSelectedFont(font.Name());
  Get<TVUXFontSizeComboBox>("FontSize").SetSelected(font.Size());

  using enum TPerspectiveItem;
  TPerspectiveItem perspective = kNone;
  if (label.Attributes().Contains(TVUXTransLabelAttributes::taPerspective)) {
    perspective = label.Perspective() == TVUXPerspective::tpBird ? kBird : kFrog;
  }
  Get<TVUXComboBox>("Perspective").SetItemIndex(static_cast<int>(perspective));
}

void TVUXFormGraphicLabelEditor::ChoosePerspective() {
  TVUXGraphicLabel& label = Preview();
  const auto item = static_cast<TPerspectiveItem>(Get<TVUXComboBox>("Perspective").ItemIndex());
  TVUXTransLabelAttr attributes = label.Attributes();
  if (item == TPerspectiveItem::kNone) {
    label.SetAttributes(attributes - TVUXTransLabelAttributes::taPerspective);
    return;
  }
  label.SetPerspective(item == TPerspectiveItem::kBird ? TVUXPerspective::tpBird : TVUXPerspective::tpFrog);
  label.SetAttributes(attributes + TVUXTransLabelAttributes::taPerspective);
}

}  // namespace vux
