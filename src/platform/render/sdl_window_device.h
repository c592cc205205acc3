#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/frame_record.h"
#include "platform/render/render_device.h"
#include "platform/render/sdl_canvas.h"
#include "platform/render/shape.h"

struct SDL_Window;
struct SDL_Surface;

namespace rb {

// A resizable window showing the logical 1280x720 frame letterboxed. Uses an
// accelerated renderer when there is one, the software renderer otherwise.
// Events belong to the input layer: it calls ToggleFullscreen on F11 or alt+enter.
// SavePng and ReadPixel read the frame being drawn: call them before EndFrame.
// The window is mapped once, after the renderer and the icon are in place.
// Draw calls are recorded and run at EndFrame, and only when the frame differs
// from the one on screen (or the window needs painting again).
class SdlWindowDevice : public RenderDevice {
 public:
  static constexpr int kLogicalWidth = 1280;
  static constexpr int kLogicalHeight = 720;

  struct Options {
    std::string title = "Rollbound";
    int width = kLogicalWidth;   // window size in screen pixels, when not fullscreen
    int height = kLogicalHeight;
    bool fullscreen = false;
    bool vsync = true;
    std::vector<Shape> icon;     // drawn into the window icon; none keeps the system's
  };

  // Null with a message in error when there is no display or no renderer.
  static std::unique_ptr<SdlWindowDevice> Create(const Options& options, std::string* error);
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
  // The last frame differed from the one before (or the window needed painting) and was
  // shown; false means the picture stood still, or the next frame must be shown anyway.
  bool Changing() const { return _shownLast || _redraw; }
  bool fullscreen() const { return _fullscreen; }
  // The windowed size in screen pixels (the size it returns to when fullscreen ends).
  void WindowedSize(int& width, int& height) const;
  SDL_Window* window() const { return _window; }

 private:
  SdlWindowDevice() = default;
  // The whole output (window pixels, bars included); caller frees it.
  SDL_Surface* ReadOutput(std::string* error);
  void SetIcon(const std::vector<Shape>& shapes);
  // Runs the recorded calls of this frame on the renderer, once.
  void Draw();

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlCanvas> _canvas;
  bool _videoInit = false;
  bool _fullscreen = false;
  int _windowedWidth = 0, _windowedHeight = 0;
  static constexpr int kIconSize = 64;
  FrameRecord _record;
  bool _drawn = false;
  bool _redraw = true;
  long _presented = 0;
  bool _shownLast = true;
  std::vector<Vertex> _backdrop;
  std::vector<int> _backdropIndices{0, 1, 2, 0, 2, 3};
};

}  // namespace rb
