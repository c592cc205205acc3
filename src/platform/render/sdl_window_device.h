#pragma once

#include <memory>
#include <string>

#include "platform/render/frame_record.h"
#include "platform/render/render_device.h"
#include "platform/render/sdl_canvas.h"

struct SDL_Window;
struct SDL_Surface;

namespace rb {

// A resizable window showing the logical 1280x720 frame letterboxed. Uses an
// accelerated renderer when there is one, the software renderer otherwise.
// Events belong to the input layer: it calls ToggleFullscreen on F11 or alt+enter.
// SavePng and ReadPixel read the frame being drawn: call them before EndFrame.
// Draw calls are recorded and run at EndFrame, and only when the frame differs
// from the one on screen (or the window needs painting again).
class SdlWindowDevice : public RenderDevice {
 public:
  static constexpr int kLogicalWidth = 1280;
  static constexpr int kLogicalHeight = 720;

  // Null with a message in error when there is no display or no renderer.
  static std::unique_ptr<SdlWindowDevice> Create(const std::string& title, std::string* error);
  ~SdlWindowDevice() override;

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

  void ToggleFullscreen();
  // The window was exposed, resized or restored: the next frame is shown even if unchanged.
  void Invalidate() { _redraw = true; }
  long presentedFrames() const { return _presented; }
  bool fullscreen() const { return _fullscreen; }
  SDL_Window* window() const { return _window; }

 private:
  SdlWindowDevice() = default;
  // The whole output (window pixels, bars included); caller frees it.
  SDL_Surface* ReadOutput(std::string* error);
  // Runs the recorded calls of this frame on the renderer, once.
  void Draw();

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlCanvas> _canvas;
  bool _videoInit = false;
  bool _fullscreen = false;
  FrameRecord _record;
  bool _drawn = false;
  bool _redraw = true;
  long _presented = 0;
  std::vector<Vertex> _backdrop;
  std::vector<int> _backdropIndices{0, 1, 2, 0, 2, 3};
};

}  // namespace rb
