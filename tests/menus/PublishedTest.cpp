/*
 * Looks up the item class and its published properties by name, the way form streaming does, and
 * compares the answers with the typed accessors. Registration is checked by taking the fixture
 * down and setting it up again within one test.
 */
#include <vcl/TypInfo.h>

#include "MenuFixture.h"

namespace {

using Published = MenuTest;

// Form files create items by class name once the unit has registered the class.
TEST_F(Published, TheItemClassIsRegisteredWhileThePackageIsLoaded) {
  vcl::TObject* made = vcl::FindClass("TXEVMenuItem")->Create(fOwner);
  EXPECT_TRUE(vcl::Is<TXEVMenuItem>(made));
  // Called by hand to see the class unregistered. SetUp must follow, because the framework runs
  // TearDown once more when the test ends.
  TearDown();
  EXPECT_EQ(vcl::GetClass("TXEVMenuItem"), nullptr);
  SetUp();
}

TEST_F(Published, ItemPropertiesWithTheirDefaultsAndTypes) {
  TXEVMenuItem* item = NewItem("File");
  const vcl::TPropInfo* brk = vcl::GetPropInfo(item, "Break");
  ASSERT_NE(brk, nullptr);
  EXPECT_EQ(brk->PropType()->Name, "TXEVMenuBreak");
  vcl::SetEnumProp(item, "Break", "mbBarBreak");
  EXPECT_EQ(item->Break(), mbBarBreak);  // through the item's own setter

  // Defaults are ordinals, so the Boolean properties compare with 1 and 0.
  for (auto [name, value] : {std::pair{"ImageIndex", -1}, {"CheckedIndex", -1}, {"Enabled", 1}, {"Divider", 0}}) {
    const vcl::TPropInfo* info = vcl::GetPropInfo(item, name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_TRUE(info->HasDefault()) << name;
    EXPECT_EQ(info->Default(), value) << name;
  }
  EXPECT_EQ(vcl::GetEnumProp(item, "SystemItem"), "sicNone");
  // The property must yield the very same instance, not an equal one.
  EXPECT_EQ(vcl::GetObjectProp(item, "SubMenuDetails"), item->SubMenuDetails());
  EXPECT_NE(vcl::GetPropInfo(item, "GroupIndex"), nullptr);  // inherited, still published
  EXPECT_TRUE(vcl::GetPropInfo(item, "Caption")->IsStored(item));

  TXEVSubMenu* settings = item->SubMenuDetails();
  EXPECT_EQ(vcl::GetPropInfo(settings, "BarWidth")->PropType()->MaxValue, 40);
  EXPECT_EQ(vcl::GetEnumProp(settings, "BackgroundType"), "btTiled");
  EXPECT_EQ(vcl::GetObjectProp(settings, "BarAsGradient"), settings->BarAsGradient());
  EXPECT_EQ(vcl::GetOrdProp(settings->BarAsGradient(), "ColorCount"), 32);
}

}  // namespace
