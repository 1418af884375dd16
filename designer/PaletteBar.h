#pragma once

#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/windowing/CustomControl.h>

#include <optional>

namespace vux::designer {

class TTabStrip;

/// The registered pages as tabs, and under them the icons of one page, in as many rows as the width needs. A click
/// picks a class or puts it down again.
class TPaletteBar : public TCustomControl {
 public:
  TTabStrip& Tabs() const { return *tabs_; }
  TRect CellRect(int index) const;

  const std::optional<TClass>& Picked() const { return picked_; }
  void SetPicked(std::optional<TClass> value);

  /// The user has changed `Picked`.
  TNotifyEvent OnPick;
  /// A double click on an icon.
  TEvent<void(const TClass& type)> OnPlace;

 protected:
  void AfterConstruction() override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

 private:
  std::span<const TPaletteEntry> Entries() const;
  int CellsInRow() const;
  std::optional<TClass> ClassAt(TPoint point) const;

  TTabStrip* tabs_ = nullptr;
  std::optional<TClass> picked_;
  std::optional<TClass> hot_;
};

}  // namespace vux::designer
