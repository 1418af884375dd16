/*
 * Runs the application log against real files in a temporary folder and compares the complete
 * content, byte for byte. The fixture fixes the clock, the format settings, the title and the log
 * name, so that headers and time stamps are predictable. Each LogWrite opens the file by its
 * current name and may first clear it, back it up or write a header, depending on options and
 * size. Tests therefore set these up before the first message.
 */
#include <gtest/gtest.h>
#include <tests/support/TempFolder.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/TextFile.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

using enum TVUXApplicationOption;
using enum TVUXLogAction;

const std::string kRule = std::string(80, '*') + "\r\n";
// Its 2000 bytes exceed both size limits in use, 1000 and 101, so the next message meets an
// overfull log.
const std::string kOldContent(2000, 'x');

class Log : public testing::Test {
 protected:
  Log() {
    // With a fixed prefix the name is used as the full path given here; the log adds the .LOG
    // extension itself.
    app_.SetLogPrefix(TVUXPathPrefix::ppFixed);
    app_.SetLogName(folder_.Path("Tool"));
    Application().SetTitle("Demo");
  }

  std::string Content() const { return folder_.Read("Tool.LOG"); }

  // The expected header, with optional lines placed between the program's path and the rule.
  static std::string Header(const std::string& extra_lines = {}) {
    return "\r\nLogFile started: 3/7/2021 6:00:00 PM\r\nApplication    : Demo\r\nPath/ExeName   : " +
           ProgramFileName() + "\r\n" + extra_lines + kRule + "\r\nEntries:\r\n";
  }

  void Overfill(TVUXLogAction action) {
    folder_.Write("Tool.LOG", kOldContent);
    app_.SetOptions({});
    app_.SetLogMaxsize(1000);
    app_.SetLogMaxAction(action);
  }

  const test::TTempFolder folder_;
  const TScopedValue<TFormatSettings> settings_{FormatSettings(), {}};
  // A TDateTime counts days, so the added 0.75 means 18:00, written as 6:00:00 PM.
  const TClockOverride clock_{EncodeDate(2021, 3, 7) + 0.75};
  TVUXApplication& app_ = VUXApplication();
};

TEST_F(Log, ARunStartsAfreshWithAHeader) {
  folder_.Write("Tool.LOG", kOldContent);
  app_.SetVersion("1.0");
  app_.OnHeaderWrite = [](TObject*, TTextFile& target) { target.WriteLn("More"); };
  // The three # messages are commands that write a rule, an empty line and a new header. They use
  // up no number, so the last entry is 00002. Its percent sign shows that a message is not taken
  // as a format string.
  for (const char* message : {"A", "#Line", "#CR", "#Header", "100%"}) app_.LogWrite(message);

  const std::string header = Header("Version        : 1.0\r\nMore\r\n");
  EXPECT_EQ(Content(), header + "00001: A\r\n" + kRule + "\r\n" + header + "00002: 100%\r\n");
}

TEST_F(Log, AppendsEntriesInTheChosenFormat) {
  folder_.Write("Tool.LOG", kOldContent);
  app_.SetOptions({aoLogHeader, aoLogTime, aoLogDate});
  // The letters place the message, time and date; the # and ? between them do not reach the
  // output.
  app_.SetLogFormat("l#t?d");
  app_.LogWrite("A");
  EXPECT_EQ(Content(), kOldContent + Header() + "A [6:00:00 PM] [3/7/2021]\r\n");
}

TEST_F(Log, AFileThatCannotBeOpenedCostsNoNumber) {
  app_.SetLogName(folder_.Path("missing\\Tool"));
  app_.LogWrite("lost");
  app_.SetLogName(folder_.Path("Tool"));
  app_.LogWrite("A");
  // The failed write raised nothing and left both the number and the header for the first file
  // that opens.
  EXPECT_EQ(Content(), Header() + "00001: A\r\n");
}

TEST_F(Log, FollowsItsPrefix) {
  app_.SetLogPrefix(TVUXPathPrefix::ppProgram);
  // With the program prefix only the file part of the name counts; the temporary folder is
  // dropped.
  EXPECT_EQ(app_.LogName(), VUXAppPath() + "Tool.LOG");
  app_.SetLogName(" ");
  EXPECT_EQ(app_.LogName(), ChangeFileExt(ProgramFileName(), ".LOG"));
}

TEST_F(Log, TheSizeHandlerMayCancelOrLog) {
  Overfill(laClearLog);
  app_.OnMaxLogSize = [&](TObject*, const std::string&, bool& cancel) {
    // Logging inside the handler does not call it again, which would recurse without end. The
    // inner message is written and the cancelled one is lost.
    app_.LogWrite("full");
    cancel = true;
  };
  app_.LogWrite("dropped");
  // A limit of 100 acts as no limit, while 101 takes effect. Clearing then writes a header even
  // though the options are empty.
  app_.SetLogMaxsize(100);
  app_.LogWrite("unlimited");
  EXPECT_EQ(Content(), kOldContent + "full\r\nunlimited\r\n");

  app_.OnMaxLogSize = nullptr;
  app_.SetLogMaxsize(101);
  app_.LogWrite("A");
  EXPECT_EQ(Content(), Header() + "A\r\n");
}

TEST_F(Log, ABackupThatFailsIsTriedAgainAndLosesNothing) {
  Overfill(laBackupLog);
  folder_.Write("Tool.l0", "oldest");
  {
    // This sharing mode lets others write but not rename or delete the open file. The backup fails
    // and A is appended to the old log; once the viewer is closed, B moves that log to l1, because
    // l0 is taken.
    const TFileStream viewer(app_.LogName(), TFileMode::fmOpenRead, TFileShare::fmShareDenyNone);
    app_.LogWrite("A");
  }
  app_.LogWrite("B");
  EXPECT_EQ(folder_.Read("Tool.l0"), "oldest");
  EXPECT_EQ(folder_.Read("Tool.l1"), kOldContent + "A\r\n");
  EXPECT_EQ(Content(), Header() + "B\r\n");
}

TEST_F(Log, NamesAnExceptionAndItsSender) {
  app_.SetOptions({});
  const auto named = CreateOwned<TComponent>();
  named->SetName("Timer1");
  const TPersistent plain;
  // No exception is being handled at this point, so nothing is written.
  app_.LogException(&plain);
  try {
    throw EConvertError("Bad");
  } catch (const Exception& error) {
    app_.LogException(named.Get());
    app_.LogException(&plain);
    app_.LogException(nullptr);
    // The address depends on where the exception was raised, so the expected line takes it from
    // the caught object.
    EXPECT_NE(error.Address(), EConvertError("elsewhere").Address());
    const std::string line = Format("Bad, Address: %p\r\n", error.Address());
    EXPECT_EQ(Content(), "TComponent (Name: Timer1): " + line + "TPersistent: " + line + line);
  }
}

}  // namespace
}  // namespace vux
