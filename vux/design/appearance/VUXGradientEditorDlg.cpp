#include <vux/design/appearance/VUXGradientEditorDlg.h>

#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/core/appearance/VUXGradient.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/platform/stock/ColorDialog.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXGradientEditorDlg.form.inc>
    ;

// The controls of each view.
constexpr std::string_view kTwoColorControls[] = {"Color",    "ColorLabel",    "ColorColorButton",
                                                  "EndColor", "EndColorLabel", "EndColorColorButton"};
constexpr std::string_view kListControls[] = {"Colors", "Add", "Delete"};

}  // namespace

TVUXGradientEditorDlg::TVUXGradientEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXGradientEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXPanelFill>("test");
  Bind(Gradient(), {"ColorCount", "Style", "PaletteRealize", "Color", "EndColor"});
  OnClickOf("View", [this] { Gradient().SetTwoColors(!Gradient().TwoColors()); });
  OnClickOf("Add", [this] { AddColor(); });
  OnClickOf("Delete", [this] { DeleteColor(); });
  OnClickOf("Colors", [this] { TakeColorList(); });
  OnClickOf("Reset", [this] { Reset(); });
}

TVUXGradient& TVUXGradientEditorDlg::Gradient() const { return test_->FillObject().Gradient(); }

TPersistent& TVUXGradientEditorDlg::Edited() { return Gradient(); }

void TVUXGradientEditorDlg::ShowValues() {
  const bool two_colors = Gradient().TwoColors();
  for (std::string_view name : kTwoColorControls) Get<TControl>(name).SetVisible(two_colors);
  for (std::string_view name : kListControls) Get<TControl>(name).SetVisible(!two_colors);
  Get<TControl>("View").SetCaption(two_colors ? "Ext >>" : "Std >>");

  // In custom mode each item is Name=Value, and the list shows the names.
  auto& list = Get<TVUXColorListBox>("Colors");
  TStringList items;
  for (const TColor color : Gradient().ColorList()) items.Add(ColorToString(color) + '=' + ColorToString(color));
  if (!list.CustomMode()) list.SetCustomMode(true);
  if (list.CustomColors().Text() != items.Text()) list.SetCustomColors(items);
}

void TVUXGradientEditorDlg::AddColor() {
  const auto dialog = CreateOwned<TColorDialog>(this);
  dialog->SetCustomColors(Get<TVUXColorComboBox>("Color").CustomColors());
  if (!dialog->Execute()) return;
  auto& list = Get<TVUXColorListBox>("Colors");
  const std::string name = ColorToString(dialog->Color());
  list.CustomColors().Add(name + '=' + name);
  TakeColorList();
}

void TVUXGradientEditorDlg::DeleteColor() {
  auto& list = Get<TVUXColorListBox>("Colors");
  if (list.ItemIndex() < 0) return;
  list.CustomColors().Delete(list.ItemIndex());
  TakeColorList();
}

/// The gradient runs through the colours of the list, in order.
void TVUXGradientEditorDlg::TakeColorList() {
  const auto& list = Get<TVUXColorListBox>("Colors");
  std::vector<TColor> colors;
  for (int index = 0; index < list.Items().Count(); ++index) colors.push_back(list.GetColor(index));
  Gradient().SetColors(std::move(colors));
  Gradient().Change();
}

void TVUXGradientEditorDlg::Reset() {
  Gradient().Assign(TVUXGradient());
  test_->Bevel().SetStyleOuter(TVUXBevelStyle::bvLowered);
}

bool VUXCPGetGradient(TVUXGradient& gradient) {
  return CreateOwned<TVUXGradientEditorDlg>(&Application())->Edit(gradient);
}

}  // namespace vux
