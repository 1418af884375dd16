#pragma once

#include <vux/editlist/engine/VUXTextBuffer.h>
#include <vux/platform/runtime/FunctionRef.h>

#include <optional>
#include <vector>

namespace vux {

/// The positions at which the pieces of a text start, such as its lines. There is always a first piece, at 1.
///
/// The starts behind the latest change are kept as distances from the text's end, so a change shifts them all without
/// touching any.
class TVUXStartList {
 public:
  /// Where the piece after the one that starts at a position starts; nothing for the last. The answer must not depend
  /// on the text before that position.
  using TNextStart = TFunctionRef<std::optional<int>(int start)>;

  int Count() const { return static_cast<int>(front_.size() + back_.size()); }
  int operator[](int index) const;

  /// The last piece that starts at or before `pos`.
  int IndexOf(int pos) const;

  /// Cuts a whole text anew. `end` is the position after its last character.
  void Rebuild(int end, TNextStart next);

  /// Follows a change: cuts anew from the piece `first`, whose start must not depend on the change, until it meets an
  /// old start behind the change.
  void Update(int first, TVUXTextRange removed, int inserted_length, TNextStart next);

 private:
  void SplitAfter(int index);
  void DropBefore(int pos);
  void CutUntilKnown(TNextStart next);

  std::vector<int> front_{1};  // positions, ascending
  std::vector<int> back_;      // distances from end_, ascending: the text's last piece comes first
  int end_ = 1;
};

}  // namespace vux
