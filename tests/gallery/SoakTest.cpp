// Opening, painting and closing every menu of the gallery a thousand times gives back every
// handle and every byte it took: the platform's object counts and the program's heap return to
// where they were after the first round.
#include "GalleryFixture.h"
#include "HeapCount.h"

namespace {

struct Resources {
  win::DWORD gdi;
  win::DWORD user;
  std::size_t heap;
  bool operator==(const Resources&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const Resources& R) {
  return Out << "{GDI " << R.gdi << ", USER " << R.user << ", heap " << R.heap << "}";
}

Resources InUse() {
  const win::HANDLE process = win::GetCurrentProcess();
  return {win::GetGuiResources(process, win::GR_GDIOBJECTS), win::GetGuiResources(process, win::GR_USEROBJECTS),
          HeapInUse()};
}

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
