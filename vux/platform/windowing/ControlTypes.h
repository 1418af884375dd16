#pragma once

#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/TypeInfo.h>
#include <vux/platform/windowing/Messages.h>

namespace vux {

class TControl;
class TWinControl;

VUX_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom);
VUX_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TSet<TAnchorKind>;

VUX_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);

/// The DrawText flag for an alignment.
constexpr UINT DrawTextFlagOf(TAlignment alignment) {
  constexpr UINT kFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  return kFlags[Ord(alignment)];
}

VUX_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly);
VUX_ENUM(TBorderStyle, bsNone, bsSingle);

VUX_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);
VUX_ENUM(TBevelKind, bkNone, bkTile, bkSoft, bkFlat);
VUX_ENUM(TBevelEdge, beLeft, beTop, beRight, beBottom);
using TBevelEdges = TSet<TBevelEdge>;

VUX_ENUM(TDragMode, dmManual, dmAutomatic);
VUX_ENUM(TDragKind, dkDrag, dkDock);
VUX_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove);

VUX_ENUM(THelpType, htKeyword, htContext);
VUX_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese,
         imSHanguel, imHanguel);

/// The bits of a draw-item record's state, in their order: `TOwnerDrawState::FromBits(item.itemState)`.
VUX_ENUM(TOwnerDrawFlag, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive,
         odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit);
using TOwnerDrawState = TSet<TOwnerDrawFlag>;

/// What a class of controls is like.
enum class TControlStyleFlag : std::uint8_t {
  csAcceptsControls,    ///< the designer may put controls into it
  csCaptureMouse,       ///< it keeps the mouse while the left button is down
  csDesignInteractive,  ///< it gets mouse messages in the designer
  csClickEvents,        ///< a press and release make a click
  csFramed,
  csSetCaption,    ///< its caption follows its name until it is given one
  csOpaque,        ///< it paints every one of its pixels
  csDoubleClicks,  ///< without it a double click is a second press
  csFixedWidth,    ///< not scaled
  csFixedHeight,
  csNoDesignVisible,  ///< hidden in the designer too when it is not Visible
  csReplicatable,     ///< it can be painted elsewhere by PaintTo
  csNoStdEvents,      ///< no key and mouse events
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
  csNeedsBorderPaint,
  csParentBackground,  ///< with visual styles, its parent paints its background
};
using TControlStyle = TSet<TControlStyleFlag>;

/// What a control is doing just now.
enum class TControlStateFlag : std::uint8_t {
  csLButtonDown,
  csClicked,  ///< pressed: a release inside it will be a click
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,    ///< inside PaintTo
  csCustomPaint,  ///< inside the painting of a TCustomControl
  csDestroyingHandle,
};
using TControlState = TSet<TControlStateFlag>;

using THelpContext = int;
using TTabOrder = int;

inline constexpr TTypeInfo kImeNameType{.name = "TImeName", .kind = TTypeKind::tkString};

/// Every supported version of Windows has the three-dimensional controls that came with Windows 95.
inline constexpr bool NewStyleControls = true;

using TMouseEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TEvent<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent = TEvent<void(TObject* sender, TShiftState shift, int delta, TPoint screen_pos, bool& handled)>;
using TMouseWheelUpDownEvent = TEvent<void(TObject* sender, TShiftState shift, TPoint screen_pos, bool& handled)>;
using TContextPopupEvent = TEvent<void(TObject* sender, TPoint pos, bool& handled)>;

/// A handler swallows the key by setting it to 0.
using TKeyEvent = TEvent<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = TEvent<void(TObject* sender, char& key)>;

using TCanResizeEvent = TEvent<void(TObject* sender, int& new_width, int& new_height, bool& resize)>;
using TConstrainedResizeEvent =
    TEvent<void(TObject* sender, int& min_width, int& min_height, int& max_width, int& max_height)>;

/// A handler may name an object, which it keeps alive, that targets see as the source in place of the control.
using TStartDragEvent = TEvent<void(TObject* sender, TObject*& drag_object)>;
using TDragOverEvent = TEvent<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = TEvent<void(TObject* sender, TObject* source, int x, int y)>;
using TEndDragEvent = TEvent<void(TObject* sender, TObject* target, int x, int y)>;

using TUnDockEvent = TEvent<void(TObject* sender, TControl* client, TWinControl* new_target, bool& allow)>;
using TGetSiteInfoEvent =
    TEvent<void(TObject* sender, TControl* client, TRect& influence, TPoint mouse_pos, bool& can_dock)>;

using TMessageHandler = TEvent<void(TMessage& message)>;

}  // namespace vux
