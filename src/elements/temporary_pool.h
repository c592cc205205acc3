#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween_animation.h"

namespace rb {

// Keeps what ShowTemporary shows (coin labels and the like) for the next time, so a
// label costs no building once the level runs. A kept object comes back as its template
// builds it: transforms, active and enabled flags, texts, and its tweens starting over.
// Only templates made of parts it knows how to bring back are kept (world texts without
// a text key, sprites and their colour, particles, authored tweens); the others are
// built and destroyed each time, as before.
// Lives on an object of its own in the level's map (the top of the source's hierarchy),
// so what it keeps dies with the level, as shown objects do.
class TemporaryPool : public Component {
 public:
  static constexpr const char* kObjectName = "TemporaryPool";

  // The pool of `source`'s level, made on first use.
  static TemporaryPool& Of(const Component& source);

  // Builds one more of `path` ahead (at level start), up to `most` kept in all, shown or
  // waiting: each element that will show one asks, so a level has about one per showing.
  void Prepare(const std::string& path, int most);
  // An instance of `path` at world `position`, kept with `source`'s level, that goes
  // `seconds` later (back to the pool, or destroyed); null when it does not build.
  GameObject* Show(const std::string& path, Vec3 position, double seconds, const Component& source);

  // Objects waiting to be shown again, for `path`.
  int Waiting(std::string_view path) const;

 protected:
  void OnDestroy() override;
  // Takes back what is due, at the point of the frame a delayed Destroy would remove it.
  void LateUpdate() override;

 private:
  struct ObjectState {
    Handle<GameObject> object;
    Vec3 localPosition, localEuler, localScale;
    bool active = true;
  };
  struct TextState {
    Handle<TextRenderer> renderer;
    std::string text;
    Color color;
    float fontSize = 0;
    WorldTextAlignment alignment = WorldTextAlignment::Center;
  };
  struct Instance {
    std::vector<ObjectState> objects;  // the root first
    std::vector<std::pair<Handle<Component>, bool>> enabled;
    std::vector<TextState> texts;
    std::vector<std::pair<Handle<SpriteRenderer>, Color>> sprites;
    std::vector<Handle<ParticleSystem>> particles;
    std::vector<Handle<TweenAnimation>> tweens;
    double due = 0;
    bool shown = false;
    GameObject* root() const { return objects.front().object.Get(); }
  };
  struct Family {
    std::string path;
    bool known = false;     // built once, so `reusable` says
    bool reusable = false;
    int asked = 0;          // Prepare calls
    std::vector<Instance> instances;
  };

  Family& FamilyOf(const std::string& path);
  // Builds one more for the family; null when the template does not build.
  GameObject* Build(Family& family, Vec3 position);
  void Reuse(Instance& instance, Vec3 position);
  void PutAway(Instance& instance);

  std::vector<Family> _families;
};

}  // namespace rb
