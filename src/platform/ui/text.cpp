/*
 * Draws a string as one textured quad per non-empty line, placed in the widget's rect by its
 * alignment. The string is either set literally or resolved from a key; both routes end in the
 * same _text, which is what drawing reads. Layout is done in canvas pixels with y pointing up,
 * while glyphs are rendered at their on-screen pixel size and scaled back for layout.
 */
#include "platform/ui/text.h"

#include <cmath>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/scene/keyed_text.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_style.h"

namespace rb {

namespace {

// Starting with one empty line keeps back() valid for the first character. "a\n\nb" gives "a", ""
// and "b", and a trailing newline adds an empty last line that still counts in the block height.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '\n') lines.emplace_back();
    else lines.back() += ch;
  }
  return lines;
}

// Both helpers rely on TextAlignment being declared row by row, three to a row: MiddleRight is 5,
// so its column is 5 % 3 = 2 and its row 5 / 3 = 1.
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlignment a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

void Text::Describe(TypeBuilder<Text>& t) {
  t.Inherit<Graphic>()
      .Field("_text", &Text::_text)
      .Field("_key", &Text::_key)
      .Field("_fontSize", &Text::_fontSize)
      .Field("_alignment", &Text::_alignment);
}

void Text::Awake() {
  bag() += FollowLanguage(scene(), [this] { ResolveKey(); });
}

void Text::SetText(std::string text) {
  // Were the key kept, the next ResolveKey could overwrite the literal.
  _key.clear();
  _args.clear();
  _text = std::move(text);
}

void Text::SetKeyed(std::string key, std::vector<std::string> args) {
  // Key and arguments are both stored because a language switch runs ResolveKey again with them.
  _key = std::move(key);
  _args = std::move(args);
  ResolveKey();
}

void Text::SetName(const std::string& name) {
  if (HasKeyedText(scene(), "name." + name)) SetKeyed("name." + name);
  else SetText(name);
}

void Text::ResolveKey() {
  // When the lookup gives nothing, the previous _text stays.
  if (auto text = KeyedText(scene(), _key, _args)) _text = std::move(*text);
}

Vec2 Text::LineOrigin(const Rect& rect, Vec2 lineSize, int line, int lineCount, float lineHeight) const {
  float blockHeight = lineHeight * static_cast<float>(lineCount);
  float top = 0;
  switch (Row(_alignment)) {
    case 0: top = rect.max.y; break;
    case 1: top = rect.center().y + blockHeight * 0.5f; break;
    default: top = rect.min.y + blockHeight; break;
  }
  float x = 0;
  switch (Column(_alignment)) {
    case 0: x = rect.min.x; break;
    case 1: x = rect.center().x - lineSize.x * 0.5f; break;
    default: x = rect.max.x - lineSize.x; break;
  }
  // Each line sits centred in its slot, so lines of one text share a baseline spacing.
  float slotBottom = top - lineHeight * static_cast<float>(line + 1);
  return {x, slotBottom + (lineHeight - lineSize.y) * 0.5f};
}

float Text::drawnFontSize() const {
  const UiStyle* style = scene().Service<UiStyle>();
  return style ? _fontSize * style->textScale : _fontSize;
}

std::string Text::FontPath() {
  // The path is settled once, and the fallback is cached like a located font, so Resources is not
  // asked again afterwards.
  if (!_fontPath.empty()) return _fontPath;
  if (auto* resources = scene().Service<Resources>())
    if (auto found = resources->Locate("Fonts/DejaVuSans", {".ttf"})) _fontPath = found->string();
  if (_fontPath.empty()) _fontPath = std::string(RB_GENERATED_DIR) + "/Fonts/DejaVuSans.ttf";
  return _fontPath;
}

void Text::Draw(RenderDevice& device, const Rect& rect, const Affine2& toScreen) {
  float fontSize = drawnFontSize();
  if (_text.empty() || !(fontSize > 0)) return;
  // The root of the area factor gives one scale for both axes: stretching x by 2 and y by 8 gives
  // sqrt(16) = 4. fabs keeps mirrored transforms drawable.
  float scale = std::sqrt(std::fabs(toScreen.Determinant()));
  if (!(scale > 0)) return;
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  std::vector<std::string> lines = SplitLines(_text);
  float lineHeight = fontSize * 1.2f;
  Color color = drawColor();
  const std::string font = FontPath();
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    // An empty line draws nothing but keeps its slot, since i and the line count still include it.
    if (lines[i].empty()) continue;
    // White glyphs tinted by the vertex colour, so colour tweens reuse one texture.
    TextureHandle texture = device.RenderText(lines[i], font, pixelSize, Color::White());
    if (!texture) continue;
    // Texture pixels go back to canvas pixels here, because toScreen applies the scale again.
    Vec2 size = texture.size / scale;
    Vec2 o = LineOrigin(rect, size, i, static_cast<int>(lines.size()), lineHeight);
    std::vector<Vertex> quad = {
        {toScreen.Apply({o.x, o.y + size.y}), color, {0, 0}},
        {toScreen.Apply({o.x + size.x, o.y + size.y}), color, {1, 0}},
        {toScreen.Apply({o.x + size.x, o.y}), color, {1, 1}},
        {toScreen.Apply(o), color, {0, 1}},
    };
    device.DrawTriangles(quad, {0, 1, 2, 0, 2, 3}, texture);
  }
}

}  // namespace rb
