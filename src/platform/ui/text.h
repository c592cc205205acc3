#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"

namespace rb {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
RB_ENUM_NAMES(TextAlignment, {{TextAlignment::UpperLeft, "UpperLeft"}, {TextAlignment::UpperCenter, "UpperCenter"},
                              {TextAlignment::UpperRight, "UpperRight"}, {TextAlignment::MiddleLeft, "MiddleLeft"},
                              {TextAlignment::MiddleCenter, "MiddleCenter"}, {TextAlignment::MiddleRight, "MiddleRight"},
                              {TextAlignment::LowerLeft, "LowerLeft"}, {TextAlignment::LowerCenter, "LowerCenter"},
                              {TextAlignment::LowerRight, "LowerRight"}});

// Lines of text ("\n" breaks them) in the bundled font, aligned in the rect.
// Font size is in canvas pixels. Not a raycast target unless asked. With a `_key` the
// text comes from the string table and follows every language switch.
class Text : public Graphic {
 public:
  Text() { _raycastTarget = false; }
  static void Describe(TypeBuilder<Text>& t);

  const std::string& text() const { return _text; }
  // A literal text (a count, a name): it drops any key.
  void SetText(std::string text);
  // The text the key names, its format filled with `args`; follows language switches.
  void SetKeyed(std::string key, std::vector<std::string> args = {});
  // A content name (a world, a skin): the table's "name.<name>" when it has one, so
  // names added without a translation still show as written.
  void SetName(const std::string& name);
  const std::string& key() const { return _key; }
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  // The size drawn: the authored one times the scene's UiStyle text scale.
  float drawnFontSize() const;
  TextAlignment alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

  // Where a line of `lineSize` (canvas pixels) goes in the rect: its bottom-left corner.
  // `line` of `lineCount` lines, each `lineHeight` tall.
  Vec2 LineOrigin(const Rect& rect, Vec2 lineSize, int line, int lineCount, float lineHeight) const;
  void Draw(RenderDevice& device, const Rect& rect, const Affine2& toScreen) override;

 protected:
  void Awake() override;

 private:
  std::string FontPath();
  void ResolveKey();

  std::string _text;
  std::string _key;
  std::vector<std::string> _args;
  float _fontSize = 32;
  TextAlignment _alignment = TextAlignment::MiddleCenter;
  std::string _fontPath;
};

}  // namespace rb
