// TVUXCustomListBox: inserting, editing and deleting items from the keyboard.

#include <vux/editlist/lists/VUXCustomListBox.h>

#include <algorithm>

namespace vux {
namespace {

/// The Tag of an editor that was opened on a new item is the item's index plus this.
constexpr int kNewItemMark = 255;

}  // namespace

// Outside the designer an open editor stays as it is. Changed options then count from the next key
// press or the next opening.
void TVUXCustomListBox::SetEditOptions(TVUXListBoxEditOptions value) {
  if (StoreIfChanged(edit_options_, value) && IsDesigning()) CancelEditMode();
}

void TVUXCustomListBox::KeyDown(WORD& key, TShiftState shift) {
  HideItemHint();
  // Insert puts the new item before the current one, and with Ctrl behind it. With item 4 current
  // that is index 4 or 5; if 5 equals the count, InsertEmptyItem appends instead.
  if (key == VK_INSERT && edit_options_.Contains(lboAllowInsert)) {
    EnterEditMode(true, ItemIndex() + (shift.Contains(ssCtrl) ? 1 : 0));
  } else if (key == VK_DELETE && edit_options_.Contains(lboAllowDelete)) {
    DeleteSelected();
  } else if (key == VK_F2 && edit_options_.Contains(lboAllowEdit)) {
    EnterEditMode(false, -1);
  } else {
    Base::KeyDown(key, shift);
  }
}

void TVUXCustomListBox::DeleteSelected() {
  if (MultiSelect()) return Base::DeleteSelected();
  const int index = ItemIndex();
  if (index < 0) return;
  Items().Delete(index);
  // The index is clamped to the shorter list. Deleting item 4 of five selects item 3, and deleting
  // the sole item gives -1, no selection.
  SetItemIndex(std::min(index, Count() - 1));
}

void TVUXCustomListBox::DisplayEditor(int index) {
  if (!HasItem(index)) return;
  // Selecting comes first, because EnterEditMode takes the current item and ignores its index
  // argument unless the item is new.
  SelectOnly(index);
  EnterEditMode(false, -1);
}

void TVUXCustomListBox::SelectOnly(int index) {
  // The old selection goes even when the index names no item, so -1 leaves nothing selected.
  ClearSelection();
  if (!HasItem(index)) return;
  SetSelected(index, true);
  SetItemIndex(index);
}

// Opening the editor

void TVUXCustomListBox::EnterEditMode(bool is_new, int index) {
  HideItemHint();
  if (!CanEdit()) return;
  // CancelEditMode raises OnEditHide, and a handler may destroy the box.
  const TLifeGuard alive(this);
  CancelEditMode();
  if (!alive) return;
  const TScopedMember keep_open(this, keeps_editor_open_, true);
  HandleNeeded();

  // OnEditShow may dress the editor.
  editor_ = CreateOwned<TVUXCustomListBoxEdit>(this);
  editor_->Hide();
  editor_->SetParent(this);
  if (edit_options_.Contains(lboNo3DFrame)) editor_->SetCtl3D(false);
  bool cancel = false;
  // Nothing has been inserted yet, so cancelling leaves the list untouched. The index passed is
  // that of the current item, even when a new one is about to be added.
  OnEditShow(this, ItemIndex(), cancel);
  if (alive && cancel) editor_.Reset();
  if (!alive || !editor_) return;

  // Without a current item this is -1. The editor then opens empty, and Return adds its text as an
  // item.
  edit_index_ = is_new ? InsertEmptyItem(index) : ItemIndex();
  ClearSelection();
  // Tab goes to the editor instead of moving the focus, and is then swallowed both as a key and as
  // a character.
  editor_->SetWantTabs(true);
  editor_->OnExit = {this, &Self::EditorExit};
  editor_->OnKeyDown = {this, &Self::EditorKeyDown};
  editor_->OnKeyPress = [](TObject*, char& key) {
    if (key == VK_TAB) key = 0;
  };
  // Escape uses the mark to tell which item to remove again. New item 3 gives Tag 258, and 258 -
  // 255 is 3; a Tag of 0 gives -255, which is no item.
  if (is_new) editor_->SetTag(edit_index_ + kNewItemMark);
  if (edit_index_ >= 0) {
    editor_->SetText(Items()[edit_index_]);
    RevealItem(edit_index_);
  }
  PlaceEditor();
}

int TVUXCustomListBox::InsertEmptyItem(int index) {
  // A sorted list chooses the place itself, so the index that Add returns counts, not the one
  // asked for.
  if (!HasItem(index) || Sorted()) return Items().Add("");
  Items().Insert(index, "");
  return index;
}

void TVUXCustomListBox::RevealItem(int index) {
  // The test looks at the item's top left corner, so an item cut off at the bottom does not
  // scroll.
  if (!ClientRect().Contains(ItemRect(index).TopLeft())) SetTopIndex(index);
}

void TVUXCustomListBox::PlaceEditor() {
  const TLifeGuard alive(this);
  const TRect rect = edit_index_ >= 0 ? GetEditRect(edit_index_) : TRect(0, 0, ClientWidth(), ItemHeight());
  // The editor starts one pixel above the item and ends level with it: an item from 40 to 56 gets
  // top 39 and height 17.
  int height = rect.Height() + 1;
  OnEditMeasure(this, edit_index_, height);
  if (!alive || !editor_) return;
  editor_->SetBounds(rect.left, rect.top - 1, rect.Width(), height);
  editor_->Show();
  if (edit_options_.Contains(lboSelectText)) editor_->SelectAll();
  if (editor_->Showing() && editor_->CanFocus()) editor_->SetFocus();
}

// Closing it

void TVUXCustomListBox::EditorKeyDown(TObject*, WORD& key, TShiftState) {
  if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return;
  // Zeroing the key keeps the memo from acting on it, so Return ends the editing and adds no line.
  const WORD pressed = std::exchange(key, 0);
  if (pressed == VK_TAB) return;

  const TLifeGuard alive(this);
  // The editor's own handler is still running, so CancelEditMode must put off freeing the editor.
  const TScopedMember handling(this, is_in_editor_handler_, true);
  {
    const TScopedMember keep_open(this, keeps_editor_open_, true);  // a scroll bar may come or go
    if (pressed == VK_RETURN) {
      StoreEditorText();
    } else if (const int new_item = editor_->Tag() - kNewItemMark; HasItem(new_item)) {
      Items().Delete(new_item);
    }
  }
  if (alive && pressed == VK_RETURN) OnEditChange(this, edit_index_);
  if (alive) CancelEditMode();
}

void TVUXCustomListBox::StoreEditorText() {
  const std::string text = editor_->Text();
  if (!HasItem(edit_index_)) {
    const int index = Items().Add(text);
    if (Sorted()) edit_index_ = index;
  } else if (Sorted()) {
    // The item is taken out and added again so that it lands where its new text sorts. Its data is
    // carried over by hand, as deleting would lose it.
    const TItemData data = Items().Objects(edit_index_);
    Items().Delete(edit_index_);
    edit_index_ = Items().AddObject(text, data);
  } else {
    Items().Put(edit_index_, text);
  }
  if (Sorted()) RevealItem(edit_index_);
}

void TVUXCustomListBox::EditorExit(TObject*) {
  const TScopedMember handling(this, is_in_editor_handler_, true);
  if (!IsDestroying()) CancelEditMode();
}

void TVUXCustomListBox::CancelEditMode() {
  if (!editor_) return;
  const TLifeGuard alive(this);
  // Index and editor are taken out of their fields before anything else happens, so a nested call
  // finds no editor and returns at once.
  const int index = std::exchange(edit_index_, -1);
  closed_editor_ = std::move(editor_);
  // Moving the focus below would otherwise call EditorExit for an editor that is already closing.
  closed_editor_->OnExit = nullptr;
  closed_editor_->OnKeyDown = nullptr;
  // Before the editor goes, or the focus would leave the list box with it.
  if (Showing() && CanFocus()) SetFocus();
  if (alive && closed_editor_) closed_editor_->SetParent(nullptr);
  if (!alive) return;
  if (is_in_editor_handler_ && HandleAllocated()) {
    PostMessageA(WindowHandle(), kFreeEditorMessage, 0, 0);
  } else {
    closed_editor_.Reset();
  }

  OnEditHide(this);
  // A handler may have opened another editor, whose selection must stay. The clamp serves a new
  // last item removed by Escape: index 5 with five items left selects item 4.
  if (alive && !editor_ && index >= 0) SelectOnly(std::min(index, Count() - 1));
}

}  // namespace vux
