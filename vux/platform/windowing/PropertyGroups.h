/*
 * Holds arrays of property and event names, so that a control's Describe can publish a whole group
 * with one call. The names are plain text, so a misspelt one still compiles here.
 */
#pragma once

#include <string_view>

// Properties and events that controls usually publish together: `type.Publish(kLayoutProperties);`

namespace vux {

// Of every control.
inline constexpr std::string_view kLayoutProperties[] = {"Align", "Anchors", "Constraints"};
inline constexpr std::string_view kBiDiProperties[] = {"BiDiMode", "ParentBiDiMode"};
inline constexpr std::string_view kColorProperties[] = {"Color", "ParentColor"};
inline constexpr std::string_view kFontProperties[] = {"Font", "ParentFont"};
inline constexpr std::string_view kHintProperties[] = {"ParentShowHint", "ShowHint"};
// How a drag starts and looks; the events that go with it are in kDragEvents.
inline constexpr std::string_view kDragProperties[] = {"DragCursor", "DragKind", "DragMode"};
inline constexpr std::string_view kClickEvents[] = {"OnClick", "OnDblClick"};
inline constexpr std::string_view kMouseEvents[] = {"OnMouseDown", "OnMouseMove", "OnMouseUp"};
inline constexpr std::string_view kDragEvents[] = {"OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag"};
// For the control that is being docked. The side that receives it has kDockSiteEvents.
inline constexpr std::string_view kDockEvents[] = {"OnEndDock", "OnStartDock"};
inline constexpr std::string_view kResizeEvents[] = {"OnCanResize", "OnConstrainedResize", "OnResize"};

// Of windowed controls.
inline constexpr std::string_view kTabProperties[] = {"TabOrder", "TabStop"};
inline constexpr std::string_view kCtl3DProperties[] = {"Ctl3D", "ParentCtl3D"};
inline constexpr std::string_view kImeProperties[] = {"ImeMode", "ImeName"};
// These names, like the others for windowed controls, are declared in TWinControl::Describe and
// must match the spelling there. BorderWidth is declared there too but belongs to no group, so a
// control has to publish it by itself.
inline constexpr std::string_view kBevelProperties[] = {"BevelEdges", "BevelInner", "BevelOuter", "BevelKind",
                                                        "BevelWidth"};
inline constexpr std::string_view kFocusEvents[] = {"OnEnter", "OnExit"};
inline constexpr std::string_view kKeyEvents[] = {"OnKeyDown", "OnKeyPress", "OnKeyUp"};
inline constexpr std::string_view kWheelEvents[] = {"OnMouseWheel", "OnMouseWheelDown", "OnMouseWheelUp"};
inline constexpr std::string_view kDockSiteEvents[] = {"OnDockDrop", "OnDockOver", "OnGetSiteInfo", "OnUnDock"};

}  // namespace vux
