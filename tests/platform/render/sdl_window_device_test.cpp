/*
 * Opens real SDL windows and checks the drawn pixels, the window size across fullscreen switches,
 * and which frames reach the screen. Creation may fail where there is no video driver, and then a
 * test skips itself with the reason given. Frames follow BeginFrame, draw calls and EndFrame, with
 * pixels read before EndFrame.
 */
#include "platform/render/sdl_window_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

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
  // Read inside the frame, before EndFrame hands it over for showing.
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
    // The first pass checks the mode the window opened in and the second the other one. With both
    // starting modes, each direction of the switch is covered.
    for (int toggles = 0; toggles < 2; ++toggles) {
      int w = 0, h = 0;
      device->WindowedSize(w, h);
      EXPECT_EQ(w, 960) << "fullscreen " << device->fullscreen() << " reports the size it returns to";
      EXPECT_EQ(h, 540);
      device->ToggleFullscreen();
    }
  }
}

// An idle screen draws the same calls every frame: only a change (or a window
// that needs painting) reaches the screen, and a read-back always sees the frame.
TEST(SdlWindowDevice, ShowsAFrameOnlyWhenItDiffersFromTheOneOnScreen) {
  std::string error;
  auto device = SdlWindowDevice::Create(SdlWindowDevice::Options{}, &error);
  if (!device) GTEST_SKIP() << error;
  Color red{1, 0, 0, 1};
  std::vector<Vertex> quad{{{600, 300}, red, {}}, {{700, 300}, red, {}}, {{700, 400}, red, {}}, {{600, 400}, red, {}}};
  // Draws one whole frame and returns the running count of frames shown, so an equal result twice
  // in a row means that the second frame was not presented.
  auto frame = [&](std::optional<PixelRect> clip = std::nullopt) {
    device->BeginFrame({0, 1, 0, 1});
    if (clip) device->SetClip(clip);
    device->DrawTriangles(quad, {0, 1, 2, 0, 2, 3});
    device->EndFrame();
    return device->presentedFrames();
  };
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 1) << "unchanged";
  // A single vertex moved by one pixel is enough to count as a different frame.
  quad[0].pos.x = 601;
  EXPECT_EQ(frame(), 2) << "a vertex moved";
  EXPECT_EQ(frame(), 2);
  // Makes the next frame show even though its draw calls equal the last ones.
  device->Invalidate();
  EXPECT_EQ(frame(), 3) << "window exposed";

  // Repeats the frame on screen, so nothing new need be shown, yet the read must still find the
  // red quad.
  device->BeginFrame({0, 1, 0, 1});
  device->DrawTriangles(quad, {0, 1, 2, 0, 2, 3});
  Color inside = device->ReadPixel(650, 350);
  device->EndFrame();
  EXPECT_NEAR(inside.r, 1, 0.02f) << "an unchanged frame still reads back";
  // The count goes from 3 to 4: the read-back frame added nothing, and the clip alone makes the
  // same vertices a new frame.
  EXPECT_EQ(frame(PixelRect{0, 0, 10, 10}), 4) << "clipped";
}

}  // namespace
}  // namespace rb
