#pragma once

#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/ide/ObjectProperties.h>
#include <vux/platform/ide/ValueProperties.h>

// The property editors of texts: strings, captions, hints, lists of lines, formats and the about text.

namespace vux {

/// Any string, in the one-string dialog.
class TVUXStringProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paMultiSelect, paRevertable}; }
  void Edit() override;
};

/// A caption: the string editor, and a change with every key.
class TVUXStdCaptionProperty : public TVUXStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paMultiSelect, paAutoUpdate, paRevertable}; }
};

/// The short and the long hint, in two fields.
class TVUXHintProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paMultiSelect, paRevertable}; }
  void Edit() override;
};

/// Strings: in their open text module, or in the strings editor.
class TVUXStringListProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  void Edit() override;
};

/// The memo's lines, in the strings editor.
class TVUXMemoLinesProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  void Edit() override;
};

/// A text that a dialog of its own edits.
template <bool (*edit)(std::string&)>
class TVUXDialogStringProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {TPropertyAttribute::paDialog}; }
  void Edit() override {
    std::string text = GetStrValue();
    if (edit(text)) SetStrValue(text);
  }
};
using TVUXDateTimeFormatProperty = TVUXDialogStringProperty<VUXCPGetDateTimeFormat>;
using TVUXMaskProperty = TVUXDialogStringProperty<VUXCPGetMask>;
using TVUXFilterProperty = TVUXDialogStringProperty<VUXCPGetFileFilter>;

/// "(About...)"; the about box.
class TVUXAboutVarProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paReadOnly}; }
  std::string GetValue() const override;
  void Edit() override;
};

}  // namespace vux
