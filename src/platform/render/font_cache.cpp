/*
 * Opens fonts on demand, one per path and pixel size, and keeps them until destruction, when they
 * are closed before the library is released. If the library failed to start, lookups give null and
 * measurements zero.
 */
#include "platform/render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/base/log.h"

namespace rb {

FontCache::FontCache() {
  _ready = TTF_Init() == 0;
  if (!_ready) Log::Error(std::string("text disabled: TTF_Init failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [key, font] : _fonts)
    if (font) TTF_CloseFont(font);
  if (_ready) TTF_Quit();
}

TTF_Font* FontCache::Get(const std::string& path, int pixelSize) {
  if (!_ready || path.empty()) return nullptr;
  // Clamped before the key is built, so sizes 0 and -5 share the entry for 1.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto key = std::make_pair(path, pixelSize);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  // Keyed by path alone: a file that fails at several sizes is logged once.
  if (!font && !_reported[path]) {
    _reported[path] = true;
    Log::Error("cannot open font " + path + ": " + TTF_GetError());
  }
  // A missing font is remembered too, so it is not retried every frame.
  _fonts[key] = font;
  return font;
}

Vec2 FontCache::Measure(const std::string& text, const std::string& path, int pixelSize) {
  TTF_Font* font = Get(path, pixelSize);
  if (!font) return {};
  int w = 0, h = 0;
  // An empty line has no width but keeps the font's height.
  if (text.empty()) return {0, static_cast<float>(TTF_FontHeight(font))};
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace rb
