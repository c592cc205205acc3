/*
 * Shows frames of a fixed logical size in a resizable window. BeginFrame, DrawTriangles and
 * SetClip only fill _record; EndFrame has Draw replay it through the canvas when it differs from
 * the last frame or _redraw is set. LoadImage and RenderText go straight to the canvas, because
 * callers need the handles while recording. SavePng and ReadPixel also trigger Draw, and _drawn
 * keeps one frame from being replayed twice.
 */
#include "platform/render/sdl_window_device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>

#include "platform/base/log.h"
#include "platform/render/icon_painter.h"

namespace rb {

namespace {
// GL renderers need a GL window; SDL would otherwise destroy and remake the window
// for them, which maps it twice.
bool FirstRendererUsesGl() {
  SDL_RendererInfo info;
  if (SDL_GetNumRenderDrivers() < 1 || SDL_GetRenderDriverInfo(0, &info) != 0) return false;
  // A prefix test, so "opengl" and "opengles2" both match.
  return std::string_view(info.name).rfind("opengl", 0) == 0;
}
}  // namespace

// On failure the result is null, and the destructor of the partly built device undoes the steps
// that had succeeded.
std::unique_ptr<SdlWindowDevice> SdlWindowDevice::Create(const Options& options, std::string* error) {
  std::unique_ptr<SdlWindowDevice> device(new SdlWindowDevice());
  // Takes the SDL message now, before the device's destructor makes further SDL calls.
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");
  device->_videoInit = true;
  // SDL reads this hint when a texture is created, so it has to be set before the canvas makes its
  // first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Hidden until ready, so the player sees one window appear, already sized and with its icon.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  auto open = [&](Uint32 extra) {
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags | extra);
  };
  if (FirstRendererUsesGl()) device->_window = open(SDL_WINDOW_OPENGL);
  if (!device->_window) device->_window = open(0);  // no GL library: the software renderer still works
  if (!device->_window) return fail("cannot open a window");
  device->_fullscreen = options.fullscreen;
  // Remembered even for a fullscreen start, so that leaving fullscreen has a size to go back to.
  device->_windowedWidth = options.width;
  device->_windowedHeight = options.height;
  Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  device->_renderer = SDL_CreateRenderer(device->_window, -1, SDL_RENDERER_ACCELERATED | vsync);
  // The fallback drops the vsync request along with acceleration.
  if (!device->_renderer) device->_renderer = SDL_CreateRenderer(device->_window, -1, SDL_RENDERER_SOFTWARE);
  if (!device->_renderer) return fail("cannot create a renderer");
  // SDL now scales and centres the drawing. With a logical size of 1280x720, a 1600x1200 output
  // has scale 1.25, a 1600x900 picture and bars of 150 above and below.
  SDL_RenderSetLogicalSize(device->_renderer, kLogicalWidth, kLogicalHeight);
  device->_canvas = std::make_unique<SdlCanvas>(device->_renderer);
  if (!options.icon.empty()) device->SetIcon(options.icon);
  SDL_ShowWindow(device->_window);
  return device;
}

// A missing icon is only logged; the window opens without it.
void SdlWindowDevice::SetIcon(const std::vector<Shape>& shapes) {
  std::string error;
  SDL_Surface* icon = PaintIcon(shapes, kIconSize, &error);
  if (!icon) {
    Log::Warning("no window icon: " + error);
    return;
  }
  SDL_SetWindowIcon(_window, icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
}

void SdlWindowDevice::WindowedSize(int& width, int& height) const {
  width = kLogicalWidth;
  height = kLogicalHeight;
  // In fullscreen the window reports the desktop's size, so the stored windowed size is given
  // instead.
  if (!_window || _fullscreen) {
    if (_windowedWidth > 0) width = _windowedWidth, height = _windowedHeight;
    return;
  }
  SDL_GetWindowSize(_window, &width, &height);
}

// Also runs for a device that Create gave up on, hence the null checks. Textures go before the
// renderer, and the renderer before its window.
SdlWindowDevice::~SdlWindowDevice() {
  _canvas.reset();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowDevice::BeginFrame(Color clear) {
  _record.Begin(clear);
  _drawn = false;
}

void SdlWindowDevice::Draw() {
  if (_drawn) return;
  _drawn = true;
  // Bars outside the letterbox stay black whatever the scene's background.
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  // This clear fills the whole output, bars included; the quad below then paints the scene's
  // background over the logical area only.
  SDL_RenderClear(_renderer);
  Color clear = _record.clear();
  _backdrop.assign({{{0, 0}, clear, {}},
                    {{float(kLogicalWidth), 0}, clear, {}},
                    {{float(kLogicalWidth), float(kLogicalHeight)}, clear, {}},
                    {{0, float(kLogicalHeight)}, clear, {}}});
  _canvas->DrawTriangles(_backdrop, _backdropIndices, {});
  // Replayed in recorded order, because a clip affects just the calls after it.
  for (std::size_t i = 0; i < _record.size(); ++i) {
    const FrameRecord::Call& call = _record[i];
    if (call.kind == FrameRecord::Call::Kind::Clip) _canvas->SetClip(call.clip);
    else _canvas->DrawTriangles(call.vertices, call.indices, call.texture);
  }
}

void SdlWindowDevice::DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                    TextureHandle texture) {
  _record.Triangles(vertices, indices, texture);
}

TextureHandle SdlWindowDevice::LoadImage(const std::string& path) { return _canvas->LoadImage(path); }

TextureHandle SdlWindowDevice::RenderText(const std::string& text, const std::string& fontPath, int pixelSize,
                                          Color color) {
  return _canvas->RenderText(text, fontPath, pixelSize, color);
}

void SdlWindowDevice::SetClip(std::optional<PixelRect> rect) { _record.Clip(rect); }

void SdlWindowDevice::EndFrame() {
  // A frame equal to the one on screen is neither drawn nor shown again: an idle menu costs no drawing.
  _shownLast = _redraw || !_record.SameAsLast();
  // _redraw forces a pass when the window has changed but the record has not, as after
  // ToggleFullscreen.
  if (_shownLast) {
    Draw();
    SDL_RenderPresent(_renderer);
    ++_presented;
    _redraw = false;
  }
  // Runs for skipped frames too, so text ages by frames ended, not by frames shown.
  _canvas->EndFrame();
  _record.Finish();
}

Vec2 SdlWindowDevice::size() const { return {float(kLogicalWidth), float(kLogicalHeight)}; }

void SdlWindowDevice::ToggleFullscreen() {
  // Must be read before the switch, while the window still has its windowed size.
  if (!_fullscreen) SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
  _fullscreen = !_fullscreen;
  _redraw = true;
  if (SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
    // The mode did not change, so the flag goes back; _redraw stays set and costs one extra draw.
    _fullscreen = !_fullscreen;
  } else if (!_fullscreen && _windowedWidth > 0) {
    // A window opened fullscreen has no windowed size of its own yet: give it the stored one.
    SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
  }
}

// Returns the frame in output pixels, which can outnumber window units on a high-DPI display. The
// caller frees the surface; null means failure.
SDL_Surface* SdlWindowDevice::ReadOutput(std::string* error) {
  // A frame that is still open, or that EndFrame skipped, has not been sent to the renderer yet.
  Draw();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Read the whole output: the logical viewport would otherwise scale the rectangle.
  SDL_RenderSetLogicalSize(_renderer, 0, 0);
  SDL_RenderSetViewport(_renderer, nullptr);
  SDL_RenderSetScale(_renderer, 1, 1);
  int rc = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
  // Restored before rc is checked, so the failure path leaves the logical size in place as well.
  SDL_RenderSetLogicalSize(_renderer, kLogicalWidth, kLogicalHeight);
  if (rc != 0) {
    if (error) *error = SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SdlWindowDevice::SavePng(const std::string& path, std::string* error) {
  SDL_Surface* surface = ReadOutput(error);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

Color SdlWindowDevice::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kLogicalWidth || y >= kLogicalHeight) return Color::Clear();
  // Copies the whole output for a single pixel, so reading many this way is slow.
  SDL_Surface* surface = ReadOutput(nullptr);
  if (!surface) return Color::Clear();
  int windowW, windowH;
  SDL_GetWindowSize(_window, &windowW, &windowH);
  int wx, wy;
  // The half offsets aim at the centre of the logical pixel rather than its corner.
  SDL_RenderLogicalToWindow(_renderer, x + 0.5f, y + 0.5f, &wx, &wy);
  // Converts window units to output pixels: wx 100 in an 800-wide window with a 1600-wide output
  // gives 200.
  int px = windowW > 0 ? wx * surface->w / windowW : 0;
  int py = windowH > 0 ? wy * surface->h / windowH : 0;
  Color out = Color::Clear();
  if (px >= 0 && py >= 0 && px < surface->w && py < surface->h) {
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, so they can be
    // indexed directly.
    const auto* bytes = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
    out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
  }
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace rb
