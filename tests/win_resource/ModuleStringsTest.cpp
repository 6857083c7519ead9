/*
 * Checks string tables that are registered at run time under a module name and read back by
 * numeric id through LoadStringA. Tests keep the registered handle in the fixture, whose TearDown
 * unregisters it. The cases go from plain lookup through truncation and refused arguments to
 * merging two tables under one name and using a handle after its module is gone.
 */
#include <gtest/gtest.h>
#include <win/WinResource.h>

#include <cstring>

namespace {

using win::xev::STRINGRESOURCE;

// Each test registers a module of its own name, so the tests do not see each other's tables.
class ModuleStrings : public ::testing::Test {
 protected:
  // The handle is null if registration failed, and then there is nothing to unregister.
  void TearDown() override {
    if (module) win::xev::UnregisterModule(module);
  }
  win::HMODULE module = nullptr;
};

TEST_F(ModuleStrings, LoadsRegisteredTextsByIdAndModuleName) {
  const STRINGRESOURCE table[] = {{7, "seven"}, {65535, "last id"}};
  module = win::xev::RegisterModuleStrings("ModA", table, 2);
  ASSERT_NE(module, nullptr);
  // Module names compare without regard to case.
  EXPECT_EQ(win::GetModuleHandleA("moda"), module);

  char buffer[32];
  std::memset(buffer, '#', sizeof buffer);
  // The result counts characters without the terminator, 7 for "last id"; 65535 is the largest
  // 16-bit id.
  EXPECT_EQ(win::LoadStringA(module, 65535, buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "last id");
  EXPECT_EQ(win::LoadStringA(module, 7, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "seven");
}

TEST_F(ModuleStrings, TruncatesToTheBufferAndFailsOnBadArguments) {
  const STRINGRESOURCE table[] = {{1, "abcdef"}};
  module = win::xev::RegisterModuleStrings("ModB", table, 1);
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  // A size of 4 leaves room for three characters and the terminator at index 3. The '#' at index 4
  // shows that nothing was written beyond the given size.
  EXPECT_EQ(win::LoadStringA(module, 1, buffer, 4), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[4], '#');

  EXPECT_EQ(win::LoadStringA(module, 2, buffer, sizeof buffer), 0);  // unknown id
  EXPECT_STREQ(buffer, "");
  std::memset(buffer, '#', sizeof buffer);
  // An unknown id still writes an empty string, but a size of 0 leaves no room even for the
  // terminator, so the buffer stays untouched.
  EXPECT_EQ(win::LoadStringA(module, 1, buffer, 0), 0);
  EXPECT_EQ(buffer[0], '#');
  EXPECT_EQ(win::LoadStringA(module, 1, nullptr, 8), 0);
  EXPECT_EQ(win::LoadStringA(nullptr, 1, buffer, sizeof buffer), 0);
  EXPECT_EQ(win::xev::RegisterModuleStrings(nullptr, table, 1), nullptr);
  EXPECT_EQ(win::xev::RegisterModuleStrings("", table, 1), nullptr);
  EXPECT_EQ(win::xev::RegisterModuleStrings("ModB", nullptr, 1), nullptr);
}

TEST_F(ModuleStrings, LaterRegistrationExtendsAndReplaces) {
  const STRINGRESOURCE first[] = {{1, "one"}, {2, "two"}};
  const STRINGRESOURCE second[] = {{2, "TWO"}, {3, "three"}};
  module = win::xev::RegisterModuleStrings("ModC", first, 2);
  // The same name in other case returns the existing handle and merges the tables: id 1 stays, 2
  // is replaced, 3 is added. One unregistration in TearDown therefore covers both.
  EXPECT_EQ(win::xev::RegisterModuleStrings("MODC", second, 2), module);
  char buffer[16];
  for (auto [id, text] : {std::pair{1u, "one"}, {2u, "TWO"}, {3u, "three"}}) {
    win::LoadStringA(module, id, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, text) << id;
  }
}

TEST_F(ModuleStrings, AnUnregisteredModuleHandleTurnsStale) {
  const STRINGRESOURCE table[] = {{1, "one"}};
  // Kept in a local because the test unregisters it itself; the fixture takes over only the second
  // registration.
  const win::HMODULE stale = win::xev::RegisterModuleStrings("ModD", table, 1);
  ASSERT_TRUE(win::xev::UnregisterModule(stale));
  EXPECT_FALSE(win::xev::UnregisterModule(stale));
  EXPECT_EQ(win::GetModuleHandleA("ModD"), nullptr);
  char buffer[8];
  EXPECT_EQ(win::LoadStringA(stale, 1, buffer, sizeof buffer), 0);

  // Registering the name again makes a new module, not the old handle.
  module = win::xev::RegisterModuleStrings("ModD", table, 1);
  EXPECT_NE(module, stale);
  EXPECT_EQ(win::LoadStringA(module, 1, buffer, sizeof buffer), 3);
}

}  // namespace
