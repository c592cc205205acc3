#pragma once

#include <string>
#include <vector>

#include "platform/render/shape.h"

struct SDL_Surface;

namespace rb {

// The sprite the game's icon is drawn from, and the sizes desktops look for (pixels).
inline constexpr const char* kGameIconSprite = "Sprites/Balls/Main_ball_01";
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Draws vector shapes centred in a square picture of size x size pixels on a clear
// background, one local unit spanning `unitFraction` of the side (the ball's 0.5
// radius fills it with a small margin). Used for the window icon and the desktop icons.
// Null, with the reason in error, when SDL cannot make the picture; the caller frees it.
SDL_Surface* PaintIcon(const std::vector<Shape>& shapes, int size, std::string* error, float unitFraction = 0.94f);

// PaintIcon written to a PNG file.
bool SaveIconPng(const std::vector<Shape>& shapes, int size, const std::string& path, std::string* error);

}  // namespace rb
