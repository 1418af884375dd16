#include <vux/system/shell/VUXDroppedFiles.h>

#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/windowing/WinControl.h>

#include <shellapi.h>

namespace vux {
namespace {

constexpr UINT kCountOfFiles = 0xFFFFFFFF;

std::string DroppedName(HDROP drop, UINT index, TVUXCharCase char_case) {
  std::string name(DragQueryFileA(drop, index, nullptr, 0), '\0');
  DragQueryFileA(drop, index, name.data(), static_cast<UINT>(name.size() + 1));
  if (char_case == TVUXCharCase::ccNormal) return name;
  return char_case == TVUXCharCase::ccLowerCase ? AnsiLowerCase(name) : AnsiUpperCase(name);
}

}  // namespace

void VUXAcceptFiles(const TWinControl* control, bool accept) {
  if (control != nullptr && control->HandleAllocated()) DragAcceptFiles(control->WindowHandle(), accept);
}

void VUXReportDroppedFiles(const TMessage& message, TVUXCharCase char_case, const TVUXFMDragDropEvent& event,
                           TObject* sender) {
  const auto drop = message.WParamAs<HDROP>();
  const UINT count = event ? DragQueryFileA(drop, kCountOfFiles, nullptr, 0) : 0;
  if (count == 0) return;
  TPoint point;
  DragQueryPoint(drop, &point);
  TStringList files;
  for (UINT i = 0; i < count; ++i) files.Add(DroppedName(drop, i, char_case));
  event(sender, files.Count(), point.x, point.y, files);
}

}  // namespace vux
