#pragma once

#include <memory>

#include "platform/render/render_device.h"
#include "platform/render/sdl_canvas.h"

struct SDL_Surface;

namespace rb {

// Draws with SDL's software renderer into a surface of the logical size: no
// window and no video driver, so it runs headless (screenshots, render tests).
// The surface keeps the last frame after EndFrame for SavePng and ReadPixel.
class OffscreenDevice : public RenderDevice {
 public:
  explicit OffscreenDevice(int width = 1280, int height = 720);
  ~OffscreenDevice() override;

  void BeginFrame(Color clear) override;
  void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                     TextureHandle texture = {}) override;
  TextureHandle LoadImage(const std::string& path) override;
  TextureHandle RenderText(const std::string& text, const std::string& fontPath, int pixelSize,
                           Color color) override;
  void SetClip(std::optional<PixelRect> rect) override;
  void EndFrame() override;
  Vec2 size() const override;
  bool SavePng(const std::string& path, std::string* error) override;
  Color ReadPixel(int x, int y) override;

 private:
  void Flush();

  int _width, _height;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlCanvas> _canvas;
};

}  // namespace rb
