#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/runtime/Win32.h>
#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

TRect VUXWindowRect(HWND window) {
  TRect rect;
  return GetWindowRect(window, &rect) ? rect : TRect();
}

int VUXNCBITMAPWIDTH() { return GetSystemMetrics(SM_CXSIZE); }
int VUXNCBITMAPHEIGHT() { return GetSystemMetrics(SM_CYSIZE); }
int VUXNCSMALLBITMAPWIDTH() { return GetSystemMetrics(NewStyleControls ? SM_CXSMSIZE : SM_CXSIZE); }
int VUXNCSMALLBITMAPHEIGHT() { return GetSystemMetrics(NewStyleControls ? SM_CYSMSIZE : SM_CYSIZE); }
int VUXNCCAPTIONHEIGHT() { return GetSystemMetrics(SM_CYCAPTION); }
int VUXNCSMALLCAPTIONHEIGHT() { return GetSystemMetrics(NewStyleControls ? SM_CYSMCAPTION : SM_CYCAPTION); }
int VUXNCCAPTIONICONWIDTH() { return GetSystemMetrics(NewStyleControls ? SM_CXSMICON : SM_CXSIZE); }
int VUXNCCAPTIONICONHEIGHT() { return GetSystemMetrics(NewStyleControls ? SM_CYSMICON : SM_CYSIZE); }
int VUXNCDLGBORDERWIDTH() { return GetSystemMetrics(SM_CXDLGFRAME); }
int VUXNCDLGBORDERHEIGHT() { return GetSystemMetrics(SM_CYDLGFRAME); }
int VUXNCFIXBORDERWIDTH() { return GetSystemMetrics(SM_CXBORDER); }
int VUXNCFIXBORDERHEIGHT() { return GetSystemMetrics(SM_CYBORDER); }
int VUXNCSIZEBORDERWIDTH() { return GetSystemMetrics(SM_CXFRAME); }
int VUXNCSIZEBORDERHEIGHT() { return GetSystemMetrics(SM_CYFRAME); }

int VUXNCBORDERWIDTH() { return VUXNCFIXBORDERWIDTH() + VUXNCSIZEBORDERWIDTH() - 1; }
int VUXNCBORDERHEIGHT() { return VUXNCFIXBORDERHEIGHT() + VUXNCSIZEBORDERHEIGHT() - 1; }

}  // namespace vux
