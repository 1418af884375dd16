/*
 * Keeps a list box in step with a collection and turns button clicks into changes of that
 * collection. A button handler edits the collection first and then calls Changed, which refills
 * the list, hands the selection to the designer and reports the modification. Changes made
 * elsewhere arrive through ItemsModified, which only refills. The collection is held weakly, so an
 * entry point that may run after its death tests the reference before Refill, which does not test
 * it.
 */
#include <vux/platform/ide/CollectionEditor.h>

#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kForm =
#include <vux/platform/ide/CollectionEditor.form.inc>
    ;

TCollectionEditor* FindEditorOf(const TCollection& collection) {
  for (TCustomForm* form : Screen().Forms()) {
    auto* editor = dynamic_cast<TCollectionEditor*>(form);
    // A closed editor has dropped its collection in DoClose, so a window that still waits to be
    // freed is not found here.
    if (editor != nullptr && editor->Collection() == &collection) return editor;
  }
  return nullptr;
}

}  // namespace

TCollectionEditor::TCollectionEditor(TCollection& collection) : collection_(&collection) {}

void TCollectionEditor::AfterConstruction() {
  Base::AfterConstruction();
  ReadComponentText(kForm, *this);
  list_ = &Get<TListBox>("List");
  list_->OnClick = [this](TObject*) { SelectItem(list_->ItemIndex()); };
  Get<TButton>("Add").OnClick = [this](TObject*) { AddItem(); };
  Get<TButton>("Delete").OnClick = [this](TObject*) { DeleteItem(); };
  Get<TButton>("Up").OnClick = [this](TObject*) { MoveItem(-1); };
  Get<TButton>("Down").OnClick = [this](TObject*) { MoveItem(1); };
  Refill(-1);
}

void TCollectionEditor::AddItem() {
  if (collection_) Changed(collection_->Add().Index());
}

void TCollectionEditor::DeleteItem() {
  const int index = list_->ItemIndex();
  if (!collection_ || index < 0) return;
  collection_->Delete(index);
  // The item that moved into the gap becomes selected. Deleting index 2 of three gives min(2, 1) =
  // 1, and deleting the only item gives min(0, -1) = -1, which means no item.
  Changed(std::min(index, collection_->Count() - 1));
}

void TCollectionEditor::MoveItem(int distance) {
  const int index = list_->ItemIndex();
  if (!collection_ || index < 0) return;
  // Item 0 moved by -1 stays at 0, and the last item moved by 1 stays last.
  const int target = std::clamp(index + distance, 0, collection_->Count() - 1);
  collection_->Items(index).SetIndex(target);
  Changed(target);
}

void TCollectionEditor::Changed(int selected) {
  SelectItem(selected);
  if (Designer() != nullptr) Designer()->Modified();
}

void TCollectionEditor::SelectItem(int index) {
  if (!collection_) return;
  Refill(index);
  if (index >= 0) return SetSelection({&collection_->Items(index)});
  // Without an item the collection's owner is selected. The cast gives null for an owner that is
  // not a component.
  SetSelection({dynamic_cast<TComponent*>(collection_->GetOwner())});
}

void TCollectionEditor::Refill(int selected) {
  const int count = collection_->Count();
  TStrings& lines = list_->Items();
  while (lines.Count() > count) lines.Delete(lines.Count() - 1);
  for (int index = 0; index < count; ++index) {
    const std::string line = Format("%d - %s", index, collection_->Items(index).DisplayName());
    if (index == lines.Count()) lines.Add(line);
    // Lines that already have the right text are left alone, and a line just added passes this
    // test too.
    if (lines.Get(index) != line) lines.Put(index, line);
  }
  // The collection may have shrunk since the index was taken: index 4 with three items left
  // becomes 2, and with none left -1.
  selected = std::min(selected, count - 1);
  list_->SetItemIndex(selected);
  Get<TButton>("Delete").SetEnabled(selected >= 0);
  Get<TButton>("Up").SetEnabled(selected > 0);
  Get<TButton>("Down").SetEnabled(selected >= 0 && selected < count - 1);
}

TEditState TCollectionEditor::GetEditState() {
  return list_->ItemIndex() >= 0 ? TEditState{TEditStateFlag::esCanDelete} : TEditState{};
}

bool TCollectionEditor::EditAction(TEditAction action) {
  if (action != TEditAction::eaDelete) return false;
  DeleteItem();
  return true;
}

void TCollectionEditor::ItemsModified(IDesigner&) {
  if (!collection_) return Release();
  Refill(list_->ItemIndex());
}

void TCollectionEditor::DesignerClosed(IDesigner& designer) {
  // Design windows hear of other designers closing too, so only the window's own one counts.
  if (&designer == Designer()) Free();
}

void TCollectionEditor::DoClose(TCloseAction& action) {
  action = TCloseAction::caFree;
  collection_ = nullptr;
}

TCollectionEditor& ShowCollectionEditor(IDesigner& designer, TCollection& collection, std::string_view title) {
  TCollectionEditor* editor = FindEditorOf(collection);
  if (editor == nullptr) editor = Create<TCollectionEditor>(&Application(), collection);
  editor->SetDesigner(&designer);
  editor->SetCaption(Format("Editing %s", title));
  editor->Show();
  editor->BringToFront();
  return *editor;
}

}  // namespace vux
