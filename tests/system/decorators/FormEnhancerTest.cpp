/*
 * Tests a component that extends a form by hooking its events and window messages. Some tests read
 * the component from text, as a form's resource would, while others create it in code and call
 * Init before they send messages to the form. They cover the chaining of events, stored keys,
 * dropped files, power messages, size limits and the restoring of a saved placement.
 */
#include <tests/support/FormTest.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/decorators/VUXForm.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

namespace vux {
namespace {

// A form class with a name of its own, so that the starting IniKey is "LedgerForm" and not "Form".
class TLedgerForm : public TForm {
  VUX_CLASS(TLedgerForm, TForm);
};

using FormEnhancer = test::TFormTest;

/// An enhancer read as its form's resource would give it, so that it takes over the form's events.
TVUXForm& ReadEnhancer(TForm& form, int& no_data) {
  auto& enhancer = *Create<TVUXForm>(&form);
  // The component has to go through the reader here; merely creating it would not run what follows
  // a load.
  ReadComponentText("object Enhancer: TVUXForm\n  IniUse = ioUseGlobal\nend\n", enhancer);
  enhancer.OnNoRestoreData = [&no_data](TObject*) { ++no_data; };
  return enhancer;
}

TEST_F(FormEnhancer, FreedEnhancersLeaveTheFormsEventsInAnyOrder) {
  int shown = 0;
  int destroyed = 0;
  form->OnShow = [&](TObject*) { ++shown; };
  form->OnDestroy = [&](TObject*) { ++destroyed; };
  int first_reads = 0;
  int second_reads = 0;
  TVUXForm& first = ReadEnhancer(*form, first_reads);
  TVUXForm& second = ReadEnhancer(*form, second_reads);
  first.SetIniUse(TVUXIniUse::ioNone);  // so that a call of OnDestroy writes nothing
  second.SetIniUse(TVUXIniUse::ioNone);
  // Only the first enhancer looks for stored data on show, which is why the counts below are 1 and
  // 0.
  first.SetIniUse(TVUXIniUse::ioUseGlobal);

  // Calling the event by hand runs the whole chain: the enhancers' handlers and the test's own,
  // which must still be reached.
  form->OnShow(form.Get());
  EXPECT_EQ(std::tuple(first_reads, second_reads, shown), std::tuple(1, 0, 1));

  // The second enhancer took over the events after the first, so it may still hold a way to the
  // first one's handler. The next calls must pass the freed one by and still reach the test's
  // handlers once each.
  first.Free();  // the older one, with a newer one chained on after it
  form->OnShow(form.Get());
  form->OnDestroy(form.Get());
  EXPECT_EQ(std::tuple(first_reads, shown, destroyed), std::tuple(1, 2, 1));

  second.Free();
  form->OnShow(form.Get());
  form->OnDestroy(form.Get());
  EXPECT_EQ(std::tuple(shown, destroyed), std::tuple(3, 2));
  // The form outlives the counters, and is destroyed after them.
  form->OnShow = nullptr;
  form->OnDestroy = nullptr;
}

TEST_F(FormEnhancer, AnIniKeyOfFormIsStoredUnlessItIsTheDefault) {
  const auto ledger = CreateOwned<TLedgerForm>();
  struct Case {
    TForm* owner;
    std::string_view key;
    bool stored;
  };
  // Only "Form" on the plain form is left out of the text. On the ledger form even "LedgerForm",
  // the key it starts with, is written.
  for (const Case& c : {Case{ledger.Get(), "Form", true}, Case{ledger.Get(), "LedgerForm", true},
                        Case{ledger.Get(), "Other", true}, Case{form.Get(), "Form", false}}) {
    SCOPED_TRACE(c.key);
    auto& enhancer = *Create<TVUXForm>(c.owner);
    if (c.owner == ledger.Get()) EXPECT_EQ(enhancer.IniKey(), "LedgerForm");
    enhancer.SetIniKey(c.key);
    const std::string text = ComponentToText(enhancer);
    EXPECT_EQ(text.find("IniKey") != std::string::npos, c.stored) << text;
    auto& again = *Create<TVUXForm>(c.owner);
    ReadComponentText(text, again);
    // Holds for the key that was not written too: a new enhancer on the plain form has to arrive
    // at "Form" by itself.
    EXPECT_EQ(again.IniKey(), c.key);
    enhancer.Free();
    again.Free();
  }
}

/// A drop of `names`, as the shell hands it over.
HDROP MakeDrop(const std::vector<std::string>& names, POINT point) {
  // The header, each name with its ending zero, and one more zero that closes the list. The names
  // "a" and "bc" take 2 + 3 + 1 = 6 bytes after the header.
  std::size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& name : names) size += name.size() + 1;
  // Zeroed memory supplies the closing zero and leaves fWide at 0, which marks the names as ANSI
  // text.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  // The offset from the start of the block to the first name, which follows the header directly.
  header->pFiles = sizeof(DROPFILES);
  header->pt = point;
  char* next = reinterpret_cast<char*>(header + 1);
  for (const std::string& name : names) {
    std::memcpy(next, name.c_str(), name.size() + 1);
    next += name.size() + 1;
  }
  GlobalUnlock(memory);
  // The block now belongs to the caller, who releases it with DragFinish.
  return static_cast<HDROP>(memory);
}

TEST_F(FormEnhancer, EveryDroppedNameIsListedAtFullLengthInItsCase) {
  auto& enhancer = Add<TVUXForm>();
  enhancer.Init();
  // 3 + 300 + 4 = 307 characters, more than MAX_PATH, so a buffer of that size would cut the name
  // short.
  const std::string long_name = "C:\\" + std::string(300, 'a') + ".TXT";
  struct Case {
    TVUXCharCase char_case;
    std::vector<std::string> listed;
  };
  for (const Case& c : {Case{TVUXCharCase::ccNormal, {"C:\\Mixed.Txt", long_name}},
                        Case{TVUXCharCase::ccLowerCase, {"c:\\mixed.txt", AnsiLowerCase(long_name)}},
                        Case{TVUXCharCase::ccUpperCase, {"C:\\MIXED.TXT", AnsiUpperCase(long_name)}}}) {
    SCOPED_TRACE(EnumName(c.char_case));
    enhancer.SetCharCase(c.char_case);
    // Stays at -1 if the event is not raised, so a missing call cannot pass for an empty drop.
    int count = -1;
    TPoint at;
    std::vector<std::string> listed;
    enhancer.OnFMDragDrop = [&](TObject*, int fcount, int x, int y, TStrings& files) {
      count = fcount;
      at = {x, y};
      for (int i = 0; i < files.Count(); ++i) listed.push_back(files[i]);
    };
    const HDROP drop = MakeDrop({"C:\\Mixed.Txt", long_name}, {12, 34});
    // SendMessage returns after the form has handled the drop, so the results can be checked right
    // away.
    SendMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    DragFinish(drop);  // the form's own procedure may use the handle, so the enhancer does not release it
    EXPECT_EQ(count, 2);
    EXPECT_EQ(at, TPoint(12, 34));
    EXPECT_EQ(listed, c.listed);
  }
}

TEST_F(FormEnhancer, MessagesThatNoSystemSendsTodayStillRaiseTheirEvents) {
  auto& enhancer = Add<TVUXForm>();
  enhancer.Init();
  std::string seen;
  enhancer.OnAPMSuspendRequest = [&](TObject*, bool& cancel) {
    seen += "suspend ";
    // The refusal has to come back as PWR_FAIL, the result of the message.
    cancel = true;
  };
  enhancer.OnAPMResume = [&](TObject*) { seen += "resume "; };
  enhancer.OnAPMCriticalResume = [&](TObject*) { seen += "critical "; };
  enhancer.OnCompacting = [&](TObject*, int value) { seen += std::to_string(value); };
  EXPECT_EQ(SendMessageA(form->Handle(), WM_POWER, PWR_SUSPENDREQUEST, 0), PWR_FAIL);
  SendMessageA(form->Handle(), WM_POWER, PWR_SUSPENDRESUME, 0);
  SendMessageA(form->Handle(), WM_POWER, PWR_CRITICALRESUME, 0);
  SendMessageA(form->Handle(), WM_COMPACTING, 0x8000, 0);
  // The order of the words shows that each message raised its own event, once. 0x8000 arrives as
  // 32768.
  EXPECT_EQ(seen, "suspend resume critical 32768");
}

TEST_F(FormEnhancer, LimitsInPartsOfTheScreenAndRefusedOnes) {
  auto& enhancer = Add<TVUXForm>();
  // Negative limits are parts of the screen: -2 stands for a half of its width. -101 is refused,
  // and the limit stays 0.
  enhancer.SetTrackMaxWidth(-101);
  EXPECT_EQ(enhancer.TrackMaxWidth(), 0);
  enhancer.SetTrackMaxWidth(-2);
  // One pixel more than the maximum of half a screen, 961 on a screen 1920 wide, so it is refused.
  enhancer.SetTrackMinWidth(Screen().Width() / 2 + 1);
  EXPECT_EQ(enhancer.TrackMinWidth(), 0);
  enhancer.SetTrackMinWidth(100);
  // Below the minimum of 100, so this is refused too and the -2 stays.
  enhancer.SetTrackMaxWidth(99);
  EXPECT_EQ(enhancer.TrackMaxWidth(), -2);
  enhancer.Init();

  MINMAXINFO info{};
  // Larger than the limit on usual screens, so that the handler has something to lower.
  info.ptMaxTrackSize = {5000, 5000};
  SendMessageA(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, Screen().Width() / 2);
  EXPECT_EQ(info.ptMinTrackSize.x, 100);
}

TEST_F(FormEnhancer, AStoredPlacementOfAnotherFormIsNotApplied) {
  auto& enhancer = Add<TVUXForm>();
  // With foAutoCenter a form whose placement is refused ends up in the middle, which the loop can
  // check.
  enhancer.SetOptions({TVUXFormOption::foAutoShow, TVUXFormOption::foAutoCenter});
  int no_data = 0;
  enhancer.OnNoRestoreData = [&](TObject*) { ++no_data; };
  // One field too few, another first number, nothing at all, and one field too many: the placement
  // is applied only with seven fields and a leading 200.
  for (const std::string_view text : {"200,0,1,10,20,410", "100,0,1,10,20,410,320", "", "200,0,1,10,20,410,320,9"}) {
    // Puts the form back in the corner, so that each text has to bring about the centering anew.
    form->SetBounds(0, 0, 300, 200);
    enhancer.SetIniString(text);
    EXPECT_EQ(form->Left(), (Screen().Width() - 300) / 2) << text;
  }
  EXPECT_EQ(no_data, 4);
  // The count of fields and the first number are right here, so the text is taken for a placement
  // and the "x" fails as a number.
  EXPECT_THROW(enhancer.SetIniString("200,0,1,x,20,410,320"), EConvertError);

  enhancer.SetIniString("200,0,1,10,20,410,320");
  // The last four fields are left, top, right and bottom, not a size: the form becomes 400 wide
  // and 300 high.
  EXPECT_EQ(form->BoundsRect(), TRect(10, 20, 410, 320));
  EXPECT_EQ(enhancer.GetIniString().substr(0, 4), "200,");
}

}  // namespace
}  // namespace vux
