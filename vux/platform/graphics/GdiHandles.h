#pragma once

// Scope objects for GDI: leaving the scope deletes the object, releases the DC or undoes the selection.

#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Types.h>

#include <optional>

namespace vux {

template <class Handle>
using TGdiObject = THandle<Handle, DeleteObject>;

using TBrushHandle = TGdiObject<HBRUSH>;
using TFontHandle = TGdiObject<HFONT>;
using TBitmapHandle = TGdiObject<HBITMAP>;
using TPaletteHandle = TGdiObject<HPALETTE>;
using TRegionHandle = TGdiObject<HRGN>;
using TIconHandle = THandle<HICON, DestroyIcon>;

/// Raises EOutOfResources.
[[noreturn]] void RaiseOutOfGdiResources();

/// Passes on the handle that a GDI call has just made, or raises EOutOfResources if it made none.
template <class Handle>
Handle GdiCheck(Handle handle) {
  if (handle == nullptr) RaiseOutOfGdiResources();
  return handle;
}

/// A memory DC that is compatible with the screen.
class TMemoryDC : public THandle<HDC, DeleteDC> {
 public:
  TMemoryDC() : THandle(GdiCheck(CreateCompatibleDC(nullptr))) {}
};

/// The base of the objects below, which belong to one scope and so are neither copied nor moved.
class TDCScope {
 public:
  TDCScope(const TDCScope&) = delete;
  TDCScope& operator=(const TDCScope&) = delete;

  HDC Get() const { return dc_; }

 protected:
  explicit TDCScope(HDC dc) : dc_(dc) {}
  ~TDCScope() = default;

 private:
  HDC dc_;
};

/// The DC of a window's client area.
class [[nodiscard]] TClientDC : public TDCScope {
 public:
  explicit TClientDC(HWND window) : TClientDC(window, GetDC(window)) {}
  ~TClientDC() { ReleaseDC(window_, Get()); }

 protected:
  TClientDC(HWND window, HDC dc) : TDCScope(dc), window_(window) {}

 private:
  HWND window_;
};

/// The DC of a whole window, frame included.
class [[nodiscard]] TWindowDC : public TClientDC {
 public:
  explicit TWindowDC(HWND window) : TClientDC(window, GetWindowDC(window)) {}
};

class [[nodiscard]] TScreenDC : public TClientDC {
 public:
  TScreenDC() : TClientDC(nullptr) {}
};

/// BeginPaint and EndPaint.
class [[nodiscard]] TPaintDC {
 public:
  explicit TPaintDC(HWND window) : window_(window) { BeginPaint(window, &paint_); }
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;
  ~TPaintDC() { EndPaint(window_, &paint_); }

  HDC Get() const { return paint_.hdc; }
  TRect UpdateRect() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

/// Selects a pen, brush, font or bitmap. Declare it after the object, so that it ends first.
class [[nodiscard]] TSelection : public TDCScope {
 public:
  TSelection(HDC dc, HGDIOBJ object) : TDCScope(dc), previous_(SelectObject(dc, object)) {}
  ~TSelection() { SelectObject(Get(), previous_); }

 private:
  HGDIOBJ previous_;
};

/// Selects and realizes a palette; a null palette does nothing.
class [[nodiscard]] TPaletteSelection : public TDCScope {
 public:
  TPaletteSelection(HDC dc, HPALETTE palette, bool background = false);
  ~TPaletteSelection();

 private:
  HPALETTE previous_ = nullptr;
};

/// Sets the colours that the 0 bits (text) and 1 bits (background) of a monochrome bitmap take when it is copied.
class [[nodiscard]] TDCColors : public TDCScope {
 public:
  TDCColors(HDC dc, COLORREF text, COLORREF background)
      : TDCScope(dc), text_(SetTextColor(dc, text)), background_(SetBkColor(dc, background)) {}
  ~TDCColors() {
    SetTextColor(Get(), text_);
    SetBkColor(Get(), background_);
  }

 private:
  COLORREF text_;
  COLORREF background_;
};

/// SaveDC and RestoreDC. Restoring takes back what a canvas has selected meanwhile without its knowing, so on the DC
/// of a canvas use TSavedCanvas, or TSavedClip and TOriginShift.
class [[nodiscard]] TSavedDC : public TDCScope {
 public:
  explicit TSavedDC(HDC dc) : TDCScope(dc), level_(SaveDC(dc)) {}
  ~TSavedDC() { RestoreDC(Get(), level_); }

 private:
  int level_;
};

/// Puts the clipping region back as it was.
class [[nodiscard]] TSavedClip : public TDCScope {
 public:
  explicit TSavedClip(HDC dc);
  /// Also narrows the clipping to `rect`, in logical coordinates.
  TSavedClip(HDC dc, const TRect& rect);
  ~TSavedClip() { SelectClipRgn(Get(), region_.Get()); }

 private:
  TRegionHandle region_;
};

/// Replaces the clipping region with a rectangle in device coordinates, and afterwards leaves the DC with no clipping
/// region at all. Without a rectangle it does nothing.
class [[nodiscard]] TReplacedClip : public TDCScope {
 public:
  TReplacedClip(HDC dc, const std::optional<TRect>& device_rect);
  ~TReplacedClip();

 private:
  bool replaced_ = false;
};

/// Moves the origin, so that (0, 0) lies where `offset` lay. The origin of brushes, which is in pixels of the DC,
/// moves with it, so that patterns and hatches keep their place on what is drawn: a picture of a part of something
/// then shows what the same part of a picture of the whole shows.
class [[nodiscard]] TOriginShift : public TDCScope {
 public:
  TOriginShift(HDC dc, TPoint offset) : TDCScope(dc) {
    OffsetWindowOrgEx(dc, -offset.x, -offset.y, &previous_);
    GetBrushOrgEx(dc, &previous_brush_);
    SetBrushOrgEx(dc, previous_brush_.x + offset.x, previous_brush_.y + offset.y, nullptr);
  }
  ~TOriginShift() {
    SetBrushOrgEx(Get(), previous_brush_.x, previous_brush_.y, nullptr);
    SetWindowOrgEx(Get(), previous_.x, previous_.y, nullptr);
  }

 private:
  TPoint previous_;
  TPoint previous_brush_;
};

}  // namespace vux
