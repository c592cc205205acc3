/*
 * Draws small frames without a window and checks them by reading pixels back, by saving and
 * reloading a PNG, and by reusing textures made from files and text. A frame goes through
 * BeginFrame, draw calls and EndFrame before it is read or saved. The null device is run on the
 * same files and text, to check that it reports equal sizes and counts the draw calls it gets.
 */
#include "platform/render/offscreen_device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/null_device.h"

namespace rb {
namespace {

// Two triangles share the diagonal from corner 0 to corner 2. The texture coordinates span 0 to 1,
// so the whole picture is stretched over the rectangle whatever its size.
void Quad(RenderDevice& device, float x, float y, float w, float h, Color color, TextureHandle texture = {}) {
  device.DrawTriangles({{{x, y}, color, {0, 0}}, {{x + w, y}, color, {1, 0}}, {{x + w, y + h}, color, {1, 1}},
                        {{x, y + h}, color, {0, 1}}},
                       {0, 1, 2, 0, 2, 3}, texture);
}

// Alpha is not compared. The tolerance of 0.02 is about five steps of an 8-bit channel, which
// absorbs rounding in the stored pixels.
void ExpectColor(Color actual, Color expected, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
  EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
  EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("rb_render_") + name);
}

TEST(OffscreenDevice, DrawsTrianglesBlendsAndKeepsTheFrame) {
  OffscreenDevice device(320, 180);
  EXPECT_EQ(device.size(), Vec2(320, 180));
  device.BeginFrame({0, 0, 1, 1});
  Quad(device, 100, 60, 120, 60, {1, 0, 0, 1});
  // Covers rows 80 to 100, so (160, 70) stays pure red while (160, 90) mixes half green with half
  // red.
  Quad(device, 150, 80, 20, 20, {0, 1, 0, 0.5f});  // half over the red box
  device.EndFrame();
  ExpectColor(device.ReadPixel(160, 70), {1, 0, 0, 1}, "red box");
  ExpectColor(device.ReadPixel(2, 2), {0, 0, 1, 1}, "background corner");
  ExpectColor(device.ReadPixel(160, 90), {0.5f, 0.5f, 0, 1}, "blended");
  EXPECT_EQ(device.ReadPixel(-1, 0), Color::Clear());
  // Column 320 is the first one past the right edge; reads outside the frame give the clear
  // colour.
  EXPECT_EQ(device.ReadPixel(320, 0), Color::Clear());
}

TEST(OffscreenDevice, SavedPngReadsBackAndLoadsAsATexture) {
  auto path = TempFile("frame.png");
  {
    // The writing device ends with this block, so the file alone carries the picture to the device
    // below.
    OffscreenDevice device(64, 32);
    device.BeginFrame({1, 1, 1, 1});
    Quad(device, 0, 0, 32, 32, {1, 0, 0, 1});
    device.EndFrame();
    std::string error;
    ASSERT_TRUE(device.SavePng(path.string(), &error)) << error;
    EXPECT_FALSE(device.SavePng("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
  }
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 64);
  EXPECT_EQ(loaded->h, 32);
  SDL_FreeSurface(loaded);

  // The saved picture drawn as a texture, tinted: only its red left half shows red.
  OffscreenDevice device(64, 32);
  TextureHandle texture = device.LoadImage(path.string());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture.size, Vec2(64, 32));
  EXPECT_EQ(device.LoadImage(path.string()).id, texture.id);  // cached
  EXPECT_FALSE(device.LoadImage(TempFile("missing.png").string()));
  device.BeginFrame(Color::Black());
  // The quad matches the 64x32 texture pixel for pixel, and white leaves its colours as they are.
  Quad(device, 0, 0, 64, 32, Color::White(), texture);
  device.EndFrame();
  ExpectColor(device.ReadPixel(10, 10), {1, 0, 0, 1}, "red half");
  ExpectColor(device.ReadPixel(50, 10), {1, 1, 1, 1}, "white half");

  NullDevice null;
  EXPECT_EQ(null.LoadImage(path.string()).size, Vec2(64, 32));  // from the header alone
  std::filesystem::remove(path);
}

TEST(OffscreenDevice, RendersTextWithTheBundledFont) {
  std::string font = std::string(RB_GENERATED_DIR) + "/Fonts/DejaVuSans.ttf";
  OffscreenDevice device(200, 60);
  TextureHandle text = device.RenderText("Hello", font, 32, Color::White());
  ASSERT_TRUE(text);
  EXPECT_GT(text.size.x, text.size.y);
  EXPECT_EQ(device.RenderText("Hello", font, 32, Color::White()).id, text.id);
  EXPECT_FALSE(device.RenderText("Hello", "/no/such/font.ttf", 32, Color::White()));

  NullDevice null;
  // Both devices must measure text alike, or a layout worked out on one would not hold on the
  // other.
  EXPECT_EQ(null.RenderText("Hello", font, 32, Color::White()).size, text.size);
  null.BeginFrame({0.2f, 0.3f, 0.4f, 1});
  Quad(null, 0, 0, 10, 10, Color::White(), text);
  Quad(null, 0, 0, 10, 10, Color::White());
  // Two quads make two calls and four triangles, and just the first quad passes a texture.
  EXPECT_EQ(null.drawCalls(), 2);
  EXPECT_EQ(null.triangles(), 4);
  EXPECT_EQ(null.texturedDrawCalls(), 1);
  std::string error;
  EXPECT_FALSE(null.SavePng(TempFile("null.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace rb
