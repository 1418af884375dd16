/*
 * Models a row of column titles as a collection of sections inside a window control. A section
 * keeps its look in one struct, and a setter that goes through StoreAndNotify reports a change
 * only when the value differs. The collection holds a reference to the control that contains it,
 * which is its way from a changed section to the window. In the other direction, the control
 * offers events for clicking, resizing, tracking and drawing, and each hands over the section
 * concerned.
 */
#pragma once

#include <vux/platform/runtime/Collection.h>
#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

// The collection and the event types name the control before it is defined, and use it only by
// pointer or reference there.
class THeaderControl;

VUX_ENUM(THeaderStyle, hsButtons, hsFlat);
VUX_ENUM(THeaderSectionStyle, hsText, hsOwnerDraw);
VUX_ENUM(TSectionTrackState, tsTrackBegin, tsTrackMove, tsTrackEnd);

/// The title of one column.
class THeaderSection : public TCollectionItem {
  VUX_CLASS(THeaderSection, TCollectionItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr int kWidthLimit = 10000;

  void Assign(const TPersistent& source) override;
  // A section without text falls back on the name the base class gives.
  std::string DisplayName() const override { return Text().empty() ? Base::DisplayName() : Text(); }

  const std::string& Text() const { return look_.text; }
  void SetText(std::string_view value) { StoreAndNotify(look_.text, value); }
  TAlignment Alignment() const { return look_.alignment; }
  void SetAlignment(TAlignment value) { StoreAndNotify(look_.alignment, value); }
  bool AllowClick() const { return look_.allow_click; }
  // Stored without Changed, unlike its neighbours, so switching it does not start an update.
  void SetAllowClick(bool value) { look_.allow_click = value; }
  THeaderSectionStyle Style() const { return look_.style; }
  void SetStyle(THeaderSectionStyle value) { StoreAndNotify(look_.style, value); }

  /// Kept between MinWidth and MaxWidth, each of which in turn stops at the other.
  int Width() const { return look_.width; }
  void SetWidth(int value);
  int MinWidth() const { return look_.min_width; }
  void SetMinWidth(int value);
  int MaxWidth() const { return look_.max_width; }
  void SetMaxWidth(int value);

 private:
  // The defaults already keep the width rule: 50 lies between 0 and kWidthLimit, 10000.
  struct TLook {
    std::string text;
    int width = 50;
    int min_width = 0;
    int max_width = kWidthLimit;
    TAlignment alignment = TAlignment::taLeftJustify;
    THeaderSectionStyle style = THeaderSectionStyle::hsText;
    bool allow_click = true;
  };

  // Field and Value are separate types so that the std::string text can be set from a string_view.
  template <class Field, class Value>
  void StoreAndNotify(Field& field, Value value) {
    if (StoreIfChanged(field, value)) Changed(false);
  }

  TLook look_;
};

class THeaderSections : public TCollectionOf<THeaderSection> {
  VUX_CLASS(THeaderSections, TCollectionOf<THeaderSection>);

 public:
  explicit THeaderSections(THeaderControl& header);

 protected:
  void Update(TCollectionItem* item) override;

 private:
  // Being a reference, it ties the collection to one control for life, and the control must
  // outlive it.
  THeaderControl& header_;
};

using TSectionNotifyEvent = TEvent<void(THeaderControl* header, THeaderSection& section)>;
using TSectionTrackEvent =
    TEvent<void(THeaderControl* header, THeaderSection& section, int width, TSectionTrackState state)>;
using TDrawSectionEvent =
    TEvent<void(THeaderControl* header, THeaderSection& section, const TRect& rect, bool pressed)>;

/// The system's row of column titles, which the user can click and resize.
class THeaderControl : public TWinControl {
  VUX_CLASS(THeaderControl, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  THeaderControl();

  THeaderSections& Sections() { return sections_; }
  const THeaderSections& Sections() const { return sections_; }

  bool HotTrack() const { return hot_track_; }
  void SetHotTrack(bool value);
  THeaderStyle Style() const { return style_; }
  void SetStyle(THeaderStyle value);

  /// What OnDrawSection draws on.
  TCanvas& Canvas() { return canvas_; }

  /// For the sections of the style hsOwnerDraw.
  TDrawSectionEvent OnDrawSection;
  TSectionNotifyEvent OnSectionClick;
  /// The user has given a section another width.
  TSectionNotifyEvent OnSectionResize;
  TSectionTrackEvent OnSectionTrack;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;

 private:
  friend class THeaderSections;

  void SendSection(UINT msg, const THeaderSection& section);
  void UpdateSections();
  THeaderSection* FindSection(int index) const;
  void CNNotify(const TMessage& message);
  void CNDrawItem(const DRAWITEMSTRUCT& item);

  // This member and the canvas receive the control while it is still being built. Their
  // constructors may keep the reference but must not read the fields declared further down, which
  // have no values yet.
  THeaderSections sections_{*this};
  TControlCanvas canvas_{*this};
  THeaderStyle style_ = THeaderStyle::hsButtons;
  bool hot_track_ = false;
  bool is_sending_ = false;
};

}  // namespace vux
