#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/color.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_json.h"
#include "platform/render/sprite_asset.h"
#include "platform/scene/object_ref.h"

namespace rb {

// Simple draws the sprite as authored. Sliced stretches it to `_size` but keeps
// box corner radii and outline widths (panels, platforms). Tiled repeats it over
// `_size`, whole tiles stretched slightly so they fit exactly.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
RB_ENUM_NAMES(SpriteDrawMode, {{SpriteDrawMode::Simple, "Simple"},
                               {SpriteDrawMode::Sliced, "Sliced"},
                               {SpriteDrawMode::Tiled, "Tiled"}});

// Draws a sprite resource (`_sprite`, "Sprites/coin") and/or shapes written in
// place (`_shapes`, same format as sprite files; level terrain uses these), both
// in the object's local units, tinted by `_color`.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("_sprite", &SpriteRenderer::_sprite)
        .Field("_shapes", &SpriteRenderer::_shapes)
        .Field("_color", &SpriteRenderer::_color)
        .Field("_sortingOrder", &SpriteRenderer::_sortingOrder)
        .Field("_flipX", &SpriteRenderer::_flipX)
        .Field("_flipY", &SpriteRenderer::_flipY)
        .Field("_drawMode", &SpriteRenderer::_drawMode)
        .Field("_size", &SpriteRenderer::_size);
  }

  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  const std::string& sprite() const { return _sprite.path; }
  // Another sprite resource; an empty path draws only the inline shapes.
  void SetSprite(const std::string& resourcePath);
  const std::vector<Shape>& shapes() const { return _shapes; }
  void SetShapes(std::vector<Shape> shapes);
  bool flipX() const { return _flipX; }
  void SetFlipX(bool flip);
  bool flipY() const { return _flipY; }
  void SetFlipY(bool flip);
  SpriteDrawMode drawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode);
  // The size Sliced and Tiled fill, in local units.
  Vec2 size() const { return _size; }
  void SetSize(Vec2 size);

  // Shifts the tiles of a Tiled sprite by this many tiles, wrapping round (a
  // scrolling texture); one more tile per scrolled axis keeps the area covered.
  Vec2 textureOffset() const { return _textureOffset; }
  void SetTextureOffset(Vec2 offset);

  // The mesh in local units, built on demand (exposed for tests and tools).
  const Mesh& LocalMesh();

  void Draw(RenderContext& ctx) override;
  bool OnlyDrawn() const override { return true; }

 private:
  void Rebuild(RenderContext* ctx);
  void LoadSprite();

  ResourcePath _sprite;
  std::vector<Shape> _shapes;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  Vec2 _size{1, 1};
  Vec2 _textureOffset{0, 0};
  Vec2 _cell{0, 0};            // a tile of the Tiled mesh
  bool _scrollX = false, _scrollY = false;  // the mesh holds the extra tile

  std::shared_ptr<const SpriteAsset> _asset;
  std::string _loadedPath;  // what _asset was loaded for
  bool _loadFailed = false;
  Mesh _mesh;       // shapes, untextured
  Mesh _imageMesh;  // the image sprite's quads, drawn with _texture
  bool _meshDirty = true;
  TextureHandle _texture;
  RenderDevice* _textureDevice = nullptr;  // _texture belongs to this device
  std::string _textureFile;
};

}  // namespace rb
