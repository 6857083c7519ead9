// Opening, painting and closing every menu of the gallery a thousand times gives back every
// handle and every byte it took: the platform's object counts and the program's heap return to
// where they were after the first round.
#include "GalleryFixture.h"
#include "ResourcesInUse.h"

namespace {

// The first round fills what is made once and kept (the side-bar cache, the queue's storage).
TEST_F(GalleryTest, AThousandRoundsOfEveryMenuGiveEverythingBack) {
  const std::vector<TMenuScene> scenes = GalleryScenes(app);
  for (const TMenuScene& scene : scenes) ASSERT_TRUE(RunMenuScene(scene, nullptr)) << scene.File;
  const Resources before = InUse();
  for (int round = 0; round < 1000; ++round)
    for (const TMenuScene& scene : scenes) ASSERT_TRUE(RunMenuScene(scene, nullptr)) << scene.File << " " << round;
  EXPECT_EQ(InUse(), before);
}

}  // namespace
