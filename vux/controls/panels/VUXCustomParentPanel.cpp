/*
 * Keeps an optional bitmap, back_, that takes the place of the ancestors' background for the panel
 * and for children that ask it for one. CreateBack alone builds it, and changes of size, position,
 * colour, picture or transparency lead there. While back_ is empty, the methods that hand out the
 * background fall through to the base class, which is how CreateBack can take a snapshot by
 * calling BackDrawArea on the panel itself.
 */
#include <vux/controls/panels/VUXCustomParentPanel.h>

#include <vux/controls/base/VUXControlRoutines.h>

namespace vux {

void TVUXCustomParentPanel::Describe(TClassBuilder<Self>& type) {
  type.Declare("QuickDraw", &Self::QuickDraw, &Self::SetQuickDraw).Default(false);
}

// Changes

void TVUXCustomParentPanel::SetTransparent(bool value) {
  if (value == Transparent()) return;
  const TLifeGuard alive(this);
  back_.reset();  // a snapshot must not pass for the picture, nor the picture for a snapshot
  Base::SetTransparent(value);
  // Skipped if a bitmap was already built during the base call.
  if (alive && !back_) CreateBack(true);
}

void TVUXCustomParentPanel::GetChange(TObject* sender) {
  if (IsLoading()) return;
  const TLifeGuard alive(this);
  CreateBack(true);
  if (sender == &Bevel()) ApplyBevel();
  if (alive) Invalidate();
}

void TVUXCustomParentPanel::GetIMLChange(TObject* sender) {
  const TLifeGuard alive(this);
  GetChange(sender);
  if (alive) NotifyControls(CM_VUXBACKCHANGED);
}

void TVUXCustomParentPanel::DoForwardBackFX() { GetChange(&BackFX()); }

void TVUXCustomParentPanel::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  // CreateBack does nothing while the panel is loading, so the first build is made here.
  if (alive) RebuildForChildren();
}

void TVUXCustomParentPanel::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  switch (message.Msg) {
    case WM_SIZE:
      // A bitmap of 200 by 100 is kept when the client area shrinks to 150 by 80, and rebuilt when
      // it grows to 250 by 100.
      CreateBack(false);
      break;
    case WM_MOVE:
      // A snapshot depends on where the panel lies, so a move outdates it and whatever the
      // children took from it.
      if (BackFXPass()) RebuildForChildren();
      break;
    case CM_VUXBACKCHANGED:
      if (BackFXPass()) CreateBack(true);
      break;
    case CM_COLORCHANGED:
      // Messages that leave Color as it was when the bitmap was built cost no rebuild.
      if (back_ && Color() != back_color_) RebuildForChildren();
      break;
    case CM_SYSCOLORCHANGE:  // the background may be painted in any of them
      if (back_) RebuildForChildren();
      break;
  }
  if (alive) Base::Dispatch(message);
}

void TVUXCustomParentPanel::RebuildForChildren() {
  CreateBack(true);
  NotifyControls(CM_VUXBACKCHANGED);
}

// The own bitmap

bool TVUXCustomParentPanel::WantsOwnBitmap() const {
  if (BoundsRect().IsEmpty()) return false;
  return Transparent() ? BackFXPass() && BackFXEnabled() : HasOwnBackground();
}

bool TVUXCustomParentPanel::CoversClientArea() const {
  return back_ && back_->Width() >= ClientWidth() && back_->Height() >= ClientHeight();
}

void TVUXCustomParentPanel::CreateBack(bool force) {
  if (IsLoading() || IsDestroying()) return;
  if (!WantsOwnBitmap()) {
    back_.reset();
    repaint_on_change_ = true;
    return;
  }
  if (!force && CoversClientArea()) return;

  back_.reset();  // from here on, BackDrawArea draws what lies behind the panel
  // With back_ empty this asks the base class. If there is no bitmap behind the panel, back_ stays
  // empty and the next call tries again.
  if (Transparent() && BackBitmap() == nullptr) return;
  TBitmap bitmap(BoundsRect().Size());
  VUXFillWithBrush(bitmap.Canvas(), bitmap.Rect(), Color());
  if (Transparent()) {
    BackDrawArea(bitmap.Canvas(), ClientRect(), {});
  } else {
    PaintOwnBackground(bitmap);
  }
  FinishBack(bitmap);
  // Stored only when finished, since a filled back_ would make BackDrawArea copy from the panel's
  // own bitmap.
  back_.emplace(bitmap);
  back_color_ = Color();
}

void TVUXCustomParentPanel::PaintOwnBackground(TBitmap& bitmap) {
  using enum TVUXDrawFlag;
  // Reached only when HasOwnBackground() is true, which in this class means that there is a
  // picture. An override that widens that test must replace this method too, as ImageList() is
  // used unchecked.
  ImageList()->ClipDraw(bitmap.Canvas(), bitmap.Rect(), {dsfTile, dsfPalette}, {}, clBlack, ListIndex(), ImageIndex());
}

bool TVUXCustomParentPanel::BackBitmapCheck() const { return back_ || Base::BackBitmapCheck(); }

TBitmap* TVUXCustomParentPanel::BackBitmap() { return back_ ? &*back_ : Base::BackBitmap(); }

TPoint TVUXCustomParentPanel::BackMapPoint(TPoint point) const { return back_ ? point : Base::BackMapPoint(point); }

bool TVUXCustomParentPanel::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) {
  if (!back_ || IsLoading()) return Base::BackDrawArea(canvas, dest, src);
  if (const HPALETTE palette = quick_draw_ ? nullptr : BackBitmapPalette()) VUXRealizePalette(canvas.Handle(), palette);
  // src is an offset added to dest: with dest 10,10 to 30,30 and src 5,0 the pixels come from
  // 15,10 to 35,30.
  canvas.CopyRect(dest, back_->Canvas(), dest.Moved(src));
  return true;
}

HPALETTE TVUXCustomParentPanel::BackBitmapPalette() { return back_ ? back_->Palette() : Base::BackBitmapPalette(); }

HPALETTE TVUXCustomParentPanel::GetPalette() { return IMLEmpty() ? nullptr : ImageList()->Palette(ListIndex()); }

// Painting

bool TVUXCustomParentPanel::GetEmpty() const { return Base::GetEmpty() && IMLEmpty(); }

void TVUXCustomParentPanel::FillControl() {
  if (!CheckOptimized() || !BackDrawArea(Canvas(), ClientRect(), {})) Base::FillControl();
}

void TVUXCustomParentPanel::Paint() {
  if (IsLoading()) return;
  FillControl();
  if (!GetEmpty()) {
    Bevel().PaintBevel(Canvas(), ClientRect(), true);
  } else if (IsDesigning()) {
    DrawDashedFrame();
  }
}

}  // namespace vux
