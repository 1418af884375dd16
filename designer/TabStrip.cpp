/*
 * Draws a row of tabs and lets a click choose one. Nothing about the layout is stored: TabRects
 * measures the captions anew for painting and for hit testing alike, so both agree after a change
 * of font or width. Clicks and callers both go through SetTabIndex, which repaints and then raises
 * OnChange.
 */
#include <designer/TabStrip.h>

#include <designer/Theme.h>

#include <algorithm>

namespace vux::designer {
namespace {

constexpr int kHeight = 27;
constexpr int kMargin = 4;
constexpr int kPadding = 12;

}  // namespace

TTabStrip::TTabStrip(std::vector<std::string> captions) : captions_(std::move(captions)) {
  IncludeStyle({csOpaque});
  SetHeight(kHeight);
}

void TTabStrip::SetTabIndex(int value) {
  // Without a change there is neither a repaint nor an event.
  if (!StoreIfChanged(tab_index_, value)) return;
  Invalidate();
  OnChange(this);
}

// `at` throws std::out_of_range for an index without a tab.
TRect TTabStrip::TabRect(int index) { return TabRects().at(index); }

/// The padding shrinks where the tabs would not fit.
std::vector<TRect> TTabStrip::TabRects() {
  const TScreenCanvas measure(Font());
  int spare = Width() - 2 * kMargin;
  for (const std::string& caption : captions_) spare -= measure.TextWidth(caption);
  // Three captions of 60 pixels in a width of 220 leave 220 - 8 - 180 = 32, which over six sides
  // is 5 each. At a width of 400 it would be 35, cut to 12. The inner `max` avoids a division by
  // zero when there are no captions.
  const int padding = std::clamp<int>(spare / std::max<int>(2 * std::ssize(captions_), 1), 2, kPadding);

  std::vector<TRect> rects;
  int left = kMargin;
  for (const std::string& caption : captions_) {
    rects.emplace_back(left, kMargin, left + measure.TextWidth(caption) + 2 * padding, Height());
    left = rects.back().right;
  }
  return rects;
}

void TTabStrip::Paint() {
  TCanvas& canvas = Canvas();
  canvas.FillRect(ClientRect(), kBarColor);
  canvas.SetFont(Font());
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const std::vector<TRect> rects = TabRects();
  for (int index = 0; index < std::ssize(rects); ++index) {
    const TRect& rect = rects[index];
    if (index == tab_index_) {
      canvas.FillRect(rect, kPanelColor);
      // A strip two pixels high along the top edge marks the chosen tab.
      canvas.FillRect({rect.left, rect.top, rect.right, rect.top + 2}, kAccentColor);
    }
    canvas.Font().SetColor(index == tab_index_ ? kTextColor : kBarTextColor);
    canvas.DrawText(captions_[index], rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void TTabStrip::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The inherited method may run a handler that destroys this strip, so no member may be touched
  // after it until the guard has been asked.
  const TLifeGuard alive(this);
  TGraphicControl::MouseDown(button, shift, x, y);
  if (!alive) return;
  const std::vector<TRect> rects = TabRects();
  const auto hit = std::ranges::find_if(rects, [&](const TRect& rect) { return rect.Contains({x, y}); });
  // A click beside the tabs changes nothing.
  if (hit != rects.end()) SetTabIndex(static_cast<int>(hit - rects.begin()));
}

}  // namespace vux::designer
