#include <examples/gallery/Page.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/system/application/VUXApplicationCtrl.h>
#include <vux/system/application/VUXOneInstance.h>
#include <vux/system/application/VUXStopWatch.h>
#include <vux/system/input/VUXSendKeys.h>
#include <vux/system/process/VUXStarter.h>
#include <vux/system/recent/VUXMRUList.h>
#include <vux/system/sysinfo/VUXSysInfo.h>

namespace vux::gallery {

class TSystemPage : public TPage {
  VUX_CLASS(TSystemPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TSystemPage() {
    RegisterClasses<TButton, TEdit, TLabel, TVUXSpeedButton, TVUXApplicationCtrl, TVUXOneInstance, TVUXStopWatch,
                    TVUXSendKeys, TVUXStarter, TVUXMRUList, TVUXSysInfo>();
  }

  void Loaded() override {
    Base::Loaded();
    Get<TVUXStopWatch>("Watch").Start();
    ListFacts(Get<TVUXSysInfo>("Facts"));
  }

 private:
  void Report(const std::string& event) { Get<TLabel>("Status").SetCaption(event); }

  void ListFacts(const TVUXSysInfo& info) {
    using std::to_string;
    constexpr int kRowHeight = 26;
    const std::pair<const char*, std::string> facts[] = {
        {"Platform", info.Platform()},
        {"VersionWIN", info.VersionWIN()},
        {"BuildNumber", to_string(info.BuildNumber())},
        {"ProcessorType", info.ProcessorType()},
        {"ProcessorNumber", to_string(info.ProcessorNumber())},
        {"MemPhysTotal", to_string(info.MemPhysTotal()) + " KB"},
        {"MemoryLoaded", info.MemoryLoaded()},
        {"ScreenWidth", to_string(info.ScreenWidth())},
        {"ScreenHeight", to_string(info.ScreenHeight())},
        {"ColorDepth", to_string(info.ColorDepth())},
        {"KeyboardSpeed", to_string(info.KeyboardSpeed())},
        {"WinPath", info.WinPath()},
    };
    for (int top = 53; const auto& [name, value] : facts) {
      AddLabel({392, top}, name);
      AddLabel({540, top}, value);
      top += kRowHeight;
    }
  }

  void RememberClick(TObject*) { Get<TVUXMRUList>("Recent").Add(Get<TEdit>("FileEdit").Text()); }
  void RecentClick(TObject*, std::string_view file_name, bool&) { Get<TEdit>("FileEdit").SetText(file_name); }

  void StartClick(TObject*) {
    Get<TVUXStarter>("Starter").SetCommand(Get<TEdit>("CommandEdit").Text());
    Report("The program is running.");
    Get<TVUXStarter>("Starter").Execute();
  }

  void EndClick(TObject*) { Get<TVUXStarter>("Starter").TerminateProcess(); }
  void StarterError(TObject*) { Report("The program could not be started."); }
  void StarterFinished(TObject*) { Report("The program has ended."); }

  void SendClick(TObject*) {
    Get<TEdit>("TargetEdit").SetFocus();
    Get<TVUXSendKeys>("Keys").SendKeys(Get<TEdit>("KeysEdit").Text(), false);
  }

  void RestartClick(TObject*) { Get<TVUXStopWatch>("Watch").Start(); }
  void LapClick(TObject*) { Get<TVUXStopWatch>("Watch").Stop(); }

  void AppActivate(TObject*) { Report("The gallery has the focus."); }
  void AppDeactivate(TObject*) { Report("Another program has the focus."); }
};

void TSystemPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("RememberClick", &Self::RememberClick);
  type.Handler("RecentClick", &Self::RecentClick);
  type.Handler("StartClick", &Self::StartClick);
  type.Handler("EndClick", &Self::EndClick);
  type.Handler("StarterError", &Self::StarterError);
  type.Handler("StarterFinished", &Self::StarterFinished);
  type.Handler("SendClick", &Self::SendClick);
  type.Handler("RestartClick", &Self::RestartClick);
  type.Handler("LapClick", &Self::LapClick);
  type.Handler("AppActivate", &Self::AppActivate);
  type.Handler("AppDeactivate", &Self::AppDeactivate);
}

template TClass PageClass<TSystemPage>();

}  // namespace vux::gallery
