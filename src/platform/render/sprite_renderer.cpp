/*
 * Turns a sprite resource and inline shapes into two cached meshes in local units, one for shapes
 * and one for the textured image, and draws both under the object's transform. The setters that
 * affect geometry just mark the cache through `_meshDirty`. Draw and LocalMesh both go through
 * Rebuild, which first lets LoadSprite bring the asset up to date, then loads the image if it has
 * a device, and remakes the meshes only when something marked them. Colour and the fraction of a
 * tile scrolled are applied at draw time, so changing them needs no new mesh.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shape_tessellator.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {

// Bad content must not make millions of tiles.
constexpr int kMaxTilesPerAxis = 256;

// Starts inside out, so the first Add sets both corners and an empty one stays invalid. A box flat
// on either axis is invalid too, which keeps Rebuild from dividing by a zero extent.
struct Bounds {
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  void Add(Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  bool valid() const { return hi.x > lo.x && hi.y > lo.y; }
  Vec2 size() const { return hi - lo; }
  Vec2 centre() const { return (lo + hi) / 2; }
};

void AppendMapped(const Mesh& source, const Affine2& map, Mesh& out) {
  // Taken before the vertices are added: with 4 already in `out`, source indices 0, 1, 2 become 4,
  // 5, 6.
  int base = static_cast<int>(out.vertices.size());
  for (const Vertex& v : source.vertices) out.vertices.push_back({map.Apply(v.pos), v.color, v.uv});
  for (int i : source.indices) out.indices.push_back(base + i);
}

Mesh Quad(Vec2 half) {
  Mesh m;
  // Texture v runs downwards while y runs up, so the top left corner gets {0, 0}.
  m.vertices = {{{-half.x, half.y}, Color::White(), {0, 0}},
                {{half.x, half.y}, Color::White(), {1, 0}},
                {{half.x, -half.y}, Color::White(), {1, 1}},
                {{-half.x, -half.y}, Color::White(), {0, 1}}};
  m.indices = {0, 1, 2, 0, 2, 3};
  return m;
}

}  // namespace

void SpriteRenderer::SetSprite(const std::string& resourcePath) {
  // The same path again changes nothing, so it does not retry a failed load either.
  if (resourcePath == _sprite.path) return;
  _sprite.path = resourcePath;
  _meshDirty = true;
}

void SpriteRenderer::SetShapes(std::vector<Shape> shapes) {
  _shapes = std::move(shapes);
  _meshDirty = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
  _meshDirty |= flip != _flipX;
  _flipX = flip;
}

void SpriteRenderer::SetFlipY(bool flip) {
  _meshDirty |= flip != _flipY;
  _flipY = flip;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  _meshDirty |= mode != _drawMode;
  _drawMode = mode;
}

void SpriteRenderer::SetSize(Vec2 size) {
  _meshDirty |= !(size == _size);
  _size = size;
}

void SpriteRenderer::SetTextureOffset(Vec2 offset) {
  _textureOffset = offset;
  // Only a move between zero and non-zero on an axis needs a rebuild, as it adds or drops the
  // extra tile. From 0.2 to 0.7 the mesh stays.
  _meshDirty |= (offset.x != 0) != _scrollX || (offset.y != 0) != _scrollY;
}

void SpriteRenderer::LoadSprite() {
  // A failure counts as a result, so a bad path is not loaded again every frame. Comparing with
  // `_loadedPath` also catches a path written straight into `_sprite`.
  if (_sprite.path == _loadedPath && (_asset || _loadFailed || _sprite.path.empty())) return;
  _meshDirty = true;
  _asset.reset();
  _loadFailed = false;
  _loadedPath = _sprite.path;
  if (_sprite.path.empty()) return;
  auto* resources = scene().Service<Resources>();
  if (!resources) {
    _loadFailed = true;  // a bare scene draws the inline shapes only
    return;
  }
  std::vector<JsonError> errors;
  _asset = SpriteAsset::Load(*resources, _sprite.path, errors);
  if (!_asset) {
    // Reported once; the object keeps running without its picture.
    _loadFailed = true;
    Resources::ReportErrors(errors);
  }
}

const Mesh& SpriteRenderer::LocalMesh() {
  Rebuild(nullptr);
  return _mesh;
}

void SpriteRenderer::Rebuild(RenderContext* ctx) {
  LoadSprite();
  if (ctx && _asset && !_asset->imageFile.empty() &&
      (_textureDevice != &ctx->device || _textureFile != _asset->imageFile)) {
    // Device and file are recorded whatever came back, so an image is requested once for that
    // pair, not on every draw.
    _texture = ctx->device.LoadImage(_asset->imageFile);
    _textureDevice = &ctx->device;
    _textureFile = _asset->imageFile;
    _meshDirty = true;
  }
  if (!_meshDirty) return;
  _meshDirty = false;
  // Records which extra tiles this mesh gets; SetTextureOffset and Draw rely on these flags
  // matching it.
  _scrollX = _textureOffset.x != 0;
  _scrollY = _textureOffset.y != 0;
  _mesh.Clear();
  _imageMesh.Clear();

  // Asset shapes come before inline ones. The pointers hold because neither list changes during
  // this call.
  std::vector<const Shape*> shapes;
  if (_asset)
    for (const Shape& s : _asset->shapes) shapes.push_back(&s);
  for (const Shape& s : _shapes) shapes.push_back(&s);

  Mesh image;
  if (_texture && _asset && !_asset->imageFile.empty()) image = Quad(_texture.size / SpriteAsset::kPixelsPerUnit / 2);

  Bounds bounds;
  for (const Shape* s : shapes)
    for (Vec2 p : ShapeTessellator::Outline(*s)) bounds.Add(p);
  for (const Vertex& v : image.vertices) bounds.Add(v.pos);

  Affine2 flip = Affine2::Scale({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f});
  Mesh authored;
  for (const Shape* s : shapes) ShapeTessellator::Tessellate(*s, authored);

  if (_drawMode == SpriteDrawMode::Simple || !bounds.valid()) {
    AppendMapped(authored, flip, _mesh);
    AppendMapped(image, flip, _imageMesh);
    return;
  }
  Vec2 natural = bounds.size();
  Vec2 target{std::abs(_size.x), std::abs(_size.y)};
  if (_drawMode == SpriteDrawMode::Sliced) {
    // A sprite 2 wide and 1 high with size {6, 1} gets scale {3, 1}: a rounded box 2 wide is
    // tessellated anew at 6, while other shapes have their finished mesh stretched.
    Vec2 scale{target.x / natural.x, target.y / natural.y};
    Affine2 map = flip * Affine2::Scale(scale);
    for (const Shape* s : shapes) {
      Mesh one;
      if (s->type == ShapeType::RoundedBox) {
        // Boxes grow in size, not in corners or outline.
        Shape box = *s;
        box.size = {s->size.x * scale.x, s->size.y * scale.y};
        box.offset = {s->offset.x * scale.x, s->offset.y * scale.y};
        ShapeTessellator::Tessellate(box, one);
        AppendMapped(one, flip, _mesh);
      } else {
        ShapeTessellator::Tessellate(*s, one);
        AppendMapped(one, map, _mesh);
      }
    }
    AppendMapped(image, map, _imageMesh);
    return;
  }
  // Tiled: whole tiles over the area centred on the object.
  int nx = std::clamp(static_cast<int>(std::lround(target.x / natural.x)), 1, kMaxTilesPerAxis);
  int ny = std::clamp(static_cast<int>(std::lround(target.y / natural.y)), 1, kMaxTilesPerAxis);
  // A target 5 wide over a natural width of 2 gives 2.5, rounded to 3 tiles of about 1.67 each.
  Vec2 cell{target.x / static_cast<float>(nx), target.y / static_cast<float>(ny)};
  _cell = cell;
  // Applied right to left: the content's centre moves to the origin first, then it is scaled to
  // one cell.
  Affine2 fit = Affine2::Scale({cell.x / natural.x, cell.y / natural.y}) * Affine2::Translate(-bounds.centre());
  for (int j = 0; j < ny + (_scrollY ? 1 : 0); ++j) {
    for (int i = 0; i < nx + (_scrollX ? 1 : 0); ++i) {
      // With a target 6 wide and 3 tiles, the centres are -2, 0 and 2; a scrolled axis adds one at
      // 4.
      Vec2 centre{-target.x / 2 + cell.x * (static_cast<float>(i) + 0.5f),
                  -target.y / 2 + cell.y * (static_cast<float>(j) + 0.5f)};
      Affine2 map = flip * Affine2::Translate(centre) * fit;
      AppendMapped(authored, map, _mesh);
      AppendMapped(image, map, _imageMesh);
    }
  }
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  // Leaving before Rebuild also puts off loading for a sprite that is fully transparent.
  if (_color.a <= 0) return;
  Rebuild(&ctx);
  Affine2 toWorld = Affine2::Of(transform());
  if (_drawMode == SpriteDrawMode::Tiled && (_scrollX || _scrollY)) {
    // Keeps the fraction of a tile: 2.25 gives 0.25 and -0.25 gives 0.75.
    auto wrap = [](float v) { return v - std::floor(v); };
    toWorld = toWorld * Affine2::Translate({-wrap(_textureOffset.x) * _cell.x, -wrap(_textureOffset.y) * _cell.y});
  }
  if (!_imageMesh.empty()) ctx.DrawMesh(_imageMesh, toWorld, _color, _texture);
  if (!_mesh.empty()) ctx.DrawMesh(_mesh, toWorld, _color);
}

}  // namespace rb
