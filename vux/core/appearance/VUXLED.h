#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/FunctionRef.h>

#include <array>

namespace vux {

/// Paints a text as rows of LED cells. A cell has sixteen segments; digits of a size up to 3 light only the seven
/// classic ones.
class TVUXLED : public TVUXObject {
  VUX_CLASS(TVUXLED, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Leaves BackColor as it is.
  void Assign(const TPersistent& source) override;

  TColor ActiveColor() const { return look_.active_color; }
  void SetActiveColor(TColor value) { StoreAndNotify(look_.active_color, value); }
  /// Unlit segments are a dither of this colour and BackColor.
  TColor InActiveColor() const { return look_.inactive_color; }
  void SetInActiveColor(TColor value) { StoreAndNotify(look_.inactive_color, value); }
  TColor BackColor() const { return look_.back_color; }
  void SetBackColor(TColor value) { StoreAndNotify(look_.back_color, value); }

  /// The lengths of the horizontal and the vertical segments, and the thickness of all.
  std::uint8_t Horzsize() const { return look_.horzsize; }
  void SetHorzsize(std::uint8_t value) { StoreAndNotify(look_.horzsize, value); }
  std::uint8_t Vertsize() const { return look_.vertsize; }
  void SetVertsize(std::uint8_t value) { StoreAndNotify(look_.vertsize, value); }
  std::uint8_t Thickness() const { return look_.thickness; }
  void SetThickness(std::uint8_t value) { StoreAndNotify(look_.thickness, value); }

  /// Whether a disabled display is dark.
  bool DisabledDigits() const { return disabled_digits_; }
  void SetDisabledDigits(bool value) { StoreAndNotify(disabled_digits_, value); }

  /// The size of one cell.
  int GetWidth() const { return Horzsize() + 5 * Thickness(); }
  int GetHeight() const { return 2 * Vertsize() + 7 * Thickness(); }

  /// The size, in cells, of the text that was last painted or measured.
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  /// Paints `text` from the top left corner of `rect`. A carriage return begins a new row; other control characters
  /// take no cell. Takes a step of the flash.
  void PaintLED(TCanvas& canvas, const TRect& rect, std::string_view text, bool enabled);
  /// The same in the form that callers of the system's own routine know: without `draw` it only lays the text out,
  /// as measuring does, and still takes the step of the flash.
  void PaintLED(TCanvas& canvas, const TRect& rect, std::string_view text, bool enabled, bool draw);

  /// The rectangle, at (0, 0), that `text` needs with `margin` on every side. Takes a step of the flash, as a paint
  /// does, since the owners measure before each paint.
  TRect CalcBoundsRect(std::string_view text, int margin);

  /// While flashing, every second step is dark. The owner repaints at its own pace.
  virtual void BeginFlash() { flashing_ = true; }
  virtual void EndFlash();
  bool Flashing() const { return flashing_; }

  /// Builds the segments and the picture of a dark cell. Painting does this when they are out of date.
  void CreateBmp();

  /// The outline of one segment in a cell.
  using TSegment = std::array<TPoint, 6>;

 private:
  struct TLook {
    TColor active_color = clLime;
    TColor inactive_color = clGreen;
    TColor back_color = clBlack;
    std::uint8_t horzsize = 9;
    std::uint8_t vertsize = 7;
    std::uint8_t thickness = 2;

    bool operator==(const TLook&) const = default;
  };

  /// Counts the rows and columns and tells `visit` of each cell.
  void LayOut(std::string_view text, TFunctionRef<void(TPoint offset, char character)> visit);
  /// While flashing, turns the cells dark or lit for the next paint.
  void AdvanceFlash();
  void PaintCell(TCanvas& canvas, TPoint at, std::uint16_t lit_segments) const;
  std::uint16_t SegmentsOf(char character) const;

  /// What a dark cell depends on. The colours are RGB, so that it follows a change of the system colours.
  TLook CellLook() const;

  TLook look_;
  bool disabled_digits_ = true;
  bool flashing_ = false;
  bool flash_phase_ = false;
  int rows_ = 0;
  int columns_ = 0;

  std::optional<TLook> built_look_;  ///< What the next two were built for.
  std::array<TSegment, 16> segments_;
  TBitmap cell_bitmap_;
};

}  // namespace vux
