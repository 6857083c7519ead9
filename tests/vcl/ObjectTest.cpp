// Run-time class identity, checked casts, class references and the class registry.
#include <gtest/gtest.h>

#include <vcl/Classes.h>
#include <vcl/SysUtils.h>

using namespace vcl;

namespace {

// Records the class its base constructor and destructor see.
class TProbe : public TComponent {
  XEV_CLASS(TProbe, TComponent)
  explicit TProbe(TComponent* AOwner) : TComponent(AOwner), SeenAtConstruction(ClassName()) {}
  // The object is gone once delete returns, so the destructor leaves its answer in a static
  // member.
  ~TProbe() override { SeenAtDestruction = ClassName(); }

  // Filled once the TComponent base is built but before any derived constructor body runs.
  String SeenAtConstruction;
  // Shared by all probes, and each destruction overwrites it, so a test must read it straight
  // after the delete it is about.
  static inline String SeenAtDestruction;
};

// Inherits the constructor of TProbe, so the TProbe code that records the name runs unchanged
// while a larger class is being built.
class TDerivedProbe : public TProbe {
  XEV_CLASS(TDerivedProbe, TProbe)
  using TProbe::TProbe;
};

// Branches off at TPersistent and so is no TComponent, which makes it the class that casts and
// component references must refuse.
class TOther : public TPersistent {
  XEV_CLASS(TOther, TPersistent)
};

class TAbstract : public TComponent {
  XEV_CLASS(TAbstract, TComponent)
  using TComponent::TComponent;
  // The pure virtual method leaves the class without instances, though it still has class
  // information to ask.
  virtual void Run() = 0;
};

// Forgets its class declaration.
class TUndeclared : public TProbe {
 public:
  using TProbe::TProbe;
  int Extra = 0;
};

TEST(Object, ClassIdentity) {
  std::unique_ptr<TDerivedProbe> p(new TDerivedProbe(nullptr));
  EXPECT_EQ(p->ClassName(), "TDerivedProbe");
  EXPECT_EQ(p->ClassType(), TDerivedProbe::ClassInfo());
  EXPECT_EQ(p->ClassParent(), TProbe::ClassInfo());
  EXPECT_TRUE(p->InheritsFrom(TComponent::ClassInfo()));
  EXPECT_TRUE(p->InheritsFrom(TObject::ClassInfo()));
  EXPECT_FALSE(p->InheritsFrom(TOther::ClassInfo()));
  // The direct parent of TComponent is TPersistent, so the walk from TDerivedProbe up to TObject
  // passes through it.
  EXPECT_EQ(TComponent::ClassInfo()->ClassParent()->ClassName(), "TPersistent");
}

TEST(Object, BaseConstructorAndDestructorSeeTheMostDerivedClass) {
  auto* p = new TDerivedProbe(nullptr);
  // A plain virtual call in a base constructor would stop at TProbe; here ClassName() already
  // answers with the class being made.
  EXPECT_EQ(p->SeenAtConstruction, "TDerivedProbe");
  delete p;
  EXPECT_EQ(TProbe::SeenAtDestruction, "TDerivedProbe");

  // Built as an argument of another new-expression, each object still knows its own class.
  auto* outer = new TProbe(new TDerivedProbe(nullptr));
  // Memory for the outer TProbe may be taken before the inner object is built, so the two
  // constructions can nest. Neither may pick up the other's class.
  EXPECT_EQ(outer->SeenAtConstruction, "TProbe");
  // The inner object owns outer, so only the inner one is held here and outer is left to its
  // owner.
  std::unique_ptr<TComponent> owner(outer->Owner());
  EXPECT_EQ(owner->ClassName(), "TDerivedProbe");
}

TEST(Object, ObjectsNotMadeWithNewKnowTheirClassOnceBuilt) {
  // No new-expression announces the class of a local object, so its name is asked only after the
  // constructor has finished.
  TOther local;
  EXPECT_EQ(local.ClassName(), "TOther");
}

TEST(Object, AClassWithoutItsDeclarationIsRefused) { EXPECT_THROW(new TUndeclared(nullptr), EInvalidOperation); }

TEST(Object, CheckedCast) {
  std::unique_ptr<TProbe> p(new TDerivedProbe(nullptr));
  TObject* o = p.get();
  EXPECT_EQ(As<TDerivedProbe>(o), p.get());
  EXPECT_EQ(As<TComponent>(o), p.get());
  // A null pointer passes through As as null, even for an unrelated class, while Is answers false
  // for null. Callers must still test the result of As.
  EXPECT_EQ(As<TOther>(static_cast<TObject*>(nullptr)), nullptr);
  try {
    As<TOther>(o);
    // FAIL() leaves the test by returning, not by throwing, so the handler below can't swallow it.
    FAIL();
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Invalid class typecast");
  }
  EXPECT_TRUE(Is<TProbe>(o));
  EXPECT_FALSE(Is<TOther>(o));
  EXPECT_FALSE(Is<TProbe>(nullptr));
}

TEST(Object, VirtualConstructionThroughAClassReference) {
  std::unique_ptr<TComponent> owner(new TComponent(nullptr));
  TComponentClass cls = TDerivedProbe::ClassInfo();
  // The class is known only at run time, yet the TDerivedProbe constructor runs in full. The new
  // object belongs to owner and needs no delete here.
  TComponent* made = cls.Create(owner.get());
  EXPECT_EQ(made->ClassName(), "TDerivedProbe");
  EXPECT_EQ(made->Owner(), owner.get());
  EXPECT_EQ(static_cast<TProbe*>(made)->SeenAtConstruction, "TDerivedProbe");

  // The conversion to TComponentClass does the check, so a class outside TComponent fails before
  // any Create call.
  EXPECT_THROW(static_cast<void>(TComponentClass(TOther::ClassInfo())), EInvalidCast);
  // An abstract class has a reference but no instances.
  EXPECT_FALSE(TAbstract::ClassInfo()->CanCreate());
  // TAbstract does descend from TComponent, so the conversion succeeds and it is Create that
  // raises.
  EXPECT_THROW(TComponentClass(TAbstract::ClassInfo()).Create(owner.get()), EInvalidOperation);
  // Only the object in made is counted; the refused creation left nothing in the owner.
  EXPECT_EQ(owner->ComponentCount(), 1);
}

// The registry outlives a single test, so the test first checks that the name is free and removes
// both classes at the end.
TEST(ClassRegistry, RoundTrip) {
  EXPECT_EQ(GetClass("TDerivedProbe"), nullptr);
  RegisterClasses({TDerivedProbe::ClassInfo(), TOther::ClassInfo()});
  RegisterClass(TOther::ClassInfo());  // again: nothing happens
  // Lookup by name ignores case, though the messages repeat the name as the caller wrote it.
  EXPECT_EQ(static_cast<TClass>(FindClass("tderivedprobe")), TDerivedProbe::ClassInfo());

  std::unique_ptr<TComponent> made(TComponentClass(FindClass("TDerivedProbe")).Create(nullptr));
  EXPECT_EQ(made->ClassName(), "TDerivedProbe");

  UnRegisterClass(TDerivedProbe::ClassInfo());
  // GetClass reports an unknown name with null, where FindClass raises EClassNotFound for the same
  // name.
  EXPECT_EQ(GetClass("TDerivedProbe"), nullptr);
  try {
    FindClass("TDerivedProbe");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TDerivedProbe not found");
  }
  UnRegisterClass(TOther::ClassInfo());
}

// Two classes of one name, as two units could declare them.
namespace elsewhere {
class TOther : public TPersistent {
  XEV_CLASS(TOther, TPersistent)
};
}  // namespace elsewhere

TEST(ClassRegistry, ASecondClassUnderATakenNameIsRefused) {
  RegisterClass(TOther::ClassInfo());
  // A class is matched by identity and not just by name: registering the same TOther twice is
  // harmless, but another class of that name raises and the first one stays.
  EXPECT_THROW(RegisterClass(elsewhere::TOther::ClassInfo()), EFilerError);
  EXPECT_EQ(static_cast<TClass>(GetClass("TOther")), TOther::ClassInfo());
  UnRegisterClass(TOther::ClassInfo());
}

// Copies from TOther only.
class TCopier : public TPersistent {
  XEV_CLASS(TCopier, TPersistent)
  void Assign(TPersistent* Source) override {
    // Is gives false for null, so a null source also goes on to the inherited Assign, which
    // raises.
    if (Is<TOther>(Source)) {
      Copied = true;
      return;
    }
    TPersistent::Assign(Source);
  }
  bool Copied = false;
};

TEST(Persistent, AssignAndItsErrors) {
  TCopier copier;
  TOther other;
  copier.Assign(&other);
  EXPECT_TRUE(copier.Copied);

  struct Case {
    TPersistent* Source;
    TPersistent* Dest;
    const char* Message;
  } cases[] = {
      {&copier, &other, "Cannot assign a TCopier to a TOther"},
      {nullptr, &copier, "Cannot assign a nil to a TCopier"},
      {&copier, &copier, "Cannot assign a TCopier to a TCopier"},
  };
  for (const Case& c : cases) {
    try {
      c.Dest->Assign(c.Source);
      // Unlike FAIL(), this records the failure and goes on with the remaining cases.
      ADD_FAILURE() << c.Message;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

}  // namespace
