// What a 32-bit program writes, a 64-bit one reads and writes again to the byte, and the other way round: the forms
// of every registered class, binary and text, with their values changed, the list files of the containers, the
// library's streams and its settings files. Stored fields have fixed widths, whatever a value takes in memory.
//
// The writing test of each build writes into the folder that VUX_WORD_SIZE_FOLDER names, and the reading test of the
// other build reads that folder; `./dev test` runs them in that order. The writer also reads back what it wrote, and
// must write the same again. Run by hand without the folder, the writer uses a folder of its own and the reader fails,
// since it has nothing to read.

#include <gtest/gtest.h>
#include <tests/support/AllClasses.h>
#include <tests/support/ClassSweep.h>
#include <tests/support/SampleValues.h>
#include <tests/support/StoredSamples.h>
#include <tests/support/TempFolder.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/core/buffers/VUXDynLIFOBuffer.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/windowing/Form.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/recent/VUXMRUList.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

namespace vux {
namespace {

using test::THolder;

class THostForm : public TForm {
  VUX_CLASS(THostForm, TForm);
};

/// Properties left as they are, and why.
constexpr std::pair<std::string_view, std::string_view> kUnchanged[] = {
    {"Name", "the reading side finds the component by it"},
    {"SysInfo", "its setters change the user's settings"},
};

TBytes BytesOf(const TMemoryStream& stream) {
  const auto bytes = stream.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

TBytes BytesOf(std::string_view text) { return TBytes(text.begin(), text.end()); }

std::string TextOf(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

TBytes FileBytes(const std::string& file_name) {
  TMemoryStream file;
  file.LoadFromFile(file_name);
  return BytesOf(file);
}

// Forms

/// Gives every published property that can change a value other than its own, the last sample that it takes, and
/// content to its parts.
void ChangeValues(TObject& object, int depth = 0) {
  if (auto* collection = dynamic_cast<TCollection*>(&object); collection != nullptr && depth < 3) {
    ChangeValues(collection->Count() > 0 ? collection->Items(0) : collection->Add(), depth + 1);
  }
  for (const TPropInfo& property : object.ClassType().Properties()) {
    if (property.type->kind == TTypeKind::tkMethod) continue;
    if (std::ranges::any_of(kUnchanged, [&](const auto& unchanged) { return unchanged.first == property.name; })) {
      continue;
    }
    if (property.type->kind == TTypeKind::tkClass) {
      auto* part = std::get<TObject*>(property.Get(object));
      const auto* component = dynamic_cast<TComponent*>(part);
      if (part == nullptr || depth >= 3 || (!property.is_sub_object && !(component && component->IsSubComponent())))
        continue;
      try {
        test::AddSampleContent(*part);
        ChangeValues(*part, depth + 1);
      } catch (const Exception&) {
      }
      continue;
    }
    if (property.IsReadOnly()) continue;
    const TValue current = property.Get(object);
    const std::vector<TValue> samples = test::SampleValues(property, current);
    for (auto value = samples.rbegin(); value != samples.rend(); ++value) {
      if (*value == current) continue;
      try {
        property.Set(object, *value);
        break;
      } catch (const Exception&) {
        // A class may refuse a value; the next one may do.
      }
    }
  }
}

/// A form to hold what is stored, and whose loading finds the class of a held object.
TOwned<THostForm> FormHolding(const TClass& type) {
  THolder::held_class = &type;
  RegisterClasses<THolder, THostForm>();
  return CreateOwned<THostForm>();
}

TBytes BinaryForm(TComponent& root) {
  TMemoryStream stream;
  WriteComponent(stream, root);
  return BytesOf(stream);
}

TBytes WriteForm(const TClass& type, bool as_text) {
  const TOwned<THostForm> form = FormHolding(type);
  const bool is_component = type.InheritsFrom(TComponent::StaticClass());
  TComponent* subject = is_component ? Create(type, form.Get()) : Create<THolder>(form.Get());
  subject->SetName("Subject");
  if (auto* control = dynamic_cast<TControl*>(subject)) control->SetParent(form.Get());
  ChangeValues(*subject);
  return as_text ? BytesOf(ComponentToText(*form)) : BinaryForm(*form);
}

TBytes RewriteForm(const TClass& type, bool as_text, std::span<const std::uint8_t> bytes) {
  const TOwned<THostForm> form = FormHolding(type);
  if (as_text) {
    ReadComponentText(TextOf(bytes), *form);
    return BytesOf(ComponentToText(*form));
  }
  TSpanStream stream(bytes);
  ReadComponent(stream, *form);
  return BinaryForm(*form);
}

// List files

TBitmap SamplePicture(int width, int height, TPixelFormat format) {
  TBitmap bitmap(width, height, format);
  bitmap.Canvas().FillRect({0, 0, width, height}, clYellow);
  bitmap.Canvas().FillRect({1, 1, width / 2, height / 2}, clNavy);
  return bitmap;
}

template <class List>
TBytes ListFile(const List& list) {
  const test::TTempFolder folder;
  const std::string file_name = folder.Path("list");
  list.SaveToFile(file_name);
  return FileBytes(file_name);
}

template <class List>
TBytes RewriteList(std::span<const std::uint8_t> bytes) {
  const test::TTempFolder folder;
  const TOwned<List> list = CreateOwned<List>();
  list->LoadFromFile(folder.Write("list", TextOf(bytes)));
  return ListFile(*list);
}

TBytes ImageList() { return ListFile(*test::SampleImageList(SamplePicture)); }
TBytes BitmapList() { return ListFile(*test::SampleBitmapList(SamplePicture)); }
TBytes WaveList() { return ListFile(*test::SampleWaveList()); }
TBytes StringList() { return ListFile(*test::SampleStringList()); }
TBytes GenericList() { return ListFile(*test::SampleGenericList()); }

// Streams

TBytes BufferStream(TVUXBuffer& buffer) {
  TMemoryStream stream;
  buffer.SaveToStream(stream);
  return BytesOf(stream);
}

TBytes Buffer() {
  TVUXDynLIFOBuffer buffer;
  test::FillSampleBuffer(buffer);
  return BufferStream(buffer);
}

TBytes RewriteBuffer(std::span<const std::uint8_t> bytes) {
  TSpanStream stream(bytes);
  TVUXDynLIFOBuffer buffer;
  test::GiveTextItemSizes(buffer);
  buffer.LoadFromStream(stream);
  return BufferStream(buffer);
}

TBytes DateListStream(const TVUXDateList& dates) {
  TMemoryStream stream;
  dates.SaveToStream(stream);
  return BytesOf(stream);
}

TBytes DateList() {
  TVUXDateList dates;
  for (int day = 1; day <= 3; ++day) {
    TVUXDateListRecord record;
    record.Date = EncodeDate(2024, 2, day * 9) + EncodeTime(day, 30, 0, 0);
    record.Description = "day " + std::to_string(day);
    record.Flags = {static_cast<std::uint8_t>(day), 1};
    dates.AddDate(record);
  }
  return DateListStream(dates);
}

TBytes RewriteDateList(std::span<const std::uint8_t> bytes) {
  TSpanStream stream(bytes);
  TVUXDateList dates;
  dates.LoadFromStream(stream);
  return DateListStream(dates);
}

TBytes CompressedStream() {
  TStringStream source(std::string(600, 'a') + "some text that repeats, some text that repeats" +
                       std::string(300, 'b'));
  TMemoryStream packed;
  SaveCompressedStream(source, packed, source.Size());
  return BytesOf(packed);
}

TBytes RewriteCompressedStream(std::span<const std::uint8_t> bytes) {
  TSpanStream stream(bytes);
  TMemoryStream unpacked;
  LoadCompressedStream(stream, unpacked);
  unpacked.SetPosition(0);
  TMemoryStream packed;
  SaveCompressedStream(unpacked, packed, unpacked.Size());
  return BytesOf(packed);
}

// Settings files

/// The settings of a program in an INI file: values of every kind, plain and scrambled, and an object's properties.
struct TSettings {
  std::string text = "some text";
  int integer = -7;
  bool flag = true;
  double number = -0.25;
  TDateTime when = EncodeDate(2021, 3, 7) + EncodeTime(14, 5, 9, 0);
  TColor color = clNavy;
  TPoint point{1, -2};
  TRect rect{1, 2, 3, 4};
  TFont font;
  TStringList lines;
  TVUXBevel bevel;

  TSettings() {
    font.SetName("Courier New");
    font.SetStyle({TFontStyle::fsBold});
    lines.SetText("one\r\ntwo\r\nthree");
    bevel.SetBorderColor(clMaroon);
  }

  void WriteTo(TVUXIniCtrl& ini, std::string_view section) const {
    ini.WriteString(section, "Text", text);
    ini.WriteInteger(section, "Integer", integer);
    ini.WriteBool(section, "Switch", flag);
    ini.WriteFloat(section, "Float", number);
    ini.WriteDateTime(section, "When", when);
    ini.WriteColor(section, "Color", color);
    ini.WritePoint(section, "Point", point);
    ini.WriteRect(section, "Rect", rect);
    ini.WriteFont(section, "Font", font);
    ini.WriteStrings(section, "Lines", lines);
  }

  void ReadFrom(TVUXIniCtrl& ini, std::string_view section) {
    text = ini.ReadString(section, "Text", "");
    integer = ini.ReadInteger(section, "Integer", 0);
    flag = ini.ReadBool(section, "Switch", false);
    number = ini.ReadFloat(section, "Float", 0);
    when = ini.ReadDateTime(section, "When", 0);
    color = ini.ReadColor(section, "Color", clRed);
    point = ini.ReadPoint(section, "Point", {});
    rect = ini.ReadRect(section, "Rect", {});
    ini.ReadFont(section, "Font", font);
    ini.ReadStrings(section, "Lines", lines);
  }
};

/// The settings file of a form with an INI control, the form's decorator and a list of recent files.
struct TStoredForm {
  TOwned<THostForm> form = CreateOwned<THostForm>();
  TVUXIniCtrl& ini = *Create<TVUXIniCtrl>(form.Get());
  TVUXForm& keeper = *Create<TVUXForm>(form.Get());
  TVUXMRUList& recent = *Create<TVUXMRUList>(form.Get());

  explicit TStoredForm(const std::string& file_name) { test::LinkSettings(ini, keeper, recent, file_name); }

  void Write(const TSettings& settings) {
    settings.WriteTo(ini, "Plain");
    ini.SetEncoded(true);
    settings.WriteTo(ini, "Scrambled");
    ini.SetEncoded(false);
    ini.WriteObject("Bevel", settings.bevel);
    keeper.WriteData();
    recent.WriteData();
  }
};

TBytes SettingsFile() {
  const test::TTempFolder folder;
  const std::string file_name = folder.Path("settings.ini");
  TStoredForm stored(file_name);
  stored.form->SetBounds(40, 30, 300, 200);
  stored.form->SetColor(clTeal);
  for (const std::string_view name : {"C:\\one.txt", "C:\\two.txt"}) stored.recent.Add(name);
  stored.Write(TSettings());
  return FileBytes(file_name);
}

TBytes RewriteSettingsFile(std::span<const std::uint8_t> bytes) {
  const test::TTempFolder folder;
  TSettings settings;
  RegisterClasses<THostForm>();
  TStoredForm read(folder.Write("read.ini", TextOf(bytes)));
  settings.ReadFrom(read.ini, "Plain");
  read.ini.SetEncoded(true);
  TSettings scrambled;
  scrambled.ReadFrom(read.ini, "Scrambled");
  read.ini.SetEncoded(false);
  read.ini.ReadObject("Bevel", settings.bevel);
  read.keeper.ReadData();
  read.recent.ReadData();

  const std::string file_name = folder.Path("written.ini");
  TStoredForm written(file_name);
  written.form->SetBounds(read.form->Left(), read.form->Top(), read.form->Width(), read.form->Height());
  written.form->SetColor(read.form->Color());
  written.recent.AddItems(read.recent.Entries());
  written.Write(settings);
  EXPECT_EQ(scrambled.text, settings.text) << "the scrambled section reads as the plain one";
  return FileBytes(file_name);
}

// The files

/// A file that one build writes and the other reads and writes again.
struct TStoredFile {
  std::string name;
  std::function<TBytes()> write;
  std::function<TBytes(std::span<const std::uint8_t>)> rewrite;
  std::string_view type = {};  // the class whose form it is
};

std::vector<TStoredFile> StoredFiles() {
  std::vector<TStoredFile> files = {
      {"list.iml", ImageList, RewriteList<TVUXImageList>},
      {"list.bml", BitmapList, RewriteList<TVUXBitmapList>},
      {"list.wvl", WaveList, RewriteList<TVUXWaveList>},
      {"list.sll", StringList, RewriteList<TVUXStringList>},
      {"list.gll", GenericList, RewriteList<TVUXGenericList>},
      {"buffer.bin", Buffer, RewriteBuffer},
      {"dates.bin", DateList, RewriteDateList},
      {"compressed.bin", CompressedStream, RewriteCompressedStream},
      {"settings.ini", SettingsFile, RewriteSettingsFile},
  };
  test::RegisterAllClasses();
  for (const TClass& type : RegisteredClasses()) {
    if (type.Info() == THolder::StaticClass() || type.Info() == THostForm::StaticClass()) continue;
    for (const bool as_text : {false, true}) {
      files.push_back(
          {std::string(type.Name()) + (as_text ? ".txt" : ".bin"), [type, as_text] { return WriteForm(type, as_text); },
           [type, as_text](std::span<const std::uint8_t> bytes) { return RewriteForm(type, as_text, bytes); },
           type.Name()});
    }
  }
  return files;
}

/// The folder that this run writes into or reads from, as a full path, since some components change the current
/// folder; empty where none is named.
std::string Folder() {
  const char* folder = std::getenv("VUX_WORD_SIZE_FOLDER");
  if (folder == nullptr) return "";
  char path[MAX_PATH] = "";
  GetFullPathNameA(folder, MAX_PATH, path, nullptr);
  return path;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

const char* WordSize() { return sizeof(void*) == 4 ? "32" : "64"; }

/// Names the first byte that differs, rather than printing both files.
std::string FirstDifference(const TBytes& again, const TBytes& first) {
  const auto [in_again, in_first] = std::ranges::mismatch(again, first);
  return "from byte " + std::to_string(in_first - first.begin()) + " of " + std::to_string(first.size()) +
         " on, where it writes " + TextOf({in_again, again.end()}).substr(0, 40) + " for " +
         TextOf({in_first, first.end()}).substr(0, 40);
}

constexpr std::string_view kTakesTheLinkColour =
    "a label with a link takes the colour of the link that is not under the mouse as it is loaded";
constexpr std::string_view kItemsFitTheFont =
    "its items fit the font only once the font changes, and the system sizes the box to them: a font that is changed "
    "and given back leaves the box lower than a new one";

/// The classes whose form a build writes otherwise after reading it, each with the reason. The other build must write
/// the same again as this build does (kept beside the file); every class that is not here must write the form that
/// it read, to the byte.
constexpr std::pair<std::string_view, std::string_view> kChangedByReading[] = {
    {"TForm", "PixelsPerInch becomes the screen's as the form is read, whether or not it is scaled"},
    {"TVUXApplicationCtrl",
     "it starts from the application's hint and update settings and gives the application its own as it is loaded, "
     "so that the second of two reads in one program starts from what the first gave"},
    {"TVUXDockLabel", kTakesTheLinkColour},
    {"TVUXSimpleLabel", kTakesTheLinkColour},
    {"TVUXFontComboBox", kItemsFitTheFont},
    {"TVUXPrinterComboBox", kItemsFitTheFont},
};

bool IsChangedByReading(std::string_view type) {
  return std::ranges::any_of(kChangedByReading, [&](const auto& listed) { return listed.first == type; });
}

/// What a listed class writes again after reading its own form is kept beside the form.
constexpr std::string_view kAgain = ".again";

TEST(WordSize, WritesEveryStoredFile) {
  test::TTempFolder own_folder;
  std::string folder = Folder();
  if (folder.empty()) folder = own_folder.Path();
  std::filesystem::create_directories(folder);
  std::set<std::string_view> changed;
  for (const TStoredFile& file : StoredFiles()) {
    SCOPED_TRACE(file.name);
    try {
      const std::string file_name = folder + '\\' + file.name;
      const TBytes bytes = file.write();
      TMemoryStream(bytes).SaveToFile(file_name);
      const TBytes again = file.rewrite(bytes);
      DeleteFileA((file_name + std::string(kAgain)).c_str());
      if (again == bytes) continue;
      if (!IsChangedByReading(file.type)) {
        ADD_FAILURE() << "the " << WordSize() << "-bit build writes " << file.name << " otherwise after reading it, "
                      << FirstDifference(again, bytes);
        continue;
      }
      changed.insert(file.type);
      TMemoryStream(again).SaveToFile(file_name + std::string(kAgain));
    } catch (const std::exception& error) {
      ADD_FAILURE() << "raised " << error.what();
    }
  }
  for (const auto& [type, reason] : kChangedByReading) {
    EXPECT_TRUE(changed.contains(type)) << type << " writes its form as it read it, although it is listed because "
                                        << reason;
  }
}

TEST(WordSize, ReadsAndWritesAgainWhatTheOtherWrote) {
  const std::string folder = Folder();
  // A run that read nothing must not pass: the other build writes first, in the same run.
  ASSERT_FALSE(folder.empty()) << "VUX_WORD_SIZE_FOLDER names no folder that the other build wrote into";
  ASSERT_TRUE(Exists(folder)) << "the other build wrote nothing into " << folder
                              << ": the tests of both word sizes must run together";
  for (const TStoredFile& file : StoredFiles()) {
    SCOPED_TRACE(file.name);
    try {
      const std::string file_name = folder + '\\' + file.name;
      const std::string again = file_name + std::string(kAgain);
      const bool changes = IsChangedByReading(file.type) && Exists(again);
      const TBytes expected = FileBytes(changes ? again : file_name);
      const TBytes written = file.rewrite(FileBytes(file_name));
      EXPECT_TRUE(written == expected) << "the " << WordSize() << "-bit build writes " << file.name
                                       << " otherwise than the other, " << FirstDifference(written, expected);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "raised " << error.what();
    }
  }
}

}  // namespace
}  // namespace vux
