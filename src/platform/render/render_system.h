#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/signal.h"
#include "core/subscription.h"
#include "platform/render/render_device.h"

namespace rb {

class Renderer;
class Scene;

// Draws the scene's enabled renderers through the main camera, then the
// overlays (UI canvases) on top. Owns only its list of renderers; the device and
// the scene belong to the engine, and the scene must outlive the system. The
// engine publishes it with scene.SetService<RenderSystem>(&system); the
// destructor withdraws it.
class RenderSystem {
 public:
  static constexpr Color kDefaultBackground{0.19f, 0.30f, 0.47f, 1};

  RenderSystem(Scene& scene, RenderDevice* device);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  RenderDevice* device() const { return _device; }
  void SetDevice(RenderDevice* device) { _device = device; }

  // One frame: clear to the camera's background, renderers by sorting order
  // then registration order, overlays by order; presents when asked.
  void Render(bool present = true);

  // Called with the device after the world, lowest order first (ties in the
  // order added), until the subscription is disposed.
  Subscription AddOverlay(int order, std::function<void(RenderDevice&)> draw);

  // Renderers join in OnEnable and leave in OnDisable.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  std::size_t RendererCount() const { return _renderers.size(); }

  // The bundled font file ("Fonts/DejaVuSans.ttf" in the resources, else the build's copy).
  const std::string& defaultFontPath();

 private:
  struct Entry {
    Renderer* renderer;
    long sequence;
  };
  // One list per order: the map walks the orders, each list keeps ties in the order added.
  using Overlays = Signal<RenderDevice&>;

  Scene& _scene;
  RenderDevice* _device;
  std::vector<Entry> _renderers;
  std::map<int, Overlays> _overlays;
  std::vector<Entry> _drawList;
  long _nextSequence = 0;
  std::string _fontPath;
};

}  // namespace rb
