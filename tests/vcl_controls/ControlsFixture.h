#pragma once
// A fresh desktop and class library per test, and a shown form to put controls on.
#include <gtest/gtest.h>

#include <memory>

#include <vcl/Forms.h>
#include <vcl/Packages.h>
#include <win/Desktop.h>

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (win::HMODULE loaded = vcl::GetPackageHandle("Vcl40")) vcl::UnloadPackage(loaded);
    win::xev::ResetDesktop();
    vcl::LoadPackage("Vcl40");
    form.reset(new vcl::TForm(nullptr));
    form->SetBounds(100, 100, 260, 220);
  }
  void TearDown() override {
    form.reset();
    vcl::UnloadPackage(vcl::GetPackageHandle("Vcl40"));
    vcl::LoadPackage("Vcl40");
  }
  // Shows the form and lets it paint.
  void ShowForm() {
    form->Show();
    win::xev::PumpUntilIdle();
  }
  // Runs an input script to its end.
  void Run(const std::string& script) {
    std::string error;
    ASSERT_TRUE(win::xev::QueueInputScript(script, &error)) << error;
    win::xev::PumpUntilIdle();
  }
  static std::string MoveTo(const vcl::TPoint& p) {
    return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  }

  std::unique_ptr<vcl::TForm> form;
};
