// The masked edit as a control: what it lets in, how it keeps its text, its values and its dates.

#include <tests/editlist/masked/AmericanSettings.h>
#include <tests/support/FormTest.h>
#include <tests/support/Leaks.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/windowing/Clipboard.h>

namespace vux {
namespace {

using enum TVUXMaskType;

// Most tests work on the first edit. The second has no type and is there to take the focus, since
// range checks, completion and refusals happen when the focus leaves.
class MaskEditTest : public test::TFormTest {
 protected:
  test::TAmericanSettingsScope settings_;

  MaskEditTest() {
    edit = &Add<TVUXMaskEdit>(Bounds(8, 8, 200, 24));
    other = &Add<TVUXMaskEdit>(Bounds(8, 40, 200, 24));
    other->SetMaskType(meNone);
  }

  /// Focuses the edit, puts the cursor at `pos` and types.
  void TypeAt(int pos, std::string_view text) {
    // The focus comes first because typing goes to the focused control, and because a date edit
    // rewrites its text and selects a segment on gaining it. An empty text just places the cursor.
    edit->SetFocus();
    edit->SetCursorPos(pos);
    test::TypeText(text);
  }

  void Leave() {
    other->SetFocus();
    test::Pump();
  }

  /// A copy of the edit, saved and loaded.
  TOwned<TVUXMaskEdit> Reloaded() {
    // The copy starts with default properties, so whatever matches afterwards came through the
    // saved text.
    auto copy = CreateOwned<TVUXMaskEdit>();
    ReadComponentText(ComponentToText(*edit), *copy);
    return copy;
  }

  TVUXMaskEdit* edit = nullptr;
  TVUXMaskEdit* other = nullptr;
};

// Masks

TEST_F(MaskEditTest, MaskTakesOnlyWhatFitsAndOverwrites) {
  // A backslash makes the next mask character a literal, and each 0 is a place for a digit: ten
  // digits and four literals show as 14 characters.
  edit->SetMask("\\(000\\)\\ 000\\-0000");
  EXPECT_EQ(edit->Text(), "(___) ___-____");
  // The x is refused without moving the cursor, so the 5 still lands on position 2.
  TypeAt(2, "x5");
  EXPECT_EQ(edit->Text(), "(5__) ___-____");
  EXPECT_EQ(edit->CursorPos(), 3);

  // The cursor does not jump over literals: before one, only the literal itself or the blank is taken.
  TypeAt(5, "7");
  EXPECT_EQ(edit->Text(), "(5__) ___-____");
  // Typing the literal that stands at the cursor changes nothing in the text but moves the cursor
  // past it, from 5 to 6.
  SendMessageA(edit->WindowHandle(), WM_CHAR, ')', 0);
  EXPECT_EQ(edit->Text(), "(5__) ___-____");
  EXPECT_EQ(edit->CursorPos(), 6);

  TypeAt(3, "12");
  EXPECT_EQ(edit->Text(), "(512) ___-____");
  // A new blank takes the place of the old, and a text that does not fit changes nothing.
  edit->SetBlankChar('#');
  EXPECT_EQ(edit->Text(), "(512) ###-####");
  edit->SetText("junk");
  EXPECT_EQ(edit->Text(), "(512) ###-####");
  edit->SetBlankChar('_');
  // Backspace puts a blank over the character before the cursor, here the 2 at position 4. The
  // text never gets shorter.
  edit->SetCursorPos(5);
  test::PressKey(VK_BACK);
  EXPECT_EQ(edit->Text(), "(51_) ___-____");
  EXPECT_EQ(edit->CursorPos(), 4);
  // A range is a start counted from 1 and a length. This one covers "(51", and the literal in it
  // survives the deletion.
  edit->Select({1, 3});
  test::PressKey(VK_DELETE);
  EXPECT_EQ(edit->Text(), "(___) ___-____");
  TypeAt(1, "");
  test::PressKey(VK_BACK);
  EXPECT_EQ(edit->GetLength(), 14);

  Clipboard().SetAsText("99");
  // The length of a masked text is fixed, so two pasted characters do not fit a selection of one
  // and nothing changes. A selection of two takes them.
  edit->Select({2, 1});
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), "(___) ___-____");
  edit->Select({2, 2});
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), "(99_) ___-____");
}

TEST_F(MaskEditTest, MaskAnswersForEachPosition) {
  edit->SetMask("\\(!0r9\\)");
  // The rule is asked about the r position, which is 3 in the text. The ! and the backslashes take
  // up no position there.
  edit->OnUserRule = [](TObject*, bool& ok, char c, int at) { ok = at == 3 && c == 'x'; };
  EXPECT_EQ(edit->literalChars(), "(___)");
  // A literal allows 0 input characters, and a position past the end answers -1 instead of
  // failing.
  EXPECT_EQ(edit->inputCharsAllowedAt(1), 0);
  EXPECT_EQ(edit->inputCharsAllowedAt(2), 4);
  EXPECT_EQ(edit->inputCharsAllowedAt(3), 7);
  EXPECT_EQ(edit->inputCharsAllowedAt(6), -1);
  EXPECT_EQ(edit->getCharAt(5), ')');
  EXPECT_TRUE(edit->isLiteral(5));
  EXPECT_FALSE(edit->isLiteral(4));
  EXPECT_TRUE(edit->RealCharAllowedAt(3, 'x'));
  EXPECT_FALSE(edit->RealCharAllowedAt(3, 'y'));
  EXPECT_TRUE(edit->CharAllowedAt(4, '_'));
  EXPECT_TRUE(edit->checkText("(0x1)"));
  // The last place is a 9 in the mask, which takes 1 but not 0. The two texts after this one fail
  // by their length, one too short and one too long.
  EXPECT_FALSE(edit->checkText("(0x0)"));
  EXPECT_FALSE(edit->checkText("(0x1"));
  EXPECT_FALSE(edit->checkText("(0x1))"));
  // Gives the first required position that is still blank, or 0 if there is none. Positions 3 and
  // 4 may stay blank, so "(5__)" needs nothing more.
  EXPECT_EQ(edit->NeededEntered("(___)"), 2);
  EXPECT_EQ(edit->NeededEntered("(5__)"), 0);
}

TEST_F(MaskEditTest, MaskKeepsTheFocusUntilRequiredPositionsAreFilled) {
  edit->SetMask("00!0");
  edit->SetFocus();
  Leave();
  // The focus comes back only through later messages, so the test pumps until it does. The missing
  // position is then selected, ready to be typed over.
  EXPECT_TRUE(test::PumpUntil([&] { return edit->Focused(); }));
  EXPECT_EQ(edit->SelStart(), 3);
  EXPECT_EQ(edit->SelLength(), 1);

  // Only position 3 is required, so the blanks at 1 and 2 do not hold the focus.
  TypeAt(3, "4");
  Leave();
  EXPECT_TRUE(other->Focused());

  // A hidden edit lets it go.
  edit->SetText("___");
  edit->SetFocus();
  edit->SetVisible(false);
  test::Pump();
  EXPECT_FALSE(edit->Focused());
}

TEST_F(MaskEditTest, MaskTextSurvivesSaving) {
  edit->SetMask("AA00");
  edit->SetText("AB12");
  EXPECT_EQ(Reloaded()->Text(), "AB12");
  // The old text has four characters and the new mask five places, so the copy comes up blank.
  edit->SetMask("AA000");
  EXPECT_EQ(Reloaded()->Text(), "_____");
}

// Numbers

TEST_F(MaskEditTest, NumberTypesTakeTheirDigits) {
  const struct {
    TVUXMaskType type;
    int base;
    std::string_view typed, text;
  } rows[] = {
      {meInteger, 16, "aAfFG-", "AF"},   {meInteger, 10, "-12-3", "-123"}, {meWord, 10, "-12.3", "123"},
      {meFloat, 10, "-1.2.3-", "-1.23"}, {meInteger, 2, "1021", "101"},    {meTime, 10, "12:3a", "12:3"},
  };
  // Characters that do not fit are dropped one by one. Base 16 takes only capital letters, so
  // "aAfFG-" leaves "AF"; in "-1.2.3-" the second separator and the trailing minus go, leaving
  // "-1.23".
  for (const auto& row : rows) {
    edit->SetMaskType(row.type);
    edit->SetNumberBase(row.base);
    edit->SetText("");
    TypeAt(1, row.typed);
    EXPECT_EQ(edit->Text(), row.text) << row.typed;
  }
  // Both bases are out of range and ignored, so the 10 of the last row stays.
  edit->SetNumberBase(37);
  edit->SetNumberBase(1);
  EXPECT_EQ(edit->NumberBase(), 10);
}

TEST_F(MaskEditTest, PastedTextMustKeepTheNumberWhole) {
  const struct {
    TVUXMaskType type;
    std::string_view before;
    int at;
    std::string_view pasted, after;
  } rows[] = {
      {meInteger, "12", 3, "-3", "12"},       {meInteger, "12", 1, "-3", "-312"}, {meInteger, "-12", 1, "3", "-12"},
      {meFloat, "1.5", 2, ".7", "1.5"},       {meFloat, "15", 2, ".7", "1.75"},   {meFloatFixed, "1.0", 1, "x!", "1.0"},
      {meFloatNumber, "1.0", 1, "-", "-1.0"}, {meWord, "12", 1, "-3", "12"},      {meFloatFixed, "1.0", 1, "2", "21.0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << EnumName(row.type) << ": " << row.pasted << " pasted at " << row.at << " into "
                                    << row.before);
    edit->SetMaskType(row.type);
    edit->SetText(row.before);
    edit->SetCursorPos(row.at);
    Clipboard().SetAsText(row.pasted);
    // The text that the paste would make is judged as a whole: "-3" before "12" gives "-312", but
    // behind it would give "12-3" and is refused. A refusal is silent and leaves the text as it
    // was.
    EXPECT_NO_THROW(edit->PasteFromClipboard());
    EXPECT_EQ(edit->Text(), row.after) << row.pasted;
  }
}

TEST_F(MaskEditTest, SuffixStaysWholeAtTheEnd) {
  edit->SetMaskType(meFloatFixed);
  edit->SetDecimals(2);
  edit->SetSuffix(" m2");
  EXPECT_EQ(edit->Text(), "0.00 m2");
  TypeAt(1, "7");
  EXPECT_EQ(edit->Text(), "70.00 m2");
  // The suffix ends in a digit of its own, so it has to be taken off before the number is read.
  EXPECT_EQ(edit->AsFloat(), 70);

  // Nothing is typed into the suffix, and neither Delete nor Backspace takes from it.
  TypeAt(7, "5");
  EXPECT_EQ(edit->Text(), "70.00 m2");
  // Position 6 is right behind the number, so Delete would take the first character of the suffix.
  edit->SetCursorPos(6);
  test::PressKey(VK_DELETE);
  EXPECT_EQ(edit->Text(), "70.00 m2");
  edit->SelectAll();
  edit->CutToClipboard();
  EXPECT_EQ(edit->Text(), "70.00 m2");

  edit->SetSuffix(" kg");
  EXPECT_EQ(edit->Text(), "70.00 kg");
  edit->SetSuffix("");
  EXPECT_EQ(edit->Text(), "70.00");
  edit->SetSuffix(" kg");
  edit->SetText("12.5");
  EXPECT_EQ(edit->Text(), "12.50 kg");

  // MaxLength cuts only the number.
  edit->SetMaxLength(6);
  // With two decimals the number would be "123456.00", and the limit of 6 cuts it to "123456".
  // Below, "1.00" has room for two more characters, so only the 9 and the 8 go in.
  edit->SetValue(123456);
  EXPECT_EQ(edit->Text(), "123456 kg");
  edit->SetText("1");
  TypeAt(1, "98765432");
  EXPECT_EQ(edit->Text(), "981.00 kg");
  // A change to integer starts again from 0 but keeps the suffix, whereas currency drops it.
  edit->SetMaskType(meInteger);
  EXPECT_EQ(edit->Text(), "0 kg");
  edit->SetMaskType(meCurrency);
  EXPECT_EQ(edit->GetSuffix(), "");
}

TEST_F(MaskEditTest, DraggedTextIsMovedOnlyWhereTheNumberTakesIt) {
  const struct {
    TVUXMaskType type;
    std::string_view suffix, before;
    TVUXTextRange block;
    int drop_offset, nudge;  // the character at the drop, and pixels to its left edge
    std::string_view after;
  } rows[] = {
      {meInteger, "", "-123", {1, 2}, 3, 8, "-123"},           // the sign would go behind the digits
      {meInteger, " kg", "12 kg", {2, 3}, 0, 0, "12 kg"},      // the suffix stays
      {meInteger, " kg", "1234 kg", {1, 2}, 5, 1, "1234 kg"},  // nor does anything go into it
      {meInteger, " kg", "1234 kg", {1, 2}, 4, -1, "3412 kg"},
      {meFloat, "", "1.25", {2, 2}, 3, 8, "15.2"},  // the separator may go to another place
  };
  edit->SetFocus();
  for (const auto& row : rows) {
    edit->SetMaskType(row.type);
    edit->SetSuffix(row.suffix);
    edit->SetText(row.before);
    edit->Select(row.block);
    const auto point_of = [&](int offset, int nudge) {
      POINT point{};
      // The message has the form used by rich edits, with the point in wParam and the character
      // index in lParam. The index counts from 0.
      edit->Perform(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), offset);
      return TPoint(point.x + nudge, edit->ClientHeight() / 2);
    };
    // The block's start counts from 1 but is used here as an index from 0, so the drag begins on
    // the block's second character. Blocks in the table therefore need at least two characters. In
    // "1234 kg" the "12" dropped one pixel before the space lands behind the 4, giving "3412 kg".
    test::Drag(*edit, point_of(row.block.start, 1), point_of(row.drop_offset, row.nudge));
    EXPECT_EQ(edit->Text(), row.after) << row.before << " " << row.drop_offset;
    edit->SetSuffix("");
  }
}

TEST_F(MaskEditTest, DraggingTextLeavesNoCursorBehind) {
  edit->SetMaskType(meTime);
  edit->SetText("1:02:00 AM");
  const TPoint inside(24, edit->ClientHeight() / 2);
  test::Click(*edit, inside);  // what the first click makes, the caret among it, is kept
  edit->SelectAll();
  // Counting starts only now, so that just what the second click creates and fails to release is
  // reported.
  const test::TLeakCheck leaks;
  test::Click(*edit, inside);  // on the selection, where a drag begins
  EXPECT_EQ(edit->SelLength(), 0);
  EXPECT_EQ(leaks.Report(), "");
}

TEST_F(MaskEditTest, WordDeletesLikeInteger) {
  edit->SetMaskType(meWord);
  edit->SetSuffix("%");
  edit->SetValue(123);
  edit->SetFocus();
  edit->SetCursorPos(1);
  test::PressKey(VK_DELETE);
  EXPECT_EQ(edit->Text(), "23%");
  // The cursor stands between the digits and the suffix: Delete has only the suffix ahead and does
  // nothing, while Backspace still takes the 3.
  edit->SetCursorPos(3);
  test::PressKey(VK_DELETE);
  EXPECT_EQ(edit->Text(), "23%");
  test::PressKey(VK_BACK);
  EXPECT_EQ(edit->Text(), "2%");
}

TEST_F(MaskEditTest, FixedFormatsAreKeptInForm) {
  edit->SetMaskType(meFloatNumber);
  EXPECT_EQ(edit->Text(), "0.0");
  edit->SetText("1234567.891");
  EXPECT_EQ(edit->Text(), "1,234,567.9");
  // More decimals are filled up from the shown text, so the .891 that was rounded to .9 comes back
  // as .900.
  edit->SetDecimals(3);
  EXPECT_EQ(edit->Text(), "1,234,567.900");
  // This is beyond the range of a 64-bit integer, and must still be written in full, without an
  // exponent.
  edit->SetValue(1e20);
  EXPECT_EQ(edit->Text(), "100,000,000,000,000,000,000.000");

  // The cursor keeps its place among the digits when grouping adds a separator.
  edit->SetText("123");
  // The 4 goes in behind "123" and the cursor would stand at 5; the new thousands separator moves
  // it to 6.
  TypeAt(4, "4");
  EXPECT_EQ(edit->Text(), "1,234.000");
  EXPECT_EQ(edit->CursorPos(), 6);
}

TEST_F(MaskEditTest, CurrencyMovesItsSeparator) {
  TVUXCurrencySettings& currency = edit->CurrencySettings();
  // The symbol and both formats are set here by hand, so the expected texts do not hang on the
  // currency settings of the machine.
  currency.SetSystemDefaults(TVUXCurrencyMode::cmUser);
  currency.SetSymbol("$");
  currency.SetPositiveFormatStr(
      "\xA4"
      "1,1");
  currency.SetNegativeFormatStr(
      "(\xA4"
      "1,1)");
  edit->SetMaskType(meCurrency);
  edit->SetDecimals(2);
  EXPECT_EQ(edit->Text(), "$0.00");
  edit->SetValue(12.5);
  EXPECT_EQ(edit->Text(), "$12.50");
  // A separator typed between the 1 and the 2 moves there instead of being refused: "12.50"
  // becomes "1.250", cut to two decimals as "1.25".
  TypeAt(3, ".");
  EXPECT_EQ(edit->Text(), "$1.25");
  EXPECT_EQ(edit->AsCurrency().ToDouble(), 1.25);

  edit->SetReadOnly(true);
  TypeAt(5, ".");
  EXPECT_EQ(edit->Text(), "$1.25");
  edit->SetReadOnly(false);

  edit->SetValue(-3);
  // The brackets stand for the sign, so reading the text back has to turn them into a minus.
  EXPECT_EQ(edit->Text(), "($3.00)");
  EXPECT_EQ(edit->AsCurrency().ToDouble(), -3);
  // The cursor never stands before the symbol.
  TypeAt(1, "4");
  EXPECT_GE(edit->CursorPos(), 2);
}

// Values

TEST_F(MaskEditTest, GettersAnswerOnlyForTheirType) {
  edit->SetMaskType(meWord);
  edit->SetText("42");
  // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
  try {
    static_cast<void>(edit->AsInteger());
    ADD_FAILURE();
  } catch (const EVUXWrongDataType& error) {
    EXPECT_EQ(error.Message(), "No integer entered");
  }
  EXPECT_EQ(edit->AsCardinal(), 42u);
  EXPECT_THROW(static_cast<void>(edit->AsFloat()), EVUXWrongDataType);
  EXPECT_THROW(static_cast<void>(edit->AsDate()), EVUXWrongDataType);
  EXPECT_THROW(static_cast<void>(edit->AsTime()), EVUXWrongDataType);
  EXPECT_EQ(edit->AsString(), "42");

  edit->SetMaskType(meInteger);
  // Too large for 32 bits but not for 64. The type is right here, so AsInteger raises a conversion
  // error and not the one for a wrong type.
  edit->SetText("9000000000");
  EXPECT_EQ(edit->AsInt64(), 9'000'000'000);
  EXPECT_THROW(static_cast<void>(edit->AsInteger()), EConvertError);
  edit->SetText("-");
  EXPECT_EQ(edit->AsInteger(), 0);
  edit->SetNumberBase(16);
  // The fraction is dropped, not rounded: -255.9 becomes -255, which is -FF in base 16.
  edit->SetValue(-255.9);
  EXPECT_EQ(edit->Text(), "-FF");
  EXPECT_EQ(edit->AsInteger(), -255);

  edit->SetMaskType(meFloat);
  edit->SetNumberBase(10);
  // 1.05 has no exact binary form, so the text must not show the digits of the nearest double. The
  // small number after it must come without an exponent.
  edit->SetValue(1.05);
  EXPECT_EQ(edit->Text(), "1.05");
  edit->SetValue(1e-7);
  EXPECT_EQ(edit->Text(), "0.0000001");
  edit->SetNumberBase(2);
  // 10.11 in base 2 is 2 + 1/2 + 1/4.
  edit->SetValue(2.75);
  EXPECT_EQ(edit->Text(), "10.11");
  EXPECT_EQ(edit->AsFloat(), 2.75);
}

TEST_F(MaskEditTest, RangeIsCheckedWhenTheFocusLeaves) {
  edit->SetMaskType(meInteger);
  edit->SetMinValue(0);
  edit->SetMaxValue(10);
  edit->SetCheckRange(true);
  std::vector<std::array<double, 3>> calls;
  // This handler only records and leaves the value alone, so the edit itself then brings it to the
  // nearer bound.
  edit->OnRangeError = [&](TObject*, double lower, double upper, double& value) {
    calls.push_back({lower, upper, value});
  };
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"12", "10"}, {"-3", "0"}, {"5", "5"}, {"-", ""}, {"99999999999999999999", "10"}};
  for (const auto& [typed, left] : rows) {
    edit->SetText(typed);
    edit->SetFocus();
    Leave();
    EXPECT_EQ(edit->Text(), left) << typed;
  }
  // Only three of the five rows raise the event: 5 is in range, and a lone minus is simply
  // cleared. The twenty nines arrive as 1e20, the nearest double.
  EXPECT_EQ(calls, (std::vector<std::array<double, 3>>{{0, 10, 12}, {0, 10, -3}, {0, 10, 1e20}}));

  edit->OnRangeError = [](TObject*, double, double, double& value) { value = 7; };
  edit->SetText("50");
  edit->SetFocus();
  Leave();
  EXPECT_EQ(edit->Text(), "7");
  // A handler that answers a value below the range is asked about that too.
  int asked = 0;
  // The first call answers -4, which leads to a second call. That one leaves -4 as it is, so the
  // edit falls back to the bound 0.
  edit->OnRangeError = [&](TObject*, double, double, double& value) { value = ++asked == 1 ? -4 : value; };
  edit->SetText("50");
  edit->SetFocus();
  Leave();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(edit->Text(), "0");

  // A bound set past the other takes it along: a maximum of -5 pulls the minimum down from 0, and
  // a minimum of 3 then pushes the maximum up.
  edit->SetMaxValue(-5);
  EXPECT_EQ(edit->MinValue(), -5);
  edit->SetMinValue(3);
  EXPECT_EQ(edit->MaxValue(), 3);
}

TEST_F(MaskEditTest, ValuesSurviveSaving) {
  const struct {
    TVUXMaskType type;
    std::string_view text;
  } rows[] = {
      {meFloat, "1.25"},
      {meFloatFixed, "3.5"},
      {meInteger, "-17"},
      {meTime, "1:02:03 PM"},
  };
  for (const auto& row : rows) {
    edit->SetMaskType(row.type);
    edit->SetText(row.text);
    // Compared with the text of the edit and not with the row, since a type may reformat what it
    // is given.
    EXPECT_EQ(Reloaded()->Text(), edit->Text()) << row.text;
  }

  // The suffix comes back once.
  for (const TVUXMaskType type : {meInteger, meFloatFixed}) {
    SCOPED_TRACE(EnumName(type));
    edit->SetMaskType(type);
    edit->SetSuffix(" kg");
    edit->SetValue(5);
    EXPECT_EQ(Reloaded()->Text(), edit->Text());
    edit->SetSuffix("");
  }

  // The digits of another base are kept as they stand.
  edit->SetMaskType(meFloat);
  edit->SetNumberBase(16);
  // "12.5" would also pass as a decimal number, and a load that took it for one would show C.8 in
  // base 16.
  for (const std::string_view text : {"-A.8", "12.5"}) {
    SCOPED_TRACE(text);
    edit->SetText(text);
    EXPECT_EQ(Reloaded()->Text(), text);
  }

  edit->SetMaskType(meDate);
  // The format has to be in place before the text, which is read by it.
  edit->DateSettings().SetFormat(TVUXDateFormats::dfCustom);
  edit->DateSettings().SetFormatStr("d.M.yyyy");
  edit->SetText("5.1.2024");
  const auto copy = Reloaded();
  EXPECT_EQ(copy->Text(), "5.1.2024");
  EXPECT_EQ(copy->AsDate(), EncodeDate(2024, 1, 5));

  // A text that is no date is not stored, and loading puts today in its place.
  edit->SetText("");
  EXPECT_EQ(ComponentToText(*edit).find("DateTime"), std::string::npos);
  EXPECT_EQ(Reloaded()->Text(), edit->DateSettings().DateToStr(Date()));
}

// Dates

class MaskDateTest : public MaskEditTest {
 protected:
  // Changes the date separator on top of the American settings; the scope in the base class puts
  // the machine's own back. Each test starts focused, with the day selected.
  MaskDateTest() {
    FormatSettings().DateSeparator = '.';
    edit->DateSettings().SetFormat(TVUXDateFormats::dfCustom);
    edit->DateSettings().SetFormatStr("d.M.yyyy");
    edit->SetMaskType(meDate);
    edit->SetText("5.1.2024");
    edit->SetFocus();
    test::Pump();
  }

  void ExpectSelected(std::string_view text, int start, int length) {
    EXPECT_EQ(edit->Text(), text);
    EXPECT_EQ(edit->SelStart(), start);
    EXPECT_EQ(edit->SelLength(), length);
  }
};

TEST_F(MaskDateTest, ShowsTheEditingTextOnlyWithTheFocus) {
  // With the focus, day and month are padded to two places, so the segments start at 1, 4 and 7
  // whatever the digits. The selection covers only the digits, hence a length of 1.
  ExpectSelected("5 .1 .2024", 1, 1);
  Leave();
  EXPECT_EQ(edit->Text(), "5.1.2024");
  edit->SetFocus();
  EXPECT_EQ(edit->Text(), "5 .1 .2024");

  test::PressKey(VK_RIGHT);
  ExpectSelected("5 .1 .2024", 4, 1);
  test::PressKey(VK_RIGHT);
  // The second press has no segment left to go to and stays on the year. The third Left below
  // stays on the day in the same way.
  test::PressKey(VK_RIGHT);
  ExpectSelected("5 .1 .2024", 7, 4);
  test::PressKey(VK_LEFT);
  test::PressKey(VK_LEFT);
  test::PressKey(VK_LEFT);
  EXPECT_EQ(edit->CursorPos(), 1);
  // Shift does not extend the selection inside a date, and neither Backspace nor Delete takes
  // digits from it. Without a type, Shift selects again as usual.
  test::PressKey(VK_RIGHT, {TShiftKey::ssShift});
  EXPECT_EQ(edit->SelLength(), 1);
  for (const WORD key : {VK_BACK, VK_DELETE}) test::PressKey(key);
  EXPECT_EQ(edit->Text(), "5 .1 .2024");

  edit->SetMaskType(meNone);
  edit->SetCursorPos(1);
  test::PressKey(VK_RIGHT, {TShiftKey::ssShift});
  EXPECT_EQ(edit->SelLength(), 1);
  EXPECT_EQ(edit->CursorPos(), 2);
}

TEST_F(MaskDateTest, TypesDigitsIntoSegments) {
  // 3 and then 5 would make 35, which is no day, so the 5 starts the day anew.
  test::TypeText("35");
  ExpectSelected("5 .1 .2024", 1, 1);
  // Leaving the segment and coming back ends the entry, so the next digit replaces the day instead
  // of extending it.
  edit->SetCursorPos(4);
  edit->SetCursorPos(1);
  test::TypeText("31");
  ExpectSelected("31.1 .2024", 1, 2);
  // The separator moves on to the month, where 1 and then 2 add up to 12.
  test::TypeText(".1");
  EXPECT_EQ(edit->Text(), "31.1 .2024");
  test::TypeText("2");
  EXPECT_EQ(edit->Text(), "31.12.2024");
  test::TypeText(".1999");
  EXPECT_EQ(edit->Text(), "31.12.1999");
  EXPECT_EQ(edit->AsDate(), EncodeDate(1999, 12, 31));

  // A day that the month lacks stays as typed, and the focus stays until it is mended.
  edit->SetCursorPos(4);
  test::TypeText("4");
  EXPECT_EQ(edit->Text(), "31.4 .1999");
  Leave();
  EXPECT_TRUE(test::PumpUntil([&] { return edit->Focused(); }));
}

TEST_F(MaskDateTest, StepsTheSegmentAtTheCursor) {
  const struct {
    std::string_view text;
    int pos;
    WORD key;
    std::string_view stepped;
  } rows[] = {
      {"31.12.2024", 1, VK_UP, "1 .1 .2025"},  {"1.1.2024", 1, VK_DOWN, "31.12.2023"},
      {"5.12.2024", 4, VK_UP, "5 .1 .2024"},   {"31.1.2024", 4, VK_UP, "29.2 .2024"},
      {"31.3.2023", 4, VK_DOWN, "28.2 .2023"}, {"29.2.2024", 7, VK_UP, "28.2 .2025"},
      {"1.1.9999", 7, VK_UP, "1 .1 .9999"},
  };
  // A day step carries into month and year, so 31.12.2024 goes to 1.1.2025. A month step wraps
  // within its year, so December goes to January 2024. Where the new month is shorter the day is
  // cut to its last, as from 31.1.2024 to 29.2.2024, and the year stops at 9999.
  for (const auto& row : rows) {
    edit->SetText(row.text);
    edit->SetCursorPos(row.pos);
    test::PressKey(row.key);
    EXPECT_EQ(edit->Text(), row.stepped) << row.text;
    EXPECT_EQ(edit->SelStart(), row.pos) << row.text;
  }
  edit->SetReadOnly(true);
  test::PressKey(VK_DOWN);
  EXPECT_EQ(edit->Text(), "1 .1 .9999");
}

TEST_F(MaskDateTest, TypesMonthNumbersAsNames) {
  edit->DateSettings().SetFormatStr("d MMM yyyy");
  edit->SetText("5 Mar 2024");
  edit->SetCursorPos(4);
  // Typed digits are taken as a month number and shown as its name: 1 gives Jan, and a 2 after it
  // makes 12, Dec. A further 0 fits no month and changes nothing.
  test::TypeText("1");
  EXPECT_EQ(edit->Text(), "5  Jan 2024");
  test::TypeText("2");
  EXPECT_EQ(edit->Text(), "5  Dec 2024");
  test::TypeText("0");
  EXPECT_EQ(edit->Text(), "5  Dec 2024");
}

TEST_F(MaskDateTest, MouseAndWheelWorkOnSegments) {
  edit->SetText("15.11.2024");
  // The click lands four pixels into the second digit of the month, and still the whole segment is
  // selected.
  test::Click(*edit, TPoint(edit->RowWidth("15.1") + 4, edit->Height() / 2));
  ExpectSelected("15.11.2024", 4, 2);
  test::MoveMouse(*edit);
  // A wheel notch up raises the selected month by one, as the Up key does, and a notch down takes
  // it back.
  test::TurnWheel(1);
  ExpectSelected("15.12.2024", 4, 2);
  test::TurnWheel(-1);
  ExpectSelected("15.11.2024", 4, 2);
}

TEST_F(MaskEditTest, TimeIsWrittenInFullWhenTheFocusLeaves) {
  edit->SetMaskType(meTime);
  // A time without seconds is completed, while an empty text stays empty; neither holds the focus.
  for (const auto& [typed, left] : {std::pair{"1:2", "1:02:00 AM"}, {"", ""}}) {
    SCOPED_TRACE(testing::Message() << "typed \"" << typed << "\"");
    edit->SetText(typed);
    edit->SetFocus();
    Leave();
    EXPECT_EQ(edit->Text(), left);
    EXPECT_TRUE(other->Focused());
  }
  // This is no time of day, so the text stays as typed for the user to mend and the focus comes
  // back.
  edit->SetText("25:99");
  edit->SetFocus();
  Leave();
  EXPECT_TRUE(test::PumpUntil([&] { return edit->Focused(); }));
  EXPECT_EQ(edit->Text(), "25:99");
}

TEST_F(MaskDateTest, EmptyDateCanBeLeft) {
  edit->SetText("");
  Leave();
  // A refused edit gets its focus back only through later messages, so one more round would bring
  // a refusal to light.
  test::Pump();
  EXPECT_TRUE(other->Focused());
  EXPECT_EQ(edit->Text(), "");
}

}  // namespace
}  // namespace vux
