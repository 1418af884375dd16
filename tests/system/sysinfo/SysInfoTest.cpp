/*
 * Checks TVUXSysInfo against the running machine: loading a form must leave the system's values
 * alone, while direct calls to its setters do take effect. The printer list is replaced by a fixed
 * one, so that result does not depend on the machine.
 */
#include <gtest/gtest.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/PrinterNames.h>
#include <vux/system/sysinfo/VUXSysInfo.h>

#include <algorithm>
#include <climits>

namespace vux {
namespace {

TEST(SysInfo, AFormNeitherHoldsNorChangesTheMachinesValues) {
  const auto info = CreateOwned<TVUXSysInfo>();
  EXPECT_EQ(ComponentToText(*info), "object TVUXSysInfo\r\nend\r\n");

  const std::string separator = info->LocaleListSeparator();
  const int delay = info->KeyboardDelay();
  ReadComponentText(
      "object Info: TVUXSysInfo  CurrentUser = 'Developer'  LocaleListSeparator = '#'  KeyboardDelay = 3 "
      "ProcessorInfo.Model = 2  Environment.Strings = ('A=B')  end",
      *info);
  EXPECT_EQ(info->LocaleListSeparator(), separator);
  EXPECT_EQ(info->KeyboardDelay(), delay);

  // The same value that was ignored while reading the text is taken here, so it is loading that
  // holds the setter back.
  info->SetKeyboardDelay(3);
  EXPECT_EQ(info->KeyboardDelay(), 3);
}

TEST(SysInfo, ExpandsLongEnvironmentValues) {
  const auto info = CreateOwned<TVUXSysInfo>();
  const std::string value(1000, 'x');
  ASSERT_TRUE(info->SetEnvironmentValue("VUX_LONG", value));
  EXPECT_EQ(info->GetEnvironmentValue("%VUX_LONG%"), value);
  // A bare name is not looked up; only the form between percent signs is expanded.
  EXPECT_EQ(info->GetEnvironmentValue("VUX_LONG"), "");
}

TEST(SysInfo, DescribesPrintersMemoryAndProcessor) {
  const TPrinterNamesOverride printers({"Office", "attic"});
  const auto info = CreateOwned<TVUXSysInfo>();
  // Case is ignored in the order: by character code, "O" (79) would come before "a" (97).
  EXPECT_EQ(info->AllPrinters().CommaText(), "attic,Office");
  EXPECT_GE(info->MemPhysTotal(), info->MemPhysFree());
  // Right also beyond 4 GB, where a 32-bit count would wrap.
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  GlobalMemoryStatusEx(&memory);
  // The count is in kilobytes and stops at INT_MAX: 8 GB gives 8388608.
  EXPECT_EQ(info->MemPhysTotal(), std::min<std::uint64_t>(memory.ullTotalPhys / 1024, INT_MAX));
  EXPECT_GT(info->MemVirtTotal(), 0);
  const TVUXCPUInfoObject& processor = info->ProcessorInfo();
  EXPECT_EQ(processor.IDString().size(), 12u);
  EXPECT_TRUE(processor.FPU() && processor.MMX());
  EXPECT_EQ(processor.CPUName().empty(), processor.IDString() != "AuthenticAMD");
}

}  // namespace
}  // namespace vux
