#pragma once

#include <vux/core/base/VUXObject.h>

namespace vux {

class TStream;
class TStrings;
class TVUXCustomMemo;

/// A memo's text seen as lines, which count from 0. It stores nothing: every operation is one of the memo's, so a
/// change can be undone and ReadOnly refuses it, unless it sets the whole text.
class TVUXMemoStrings : public TVUXObject {
  VUX_CLASS(TVUXMemoStrings, TVUXObject);

 public:
  explicit TVUXMemoStrings(TVUXCustomMemo& memo) : memo_(memo) {}

  /// Takes the text of a TStrings, or of another memo's lines.
  void Assign(const TPersistent& source) override;

  std::string Text() const { return GetTextStr(); }
  void SetText(std::string_view text) { SetTextStr(text); }
  std::string GetTextStr() const;
  void SetTextStr(std::string_view text);
  void GetAsStrings(TStrings& strings) const;

  /// Empty for a line that there is not.
  std::string Strings(int index) const;
  std::string operator[](int index) const { return Strings(index); }
  void SetStrings(int index, std::string_view line);

  /// Counts rows, of which a wrapped line has several.
  int GetRows() const;

  /// Returns GetRows.
  int Add(std::string_view line);
  void Append(std::string_view line) { Add(line); }
  void AddStrings(const TStrings& strings);
  void Insert(int index, std::string_view line);
  void Delete(int index);
  void Move(int from, int to);
  void Exchange(int first, int second);
  void Clear();

  // Files and streams hold the bare text.

  /// Whether loading appends to the text.
  bool AppendOnLoad() const { return append_on_load_; }
  void SetAppendOnLoad(bool value) { append_on_load_ = value; }

  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name) const;

  /// Between these, which nest, the memo repaints, sets its scroll bars and places its caret only once, at the last
  /// EndUpdate. Every change still raises its events, and the view follows the cursor as it would without them.
  void BeginUpdate();
  void EndUpdate();

 private:
  TVUXCustomMemo& memo_;
  bool append_on_load_ = false;
};

}  // namespace vux
