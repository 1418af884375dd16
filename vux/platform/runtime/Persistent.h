#pragma once

#include <vux/platform/runtime/ClassBuilder.h>

#include <string>

namespace vux {

class TFiler;

/// An object whose published properties are stored with a form, and which can take over another's contents.
class TPersistent : public TObject {
  VUX_CLASS(TPersistent, TObject);

 public:
  /// Copies the contents of `source`. A class handles the sources that it knows and leaves the rest to its base; in
  /// the end the source is asked to `AssignTo`, and EConvertError is raised if it does not know this class either.
  virtual void Assign(const TPersistent& source);

  /// Offers the form streams data that is not a published property.
  virtual void DefineProperties(TFiler& filer);

  /// The object that this one is part of, where that is known.
  virtual TPersistent* GetOwner() const { return nullptr; }

  /// What the inspector calls this object.
  virtual std::string GetNamePath() const;

 protected:
  virtual void AssignTo(TPersistent& dest) const;
};

}  // namespace vux
