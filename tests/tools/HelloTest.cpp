// The README's first program, run as a user runs it: it opens its menu bar and its popup menu by
// scripted input and saves each while it is open; the pictures are the reviewed ones.
#include <Golden.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RunProgram.h"

namespace {

TEST(Hello, SavesItsMenuBarAndItsPopupMenuWhileOpen) {
  const std::filesystem::path folder = FreshFolder("xev-hello");
  const ProgramRun run = RunProgram(XEV_HELLO, "pictures", folder);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* name : {"hello-menu", "hello-popup"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path png = folder / "pictures" / (std::string(name) + ".png");
    const std::string said = "Captured: " + (std::filesystem::path("pictures") / (std::string(name) + ".png")).string();
    EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
    win::xev::PngImage image;
    std::string error;
    ASSERT_TRUE(win::xev::ReadPng(png.string(), &image, &error)) << error;
    EXPECT_TRUE(xevtest::MatchesGolden(std::string("tools_") + name, image.width, image.height, image.pixels));
  }
}

}  // namespace
