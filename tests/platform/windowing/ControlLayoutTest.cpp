/*
 * Checks where controls end up when they are aligned, anchored, scaled, scrolled, sized to their
 * children or read from form text. Places are compared as text of the form "left,top
 * widthxheight", relative to the parent. Most tests build a small tree on the fixture's form,
 * change one thing and compare the place that follows. Trees read by ReadRoot have no parent at
 * first, so they get a window only after a test has put them on the form. Inherited colours and
 * fonts, and a tree written out and read back, are covered as well.
 */
#include <tests/platform/windowing/Probes.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux::test {
namespace {

using enum TAlign;
using enum TAnchorKind;
using ControlLayout = TFormTest;

/// A pane of 200 by 100 pixels named Root, read with the rest of its form text.
TOwned<TPane> ReadRoot(std::string_view rest) {
  // The reader creates objects from the class names in the text, so the classes must be registered
  // before it runs.
  RegisterClasses<TPane, TPatch>();
  auto root = CreateOwned<TPane>();
  // The rest comes before the closing "end", so it may hold further properties of the root as well
  // as child objects.
  ReadComponentText("object Root: TPane Width = 200 Height = 100 " + std::string(rest) + " end", *root);
  return root;
}

// The form's client area is 400x300 here. The two tops (20 and 30) and the bottom (40) take the
// full width first, which leaves 300 - 90 = 210 for the left control, and the client gets what
// remains. The order in which the alignments are set does not matter between kinds: the client was
// aligned first and still comes last.
TEST_F(ControlLayout, AlignedControlsShareTheClientArea) {
  auto& client = Add<TPane>(Bounds(0, 0, 10, 10));
  auto& left = Add<TPatch>(Bounds(0, 0, 50, 10));
  auto& top = Add<TPane>(Bounds(0, 0, 10, 20));
  auto& second_top = Add<TPatch>(Bounds(0, 100, 10, 30));
  auto& bottom = Add<TPane>(Bounds(0, 0, 10, 40));
  client.SetAlign(alClient);
  left.SetAlign(alLeft);
  top.SetAlign(alTop);
  second_top.SetAlign(alTop);
  bottom.SetAlign(alBottom);
  EXPECT_EQ(PlaceOf(second_top), "0,20 400x30");
  EXPECT_EQ(PlaceOf(left), "0,50 50x210");
  EXPECT_EQ(PlaceOf(client), "50,50 350x210");

  top.Hide();
  left.Free();
  // The minimum raises the bottom control from 40 to 60, so at a height of 200 it starts at 140.
  // The hidden top gives its 20 pixels back, and the client gets 200 - 30 - 60 = 110.
  bottom.Constraints().SetMinHeight(60);
  form->SetClientSize({300, 200});
  EXPECT_EQ(PlaceOf(bottom), "0,140 300x60");
  EXPECT_EQ(PlaceOf(client), "0,30 300x110");

  // Turning from a horizontal to a vertical edge, the control keeps its thickness: the height of
  // 60 becomes the width.
  bottom.SetAlign(alRight);
  EXPECT_EQ(PlaceOf(bottom), "240,30 60x170");
}

// The child starts 40 pixels from the right edge and 70 from the bottom. With right and bottom
// anchors it lands at 200 - 40 - 40 = 120 and 200 - 70 - 20 = 110; with all four it grows to
// 140x120. Without any, its centre keeps its share of the parent: 40 of 100 becomes 80 of 200, so
// the left is 60.
TEST_F(ControlLayout, AnchorsSurviveShrinkingToNothing) {
  const struct {
    TAnchors anchors;
    const char* grown;
  } cases[] = {
      {{akLeft, akTop}, "20,10 40x20"},
      {{akRight, akBottom}, "120,110 40x20"},
      {TAnchors::All(), "20,10 140x120"},
      {{}, "60,30 40x20"},
  };
  for (const auto& [anchors, grown] : cases) {
    SCOPED_TRACE(grown);
    auto& parent = Add<TPane>(Bounds(0, 0, 100, 100));
    auto& child = Add<TPane>(Bounds(20, 10, 40, 20), &parent);
    child.SetAnchors(anchors);
    // At size 0 the distances cannot be kept. They must be remembered from before, not measured
    // again from the squeezed place, or growing back would not restore them.
    parent.SetSize(0, 0);
    parent.SetSize(200, 200);
    EXPECT_EQ(PlaceOf(child), grown);
  }
}

// Inside a border of 5 the client width is 90, so the child's right edge, at 50 + 40, touches it.
// At a width of 110 the client is 100 wide and the child moves to 60. Had the border been ignored,
// a gap of 10 would have been kept and the child would stay at 50.
TEST_F(ControlLayout, AnchorsSetBeforeThereIsAWindowAllowForItsBorder) {
  const auto parent = CreateOwned<TPane>();
  parent->SetSize(100, 100);
  parent->SetBorderWidth(5);
  auto& child = Add<TPatch>(Bounds(50, 0, 40, 20), parent.Get());
  child.SetAnchors({akTop, akRight});
  parent->SetWidth(110);
  parent->SetParent(form.Get());
  EXPECT_EQ(parent->ClientWidth(), 100);
  EXPECT_EQ(child.Left(), 60);
}

TEST_F(ControlLayout, SizeIsNegotiatedWhoeverAsks) {
  auto& pane = Add<TPane>(Bounds(0, 0, 50, 50));
  TTrace trace;
  pane.OnResize = trace.Handler("resize");
  pane.Constraints().SetMaxWidth(80);
  // The width is cut to the maximum of 80 and the negative height becomes 0.
  pane.SetSize(500, -3);
  EXPECT_EQ(PlaceOf(pane), "0,0 80x0");
  // Goes straight to the window, past the control's own methods; the maximum must hold there too.
  MoveWindow(pane.Handle(), 5, 5, 300, 30, TRUE);
  EXPECT_EQ(PlaceOf(pane), "5,5 80x30");
  // A mere move raises no OnResize, and neither does the refused width below, so the trace holds
  // just the two real changes of size.
  pane.SetLeft(9);
  pane.OnCanResize = [](TObject*, int&, int&, bool& resize) { resize = false; };
  pane.SetWidth(10);
  EXPECT_EQ(PlaceOf(pane), "9,5 80x30");
  EXPECT_EQ(trace.Take(), "resize resize");
}

// Positions are kept within -32768 to 32767 and sizes within 32767, so that a control's bounds
// never differ from what its window can have.
TEST_F(ControlLayout, BoundsStayWhereTheSystemPlacesWindows) {
  const auto root = ReadRoot(R"(
      object Wide: TPatch
        Left = 8
        Top = 8
        Width = 2147483647
        Height = 20
      end
      object Tall: TPatch
        Constraints.MinHeight = 2147483647
        Constraints.MinWidth = 2147483647
      end
      object Far: TPane
        Left = 2147483000
        Top = -2147483647
        Width = 100
        Height = 20
      end)");
  root->SetParent(form.Get());
  Pump();

  auto& distant = root->Get<TPane>("Far");
  EXPECT_EQ(PlaceOf(root->Get<TPatch>("Wide")), "8,8 32767x20");
  EXPECT_EQ(PlaceOf(distant), "32767,-32768 100x20");
  const auto& tall = root->Get<TPatch>("Tall");
  EXPECT_EQ(PlaceOf(tall), "0,0 32767x32767");
  EXPECT_EQ(tall.Constraints().MinHeight(), 2147483647);  // what was stored stays

  // The control and its window agree.
  const auto window_of = [&](TWinControl& control) {
    RECT window{};
    GetWindowRect(control.Handle(), &window);
    // A RECT is two points in a row, so a count of 2 turns both corners from screen into root
    // coordinates.
    MapWindowPoints(nullptr, root->Handle(), reinterpret_cast<POINT*>(&window), 2);
    return TRect(window);
  };
  EXPECT_EQ(window_of(distant), distant.BoundsRect());

  // Scrolling, however far, keeps them there too.
  root->ScrollBy(2147483647, -2147483647);
  EXPECT_EQ(PlaceOf(root->Get<TPatch>("Wide")), "32767,-32768 32767x20");
  EXPECT_EQ(PlaceOf(distant), "32767,-32768 100x20");
  EXPECT_EQ(window_of(distant), distant.BoundsRect());
  // Counts from the limited places: 32767 - 40000 = -7233 and -32768 + 40000 = 7232.
  root->ScrollBy(-40000, 40000);
  EXPECT_EQ(PlaceOf(distant), "-7233,7232 100x20");
  EXPECT_EQ(window_of(distant), distant.BoundsRect());
}

TEST_F(ControlLayout, AutoSizeWrapsTheChildren) {
  auto& parent = Add<TPane>(Bounds(10, 10, 200, 200));
  parent.SetBorderWidth(2);
  auto& first = Add<TPatch>(Bounds(30, 40, 20, 20), &parent);
  auto& second = Add<TPane>(Bounds(60, 70, 20, 20), &parent);
  // The children move together until the leftmost and topmost edges are at 0, which puts the
  // second at 30,30. They then reach 50 pixels each way, and the border adds 2 on both sides: 54.
  parent.SetAutoSize(true);
  EXPECT_EQ(PlaceOf(first), "0,0 20x20");
  EXPECT_EQ(PlaceOf(parent), "10,10 54x54");
  second.SetWidth(40);
  EXPECT_EQ(PlaceOf(parent), "10,10 74x54");
}

TEST_F(ControlLayout, ScalingAndScrollingKeepTheAnchors) {
  auto& parent = Add<TPane>(Bounds(10, 10, 100, 50));
  auto& child = Add<TPane>(Bounds(60, 10, 30, 20), &parent);
  child.SetAnchors({akTop, akRight});
  // Scaling by 2/1 doubles the sizes and the child's place in the parent, but the parent's own
  // position stays.
  parent.ScaleBy(2, 1);
  EXPECT_EQ(PlaceOf(parent), "10,10 200x100");
  EXPECT_EQ(PlaceOf(child), "120,20 60x40");
  // Scrolling takes the child to 105,25. The 10 pixels of extra width then move it to 115, so the
  // anchor must count from the scrolled place.
  parent.ScrollBy(-15, 5);
  parent.SetWidth(210);
  EXPECT_EQ(PlaceOf(child), "115,25 60x40");
  EXPECT_EQ(ToText(child.ClientOrigin() - parent.ClientOrigin()), "115,25");
}

TEST_F(ControlLayout, ChildrenFollowTheParentUntilTheyHaveTheirOwn) {
  auto& pane = Add<TPane>();
  auto& patch = Add<TPatch>(TRect(), &pane);
  form->SetColor(clRed);
  form->Font().SetHeight(-20);
  form->SetShowHint(true);
  EXPECT_EQ(patch.Color(), clRed);
  EXPECT_EQ(patch.Font().Height(), -20);
  EXPECT_TRUE(patch.ShowHint() && patch.ParentFont() && patch.ParentColor());

  // A font of its own ends the pane's following of the form, but the patch goes on following the
  // pane. Setting ParentFont again takes over the form's present height at once.
  pane.Font().SetHeight(-9);
  form->Font().SetHeight(-30);
  EXPECT_EQ(patch.Font().Height(), -9);
  pane.SetParentFont(true);
  EXPECT_EQ(patch.Font().Height(), -30);
}

TEST_F(ControlLayout, AStoredTreeComesBack) {
  // Second is read before First although its TabOrder is 1, so the order can only be settled once
  // both are there. First turns ParentColor off without naming a colour and must keep clWindow
  // rather than take the root's red.
  const auto root = ReadRoot(R"(
      Color = clRed
      ParentColor = False
      DesignSize = (200 100)
      object Second: TPane
        Left = 150
        Width = 40
        Anchors = [akTop, akRight]
        TabOrder = 1
        object Inner: TPatch
        end
      end
      object First: TPane
        ParentColor = False
        TabOrder = 0
      end)");
  const auto copy = CreateOwned<TPane>();
  // Reads what the first tree writes, not the text above, so both directions are tested.
  ReadComponentText(ComponentToText(*root), *copy);
  copy->SetParent(form.Get());
  // Second was 200 - 150 - 40 = 10 pixels from the right edge, so at a width of 300 its left
  // becomes 250.
  copy->SetWidth(300);

  EXPECT_EQ(copy->Get<TPane>("Second").Left(), 250);
  EXPECT_EQ(copy->Get<TPane>("Second").TabOrder(), 1);
  EXPECT_EQ(copy->Get<TPatch>("Inner").Color(), clRed);
  EXPECT_EQ(copy->Get<TPane>("First").Color(), clWindow);
}

}  // namespace
}  // namespace vux::test
