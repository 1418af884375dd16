#include <vux/platform/PlatformStartup.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

int main() {
  using namespace vux;
  const TStartup startup{PlatformInitializations()};

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption("Hello");
  form->SetBounds(100, 100, 320, 160);

  TButton* button = Create<TButton>(form);
  button->SetParent(form);
  button->SetBounds(110, 50, 90, 28);
  button->SetCaption("&Greet");
  button->OnClick = [form](TObject*) { form->SetCaption("Hello, world"); };

  Application().Run();
}
