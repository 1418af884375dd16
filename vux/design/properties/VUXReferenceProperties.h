#pragma once

#include <vux/platform/ide/ObjectProperties.h>
#include <vux/platform/ide/ValueProperties.h>

// The property editors of references and file names, which need no dialog of the library.

namespace vux {

/// An image list: a component of the form, or one of the global container's two lists by their names.
class TVUXCustomImageListProperty : public TComponentProperty {
 public:
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
  std::vector<std::string> GetValues() const override;

 protected:
  /// Whether the global bitmap list fits the property too.
  virtual bool OffersBitmapList() const { return true; }
};

/// Of the global lists only the image list fits.
class TVUXImageListProperty : public TVUXCustomImageListProperty {
 protected:
  bool OffersBitmapList() const override { return false; }
};

/// A page of the wizard: offers the names of its pages, in their order.
class TVUXAssistPageProperty : public TComponentProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paValueList}; }
  std::vector<std::string> GetValues() const override;
};

/// A file that exists, picked in the open dialog.
class TVUXFileNameProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  void Edit() override;

 protected:
  /// Filter, title and default extension of the dialog; the dialog's own where empty.
  virtual std::string_view Filter() const { return {}; }
  virtual std::string_view Title() const { return {}; }
  virtual std::string_view DefaultExt() const { return {}; }
};

/// A help file.
class TVUXHelpFileNameProperty : public TVUXFileNameProperty {
 protected:
  std::string_view Filter() const override;
  std::string_view Title() const override;
  std::string_view DefaultExt() const override { return "hlp"; }
};

}  // namespace vux
