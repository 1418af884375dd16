#pragma once

#include <vux/editlist/engine/VUXTextBuffer.h>

#include <vector>

namespace vux {

/// What it takes to reverse one change.
struct TVUXEditUndoEntry {
  TVUXTextRange inserted;  ///< where the change has put its text
  std::string replaced;    ///< what stood there before
  int cursor = 1;          ///< before the change
};

/// Where a change comes from: from the user or the program, or from one of the two stacks.
enum class TVUXChangeOrigin { kNew, kUndo, kRedo };

/// The changes that can be undone, and the undone ones that can be done again. There is no limit to their number.
class TVUXEditHistory {
 public:
  /// Files the reverse of an undoing for redoing, and anything else for undoing. A new change ends all redoing.
  void Record(TVUXEditUndoEntry entry, TVUXChangeOrigin origin);

  /// The newest entry of the stack kUndo or kRedo; null if it is empty.
  const TVUXEditUndoEntry* Newest(TVUXChangeOrigin stack) const;
  /// The stack must not be empty.
  TVUXEditUndoEntry TakeNewest(TVUXChangeOrigin stack);

  void Clear(TVUXChangeOrigin stack);

 private:
  std::vector<TVUXEditUndoEntry>& Stack(TVUXChangeOrigin stack);

  std::vector<TVUXEditUndoEntry> undo_;
  std::vector<TVUXEditUndoEntry> redo_;
};

/// All that an edit knows without a window.
struct TVUXEditModel {
  TVUXTextBuffer text;
  TVUXTextRange selection;  ///< as it was set, so it may reach beyond the text
  int cursor = 1;
  TVUXEditHistory history;

  /// Grows or shrinks the selection at the edge where the cursor stood, `from`, to where the cursor is now.
  void ExtendSelection(int from);

  /// What a change of the selection takes away. It never splits a CR/LF pair. With `overwrite` and nothing selected,
  /// it is the next character or pair.
  TVUXTextRange RangeToReplace(bool overwrite) const;
};

}  // namespace vux
