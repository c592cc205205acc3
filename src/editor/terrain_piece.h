#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/vec.h"

namespace rb {

// The colours of a terrain style: body gradient top to bottom, the top band, the
// highlight line on the surface and the outline ("#rrggbb").
struct TerrainStyle {
  std::string name;
  std::vector<std::string> body;
  std::string band, highlight, outline;
};

// Solid terrain as the shipped layouts draw it: a polygon collider and its shapes (the
// body, a band under the surface, a highlight line along it), in the element's own units.
// `top` is the walkable surface left to right; `outline` the whole polygon.
nlohmann::json TerrainComponents(const std::vector<Vec2>& outline, const std::vector<Vec2>& top,
                                 const TerrainStyle& style);

// The pieces the palette offers, standing on their origin.
enum class TerrainKind { Ground, Block, Slope, Curve };
// The name stem of a piece ("Ground", "Ledge", ...): a ground's profile stays editable point by point.
const char* TerrainBaseName(TerrainKind kind);
// A new piece: ground is a flat strip `width` wide; a block `width` by `height` hanging
// from its top edge; a slope rising `height` over `width`; a curve a bump `height` high.
nlohmann::json TerrainObject(TerrainKind kind, float width, float height, const TerrainStyle& style);

// Ground: the surface profile, its body reaching kGroundDepth below its lowest point.
inline constexpr float kGroundDepth = 6;
nlohmann::json GroundComponents(std::vector<Vec2> top, const TerrainStyle& style);
// The surface profile of a ground element (a "Ground" object drawn as above); empty otherwise.
std::vector<Vec2> GroundProfile(const nlohmann::json& element);
// A terrain element drawn again in `style`, its outline and surface kept; unchanged when it is
// not terrain drawn as above.
nlohmann::json Restyled(const nlohmann::json& element, const TerrainStyle& style);
// Keeps the friction of `element`'s collider on the collider of new `components` (ice stays ice).
void KeepFriction(const nlohmann::json& element, nlohmann::json& components);
// The style a terrain element was drawn in, matched by its colours; `fallback` when none matches.
const TerrainStyle& StyleOf(const nlohmann::json& element, const std::vector<TerrainStyle>& styles,
                            const TerrainStyle& fallback);

}  // namespace rb
