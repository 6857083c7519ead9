#pragma once
// A fresh desktop and a freshly loaded class library (so a new Application and Screen) per test.
#include <gtest/gtest.h>

#include <vcl/Forms.h>
#include <vcl/Packages.h>
#include <win/Desktop.h>

class FreshApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    if (win::HMODULE loaded = vcl::GetPackageHandle("Vcl40")) vcl::UnloadPackage(loaded);
    win::xev::ResetDesktop();
    vcl::LoadPackage("Vcl40");
    ASSERT_NE(vcl::Application, nullptr);
  }
  // The forms go before the test's members, which their handlers may refer to.
  void TearDown() override {
    vcl::UnloadPackage(vcl::GetPackageHandle("Vcl40"));
    vcl::LoadPackage("Vcl40");
  }
};
