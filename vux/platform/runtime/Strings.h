#pragma once

#include <vux/platform/runtime/Persistent.h>
#include <vux/platform/runtime/UpdateScope.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

class TStream;

/// What a list keeps beside a string: a number, or a pointer that the list does not own.
using TItemData = std::intptr_t;

/// A list of strings, wherever they are kept: in memory (TStringList), in a window or in an editor's text.
///
/// A descendant supplies `Count`, `Get`, `Insert`, `Delete` and `Clear`, and overrides whatever else it can do better.
/// An index outside the list raises the list-index error.
class TStrings : public TPersistent {
  VUX_CLASS(TStrings, TPersistent);

 public:
  /// Lets a range-based `for` walk over the strings.
  class TIterator {
   public:
    explicit TIterator(const TStrings& strings) : strings_(&strings) {}
    std::string operator*() const { return strings_->Get(index_); }
    void operator++() { ++index_; }
    bool operator==(std::nullptr_t) const { return index_ >= strings_->Count(); }

   private:
    const TStrings* strings_;
    int index_ = 0;
  };

  virtual int Count() const = 0;
  bool IsEmpty() const { return Count() == 0; }

  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, std::string_view text);
  std::string operator[](int index) const { return Get(index); }

  /// In a list that keeps no data, always 0.
  virtual TItemData Objects(int index) const;
  virtual void SetObjects(int index, TItemData data);

  TIterator begin() const { return TIterator(*this); }
  std::nullptr_t end() const { return nullptr; }
  std::vector<std::string> ToVector() const;

  // Changing

  /// These two return the index of the new string.
  virtual int Add(std::string_view text);
  virtual int AddObject(std::string_view text, TItemData data);
  void AddStrings(const TStrings& strings);

  virtual void Insert(int index, std::string_view text) = 0;
  virtual void InsertObject(int index, std::string_view text, TItemData data);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void Exchange(int index1, int index2);
  virtual void Move(int from, int to);

  /// Takes the strings and data of another TStrings.
  void Assign(const TPersistent& source) override;

  /// Between these, which nest, the list holds back its reactions to changes. See TUpdateScope.
  void BeginUpdate();
  void EndUpdate();

  // Searching: without regard to case; -1 for what is not there

  virtual int IndexOf(std::string_view text) const;
  int IndexOfObject(TItemData data) const;
  int IndexOfName(std::string_view name) const;

  /// True when both hold exactly the same strings.
  bool Equals(const TStrings& other) const;

  // Strings of the form Name=Value

  /// Empty for a string without "=".
  std::string Names(int index) const;
  /// Empty for a name that is not there.
  std::string Values(std::string_view name) const;
  /// An empty value removes the name.
  void SetValues(std::string_view name, std::string_view value);

  // The list as one text

  /// Every string followed by CR LF.
  virtual std::string Text() const;
  /// Lines end in CR, LF or CR LF, the last one also in nothing.
  virtual void SetText(std::string_view text);

  /// The strings between commas; one that holds a comma, a blank or a quote stands in double quotes.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  /// These read and write `Text`. Loading takes the rest of the stream, up to a zero byte if there is one.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream) const;
  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name) const;

  /// "Strings".
  void DefineProperties(TFiler& filer) override;

  /// For an owner whose list starts with lines: without this, a list that was emptied would get them back on loading.
  void SetStoredWhenEmpty(bool value) { stored_when_empty_ = value; }

 protected:
  bool IsUpdating() const { return update_count_ > 0; }

  /// Called by the outermost `BeginUpdate` and `EndUpdate`.
  virtual void SetUpdateState(bool updating);

 private:
  int update_count_ = 0;
  bool stored_when_empty_ = false;
};

}  // namespace vux
