#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/font_cache.h"
#include "platform/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace rb {

// The drawing shared by the window and offscreen devices: triangles through
// SDL_RenderGeometry, and the image and text textures of one SDL renderer.
// The renderer belongs to the caller and must outlive the canvas.
class SdlCanvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer);
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void Clear(Color color);
  void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, TextureHandle texture);
  TextureHandle LoadImage(const std::string& path);
  TextureHandle RenderText(const std::string& text, const std::string& fontPath, int pixelSize, Color color);
  void SetClip(std::optional<PixelRect> rect);
  // Ends the frame's bookkeeping: text not drawn for a while is freed.
  void EndFrame();

  std::size_t TextureCount() const { return _textures.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    Vec2 size;
  };
  struct TextEntry {
    int id = 0;
    long lastUsed = 0;
  };
  using TextKey = std::tuple<std::string, std::string, int, unsigned>;

  int Add(SDL_Texture* texture, Vec2 size);

  SDL_Renderer* _renderer;
  FontCache _fonts;
  std::unordered_map<int, Entry> _textures;
  std::map<std::string, TextureHandle> _images;  // also remembers failures (id 0)
  std::map<TextKey, TextEntry> _texts;
  std::vector<SDL_Vertex> _scratch;
  int _nextId = 1;
  long _frame = 0;
};

}  // namespace rb
