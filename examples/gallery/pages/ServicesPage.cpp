/*
 * Demonstrates timers, the application log and system information on one page. Loaded adds two
 * timers to the pool, sets up the log and writes its first entry, then lays out the system
 * information as pairs of labels. Timer events all end in CountTick, which keeps each count in the
 * panel that shows it, and log entries all go through Log, which writes and then redraws the tail
 * of the file.
 */
#include <examples/gallery/Page.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/core/sysinfo/VUXInfoItems.h>
#include <vux/core/timers/VUXHiTimer.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Panel.h>

namespace vux::gallery {

class TServicesPage : public TPage {
  VUX_CLASS(TServicesPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TServicesPage() { RegisterClasses<TButton, TEdit, TLabel, TPanel, TVUXHiTimer, TVUXTimerPool>(); }

  void Loaded() override {
    Base::Loaded();
    Get<TVUXTimerPool>("Pool").AddTimer(kFast, 100, nullptr);
    Get<TVUXTimerPool>("Pool").AddTimer(kSlow, 1000, nullptr);
    StartLog();
    ListSystemInfo();
  }

 private:
  // These identifiers tie the timers added in Loaded to the ticks that arrive in PoolTick, so they
  // must differ from each other.
  static constexpr std::uint16_t kFast = 1;
  static constexpr std::uint16_t kSlow = 2;

  void CountTick(const std::string& timer) {
    // The panel is found by name: a timer called Threaded counts in ThreadedTicks. Renaming a
    // timer or its panel alone breaks this link.
    auto& display = Get<TPanel>(timer + "Ticks");
    // The panel's tag is the counter itself, so no field per timer is needed.
    display.SetTag(display.Tag() + 1);
    display.SetCaption(std::to_string(display.Tag()));
  }

  // Any identifier other than kFast counts as slow, so a third timer would need a case of its own.
  void PoolTick(TObject*, std::uint16_t ident, int) { CountTick(ident == kFast ? "Fast" : "Slow"); }

  void HiTimerTick(TObject* sender) { CountTick(static_cast<TComponent*>(sender)->Name()); }

  void PauseClick(TObject*) {
    // Only the pool is asked for its state and the other two timers follow it, so that all of them
    // run or rest together after a click.
    const bool run = !Get<TVUXTimerPool>("Pool").IsRunning();
    Get<TVUXTimerPool>("Pool").UpdateMainTimer(run);
    Get<TVUXHiTimer>("Threaded").SetEnabled(run);
    Get<TVUXHiTimer>("Multimedia").SetEnabled(run);
    Get<TButton>("PauseButton").SetCaption(run ? "Pause" : "Go on");
  }

  void StartLog() {
    using enum TVUXApplicationOption;
    // The options, format and name are set before the first call of Log, so that the first entry
    // is already written under them.
    VUXApplication().SetOptions(VUXApplication().Options() - aoLogHeader + aoLogTime);
    VUXApplication().SetLogFormat("#lt");
    VUXApplication().SetLogPrefix(TVUXPathPrefix::ppFixed);
    VUXApplication().SetLogName(IncludeTrailingBackslash(VUXSITempPath()) + "WexolanGallery");
    Log("The page was opened");
  }

  void WriteClick(TObject*) { Log(Get<TEdit>("EntryEdit").Text()); }

  /// Writes an entry and shows the end of the file.
  void Log(std::string_view message) {
    constexpr int kLinesShown = 16;
    VUXApplication().LogWrite(message);
    TStringList lines;
    // The whole file is read anew after each entry, and lines go from the front until 16 are left:
    // of 20 lines, the first four are dropped.
    lines.LoadFromFile(VUXApplication().LogName());
    while (lines.Count() > kLinesShown) lines.Delete(0);
    Get<TLabel>("LogText").SetCaption(lines.Text());
  }

  void ListSystemInfo() {
    using enum TVUXInfoType;
    constexpr int kRowHeight = 26;
    // The position of the first caption; its value stands 168 to the right. Each of the 16 items
    // moves down by 26, so the last row is at 53 + 15 * 26 = 443.
    TPoint at(392, 53);
    for (const TVUXInfoType item :
         {itUser, itComputerName32, itPlatform32, itVersion, itBuildNr32, itProcessor32, itProcessorCont32, itMemSize,
          itMemFree32, itMemLoaded32, itColorDepth, itWinDir, itSystemDir, itScreenSaverDelay, itNumLock, itCapsLock}) {
      AddLabel(at, VUXSIInfoToString(item));
      AddLabel({at.x + 168, at.y}, GetSystemInfoString(item, 1, ""));
      at.y += kRowHeight;
    }
  }
};

void TServicesPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("PoolTick", &Self::PoolTick);
  type.Handler("HiTimerTick", &Self::HiTimerTick);
  type.Handler("PauseClick", &Self::PauseClick);
  type.Handler("WriteClick", &Self::WriteClick);
}

template TClass PageClass<TServicesPage>();

}  // namespace vux::gallery
