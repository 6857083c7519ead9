// Closures: binding, calling, and the code-part comparison that tells whether two handlers are the
// same method whatever their objects.
#include <gtest/gtest.h>

#include <vcl/Classes.h>

using namespace vcl;

namespace {

class TForm1 : public TComponent {
  XEV_CLASS(TForm1, TComponent)
  using TComponent::TComponent;
  void ItemClick(TObject* Sender) { Last = Sender, ++Clicks; }
  void OtherClick(TObject*) { ++Clicks; }
  // Records which override ran, so a test can tell static binding from virtual dispatch.
  virtual void Changed(TObject*) { Which = "TForm1"; }
  TObject* Last = nullptr;
  int Clicks = 0;
  String Which;
};

class TForm2 : public TForm1 {
  XEV_CLASS(TForm2, TForm1)
  using TForm1::TForm1;
  void Changed(TObject*) override { Which = "TForm2"; }
};

class TAction : public TComponent {
  XEV_CLASS(TAction, TComponent)
  using TComponent::TComponent;
  // Has the same signature as the TForm1 handlers but belongs to an unrelated class, so only the
  // code part can tell it from them.
  void Execute(TObject*) {}
};

void FreeHandler(TObject*) {}
void OtherFreeHandler(TObject*) {}

TEST(Closure, EmptyIsFalseAndRefusesACall) {
  TNotifyEvent e;
  EXPECT_FALSE(e);
  EXPECT_FALSE(e.Code());
  EXPECT_EQ(e.Data(), nullptr);
  EXPECT_THROW(e(nullptr), EInvalidOperation);
  e = nullptr;
  EXPECT_FALSE(e);
}

TEST(Closure, MemberBindingCallsTheObject) {
  TForm1 form(nullptr);
  TNotifyEvent e(&form, &TForm1::ItemClick);
  ASSERT_TRUE(e);
  e(&form);
  EXPECT_EQ(form.Last, &form);
  EXPECT_EQ(e.Data(), &form);
}

// The closure is bound through &TForm1::Changed but to a TForm2 object. A pointer to a virtual
// member dispatches at the call, so the override must run and leave "TForm2" in Which.
TEST(Closure, VirtualMemberDispatchesOnTheObjectsClass) {
  TForm2 form(nullptr);
  TNotifyEvent e(&form, &TForm1::Changed);
  e(nullptr);
  EXPECT_EQ(form.Which, "TForm2");
}

TEST(Closure, CodePartsCompare) {
  TForm1 a(nullptr), b(nullptr);
  TAction action(nullptr);
  TNotifyEvent aClick(&a, &TForm1::ItemClick), bClick(&b, &TForm1::ItemClick);
  auto lambda = [](TObject*) {};
  // callable1 and callable2 are built separately from one lambda, so they share code but do not
  // compare equal. otherCallable has the same text, yet each lambda expression has a type of its
  // own, so its code differs too.
  TNotifyEvent callable1 = lambda, callable2 = lambda, otherCallable = [](TObject*) {};

  // SameCode expects equal Code() parts, Same expects whole closures to be equal. Equality needs
  // more than the code: aClick and bClick share ItemClick but hold &a and &b, which gives true,
  // false.
  struct Case {
    const char* What;
    TNotifyEvent Left, Right;
    bool SameCode, Same;
  } cases[] = {
      {"same member, other objects", aClick, bClick, true, false},
      {"same member, same object", aClick, TNotifyEvent(&a, &TForm1::ItemClick), true, true},
      {"other member of one class", aClick, TNotifyEvent(&a, &TForm1::OtherClick), false, false},
      {"member of another class", aClick, TNotifyEvent(&action, &TAction::Execute), false, false},
      {"virtual members of one slot in two classes", TNotifyEvent(&a, &TForm1::Changed),
       TNotifyEvent(&action, &TAction::Execute), false, false},
      {"copies of one callable", callable1, callable1, true, true},
      {"two closures of one lambda", callable1, callable2, true, false},
      {"two lambdas", callable1, otherCallable, false, false},
      {"one function", TNotifyEvent(&FreeHandler), TNotifyEvent(&FreeHandler), true, true},
      {"two functions", TNotifyEvent(&FreeHandler), TNotifyEvent(&OtherFreeHandler), false, false},
      {"member and empty", aClick, TNotifyEvent(), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.Left.Code() == c.Right.Code(), c.SameCode) << c.What;
    EXPECT_EQ(c.Left == c.Right, c.Same) << c.What;
  }
  // CodeOf gets the code part from the member alone, with no object to bind.
  EXPECT_EQ(TNotifyEvent::CodeOf(&TForm1::ItemClick), aClick.Code());
}

TEST(Closure, CallableKeepsItsStateAcrossCopies) {
  int calls = 0;
  // n lives inside the callable and calls shows its latest value. Calling e makes n 1; calling
  // copy must go on to 2. If copying the closure duplicated the callable, copy would count from 0
  // again and calls would end at 1.
  TNotifyEvent e = [&calls, n = 0](TObject*) mutable { calls = ++n; };
  TNotifyEvent copy = e;
  e(nullptr);
  copy(nullptr);
  EXPECT_EQ(calls, 2);
}

TEST(Closure, ReferenceParametersAndResults) {
  using THookMsg = TClosure<void(int& Msg, bool& Handled)>;
  // Both arguments must arrive as references through the closure: 21 doubled shows up in msg
  // itself, not in a copy.
  THookMsg hook = [](int& Msg, bool& Handled) { Msg *= 2, Handled = true; };
  int msg = 21;
  bool handled = false;
  hook(msg, handled);
  EXPECT_EQ(msg, 42);
  EXPECT_TRUE(handled);

  TClosure<int(int)> twice = [](int x) { return 2 * x; };
  EXPECT_EQ(twice(4), 8);
}

TEST(Closure, TypeErasedFormKeepsSignature) {
  TForm1 form(nullptr);
  TNotifyEvent e(&form, &TForm1::ItemClick);
  TMethod m = e.Method();
  EXPECT_EQ(TNotifyEvent(m), e);
  // The signature travels with the TMethod, so turning it back into a closure of another signature
  // throws. The extra parentheses keep the statement an expression; without them it would declare
  // a new variable m.
  EXPECT_THROW((TClosure<void(int)>(m)), EInvalidCast);
  EXPECT_FALSE(TNotifyEvent(TMethod()));
}

}  // namespace
