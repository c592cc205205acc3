/*
 * Carries out drawing for one SDL renderer and owns the textures it uses. LoadImage and RenderText
 * store textures under fresh ids and return handles; DrawTriangles looks the id up again, so a
 * handle to a freed texture is noticed. RenderText stamps its entries with the frame number, and
 * EndFrame frees those whose stamp is too old. Images stay until the canvas is destroyed.
 */
#include "platform/render/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>

#include "platform/base/log.h"

namespace rb {

namespace {

// Text unused for this many frames (two seconds at 60) is freed: changing
// labels such as timers would otherwise pile up textures.
constexpr long kTextKeepFrames = 120;

// Rounds to nearest after clamping: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Part of the text cache key. Colours that round to the same bytes share a texture; opaque red
// packs to 0xFF0000FF.
unsigned PackColor(Color c) {
  SDL_Color s = ToSdl(c);
  return (unsigned(s.r) << 24) | (unsigned(s.g) << 16) | (unsigned(s.b) << 8) | s.a;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : _renderer(renderer) {
  assert(renderer && "SdlCanvas needs a renderer");
  IMG_Init(IMG_INIT_PNG);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
  for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.texture);
}

int SdlCanvas::Add(SDL_Texture* texture, Vec2 size) {
  // Ids are not reused, so an old handle cannot pick up a newer texture. Counting from 1 leaves 0
  // for the empty handle.
  int id = _nextId++;
  _textures[id] = Entry{texture, size};
  return id;
}

void SdlCanvas::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  // SDL_RenderClear ignores the clip; the reset is for the draws that follow.
  SDL_RenderSetClipRect(_renderer, nullptr);
  // The background is written opaque whatever alpha the colour has.
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
  SDL_RenderClear(_renderer);
}

void SdlCanvas::DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                              TextureHandle texture) {
  if (vertices.empty() || indices.size() < 3) return;
  assert(indices.size() % 3 == 0 && "DrawTriangles takes whole triangles");
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    auto it = _textures.find(texture.id);
    // A handle to freed text draws nothing rather than a flat box.
    if (it == _textures.end()) return;
    sdlTexture = it->second.texture;
  }
  _scratch.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    _scratch[i] = SDL_Vertex{{v.pos.x, v.pos.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
  }
#ifndef NDEBUG
  for (int index : indices) assert(index >= 0 && static_cast<std::size_t>(index) < vertices.size());
#endif
  // With a null texture SDL fills the triangles with the vertex colours alone.
  if (SDL_RenderGeometry(_renderer, sdlTexture, _scratch.data(), static_cast<int>(_scratch.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0) {
    Log::Error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
  }
}

TextureHandle SdlCanvas::LoadImage(const std::string& path) {
  if (auto it = _images.find(path); it != _images.end()) return it->second;
  TextureHandle handle;
  if (SDL_Surface* surface = IMG_Load(path.c_str())) {
    if (SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface)) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
      handle = TextureHandle{Add(texture, size), size};
    } else {
      Log::Error("cannot make a texture of " + path + ": " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
  } else {
    Log::Error("cannot load image " + path + ": " + IMG_GetError());
  }
  // Stored even when empty, so a missing file is opened and logged once rather than every frame.
  _images[path] = handle;
  return handle;
}

// Ask again each frame instead of keeping the handle: only this call renews the entry's stamp,
// drawing with the handle does not.
TextureHandle SdlCanvas::RenderText(const std::string& text, const std::string& fontPath, int pixelSize,
                                    Color color) {
  if (text.empty()) return {};
  TextKey key{text, fontPath, pixelSize, PackColor(color)};
  if (auto it = _texts.find(key); it != _texts.end()) {
    it->second.lastUsed = _frame;
    auto tex = _textures.find(it->second.id);
    return tex == _textures.end() ? TextureHandle{} : TextureHandle{it->second.id, tex->second.size};
  }
  TTF_Font* font = _fonts.Get(fontPath, pixelSize);
  if (!font) return {};
  // The plain call renders a single line. The wrapped one with width 0 breaks only at newlines.
  SDL_Surface* surface = text.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(color))
                             : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(color), 0);
  if (!surface) {
    Log::Error("cannot render text \"" + text + "\": " + TTF_GetError());
    return {};
  }
  TextureHandle handle;
  if (SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface)) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    handle = TextureHandle{Add(texture, size), size};
    // Only successes are cached, so a failed text is tried again on the next call.
    _texts[key] = TextEntry{handle.id, _frame};
  }
  SDL_FreeSurface(surface);
  return handle;
}

void SdlCanvas::SetClip(std::optional<PixelRect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  // Negative sizes become 0 before they reach SDL.
  SDL_Rect r{rect->x, rect->y, std::max(0, rect->w), std::max(0, rect->h)};
  SDL_RenderSetClipRect(_renderer, &r);
}

void SdlCanvas::EndFrame() {
  ++_frame;
  for (auto it = _texts.begin(); it != _texts.end();) {
    // Text last requested at frame 10 is kept at frame 130 and freed at 131, where the difference
    // is 121.
    if (_frame - it->second.lastUsed > kTextKeepFrames) {
      if (auto tex = _textures.find(it->second.id); tex != _textures.end()) {
        SDL_DestroyTexture(tex->second.texture);
        _textures.erase(tex);
      }
      it = _texts.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rb
