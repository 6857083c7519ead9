// Every menu scene of the gallery, captured while open, compared with its reviewed picture.
#include <Golden.h>

#include <filesystem>

#include "GalleryFixture.h"

namespace {

TEST_F(GalleryTest, EveryMenuSceneLooksAsReviewed) {
  const std::filesystem::path out = std::filesystem::path(testing::TempDir()) / "xev-gallery-golden";
  // An existing directory is no error here, so a repeated run can use the same one.
  std::filesystem::create_directories(out);
  for (const TMenuScene& scene : GalleryScenes(app)) {
    SCOPED_TRACE(scene.File);
    const std::filesystem::path png = out / scene.File;
    // A scene that can't be run or read back ends the whole test, while a picture that differs
    // only fails its own scene and lets the rest be compared.
    ASSERT_TRUE(RunMenuScene(scene, &png));
    win::xev::PngImage image;
    std::string error;
    ASSERT_TRUE(win::xev::ReadPng(png.string(), &image, &error)) << error;
    EXPECT_TRUE(xevtest::MatchesGolden("gallery_" + std::filesystem::path(scene.File).stem().string(), image.width,
                                       image.height, image.pixels));
  }
}

}  // namespace
