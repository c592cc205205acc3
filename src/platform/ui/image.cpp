/*
 * Draws a UI image as one triangle mesh, from a sprite or from a built-in shape. Draw is the entry
 * point: it loads the sprite on first use, builds the mesh in the rect's layout space, moves it to
 * the screen and submits it. A sprite without an image file takes the vector route through
 * FitVectorSprite, while an image file or no sprite at all goes through BuildMesh. SetSprite drops
 * the loaded asset, so the next Draw loads the new one.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_device.h"
#include "platform/render/shape_tessellator.h"
#include "platform/render/sprite_asset.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

void Image::Describe(TypeBuilder<Image>& t) {
  t.Inherit<Graphic>()
      .Field("_sprite", &Image::_sprite)
      .Field("_shape", &Image::_shape)
      .Field("_radius", &Image::_radius)
      .Field("_type", &Image::_type)
      .Field("_fillMethod", &Image::_fillMethod)
      .Field("_fillClockwise", &Image::_fillClockwise)
      .Field("_fillAmount", &Image::_fillAmount);
}

// By reference: the HUD sets the same sprites again on every change, and that copies nothing.
void Image::SetSprite(const ResourcePath& sprite) {
  // An unchanged path keeps the loaded asset, and also keeps a failed attempt from being repeated.
  if (sprite == _sprite) return;
  _sprite = sprite;
  _spriteTried = false;
  _spriteAsset.reset();
}

// std::clamp passes NaN through, so non-finite values are turned into 0 first: 1.7 gives 1, but
// infinity gives 0.
void Image::SetFillAmount(float amount) { _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f; }

Mesh Image::BuildMesh(const Rect& rect) const {
  ImageGeometry g;
  g.rect = rect;
  // A PNG sprite is a textured rect whatever the shape says.
  g.shape = _spriteAsset && !_spriteAsset->imageFile.empty() ? ImageShape::Rect : _shape;
  g.cornerRadius = _radius;
  g.type = _type;
  g.fillMethod = _fillMethod;
  g.fillAmount = _fillAmount;
  g.clockwise = _fillClockwise;
  g.color = drawColor();
  return BuildImageMesh(g);
}

void Image::LoadSprite() {
  if (_spriteTried || _sprite.empty()) return;
  // Set before the attempt, so a sprite that fails to load is not looked up and reported again on
  // each Draw.
  _spriteTried = true;
  auto* resources = scene().Service<Resources>();
  if (!resources) return;
  std::vector<JsonError> errors;
  _spriteAsset = SpriteAsset::Load(*resources, _sprite.path, errors);
  // Reported once; the image then draws its plain shape so the screen stays usable.
  if (!errors.empty()) Resources::ReportErrors(errors);
}

namespace {

// A vector sprite scaled to fit the rect, keeping its proportions, centred.
Mesh FitVectorSprite(const SpriteAsset& asset, const Rect& rect, Color tint) {
  // The bounds come from the tessellated vertices. A 200 by 100 sprite in a 100 by 100 rect has
  // ratios 0.5 and 1, so it is scaled by 0.5 to 100 by 50.
  Mesh mesh = ShapeTessellator::Tessellate(asset.shapes);
  if (mesh.vertices.empty()) return mesh;
  Vec2 lo = mesh.vertices[0].pos, hi = lo;
  for (auto& v : mesh.vertices) {
    lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
    hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
  }
  Vec2 span = hi - lo;
  // The smaller ratio makes both axes fit; the span checks avoid dividing by zero.
  float scale = std::min(span.x > 0 ? rect.size().x / span.x : 0.f, span.y > 0 ? rect.size().y / span.y : 0.f);
  Vec2 centre = (lo + hi) * 0.5f;
  for (auto& v : mesh.vertices) {
    v.pos = rect.center() + (v.pos - centre) * scale;
    v.color = v.color * tint;
  }
  return mesh;
}

}  // namespace

void Image::Draw(RenderDevice& device, const Rect& rect, const Affine2& toScreen) {
  LoadSprite();
  Mesh mesh;
  TextureHandle texture;
  if (_spriteAsset && _spriteAsset->imageFile.empty()) {
    mesh = FitVectorSprite(*_spriteAsset, rect, drawColor());
  } else {
    mesh = BuildMesh(rect);
    if (_spriteAsset) texture = device.LoadImage(_spriteAsset->imageFile);
  }
  if (mesh.empty()) return;
  // Applied last, because fitting and filling work on an axis-aligned rect and toScreen may rotate
  // it.
  for (auto& v : mesh.vertices) v.pos = toScreen.Apply(v.pos);
  device.DrawTriangles(mesh.vertices, mesh.indices, texture);
}

}  // namespace rb
