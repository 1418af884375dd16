/*
 * Checks how component trees are written as text or binary forms and read back. The test node
 * publishes properties of many kinds and keeps its children in a list of its own, so most tests
 * read a form into a root, write it again and compare the two texts. Others cover references
 * between forms, inherited and inline forms, and damaged input. The fixture registers the classes
 * that forms name, and static members of the node count live instances and log Loaded calls, which
 * shows leaks and unfinished loading.
 */
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/FormWriter.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Reader.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace vux {
namespace {

using namespace std::string_literals;

VUX_ENUM(TSide, sdLeft, sdRight);

/// A sub-object with a binary property.
class TSkin : public TPersistent {
  VUX_CLASS(TSkin, TPersistent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  int Depth() const { return depth_; }
  void SetDepth(int value) { depth_ = value; }

  // Data is not published, so it reaches the form through this method alone. The last argument
  // keeps an empty block out of the form, and reading takes the whole stream as the new content.
  void DefineProperties(TFiler& filer) override {
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { data_ = stream.ReadString(stream.Size()); },
        [this](TStream& stream) { stream.WriteString(data_); }, !data_.empty());
  }

 private:
  int depth_ = 6;
  std::string data_;
};

void TSkin::Describe(TClassBuilder<Self>& type) {
  // kForm stores a Depth of 0, below this minimum, and expects it back, so the range must not
  // limit what a form can hold.
  static constexpr TTypeInfo kDepthType{.name = "TDepth", .kind = TTypeKind::tkInteger, .min = 1, .max = 40};
  // The default has to match the initial value of depth_: a property equal to its default is left
  // out of the form, and a new object must then already have it.
  type.Publish("Depth", &Self::Depth, &Self::SetDepth).As(kDepthType).Default(6);
}

class TSlot : public TCollectionItem {
  VUX_CLASS(TSlot, TCollectionItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TComponent* Holds() const { return holds_; }
  void SetHolds(TComponent* value) { holds_ = value; }

 private:
  // A weak reference, so an item can point at its own form without keeping it alive.
  TWeakRef<TComponent> holds_;
};

void TSlot::Describe(TClassBuilder<Self>& type) { type.Publish("Holds", &Self::Holds, &Self::SetHolds); }

/// A component with a property of every kind, whose children are stored inside it as a control's are.
class TNode : public TComponent {
  VUX_CLASS(TNode, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // Shared by all tests: the fixture expects it to be back at zero after each one.
  static inline int live_count = 0;
  static inline std::string loaded_log;

  TNode() { ++live_count; }
  ~TNode() override { --live_count; }

  TNotifyEvent OnPing;
  int pings = 0;
  std::int32_t raw = 0;
  // Scale and Title declare no default, so this flag alone decides whether they are written. It is
  // off at first, which keeps them out of the other tests' texts.
  bool stores_all = false;

  double Scale() const { return scale_; }
  void SetScale(double value) { scale_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view value) { title_ = value; }
  TSet<TSide> Sides() const { return sides_; }
  void SetSides(TSet<TSide> value) { sides_ = value; }
  std::uint32_t Mask() const { return mask_; }
  void SetMask(std::uint32_t value) { mask_ = value; }
  TNode* Buddy() const { return buddy_; }
  void SetBuddy(TNode* value) { buddy_ = value; }
  TSkin& Skin() { return skin_; }
  TCollection& Slots() { return slots_; }
  bool StoresAll() const { return stores_all; }
  bool HasSlots() const { return slots_.Count() > 0; }

  void Ping(TObject*) { ++pings; }
  // Takes an int instead of a sender, so it can be found by name but does not fit OnPing; an error
  // test relies on that.
  void Count(int) {}

  TComponent* GetParentComponent() const override { return parent_; }
  void SetParentComponent(TComponent* parent) override {
    // Setting the same parent again must not enter the node in the parent's list twice.
    if (parent_ == parent) return;
    parent_ = static_cast<TNode*>(parent);
    parent_->children_.emplace_back(this);
  }
  void GetChildren(const TGetChildProc& proc, TComponent* root) override {
    for (TNode* child : children_) {
      // The list holds weak references, which turn null when a child is freed. The owner check
      // leaves out children that belong to another root: the Knob inside an inline TPart is owned
      // by the part and not by the form around it.
      if (child != nullptr && child->Owner() == root) proc(*child);
    }
  }
  void SetChildOrder(TComponent& child, int order) override {
    // The child is taken out before the position is limited, so the bound is the number of the
    // others. With A and B, moving B to 0 leaves A alone and then gives B, A; a position past the
    // end appends.
    std::erase_if(children_, [&child](const TNode* known) { return known == &child; });
    children_.emplace(children_.begin() + std::clamp<int>(order, 0, children_.size()), static_cast<TNode*>(&child));
  }
  void DefineProperties(TFiler& filer) override {
    Base::DefineProperties(filer);
    // Both properties have a reader but no writer, so forms may contain them and written forms
    // never do. Obsolete shows how a dropped property is still accepted by skipping its value.
    filer.DefineProperty("Raw", [this](TReader& reader) { reader.Read(&raw, sizeof raw); });
    filer.DefineProperty("Obsolete", [](TReader& reader) { reader.SkipValue(); });
  }
  void Loaded() override {
    Base::Loaded();
    // Adds the name and, after '>', the buddy's name. A buddy in the log shows that references
    // were already resolved when Loaded ran.
    loaded_log += Name() + (buddy_ ? '>' + buddy_->Name() : "") + ' ';
  }

 private:
  double scale_ = 1;
  std::string title_ = "untitled";
  TSet<TSide> sides_;
  std::uint32_t mask_ = 0;
  TWeakRef<TNode> buddy_;
  TSkin skin_;
  TCollectionOf<TSlot> slots_;
  TWeakRef<TNode> parent_;
  std::vector<TWeakRef<TNode>> children_;
};

// The order of these calls is the order of the properties in a written form, which kForm has to
// follow.
void TNode::Describe(TClassBuilder<Self>& type) {
  type.Publish("Scale", &Self::Scale, &Self::SetScale).Stored(&Self::StoresAll);
  type.Publish("Title", &Self::Title, &Self::SetTitle).Stored(&Self::StoresAll);
  type.Publish("Sides", &Self::Sides, &Self::SetSides).Default(TSet<TSide>{});
  type.Publish("Mask", &Self::Mask, &Self::SetMask).Default(0);
  type.Publish("Buddy", &Self::Buddy, &Self::SetBuddy);
  type.Publish("Skin", &Self::Skin);
  type.Publish("Slots", &Self::Slots).Stored(&Self::HasSlots);
  type.Publish("OnPing", &Self::OnPing);
  // Forms store handlers by name, and only methods entered here can be found when a form is read.
  type.Handler("Ping", &Self::Ping);
  type.Handler("Count", &Self::Count);
}

/// A form of its own that can be placed in another.
class TPart : public TNode {
  VUX_CLASS(TPart, TNode);

 protected:
  // The part reads its own content into itself, so Knob exists and belongs to the part before an
  // enclosing form goes on to change it with "inherited Knob".
  void AfterConstruction() override { ReadComponentText("object TPart object Knob: TNode end end", *this); }
};

// Compared character by character with the writer's output, so it must keep that layout and leave
// out default values. Buddy names components that appear further down, a slot refers to the root
// itself, and Mask holds the largest 32-bit value.
constexpr std::string_view kForm = R"(object Main: TNode
  Buddy = Inner
  Slots = <
    item
      Holds = Main
    end
    item
    end>
  object Outer: TNode
    Sides = [sdLeft, sdRight]
    Mask = 4294967295
    Buddy = Last
    Skin.Depth = 0
    Skin.Data = {0102}
    OnPing = Ping
    Left = 24
    Top = 8
    object Inner: TNode
      Tag = -1
    end
  end
  object Last: TNode
  end
end
)";

std::string TextOf(TComponent& root) {
  std::string text = ComponentToText(root);
  // The expected texts have plain newlines, so carriage returns must go before comparing.
  std::erase(text, '\r');
  return text;
}

std::string BinaryOf(std::string_view text) {
  TStringStream binary;
  ObjectTextToBinary(text, binary);
  return binary.DataString();
}

class FormStreams : public testing::Test {
 protected:
  FormStreams() {
    // Reading looks up child classes by name in a global register, and the destructor takes both
    // classes out again.
    RegisterClasses<TNode, TPart>();
    TNode::loaded_log.clear();
  }
  ~FormStreams() override {
    // Members are destroyed after the destructor's body, so without this explicit reset the root
    // would still be counted below.
    root_.Reset();
    EXPECT_EQ(TNode::live_count, 0);
    UnRegisterClass(TNode::StaticClass());
    UnRegisterClass(TPart::StaticClass());
  }

  TOwned<TNode> root_ = CreateOwned<TNode>();
};

TEST_F(FormStreams, AFormIsWrittenAsItWasRead) {
  ReadComponentText(kForm, *root_);
  EXPECT_EQ(TextOf(*root_), kForm);
  // Inner components finish before the ones around them. Outer comes before Last but already knows
  // it as its buddy, so all references are resolved before the first Loaded call.
  EXPECT_EQ(TNode::loaded_log, "Inner Outer>Last Last Main>Inner ");
  // The position is packed into one number: Top 8 in the high half and Left 24, or 0x18, in the
  // low half.
  EXPECT_EQ(root_->Get<TNode>("Outer").DesignInfo(), 0x00080018);

  // The handler name was looked up in the root, so an event of Outer counts on the root.
  root_->Get<TNode>("Outer").OnPing(nullptr);
  EXPECT_EQ(root_->pings, 1);
}

TEST_F(FormStreams, ZeroAndEmptyAreWrittenWhereNoDefaultIsDeclared) {
  root_->stores_all = true;
  root_->SetScale(0);
  root_->SetTitle("");
  EXPECT_EQ(TextOf(*root_), "object TNode\n  Scale = 0.0\n  Title = ''\nend\n");

  root_->SetScale(-HUGE_VAL);
  EXPECT_EQ(static_cast<TNode&>(*ReadComponentText(TextOf(*root_))).Scale(), -HUGE_VAL);
}

TEST_F(FormStreams, ReadsWhatOtherToolsWrite) {
  // An existing root accepts a foreign class name, and property names match in any case. For Mask,
  // -1 means all 32 bits set; for Tag, $80000000 is the same bit pattern read as signed.
  ReadComponentText("object TOther mask = -1 SCALE = 3 Tag = $80000000 Obsolete = [a] Buddy = nil OnPing = nil end",
                    *root_);
  EXPECT_EQ(root_->Mask(), UINT32_MAX);
  EXPECT_EQ(root_->Scale(), 3);
  EXPECT_EQ(root_->Tag(), INT32_MIN);

  // Raw's reader takes four bytes with no type mark before them, low byte first, which gives 256.
  // Tag reads correctly afterwards only if exactly those four were consumed.
  TStringStream raw("TPF0\x01T\x00\x03Raw\x00\x01\x00\x00\x03Tag\x02\x07\0\0"s);
  ReadComponent(raw, *root_);
  EXPECT_EQ(root_->raw, 256);
  EXPECT_EQ(root_->Tag(), 7);
}

TEST_F(FormStreams, LoadTellsTheFormsApartAndStopsBehindABinaryOne) {
  const std::string binary = BinaryOf(kForm);
  const std::string header = "\xFF\x0A\x00TNODE\x00\x30\x10\x01\x02\x00\x00"s;
  const std::pair<const char*, std::string> contents[] = {
      {"text", std::string(kForm)}, {"binary", binary + "more"}, {"binary behind a header", header + binary + "more"}};
  for (const auto& [name, content] : contents) {
    SCOPED_TRACE(name);
    TStringStream stream(content);
    EXPECT_EQ(TextOf(*LoadComponent(stream)), kForm);
    // A binary form knows its own end, so the four bytes of "more" stay unread for the caller.
    // Text is read to the end of the stream.
    EXPECT_EQ(stream.Remaining(), content.ends_with("more") ? 4 : 0);
  }
}

TEST_F(FormStreams, AFormComesFromAResource) {
  LoadComponentRes("TNODE", *root_);
  EXPECT_EQ(root_->Title(), "From a resource");
  EXPECT_THROW(ReadComponentRes("NOSUCHFORM", *root_), EResNotFound);
}

TEST_F(FormStreams, HandlersAreOnlyNamesAtDesignTime) {
  constexpr std::string_view kDesigned = "object Main: TNode\n  OnPing = NotWrittenYet\nend\n";
  // Must be set before reading: otherwise an unknown handler name is an error. At design time the
  // name is kept for writing and the event can be called without effect.
  root_->SetDesigning(true);
  ReadComponentText(kDesigned, *root_);
  root_->OnPing(nullptr);
  EXPECT_EQ(TextOf(*root_), kDesigned);
}

TEST_F(FormStreams, ReferencesReachOtherRootsWhicheverIsReadFirst) {
  constexpr std::string_view kFirst = "object One: TNode\n  Buddy = Two.Inner\nend\n";
  constexpr std::string_view kSecond = "object Two: TNode\n  Buddy = One.Owner\n  object Inner: TNode\n  end\nend\n";
  ReadComponentText(kFirst);  // dies while its reference is waiting
  // Two has not been read yet, so the reference stays null and waits. The earlier instance with
  // the same name must not leave anything behind that the next step would try to fill in.
  ReadComponentText(kFirst, *root_);
  EXPECT_EQ(root_->Buddy(), nullptr);

  // The result has to be kept, since the root refers to Inner weakly. One.Owner stands for the
  // root One itself, as opposed to a component inside it.
  const TOwned<TComponent> second = ReadComponentText(kSecond);
  EXPECT_EQ(TextOf(*root_), kFirst);
  EXPECT_EQ(TextOf(*second), kSecond);
}

TEST_F(FormStreams, ASecondInstanceOfAFormGetsAnotherName) {
  for (int count = 0; count < 2; ++count) ReadComponentText(kForm, *Create<TNode>(root_.Get()));
  auto& second = root_->Get<TNode>("Main_1");
  // Both instances have one owner, so the second Main becomes Main_1. Its slot still says Main in
  // the form, which must mean the second instance and not the first.
  EXPECT_EQ(static_cast<TSlot&>(second.Slots().Items(0)).Holds(), &second);
}

TEST_F(FormStreams, AnInheritedFormHoldsOnlyItsDifferences) {
  // Tag 0 and an empty Buddy are defaults, yet the descendant has to store them because the base
  // form says otherwise. The numbers in brackets are positions among the children and put B in
  // front of A.
  constexpr std::string_view kBase = "object Main: TNode Tag = 1 Buddy = A object A: TNode Mask = 2 end end";
  const std::string descendant =
      BinaryOf("inherited Main: TNode Tag = 0 Buddy = nil object B: TNode [0] end inherited A: TNode [1] end end");
  ReadComponentText(kBase, *root_);
  TStringStream differences(descendant);
  ReadComponent(differences, *root_);
  // Written without an ancestor, Tag and Buddy are back at their defaults and vanish, while the
  // inherited Mask appears.
  EXPECT_EQ(TextOf(*root_),
            "object Main: TNode\n  object B: TNode\n  end\n  object A: TNode\n    Mask = 2\n  end\nend\n");

  TStringStream written;
  // The base form is a temporary that lives until the end of this statement, long enough for the
  // comparison. Mask equals the base's value and is therefore left out.
  TFormWriter(written).WriteRootComponent(*root_, ReadComponentText(kBase).Get());
  EXPECT_EQ(written.DataString(), descendant);
}

TEST_F(FormStreams, AnInlineFormKeepsItsOwnComponents) {
  constexpr std::string_view kHost = R"(object Main: TNode
  Buddy = Part.Knob
  inline Part: TPart
    inherited Knob: TNode
      Tag = 5
    end
  end
end
)";
  ReadComponentText(kHost, *root_);
  // Knob belongs to the part, which is why the form refers to it by the path Part.Knob and stores
  // only its changed Tag.
  EXPECT_EQ(root_->Buddy()->Owner(), root_->FindComponent("Part"));
  EXPECT_EQ(TextOf(*root_), kHost);
}

TEST_F(FormStreams, ErrorsNameThePlaceAndLeaveNothingBehind) {
  const std::pair<std::string, std::string> kErrors[] = {
      {"Colour = 1", "A.Colour on line 3: Property does not exist"},
      {"Skin.Width = 1", "A.Skin.Width on line 3: Property does not exist"},
      {"Tag = 'x'", "A.Tag on line 3: Invalid property value"},
      {"Mask = 4294967296", "A.Mask on line 3: Invalid property value"},
      {"Sides = [sdUp]", "A.Sides on line 3: Invalid property value 'sdUp'"},
      {"Skin = <>", "A.Skin on line 3: Property is not a collection"},
      {"Slots = <item\nSize = 1 end>", "A.Slots.Size on line 4: Property does not exist"},
      {"Buddy = Nobody\nTag = 1", "A.Buddy on line 3: Component 'Nobody' not found"},
      {"OnPing = Pong", "A.OnPing on line 3: Handler 'Pong' not found"},
      {"OnPing = Count", "A.OnPing on line 3: Handler 'Count' does not fit the event"},
      {"object A: TNode end", "A on line 3: A component named A already exists"},
      {"inherited B: TNode end", "B on line 3: Inherited component 'B' not found"},
      {"inherited A: TNode end", "A on line 3: A component cannot be stored inside itself"},
  };
  for (const auto& [line, message] : kErrors) {
    SCOPED_TRACE(line);
    try {
      ReadComponentText("object Main: TNode\nobject A: TNode\n" + line + "\nend end", *root_);
      ADD_FAILURE() << line;
    } catch (const EReadError& error) {
      EXPECT_EQ(error.what(), "Error reading " + message);
    }
    // Only the fixture's root may be left after an error. Its state must be clear as well, because
    // the next round reads into the same root.
    EXPECT_EQ(TNode::live_count, 1);
    EXPECT_TRUE(root_->ComponentState().IsEmpty());
  }
  EXPECT_THROW(ReadComponentText("object TNode object A: TUnknown end end"), EClassNotFound);
  // No component may be told that it is loaded when reading has failed.
  EXPECT_EQ(TNode::loaded_log, "");
}

TEST_F(FormStreams, AnExistingRootKeepsWhatWasReadBeforeTheError) {
  EXPECT_THROW(ReadComponentText("object Main: TNode\nTag = 5\nobject A: TNode\nColour = 1\nend\nend", *root_),
               EReadError);
  EXPECT_EQ(root_->Name(), "Main");
  EXPECT_EQ(root_->Tag(), 5);
  // The name and Tag set before the error stay, but the child that was being read is removed.
  EXPECT_EQ(root_->ComponentCount(), 0);
  EXPECT_TRUE(root_->ComponentState().IsEmpty());
  EXPECT_EQ(TNode::loaded_log, "");
}

TEST_F(FormStreams, ControlBytesOfADamagedFormAreSpelledOutInTheMessage) {
  // Names carry their length in front, so they can hold zero bytes. Literals are split where a
  // letter such as A would otherwise be taken as another digit of the hex escape before it.
  const std::pair<std::string, std::string> kErrors[] = {
      {"\x05TNode\x03"
       "A\0B\0\0"s,
       "A#0B: 'A#0B' is not a valid component name"},
      {"\x05TNode\0\x04"
       "Ta\x01g\x02\x01\0\0"s,
       "TNode.Ta#1g: Property does not exist"},
      {"\x05TNode\0\0\x03X\x1BY\x01"
       "C\0\0\0"s,
       "C: Class X#27Y not found"},
      {"\x05TNode\0\x05Sides\x0B\x02"
       "a\x7F\0\0\0"s,
       "TNode.Sides: Invalid property value 'a#127'"},
  };
  for (const auto& [form, message] : kErrors) {
    SCOPED_TRACE(message);
    TStringStream stream("TPF0" + form);
    try {
      ReadComponent(stream);
      ADD_FAILURE() << message;
    } catch (const EReadError& error) {
      // Binary forms have no lines, so the message gives just the path.
      EXPECT_EQ(error.what(), "Error reading " + message);
    }
  }
}

TEST_F(FormStreams, NoDamageDoesWorseThanRaiseAReadError) {
  const std::string binary = BinaryOf(kForm);
  const auto reads = [](std::string_view content) {
    try {
      TStringStream stream(content);
      return static_cast<bool>(ReadComponent(stream));
    } catch (const EReadError&) {
      return false;
    }
  };
  for (std::size_t at = 0; at < binary.size(); ++at) {
    // A form cut short at whatever byte must be refused, even right before its last one.
    EXPECT_FALSE(reads(binary.substr(0, at))) << at;
    // The result is ignored because a changed byte can still make a valid form, for instance
    // inside a number. What counts is that nothing but a read error comes out.
    for (const char byte : {'\x00', '\x01', '\x0E', '\xFF'}) reads(std::string(binary).replace(at, 1, 1, byte));
  }

  std::string bottomless = "TPF0";
  // Each round opens another object inside the last and closes none. Reading has to give up with
  // an error before such nesting exhausts the stack.
  for (int depth = 0; depth < 50'000; ++depth) bottomless += "\x05TNode\0\0"s;
  EXPECT_FALSE(reads(bottomless));
}

}  // namespace
}  // namespace vux
