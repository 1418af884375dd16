#pragma once

#include <vux/core/buffers/VUXDateList.h>
#include <vux/editlist/calendar/VUXAlarmObject.h>
#include <vux/editlist/calendar/VUXCalendarCell.h>
#include <vux/platform/runtime/Collection.h>

#include <optional>

namespace vux {

class TControl;
class TReader;
class TWriter;

/// Whether the days of a group are painted in its style and explained in hints; vmDefault is both.
VUX_ENUM(TVUXVisibleMode, vmDefault, vmHintOnly, vmHidden, vmPaintOnly);
using TVUXVisibleModes = TSet<TVUXVisibleMode>;

/// A named group of dates that a calendar marks. A form stores them in the property "FDates".
class TVUXSpecialDates : public TCollectionItem {
  VUX_CLASS(TVUXSpecialDates, TCollectionItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXSpecialDates() { style_.OnChange = alarm_.OnChange = {this, &Self::GetChange}; }

  void Assign(const TPersistent& source) override;

  TVUXCalendarCell& Style() { return style_; }
  const TVUXCalendarCell& Style() const { return style_; }
  void SetStyle(const TVUXCalendarCell& value) { style_.Assign(value); }
  TVUXAlarmObject& Alarm() { return alarm_; }

  /// Whoever changes the list itself calls GetChange afterwards.
  TVUXDateList& Dates() { return dates_; }
  const TVUXDateList& Dates() const { return dates_; }
  void SetDates(const TVUXDateList& value);

  /// An empty record for an index that there is not.
  TVUXDateListRecord DateAt(int index) const;

  /// The heading of the group's lines in a hint.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value) { caption_ = value; }
  TVUXVisibleMode VisibleMode() const { return visible_mode_; }
  void SetVisibleMode(TVUXVisibleMode value);
  bool AddTimeToHintText() const { return add_time_to_hint_text_; }
  void SetAddTimeToHintText(bool value) { add_time_to_hint_text_ = value; }

  /// Draws the group's days in place of Style.
  TVUXDrawCellEvent OnDraw;

  /// Appends the lines for the entries that fall on `date`.
  void AppendHint(std::string& hint, TDateTime date) const;

  void GetChange(TObject* /*sender*/) { Changed(false); }
  void DefineProperties(TFiler& filer) override;

 private:
  void ReadDates(TReader& reader);
  void WriteDates(TWriter& writer) const;

  TVUXCalendarCell style_;
  TVUXAlarmObject alarm_;
  TVUXDateList dates_;
  std::string caption_;
  TVUXVisibleMode visible_mode_ = TVUXVisibleMode::vmDefault;
  bool add_time_to_hint_text_ = false;
};

/// The place of an entry among the groups.
struct TVUXSpecialDatePos {
  int Group;
  int Index;

  bool operator==(const TVUXSpecialDatePos&) const = default;
};

/// A calendar's groups. Any change of them invalidates it.
class TVUXSpecialDateGroups : public TCollectionOf<TVUXSpecialDates> {
  VUX_CLASS(TVUXSpecialDateGroups, TCollectionOf<TVUXSpecialDates>);

 public:
  explicit TVUXSpecialDateGroups(TControl& calendar);

  /// The first entry on the day `date` in a group of one of these modes; without modes, in any group.
  std::optional<TVUXSpecialDatePos> Find(TDateTime date, TVUXVisibleModes modes) const;

  /// The lines of all groups that give hints; empty when none has that day.
  std::string HintFor(TDateTime date) const;

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TControl& calendar_;
};

}  // namespace vux
