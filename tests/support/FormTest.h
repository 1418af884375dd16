#pragma once

#include <gtest/gtest.h>
#include <tests/support/Input.h>
#include <tests/support/Painting.h>
#include <tests/support/Pump.h>
#include <vux/platform/windowing/Form.h>

namespace vux::test {

/// A form with a client area of 400 x 300, shown and active, with the mouse outside it.
TOwned<TForm> ShownForm();

/// The fixture for tests of controls: `using ButtonTest = test::TFormTest;`
class TFormTest : public testing::Test {
 protected:
  ~TFormTest() override { ReleaseInput(); }

  /// A control that the form owns, placed in `parent` or else on the form.
  template <std::derived_from<TControl> T>
  T& Add(const TRect& bounds, TWinControl* parent = nullptr) {
    T& control = *Create<T>(form.Get());
    control.SetParent(parent != nullptr ? parent : form.Get());
    control.SetBoundsRect(bounds);
    return control;
  }

  /// A component that the form owns. A control is placed on the form with the size that it chooses.
  template <std::derived_from<TComponent> T>
  T& Add() {
    T& component = *Create<T>(form.Get());
    if constexpr (std::derived_from<T, TControl>) component.SetParent(form.Get());
    return component;
  }

  TOwned<TForm> form = ShownForm();
};

}  // namespace vux::test
