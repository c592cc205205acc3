#pragma once

#include <string>

#include "core/color.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Where the object's origin sits on the text: its left end, middle or right end
// (always the vertical middle).
enum class WorldTextAlignment { Left, Center, Right };
RB_ENUM_NAMES(WorldTextAlignment, {{WorldTextAlignment::Left, "Left"},
                                   {WorldTextAlignment::Center, "Center"},
                                   {WorldTextAlignment::Right, "Right"}});

// Text in the world: `_fontSize` is the font's pixel size expressed in world
// units, so it scales with the camera; rasterised at the screen's resolution.
// `_font` is a resource path to a font of the content ("Fonts/Title"); empty uses the bundled font.
// With a `_key` the text comes from the string table and follows language switches.
class TextRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<TextRenderer>& t) {
    t.Field("_text", &TextRenderer::_text)
        .Field("_key", &TextRenderer::_key)
        .Field("_fontSize", &TextRenderer::_fontSize)
        .Field("_color", &TextRenderer::_color)
        .Field("_alignment", &TextRenderer::_alignment)
        .Field("_font", &TextRenderer::_font)
        .Field("_sortingOrder", &TextRenderer::_sortingOrder);
  }

  const std::string& text() const { return _text; }
  // A literal text: it drops any key.
  void SetText(std::string text) {
    _key.clear();
    _text = std::move(text);
  }
  const std::string& key() const { return _key; }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  WorldTextAlignment alignment() const { return _alignment; }
  void SetAlignment(WorldTextAlignment alignment) { _alignment = alignment; }

  void Draw(RenderContext& ctx) override;
  bool OnlyDrawn() const override { return true; }

 protected:
  void Awake() override;

 private:
  std::string _text;
  std::string _key;
  float _fontSize = 0.5f;
  Color _color = Color::White();
  WorldTextAlignment _alignment = WorldTextAlignment::Center;
  ResourcePath _font;
  std::string _fontFile;  // resolved _font
  std::string _fontFor;   // the _font path _fontFile was resolved for
  Mesh _quad;
};

}  // namespace rb
