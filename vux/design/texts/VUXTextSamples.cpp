#include <vux/core/appearance/VUXDateTime.h>
#include <vux/core/sound/VUXWave.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/design/texts/VUXTextSamples.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {

void RegisterTextSamples() {
  RegisterEditorSample([] {
    TStringList lines;
    lines.SetText("First line\r\nSecond line\r\n\tindented");
    VUXCPGetStrings(lines);
  });
  RegisterEditorSample([] {
    std::string format = "dd.mm.yyyy hh:mm";
    VUXCPGetDateTimeFormat(format);
  });
  RegisterEditorSample([] {
    TVUXDateTime value;
    VUXCPGetDateTime(value);
  });
  RegisterEditorSample([] {
    std::string mask = "99999";
    VUXCPGetMask(mask);
  });
  RegisterEditorSample([] {
    std::string filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    VUXCPGetFileFilter(filter);
  });
  RegisterEditorSample([] {
    TVUXWave wave;
    VUXCPGetWave(wave);
  });
  RegisterEditorSample([] { VUXCPGetCaption("A caption\r\nover two lines"); });
  RegisterEditorSample([] {
    std::string text = design::IDS_DESCRIPTION;
    text.append("\rComponent: TVUXButton\r\r");
    VUXCPShowAboutDlg(nullptr, text);
  });
}

}  // namespace vux
