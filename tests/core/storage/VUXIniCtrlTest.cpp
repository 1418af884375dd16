/*
 * Exercises one storage interface over two targets, an INI file and the registry. The fixture
 * points the control at a temporary file and a registry path of its own; EitherStorage runs the
 * same test once for each target, so both must behave alike. TSample supplies published properties
 * for storing whole objects. The remaining tests cover what belongs to one target, such as user
 * names in file sections and the root of the registry path.
 */
#include <gtest/gtest.h>
#include <tests/support/TempFolder.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/storage/VUXScrambledValue.h>
#include <vux/core/text/VUXScrambler.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Registry.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

using enum TVUXIniTarget;

constexpr char kPath[] = "Software\\WexolanIniCtrlTest";

// Carries one property for each case that object storage treats differently: an unsigned number
// with a declared default, a float, a text, an enumeration without a default, a read-only number
// and an event.
class TSample : public TPersistent {
  VUX_CLASS(TSample, TPersistent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  std::uint32_t Count() const { return count_; }
  void SetCount(std::uint32_t value) { count_ = value; }
  double Ratio() const { return ratio_; }
  void SetRatio(double value) { ratio_ = value; }
  const std::string& Text() const { return text_; }
  void SetText(std::string_view value) { text_ = value; }
  TVUXIniUse Use() const { return use_; }
  void SetUse(TVUXIniUse value) { use_ = value; }
  int Version() const { return 7; }

  TNotifyEvent OnChange = [](TObject*) {};

 private:
  std::uint32_t count_ = 3;
  double ratio_ = 0;
  std::string text_;
  TVUXIniUse use_ = TVUXIniUse::ioUseLink;
};

void TSample::Describe(TClassBuilder<Self>& type) {
  // The declared default has to match the initial value of count_. A count of 3 is left out when
  // writing, and a reader relies on a fresh object already holding it.
  type.Publish("Count", &Self::Count, &Self::SetCount).Default(3);
  type.Publish("Ratio", &Self::Ratio, &Self::SetRatio);
  type.Publish("Text", &Self::Text, &Self::SetText);
  type.Publish("Use", &Self::Use, &Self::SetUse);
  type.Publish("Version", &Self::Version);
  type.Publish("OnChange", &Self::OnChange);
}

class IniCtrl : public testing::Test {
 protected:
  IniCtrl() {
    ini_.SetIniPrefix(TVUXPathPrefix::ppFixed);
    ini_.SetIniFile(folder_.Path("test.ini"));
    ini_.SetRegPath(kPath);
  }
  // The registry outlives the test, unlike the temporary folder, so the whole tree is removed here
  // even if the test wrote to the file.
  ~IniCtrl() override { RegDeleteTreeA(HKEY_CURRENT_USER, kPath); }

  // Gives a section as key=value pairs joined by commas. Values arrive decoded, so the expected
  // text is the same with encoding on or off.
  std::string Lines(std::string_view section) {
    TStringList lines;
    ini_.ReadSectionValues(section, lines);
    return lines.CommaText();
  }

  // The order of these members matters: the control is destroyed before the folder holding its
  // file, and the reference needs the control to exist already.
  const test::TTempFolder folder_;
  const TOwned<TVUXIniCtrl> owned_ = CreateOwned<TVUXIniCtrl>();
  TVUXIniCtrl& ini_ = *owned_;
};

class EitherStorage : public IniCtrl, public testing::WithParamInterface<TVUXIniTarget> {
 protected:
  // Runs after the base constructor, so file and path are already set when the target is chosen.
  EitherStorage() { ini_.SetTarget(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(IniCtrl, EitherStorage, testing::Values(itIniFile, itRegistry));

TEST_P(EitherStorage, TypedValuesComeBack) {
  const TDateTime day = EncodeDate(2021, 3, 7);
  const TDateTime time = EncodeTime(14, 5, 9, 0);
  TFont font;
  font.SetName("Courier New");
  for (const bool encoded : {false, true}) {
    SCOPED_TRACE(encoded ? "encoded" : "plain");
    ini_.SetEncoded(encoded);
    // Values left from the plain round would be taken for encoded ones in the second round, and
    // the checks for missing keys need an empty section.
    ini_.EraseSection("S");
    TFont read_font;
    EXPECT_FALSE(ini_.ReadFont("S", "Font", read_font));
    EXPECT_EQ(ini_.ReadFloat("S", "Float", 1.5), 1.5);

    ini_.WriteInteger("S", "Integer", -7);
    ini_.WriteBool("S", "Switch", true);
    EXPECT_EQ(Lines("S"), "Integer=-7,Switch=1");

    ini_.WriteFloat("S", "Float", -0.25);
    // The same moment goes into all three keys. The date key must drop the time of day and the
    // time key the day, while the last keeps both.
    ini_.WriteDate("S", "Date", day + time);
    ini_.WriteTime("S", "Time", day + time);
    ini_.WriteDateTime("S", "Both", day + time);
    ini_.WriteColor("S", "Color", clNavy);
    ini_.WritePoint("S", "Point", {1, -2});
    ini_.WriteRect("S", "Rect", {1, 2, 3, 4});
    ini_.WriteFont("S", "Font", font);
    EXPECT_EQ(ini_.ReadInteger("S", "Integer", 0), -7);
    EXPECT_TRUE(ini_.ReadBool("S", "Switch", false));
    EXPECT_EQ(ini_.ReadFloat("S", "Float", 0), -0.25);
    EXPECT_EQ(ini_.ReadDate("S", "Date", 0), day);
    EXPECT_EQ(ini_.ReadTime("S", "Time", 0), time);
    EXPECT_EQ(ini_.ReadDateTime("S", "Both", 0), day + time);
    EXPECT_EQ(ini_.ReadColor("S", "Color", clRed), clNavy);
    EXPECT_EQ(ini_.ReadPoint("S", "Point", {}), TPoint(1, -2));
    EXPECT_EQ(ini_.ReadRect("S", "Rect", {}), TRect(1, 2, 3, 4));
    EXPECT_TRUE(ini_.ReadFont("S", "Font", read_font));
    EXPECT_EQ(read_font.Name(), "Courier New");
    // A default covers a missing key only. A value that is present but is no number raises an
    // exception.
    EXPECT_THROW(ini_.ReadFloat("S", "Color", 0), EConvertError);
  }
}

TEST_P(EitherStorage, WhateverTheScramblerMakesSurvives) {
  ini_.SetEncoded(true);
  // These are the texts wanted in storage after scrambling: empty, one that looks like the marker,
  // one with a zero byte and one with a line break. The explicit length keeps the zero byte from
  // ending the literal.
  std::vector<std::string> scrambled_forms = {"", "#HEX:41", std::string("a\0b", 3), "a\r\nb"};
  // Puts each byte value at both ends of a text, where spaces, quotes or control characters could
  // be trimmed or misread. The counter is an int because a byte could not reach 256.
  for (int byte = 0; byte < 256; ++byte) scrambled_forms.push_back({char(byte), 'x', char(byte)});
  for (const std::string& scrambled : scrambled_forms) {
    // Decoding first gives the plain value whose scrambled form is exactly the awkward text,
    // whatever the key is.
    const std::string value = VUXDecode(scrambled, ini_.EncKey());
    ini_.WriteString("S", "K", value);
    EXPECT_EQ(ini_.ReadString("S", "K", "missing"), value) << testing::PrintToString(scrambled);
  }
}

TEST(ScrambledValue, IsMarkedOnlyWhereItMustBe) {
  EXPECT_EQ(VUXScrambleValue(VUXDecode("a b", 1), 1), "a b");
  // A trailing space could be lost in storage, so the text is written in hex: 61 for a, 20 for the
  // space. The inner space above needs no marker.
  EXPECT_EQ(VUXScrambleValue(VUXDecode("a ", 1), 1), "#HEX:6120");
  // The marker counts only when valid hex digits follow; otherwise the whole text is unscrambled
  // as it stands.
  EXPECT_EQ(VUXUnscrambleValue("#HEX:zz", 1), VUXDecode("#HEX:zz", 1));
}

TEST_P(EitherStorage, AListReplacesItsSection) {
  ini_.WriteString("S", "Other", "x");
  // The limit of 3 cuts off d, and the key Other disappears because the section is erased before
  // the list is written.
  ini_.WriteStringsExt("S", "L", TStringList{"a", "", "c", "d"}, 3);
  EXPECT_EQ(Lines("S"), "L0=a,L1=,L2=c");
  TStringList list{"stale"};
  ini_.ReadStrings("S", "L", list);
  // Reading stops at the first empty entry, so c is not reached although L2 exists. The old
  // content of the list is replaced.
  EXPECT_EQ(list.CommaText(), "a");

  ini_.SetMaxEntries(40);
  ini_.SetAlphaCounter(true);
  // With letters as counters there are 26 keys, A to Z, so 30 is cut to 26.
  ini_.SetMaxEntries(30);
  EXPECT_EQ(ini_.MaxEntries(), 26);

  ini_.SetEncoded(true);
  while (list.Count() < 40) list.Add(std::to_string(list.Count()));
  ini_.WriteStringsExt("S", "L", list, 40);
  // The list has grown to 40 entries in which entry n holds the text n, except for a at 0. Z is
  // the letter for index 25, and the entries after it are not stored.
  EXPECT_EQ(ini_.ReadString("S", "LZ", ""), "25");
  ini_.ReadStringsExt("S", "L", list, 40);
  EXPECT_EQ(list.Count(), 26);
  EXPECT_EQ(list[0], "a");
}

TEST_P(EitherStorage, ColourListsAreNeitherMappedNorScrambled) {
  // An ordinary file section would now carry the user's name. The section list below has to show
  // the bare name.
  ini_.SetCommon(false);
  ini_.SetEncoded(true);
  ini_.WriteColorList("Colors", TStringList{"Sea=1", "no value", "Sky=2"});
  TStringList list;
  ini_.ReadSections(list);
  EXPECT_EQ(list.CommaText(), "Colors");
  ini_.ReadColorList("Colors", list);
  // The line without an equals sign has no key to be stored under and is dropped.
  EXPECT_EQ(list.CommaText(), "Sea=1,Sky=2");
}

TEST_P(EitherStorage, ObjectsLeaveNoStaleKeys) {
  TSample sample;
  // Larger than INT_MAX, so a detour through a signed 32-bit number would show up as a different
  // value.
  sample.SetCount(4'000'000'000);
  sample.SetRatio(0.5);
  sample.SetText("text");
  sample.SetUse(TVUXIniUse::ioNone);
  ini_.WriteObject("S", sample);

  TSample loaded;
  ini_.ReadObject("S", loaded);
  EXPECT_EQ(loaded.Count(), 4'000'000'000);
  EXPECT_EQ(loaded.Ratio(), 0.5);
  EXPECT_EQ(loaded.Text(), "text");
  EXPECT_EQ(loaded.Use(), TVUXIniUse::ioNone);

  // Count, Ratio and Text are back at their defaults and are not written, and their old keys must
  // go too. Use declares no default, so even its ordinal 0 is stored.
  ini_.WriteObject("S", TSample());
  EXPECT_EQ(Lines("S"), "Use=0,Version=7");  // a value that cannot be set is written all the same
  ini_.ReadObject("S", loaded);
  // A missing key leaves the property as it was, so loading into a used object does not reset it.
  EXPECT_EQ(loaded.Text(), "text");

  ini_.WriteInteger("S", "Use", 99);
  // An ordinal outside the enumeration is refused and not cast.
  EXPECT_THROW(ini_.ReadObject("S", loaded), EPropertyError);
}

TEST_F(IniCtrl, SectionsOfAFileCarryTheUser) {
  ini_.SetTarget(itIniFile);
  ini_.SetCommon(false);
  ini_.SetUser("Bob");
  // A blank name stands for the common section, which gets no user suffix. Main does get one, and
  // the empty name in the read below reaches it.
  ini_.WriteString(" ", "A", "1");
  ini_.WriteString("Main", "X", "v");
  EXPECT_EQ(ini_.ReadString("", "X", ""), "v");
  EXPECT_EQ(folder_.Read("test.ini"), "[Common]\r\nA=1\r\n[Main.Bob]\r\nX=v\r\n");

  ini_.SetNetUser(true);
  EXPECT_EQ(ini_.User(), ini_.GetNetUserName());
  // While the network user is switched on, a name set by hand has no effect.
  ini_.SetUser("Bob");
  EXPECT_EQ(ini_.GetSectionName(IDS_ROOT), "#ROOT." + ini_.GetNetUserName());
}

TEST_F(IniCtrl, TheRootSectionIsOnlyTheValuesUnderThePath) {
  EXPECT_EQ(ini_.ReadString(IDS_ROOT, "K", "none"), "none");
  // Reading must not create the key as a side effect.
  EXPECT_FALSE(TRegistryKey::Open(HKEY_CURRENT_USER, kPath));

  // The root name is matched with its case. The lower-case spelling is an ordinary section, a
  // subkey below the path, while IDS_ROOT stores its values on the path itself.
  ini_.WriteString("#root", "K", "below");
  ini_.WriteString(IDS_ROOT, "K", "top");
  EXPECT_EQ(TRegistryKey::Open(HKEY_CURRENT_USER, kPath)->ReadString("K"), "top");
  // Erasing the root removes its values but must spare the subkeys, which hold the other sections.
  ini_.EraseSection(IDS_ROOT);
  EXPECT_EQ(Lines(IDS_ROOT), "");
  EXPECT_EQ(Lines("#root"), "K=below");
}

TEST_F(IniCtrl, FindsItsFileAndPath) {
  ini_.SetIniFile("C:\\v1.0\\settings");
  // The dot in the folder name is not an extension, so .INI is still added.
  EXPECT_EQ(ini_.GetIniName(), "C:\\v1.0\\settings.INI");
  ini_.SetIniPrefix(TVUXPathPrefix::ppProgram);
  ini_.SetIniFile("C:\\a.cfg");
  // With a prefix other than ppFixed, the folder given with the file is dropped and only a.cfg is
  // kept.
  EXPECT_EQ(ini_.GetIniName(), VUXAppPath() + "a.cfg");
  ini_.SetIniFile("");
  EXPECT_EQ(ini_.GetIniName(), ChangeFileExt(ProgramFileName(), ".INI"));

  ini_.SetRegPath(" ");
  EXPECT_EQ(ini_.GetRegPath(), VUXApplication().GetDefaultRegPath());
}

}  // namespace
}  // namespace vux
