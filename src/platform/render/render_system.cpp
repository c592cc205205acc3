/*
 * Keeps the list of enabled renderers and draws a frame from it. Render clears the device, walks a
 * sorted copy of the list, then runs the overlays on top. Add and Remove may be called in the
 * middle of that walk: additions wait for the next frame, while removals also blank the entry in
 * the copy.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

RenderSystem::RenderSystem(Scene& scene, RenderDevice* device) : _scene(scene), _device(device) {}

RenderSystem::~RenderSystem() {
  // Renderers disabled after this point must not reach a dead system.
  if (_scene.Service<RenderSystem>() == this) _scene.SetService<RenderSystem>(nullptr);
}

void RenderSystem::Add(Renderer& renderer) {
  // Removing first keeps one entry per renderer. Adding again gives a new sequence number, so the
  // renderer moves on top of others with the same sorting order.
  Remove(renderer);
  _renderers.push_back({&renderer, _nextSequence++});
}

void RenderSystem::Remove(Renderer& renderer) {
  std::erase_if(_renderers, [&](const Entry& e) { return e.renderer == &renderer; });
  // A renderer leaving while the frame is drawn is skipped by the walk.
  for (Entry& e : _drawList)
    if (e.renderer == &renderer) e.renderer = nullptr;
}

Subscription RenderSystem::AddOverlay(int order, std::function<void(RenderDevice&)> draw) {
  assert(draw && "AddOverlay needs a drawing function");
  return _overlays[order].Connect(std::move(draw));
}

const std::string& RenderSystem::defaultFontPath() {
  // The path is looked up once and then kept, so resources published after the first call do not
  // change it.
  if (_fontPath.empty()) {
    if (auto* resources = _scene.Service<Resources>())
      if (auto file = resources->Locate("Fonts/DejaVuSans", {".ttf"})) _fontPath = file->string();
    if (_fontPath.empty()) _fontPath = std::string(RB_GENERATED_DIR) + "/Fonts/DejaVuSans.ttf";
  }
  return _fontPath;
}

void RenderSystem::Render(bool present) {
  if (!_device) return;
  Camera* camera = Camera::Main(_scene);
  _device->BeginFrame(camera ? camera->backgroundColor : kDefaultBackground);

  Vec2 viewport = _device->size();
  // Without a main camera the frame is still drawn, from the world origin with an orthographic
  // size of 5.
  Affine2 view = camera ? Camera::WorldToPixels(camera->transform().position().xy(), camera->orthographicSize, viewport)
                        : Camera::WorldToPixels({0, 0}, 5, viewport);
  RenderContext ctx{*_device, view, view.ex.x, _scene.Service<Resources>(), defaultFontPath()};

  // A snapshot: a renderer disabled while another draws must not break the walk.
  _drawList = _renderers;
  // The comparison dereferences the pointers, so sorting must come before the walk, where Remove
  // can set them to null.
  std::stable_sort(_drawList.begin(), _drawList.end(), [](const Entry& a, const Entry& b) {
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    return a.sequence < b.sequence;
  });
  for (std::size_t i = 0; i < _drawList.size(); ++i) {
    Renderer* renderer = _drawList[i].renderer;
    if (renderer && renderer->isActiveAndEnabled()) renderer->Draw(ctx);
  }
  _drawList.clear();
  // A clip left behind by a renderer must not cut off the overlays.
  _device->SetClip(std::nullopt);

  // Snapshots first: an overlay added by another during the frame waits for the next.
  std::vector<std::pair<const Overlays*, Overlays::Snapshot>> walk;
  walk.reserve(_overlays.size());
  // Map nodes stay in place on insertion, so these pointers hold even if an overlay adds a new
  // order while drawing.
  for (const auto& [order, overlays] : _overlays) walk.emplace_back(&overlays, overlays.TakeSnapshot());
  for (const auto& [overlays, snapshot] : walk) overlays->EmitTo(snapshot, *_device);
  if (present) _device->EndFrame();
}

}  // namespace rb
