#pragma once

#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

class TVUXFormStyler;
class TVUXGlyphLabel;
class TVUXMessageBoxDlg;

/// The form of one message, styled by a TVUXMessageBoxDlg.
class TVUXMessageForm : public TForm {
 public:
  explicit TVUXMessageForm(TVUXMessageBoxDlg& settings);

  /// Adds the controls and sizes the form to them.
  void Build(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int default_button);

  /// As the settings say, except along an axis whose coordinate is not negative.
  void Place(int x, int y);

 private:
  template <class Control>
  Control& Add(TWinControl& parent);

  TWinControl& AddBackground();
  TVUXGlyphLabel& AddMessage(TWinControl& back, std::string_view text, TMsgDlgType type);
  void SetGlyph(TVUXGlyphLabel& label, TMsgDlgType type);
  TWinControl& AddButtonRow(TWinControl& back, int height);
  TControl& AddShowAgainBox(TWinControl& row);
  void AddButtons(TWinControl& row, TMsgDlgButtons buttons, int width, int default_button);
  void AddStyler();
  void SetHintOf(TControl& control, int line) const;

  void ShowAgainClick(TObject* sender);
  void HelpClick(TObject* sender);

  TWeakRef<TVUXMessageBoxDlg> settings_;  // which a handler may free while the form is open
};

}  // namespace vux
