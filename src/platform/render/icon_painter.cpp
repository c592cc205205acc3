/*
 * Rasterizes vector shapes into an in-memory surface with SDL's software renderer, and can write
 * the result to a PNG. PaintIcon passes ownership of the surface to its caller, while SaveIconPng
 * frees it whether or not the write succeeded.
 */
#include "platform/render/icon_painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>

#include "platform/render/sdl_canvas.h"
#include "platform/render/shape_tessellator.h"

namespace rb {

SDL_Surface* PaintIcon(const std::vector<Shape>& shapes, int size, std::string* error, float unitFraction) {
  assert(size > 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // A failed surface also leaves the renderer null, so one check covers both; the surface is freed
  // when only the renderer failed.
  if (!renderer) {
    if (error) *error = std::string("cannot draw the icon: ") + SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    // A new surface is all zeros: clear already (the canvas's Clear would make it opaque).
    SdlCanvas canvas(renderer);
    Mesh mesh = ShapeTessellator::Tessellate(shapes);
    const float half = size * 0.5f;
    // At size 100 and fraction 0.94 the scale is 94, so x = 0.5 lands at 50 + 47 = 97.
    const float scale = size * unitFraction;
    // Shapes are y-up; pictures are y-down.
    for (Vertex& v : mesh.vertices) v.pos = {half + v.pos.x * scale, half - v.pos.y * scale};
    canvas.DrawTriangles(mesh.vertices, mesh.indices, {});
    canvas.EndFrame();
  }
  // Queued drawing must reach the surface before the renderer goes. The canvas has already left
  // its scope, so it does not outlive the renderer.
  SDL_RenderFlush(renderer);
  SDL_DestroyRenderer(renderer);
  return surface;
}

bool SaveIconPng(const std::vector<Shape>& shapes, int size, const std::string& path, std::string* error) {
  SDL_Surface* surface = PaintIcon(shapes, size, error);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace rb
