// Package loading: order of initialisation and finalisation, requirements, fresh unit state.
#include <gtest/gtest.h>

#include <memory>

#include <vcl/Classes.h>
#include <vcl/Packages.h>

using namespace vcl;

namespace {

// Filled by the unit procedures in the order they run. SetUp empties it, so each fixture test sees
// only its own entries.
std::vector<String> Log;

TUnitInfo LoggingUnit(const String& Name) {
  // Both lambdas copy Name, because they run long after the reference parameter has ended.
  return {Name, [Name] { Log.push_back("init " + Name); }, [Name] { Log.push_back("final " + Name); }};
}

// A unit with process-wide state made by its initialisation.
std::unique_ptr<int> Counter;

class TPackaged : public TComponent {
  XEV_CLASS(TPackaged, TComponent)
  using TComponent::TComponent;
};

// The packages are registered anew for each test. Registering a loaded package raises, so every
// test must unload what it loaded or the next SetUp fails.
class PackagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log.clear();
    RegisterPackage("TestBase", {}, {LoggingUnit("B1"), LoggingUnit("B2")});
    // The Registering unit has no finalisation, so nothing in it takes TPackaged out of the
    // registry again; unloading the package has to do that.
    RegisterPackage("TestTop", {"TestBase"},
                    {LoggingUnit("T1"),
                     {"Counting", [] { Counter = std::make_unique<int>(0); }, [] { Counter.reset(); }},
                     {"Registering", [] { RegisterClass(TPackaged::ClassInfo()); }, {}},
                     LoggingUnit("T2")});
  }
};

TEST_F(PackagesTest, RequiredPackagesFirstFinalisationsInReverse) {
  win::HMODULE top = LoadPackage("TestTop");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(GetPackageHandle("testtop"), top);
  EXPECT_NE(GetPackageHandle("TestBase"), nullptr);
  EXPECT_EQ(GetPackageName(top), "TestTop");
  UnloadPackage(top);
  // The two units between T1 and T2 run as well but write nothing to the log. Finalisation is the
  // exact mirror of initialisation, across packages too.
  std::vector<String> expected = {"init B1",  "init B2",  "init T1",  "init T2",
                                  "final T2", "final T1", "final B2", "final B1"};
  EXPECT_EQ(Log, expected);
  EXPECT_EQ(GetPackageHandle("TestTop"), nullptr);
  EXPECT_EQ(GetPackageHandle("TestBase"), nullptr);
}

TEST_F(PackagesTest, LoadingAgainCountsAndAPackageKeepsWhatItRequires) {
  win::HMODULE base = LoadPackage("TestBase");
  win::HMODULE top = LoadPackage("TestTop");
  // A second load returns the same handle and runs no initialisation, but it must be matched by a
  // second unload.
  EXPECT_EQ(LoadPackage("TestTop"), top);
  UnloadPackage(top);
  EXPECT_NE(GetPackageHandle("TestTop"), nullptr);
  UnloadPackage(top);
  EXPECT_EQ(GetPackageHandle("TestTop"), nullptr);
  // TestBase was held twice, by the direct load and by TestTop. Unloading TestTop gives up one
  // hold, so the units of TestBase are finalised only by the unload below.
  EXPECT_EQ(GetPackageHandle("TestBase"), base);  // still loaded on its own account
  UnloadPackage(base);
  EXPECT_EQ(Log.back(), "final B1");
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "init B1"), 1);
}

TEST_F(PackagesTest, LoadingAfreshStartsUnitStateNewAndDropsItsClasses) {
  win::HMODULE top = LoadPackage("TestTop");
  ASSERT_TRUE(Counter);
  *Counter = 41;
  EXPECT_EQ(static_cast<TClass>(GetClass("TPackaged")), TPackaged::ClassInfo());
  UnloadPackage(top);
  // Finalisation has freed the counter, so the 41 can't survive into the next load, which makes a
  // new one at 0.
  EXPECT_FALSE(Counter);
  EXPECT_EQ(GetClass("TPackaged"), nullptr);
  top = LoadPackage("TestTop");
  EXPECT_EQ(*Counter, 0);
  UnloadPackage(top);
}

TEST_F(PackagesTest, Errors) {
  try {
    LoadPackage("NoSuchPackage");
    FAIL();
  } catch (const EPackageError& e) {
    EXPECT_EQ(e.Message(), "Can't load package NoSuchPackage.");
  }
  // A requirement may name a package that isn't registered yet. It is looked up at load time,
  // which is also when the cycle is noticed.
  RegisterPackage("TestCycleA", {"TestCycleB"}, {});
  RegisterPackage("TestCycleB", {"TestCycleA"}, {});
  EXPECT_THROW(LoadPackage("TestCycleA"), EPackageError);
  // The failed load leaves no half-loaded member of the cycle behind.
  EXPECT_EQ(GetPackageHandle("TestCycleB"), nullptr);

  EXPECT_THROW(UnloadPackage(nullptr), EPackageError);
  win::HMODULE top = LoadPackage("TestTop");
  EXPECT_THROW(RegisterPackage("TestTop", {}, {}), EPackageError);
  UnloadPackage(top);
  // The last unload made the handle invalid, so using it again raises just as null does.
  EXPECT_THROW(UnloadPackage(top), EPackageError);  // a stale handle
}

TEST_F(PackagesTest, AFailingInitialisationUndoesTheUnitsBeforeIt) {
  RegisterPackage("TestFailing", {"TestBase"},
                  {LoggingUnit("F1"), {"Broken", [] { throw EOutOfResources("no"); }, {}}, LoggingUnit("F3")});
  Log.clear();
  EXPECT_THROW(LoadPackage("TestFailing"), EOutOfResources);
  // The exception reaches the caller with its own type after F1 and then TestBase are undone. F3
  // was never initialised and so isn't finalised.
  std::vector<String> expected = {"init B1", "init B2", "init F1", "final F1", "final B2", "final B1"};
  EXPECT_EQ(Log, expected);
  EXPECT_EQ(GetPackageHandle("TestBase"), nullptr);
}

TEST(Vcl40Package, IsRegisteredAndLoads) {
  auto names = RegisteredPackages();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Vcl40");
  // A program may have loaded the class library as it started.
  win::HMODULE before = GetPackageHandle("Vcl40");
  win::HMODULE vcl = LoadPackage("Vcl40");
  // The handle may be null here, and then there is nothing to compare; otherwise loading again
  // must give the same one.
  if (before) {
    EXPECT_EQ(vcl, before);
  }
  EXPECT_EQ(static_cast<TClass>(FindClass("TComponent")), TComponent::ClassInfo());
  UnloadPackage(vcl);
  // The load and unload cancel out, so the package is back in the state it was found in, loaded or
  // not. The registered classes follow it.
  EXPECT_EQ(GetPackageHandle("Vcl40"), before);
  EXPECT_EQ(GetClass("TComponent") != nullptr, before != nullptr);
}

}  // namespace
