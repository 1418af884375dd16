/*
 * Checks that forms and data modules can be read from resources or text and written back without
 * loss. A sample form shows that creating an object is enough to load its resource, handlers and
 * menu included. The other tests feed text to ReadComponentText, or let LoadComponent choose the
 * class of the root, and compare the object or the text that ComponentToText makes of it. The last
 * test puts a designer on a form and watches what is reported to it.
 */
#include <tests/platform/windowing/Probes.h>
#include <tests/support/FormTest.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/DataModule.h>
#include <vux/platform/windowing/DesignerHook.h>
#include <vux/platform/windowing/Menu.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {
namespace {

// Nothing here assigns the two handlers to events; they are registered by name, and the stored
// form ties them to its events. The string then tells whether they ran, how often and in what
// order.
class TSampleForm : public TForm {
  VUX_CLASS(TSampleForm, TForm);
  static void Describe(TClassBuilder<Self>& type);

 public:
  std::string events;

 private:
  // Notes "early" when the form is already visible or still loading, so the expected "create show"
  // also proves that creation is reported between loading and showing.
  void FormCreate(TObject*) { events += Visible() || IsLoading() ? "early " : "create "; }
  void FormShow(TObject*) { events += "show"; }
};

// Stored forms name their handlers as text, so a method can be found only if it is registered here
// under that name.
void TSampleForm::Describe(TClassBuilder<Self>& type) {
  type.Handler("FormCreate", &Self::FormCreate);
  type.Handler("FormShow", &Self::FormShow);
}

class FormStreamingTest : public testing::Test {
 protected:
  // The classes that occur in the texts and the resource have to be known by name before anything
  // is read.
  FormStreamingTest() { RegisterClasses<TButton, TMainMenu, TMenuItem, TPopupMenu>(); }
};

TEST_F(FormStreamingTest, AFormIsReadFromTheResourceOfItsClass) {
  const auto form = CreateOwned<TSampleForm>();
  // Lets the messages that creating the form left waiting be handled, so that it is shown before
  // the checks.
  test::Pump();
  EXPECT_EQ(form->events, "create show");
  EXPECT_EQ(form->BoundsRect().TopLeft(), TPoint(120, 90));
  EXPECT_NE(GetMenu(form->Handle()), nullptr);
  EXPECT_EQ(form->ClientRect(), TRect(0, 0, 300, 150));
  EXPECT_EQ(form->Get<TButton>("Second").BoundsRect(), Bounds(215, 115, 75, 25));
  EXPECT_TRUE(form->Get<TButton>("Second").Focused());

  test::TTrace log;
  form->Get<TMenuItem>("SaveItem").OnClick = log.Handler("save");
  // The menu item's shortcut works from the keyboard without the menu being opened. Ctrl+F must
  // not reach this item, so there is a single "save".
  test::PressKey('S', {TShiftKey::ssCtrl});
  test::PressKey('F', {TShiftKey::ssCtrl});
  EXPECT_EQ(log.Take(), "save");
}

// Goes through every border style with and without automatic scrolling, since both affect how much
// of the form's size is client area.
TEST_F(FormStreamingTest, WhatIsWrittenReadsBackTheSame) {
  for (const auto border : TSet<TFormBorderStyle>::All()) {
    for (const bool auto_scroll : {false, true}) {
      SCOPED_TRACE(testing::Message() << EnumName(border) << (auto_scroll ? ", scrolling" : ""));
      const auto form = CreateOwned<TForm>();
      form->SetBorderStyle(border);
      form->SetAutoScroll(auto_scroll);
      // Gives one case a fixed scroll range of 900, far beyond the form's height of 222, so that a
      // scroll bar has to survive the round trip too.
      if (!auto_scroll && border == TFormBorderStyle::bsDialog) form->VertScrollBar().SetRange(900);
      form->SetBounds(10, 20, 333, 222);
      // The form owns the menu, so the menu is written with it. A name is set next, so that the
      // text can refer to it.
      form->SetMenu(Create<TMainMenu>(form.Get()));
      form->Menu()->SetName("Bar");
      const std::string text = ComponentToText(*form);

      const auto copy = CreateOwned<TForm>();
      ReadComponentText(text, *copy);
      EXPECT_EQ(ComponentToText(*copy), text);
      // The same text does not prove the same size on the screen, so the bounds are compared as
      // well.
      EXPECT_EQ(copy->BoundsRect(), form->BoundsRect()) << text;
    }
  }
}

TEST_F(FormStreamingTest, AFormOfAnotherResolutionIsScaled) {
  const auto form = CreateOwned<TForm>();
  // The text claims twice the resolution of the screen in use, whatever that is, so everything is
  // halved: the client area from 400x200 to 200x100, the button from 200,100 100x50 to 100,50
  // 50x25. The right anchor must not move the button a second time when the form shrinks.
  ReadComponentText("object F: TForm BorderStyle = bsDialog ClientHeight = 200 ClientWidth = 400 PixelsPerInch = " +
                        std::to_string(Screen().PixelsPerInch() * 2) +
                        " object B: TButton Left = 200 Top = 100 Width = 100 Height = 50 Anchors = [akRight] end end",
                    *form);
  form->Show();
  EXPECT_EQ(form->ClientRect().Size(), TSize(200, 100));
  EXPECT_EQ(form->Get<TButton>("B").BoundsRect(), Bounds(100, 50, 50, 25));
  EXPECT_EQ(form->PixelsPerInch(), Screen().PixelsPerInch());
}

TEST_F(FormStreamingTest, ADataModuleKeepsItsComponents) {
  const auto module = CreateOwned<TDataModule>();
  // Top and Height are left out and come back as 0, while the 5 and the 200 must survive being
  // written and read again.
  ReadComponentText("object Data: TDataModule OldCreateOrder = False Left = 5 Width = 200 object M: TPopupMenu end end",
                    *module);
  const auto copy = CreateOwned<TDataModule>();
  ReadComponentText(ComponentToText(*module), *copy);
  EXPECT_NE(copy->FindComponent("M"), nullptr);
  EXPECT_EQ(copy->DesignBounds(), Bounds(5, 0, 200, 0));
}

TEST_F(FormStreamingTest, EveryPlatformClassCanBeARoot) {
  RegisterPlatformClasses();
  for (const std::string_view text : {"object Main: TForm Caption = 'Main' end", "object Data: TDataModule end"}) {
    TStringStream stream(text);
    // The caller names no class: the root is created from the class name in the text, which works
    // only for registered classes.
    const TOwned<TComponent> root = LoadComponent(stream);
    // "object " is 7 characters long, and both names after it have 4.
    EXPECT_EQ(root->Name(), text.substr(7, 4)) << text;
  }
}

// Takes mouse messages away from the controls and remembers which of them was pressed. The count
// goes up by one for an inserted component and down for a removed one, so it gives the number
// present since the designer was set.
struct TDesignerProbe final : TDesignerHook {
  bool IsDesignMsg(TControl& sender, TMessage& message) override {
    if (message.Msg == WM_LBUTTONDOWN) pressed = &sender;
    return message.IsMouse();
  }
  void Notification(TComponent*, TOperation operation) override { count += operation == TOperation::opInsert ? 1 : -1; }
  void PaintGrid() override { has_painted = true; }

  TControl* pressed = nullptr;
  int count = 0;
  bool has_painted = false;
};

TEST_F(FormStreamingTest, TheDesignerSeesMessagesFirstAndHearsOfComponents) {
  // Declared before the form and so destroyed after it: the form may still report to the designer
  // while it is being freed.
  TDesignerProbe designer;
  test::TTrace log;
  const auto form = CreateOwned<TForm>();
  form->SetDesigning(true);
  form->SetDesigner(&designer);
  form->OnShow = log.Handler("show");
  TButton* button = Create<TButton>(form.Get());
  button->OnClick = log.Handler("click");
  button->SetParent(form.Get());
  form->UpdateControlState();

  // The press reaches the designer alone: the button raises no click and does not become the
  // active control. The empty log also shows that OnShow stays silent while designing.
  test::Click(*button);
  EXPECT_EQ(designer.pressed, button);
  EXPECT_EQ(log.Take(), "");
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_TRUE(designer.has_painted);
  EXPECT_EQ(designer.count, 1);
  // The removal has to be reported too, which brings the count back to 0.
  button->Free();
  EXPECT_EQ(designer.count, 0);
}

}  // namespace
}  // namespace vux
