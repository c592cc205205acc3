#include "platform/render/sdl_window_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace rb {
namespace {

// Runs on SDL's dummy video driver in CI; skipped where no video driver starts.
TEST(SdlWindowDevice, DrawsAndReadsBackTheLogicalFrame) {
  std::string error;
  auto device = SdlWindowDevice::Create({}, &error);
  if (!device) GTEST_SKIP() << error;
  EXPECT_EQ(device->size(), Vec2(1280, 720));
  device->BeginFrame({0, 1, 0, 1});
  Color red{1, 0, 0, 1};
  device->DrawTriangles({{{600, 300}, red, {}}, {{700, 300}, red, {}}, {{700, 400}, red, {}}, {{600, 400}, red, {}}},
                        {0, 1, 2, 0, 2, 3});
  Color inside = device->ReadPixel(650, 350);
  Color corner = device->ReadPixel(5, 5);
  device->EndFrame();
  EXPECT_NEAR(inside.r, 1, 0.02f);
  EXPECT_NEAR(inside.g, 0, 0.02f);
  EXPECT_NEAR(corner.g, 1, 0.02f);
  EXPECT_NEAR(corner.r, 0, 0.02f);
}

TEST(SdlWindowDevice, OpensShownAtTheAskedSizeAndKeepsItAcrossFullscreen) {
  for (bool fullscreen : {false, true}) {
    std::string error;
    SdlWindowDevice::Options options;
    options.width = 960;
    options.height = 540;
    options.fullscreen = fullscreen;
    options.icon = {Shape{}};
    auto device = SdlWindowDevice::Create(options, &error);
    if (!device) GTEST_SKIP() << error;
    EXPECT_TRUE(SDL_GetWindowFlags(device->window()) & SDL_WINDOW_SHOWN);
    EXPECT_EQ(device->fullscreen(), fullscreen);
    for (int toggles = 0; toggles < 2; ++toggles) {
      int w = 0, h = 0;
      device->WindowedSize(w, h);
      EXPECT_EQ(w, 960) << "fullscreen " << device->fullscreen() << " reports the size it returns to";
      EXPECT_EQ(h, 540);
      device->ToggleFullscreen();
    }
  }
}

}  // namespace
}  // namespace rb
