/*
 * Opens the form that control tests start with, and handles its pending messages before returning
 * it.
 */
#include <tests/support/FormTest.h>

namespace vux::test {

TOwned<TForm> ShownForm() {
  MoveMouseAway();
  TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBounds(100, 100, 0, 0);
  form->SetClientSize({400, 300});
  form->Show();
  SetForegroundWindow(form->Handle());
  Pump();
  return form;
}

}  // namespace vux::test
