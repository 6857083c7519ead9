#pragma once
// The gallery's application on a fresh desktop of the gallery's size, with the package loaded
// afresh.
#include <ComponentFixture.h>

#include "GalleryScenes.h"

class GalleryTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    win::xev::SetDesktopSize(640, 480);
    app = BuildGalleryApp();
  }
  void TearDown() override {
    FreeGalleryApp(app);
    win::xev::SetDesktopSize(win::xev::kDefaultDesktopWidth, win::xev::kDefaultDesktopHeight);
    ComponentTest::TearDown();
  }
  TGalleryApp app;
};
