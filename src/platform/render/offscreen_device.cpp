/*
 * Renders frames in software into an in-memory surface that can be saved or sampled afterwards.
 * Drawing calls pass to an SdlCanvas, which exists only when both the surface and its renderer
 * were created; without it they do nothing or return empty handles. Surface, renderer and canvas
 * are built in that order and released in reverse, since each uses the one before.
 */
#include "platform/render/offscreen_device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>

#include "platform/base/log.h"

namespace rb {

OffscreenDevice::OffscreenDevice(int width, int height) : _width(width), _height(height) {
  assert(width > 0 && height > 0);
  _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
  // Catches both failures: _renderer is still null when the surface could not be made. Returning
  // here leaves _canvas null, which the drawing methods test.
  if (!_renderer) {
    Log::Error(std::string("offscreen rendering unavailable: ") + SDL_GetError());
    return;
  }
  _canvas = std::make_unique<SdlCanvas>(_renderer);
}

OffscreenDevice::~OffscreenDevice() {
  _canvas.reset();  // textures go before their renderer
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

void OffscreenDevice::BeginFrame(Color clear) {
  if (_canvas) _canvas->Clear(clear);
}

void OffscreenDevice::DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                    TextureHandle texture) {
  if (_canvas) _canvas->DrawTriangles(vertices, indices, texture);
}

TextureHandle OffscreenDevice::LoadImage(const std::string& path) {
  return _canvas ? _canvas->LoadImage(path) : TextureHandle{};
}

TextureHandle OffscreenDevice::RenderText(const std::string& text, const std::string& fontPath, int pixelSize,
                                          Color color) {
  return _canvas ? _canvas->RenderText(text, fontPath, pixelSize, color) : TextureHandle{};
}

void OffscreenDevice::SetClip(std::optional<PixelRect> rect) {
  if (_canvas) _canvas->SetClip(rect);
}

void OffscreenDevice::EndFrame() {
  if (!_canvas) return;
  Flush();
  _canvas->EndFrame();
}

Vec2 OffscreenDevice::size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

// SDL batches draw calls; the surface holds them only once flushed.
void OffscreenDevice::Flush() {
  if (_renderer) SDL_RenderFlush(_renderer);
}

bool OffscreenDevice::SavePng(const std::string& path, std::string* error) {
  if (!_surface) {
    if (error) *error = "offscreen surface unavailable";
    return false;
  }
  // Calls may still be queued if the PNG is taken before EndFrame.
  Flush();
  if (IMG_SavePNG(_surface, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

Color OffscreenDevice::ReadPixel(int x, int y) {
  if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
  Flush();
  // Rows lie pitch bytes apart, which may be more than width * 4.
  const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
  Uint32 pixel;
  // Copying the bytes avoids an aliased read; SDL_GetRGBA then sorts out the channel order from
  // the surface's format.
  SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace rb
