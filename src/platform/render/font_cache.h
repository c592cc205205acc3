#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/vec.h"

typedef struct _TTF_Font TTF_Font;

namespace rb {

// Open TrueType fonts by file and pixel size. Holds one reference on SDL_ttf for
// its lifetime, so several devices can share the library.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null (logged once per file) when the font cannot be opened.
  TTF_Font* Get(const std::string& path, int pixelSize);
  // The size in pixels of a line of text; zero when the font is missing.
  Vec2 Measure(const std::string& text, const std::string& path, int pixelSize);

 private:
  bool _ready = false;
  std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
  std::map<std::string, bool> _reported;
};

}  // namespace rb
