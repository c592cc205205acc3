/*
 * Paints a two-shape icon at three sizes and probes single pixels for the size, the centring, the
 * clear corners and the upward y.
 */
#include "platform/render/icon_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace rb {
namespace {

// Reads byte 3, so it needs four-byte pixels with alpha last in memory.
Uint8 Alpha(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return p[3];
}

TEST(IconPainter, DrawsTheShapesCentredOnAClearSquare) {
  Shape ball;  // the ball's 0.5 radius circle
  Shape mark;
  mark.radius = 0.1f;
  mark.offset = {0, 0.3f};  // above the centre: y up must land in the top half
  mark.fill.color = {1, 0, 0, 1};
  for (int size : {16, 64, 512}) {
    std::string error;
    SDL_Surface* icon = PaintIcon({ball, mark}, size, &error);
    ASSERT_NE(icon, nullptr) << error;
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    EXPECT_EQ(Alpha(icon, size / 2, size / 2), 255) << size;
    EXPECT_EQ(Alpha(icon, 0, 0), 0) << "corners stay see-through at " << size;
    // An offset of 0.3 up from the middle is 0.2 down from the top: row 12 at size 64.
    const auto* top = static_cast<const Uint8*>(icon->pixels) + (size * 2 / 10) * icon->pitch + size / 2 * 4;
    EXPECT_GT(top[0], 200) << size;
    EXPECT_LT(top[1], 60) << size;
    SDL_FreeSurface(icon);
  }
}

}  // namespace
}  // namespace rb
