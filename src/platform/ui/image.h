#pragma once

#include <memory>

#include "platform/scene/object_ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image_mesh.h"

namespace rb {

struct SpriteAsset;

// A sprite (PNG or vector sprite, fitted into the rect) or a built-in shape filling
// its rect, in its colour. Filled images show fillAmount (0..1) of themselves:
// a radial sweep from the top, or a bar from the left or from the bottom.
class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t);

  const ResourcePath& sprite() const { return _sprite; }
  void SetSprite(const ResourcePath& sprite);
  ImageShape shape() const { return _shape; }
  void SetShape(ImageShape shape, float cornerRadius = 0) {
    _shape = shape;
    _radius = cornerRadius;
  }
  ImageType type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  float fillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // The triangles in the rect's space, before the sprite is applied.
  Mesh BuildMesh(const Rect& rect) const;
  void Draw(RenderDevice& device, const Rect& rect, const Affine2& toScreen) override;

 private:
  void LoadSprite();

  ResourcePath _sprite;
  ImageShape _shape = ImageShape::Rect;
  float _radius = 0;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  bool _fillClockwise = true;
  float _fillAmount = 1;
  bool _spriteTried = false;
  std::shared_ptr<const SpriteAsset> _spriteAsset;
};

}  // namespace rb
