// Draws the game's icon from the default ball's vector sprite at the sizes desktops
// ask for: <out>/<N>x<N>/apps/rollbound.png, the hicolor theme layout.
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/render/icon_painter.h"
#include "platform/render/sprite_asset.h"
#include "platform/scene/resources.h"

// Returns 2 for wrong arguments and 1 when the sprite fails to load or an icon cannot be saved. It
// stops at the first failed icon, leaving those already written in place.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: icon_render CONTENT_DIR OUT_DIR\n";
    return 2;
  }
  rb::Resources resources({std::filesystem::path(argv[1])});
  std::vector<rb::JsonError> errors;
  auto sprite = rb::SpriteAsset::Load(resources, rb::kGameIconSprite, errors);
  if (!sprite) {
    for (const auto& e : errors) std::cerr << e.ToString() << "\n";
    return 1;
  }
  // Each size is drawn anew from the sprite's shapes, not scaled from another icon.
  // create_directories accepts folders that already exist, so repeat runs work.
  for (int size : rb::kDesktopIconSizes) {
    std::string dir = std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::filesystem::create_directories(dir);
    std::string error;
    if (!rb::SaveIconPng(sprite->shapes, size, dir + "/rollbound.png", &error)) {
      std::cerr << "icon_render: " << error << "\n";
      return 1;
    }
  }
  SDL_Quit();
  return 0;
}
