/*
 * Keeps the groups of dates that a calendar marks, stores them with the form and answers two
 * questions about a day: Find names the entry that decides how it is painted, and HintFor gathers
 * the text that explains it. A change in a group goes through GetChange to the collection, whose
 * Update invalidates the calendar.
 */
#include <vux/editlist/calendar/VUXSpecialDates.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>
#include <vux/platform/windowing/Control.h>

#include <cmath>

namespace vux {

namespace {

using enum TVUXVisibleMode;

// An entry may carry a time of day, which is cut off here, but `date` must be a whole day: an
// entry at 45000.75 falls on 45000, while 45000.75 passed as `date` matches nothing.
bool FallsOn(const TVUXDateListRecord& record, TDateTime date) { return std::trunc(record.Date) == date; }

}  // namespace

void TVUXSpecialDates::Describe(TClassBuilder<Self>& type) {
  type.Publish("Style", &Self::Style);
  // "FDates" stores them.
  type.Publish("Dates", &Self::Dates, &Self::SetDates).Stored(false);
  type.Publish("Caption", &Self::Caption, &Self::SetCaption).Default("");
  type.Publish("VisibleMode", &Self::VisibleMode, &Self::SetVisibleMode).Default(vmDefault);
  type.Publish("AddTimeToHintText", &Self::AddTimeToHintText, &Self::SetAddTimeToHintText).Default(false);
  type.Publish("OnDraw", &Self::OnDraw);
  type.Publish("DisplayName", &Self::DisplayName).Stored(false);
  type.Publish("Index", &Self::Index, &Self::SetIndex).Stored(false);
}

void TVUXSpecialDates::Assign(const TPersistent& source) {
  const auto* group = dynamic_cast<const TVUXSpecialDates*>(&source);
  if (group == nullptr) return Base::Assign(source);
  dates_.Assign(group->dates_);
  caption_ = group->caption_;
  visible_mode_ = group->visible_mode_;
  add_time_to_hint_text_ = group->add_time_to_hint_text_;
  // The style comes last, so that a notice through style_.OnChange finds the other fields already
  // copied.
  SetStyle(group->style_);
}

void TVUXSpecialDates::SetDates(const TVUXDateList& value) {
  dates_.Assign(value);
  GetChange(this);
}

void TVUXSpecialDates::SetVisibleMode(TVUXVisibleMode value) {
  if (StoreIfChanged(visible_mode_, value)) GetChange(this);
}

TVUXDateListRecord TVUXSpecialDates::DateAt(int index) const {
  TVUXDateListRecord record;
  dates_.GetDate(index, record);
  return record;
}

void TVUXSpecialDates::AppendHint(std::string& hint, TDateTime date) const {
  bool is_first = true;
  for (int index = 0; index < dates_.Count(); ++index) {
    const TVUXDateListRecord record = DateAt(index);
    if (!FallsOn(record, date)) continue;
    // The heading waits for the first entry that falls on the date. With the caption "Fair" and
    // the entries "Open" and "Close", an empty hint becomes "Fair:", an empty line, then "Open"
    // and "Close" on lines of their own.
    if (std::exchange(is_first, false)) {
      if (!caption_.empty()) hint += (hint.empty() ? "" : "\n\r") + caption_ + ":";
      if (!hint.empty()) hint += "\r\n";
    }
    if (!hint.empty() && !record.Description.Text().empty()) hint += "\r\n";
    hint += record.Description.Text();
    if (add_time_to_hint_text_) hint += "(" + TimeToStr(record.Date) + ")";
  }
}

void TVUXSpecialDates::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // The last argument has the list written even when it is empty.
  filer.DefineProperty(
      "FDates", [this](TReader& reader) { ReadDates(reader); }, [this](TWriter& writer) { WriteDates(writer); }, true);
}

void TVUXSpecialDates::ReadDates(TReader& reader) {
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    // Each entry is a float followed by a string, the order in which WriteDates puts them. They
    // are added to the list without clearing it first.
    TVUXDateListRecord record;
    record.Date = reader.ReadFloat();
    record.Description = reader.ReadString();
    dates_.AddDate(record);
  }
  reader.ReadListEnd();
}

void TVUXSpecialDates::WriteDates(TWriter& writer) const {
  writer.WriteListBegin();
  for (int index = 0; index < dates_.Count(); ++index) {
    const TVUXDateListRecord record = DateAt(index);
    writer.WriteFloat(record.Date);
    writer.WriteString(record.Description.Text());
  }
  writer.WriteListEnd();
}

// The calendar owns the collection and is also what Update invalidates. It is held by reference,
// so it must outlive the groups.
TVUXSpecialDateGroups::TVUXSpecialDateGroups(TControl& calendar) : TCollectionOf(&calendar), calendar_(calendar) {}

void TVUXSpecialDateGroups::Update(TCollectionItem*) { calendar_.Invalidate(); }

std::optional<TVUXSpecialDatePos> TVUXSpecialDateGroups::Find(TDateTime date, TVUXVisibleModes modes) const {
  for (int group = 0; group < Count(); ++group) {
    const TVUXSpecialDates& dates = Items(group);
    if (!modes.IsEmpty() && !modes.Contains(dates.VisibleMode())) continue;
    for (int index = 0; index < dates.Dates().Count(); ++index) {
      // When two groups share a day, the one that comes earlier in the collection wins.
      if (FallsOn(dates.DateAt(index), date)) return TVUXSpecialDatePos{group, index};
    }
  }
  return std::nullopt;
}

std::string TVUXSpecialDateGroups::HintFor(TDateTime date) const {
  std::string hint;
  for (const TVUXSpecialDates& group : Items()) {
    if (IsOneOf(group.VisibleMode(), vmDefault, vmHintOnly)) group.AppendHint(hint, date);
  }
  return hint;
}

}  // namespace vux
