/*
 * Opens a lock when the ball touches it with the right key, and releases the objects listed in
 * `_spawn`. Start builds those objects ahead of time under a switched-off holder, so that opening
 * only has to move them out and switch them on. Contact leads through OnBallContact to Open, which
 * releases them and then hides the lock.
 */
#include "elements/box_lock.h"

#include "ball/player.h"
#include "elements/character_lookup.h"
#include "elements/temporary_object.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"

namespace rb {

void BoxLock::Start() {
  ShowKeyPicture();
  ReadyReleased();
  Collider2D* lock = col();
  if (!lock) {
    Log::Error("Lock \"" + gameObject().name + "\" has no collider; the ball cannot open it");
    return;
  }
  // The collider's kind at Start decides which signal is used; a later change of it is not
  // followed.
  if (lock->isTrigger()) {
    bag() += lock->onTriggerEnter().Connect([this](Collider2D& other) {
      if (HasTag(other, "Player")) OnBallContact(other);
    });
  } else {
    bag() += lock->onCollisionEnter().Connect([this](const Collision2D& collision) {
      if (collision.collider && HasTag(*collision.collider, "Player")) OnBallContact(*collision.collider);
    });
  }
}

void BoxLock::OnBallContact(Collider2D& ball) {
  Collider2D* lock = col();
  if (!lock || !IsArmed(*lock)) return;
  // Looked up through the parents, so the touching collider may sit on a child of the player's
  // object.
  Player* player = ball.gameObject().GetComponentInParent<Player>();
  if (!player) return;
  bool hasKey = false;
  player->CheckKey(_keyId.value, hasKey);
  if (hasKey) Open();
}

void BoxLock::Open() {
  if (_isOpen) return;
  // Set before anything is released, so a further contact cannot release the objects twice.
  _isOpen = true;
  InstantiateObject();
  gameObject().SetActive(false);
}

void BoxLock::OnDestroy() {
  // Takes along whatever still waits under the holder; released objects have been moved out to the
  // root by then.
  if (GameObject* waiting = _waiting.Get()) scene().Destroy(*waiting);
}

// Builds at most once while the holder lives, and not at all when every path is empty.
void BoxLock::ReadyReleased() {
  auto* resources = scene().Service<Resources>();
  if (!resources || _isOpen || _waiting) return;
  bool any = false;
  for (const ResourcePath& path : _spawn) any = any || !path.empty();
  if (!any) return;
  // Switched off, and kept with the level so it goes with it.
  GameObject& waiting = scene().CreateObject("LockReleased");
  waiting.SetActive(false);
  KeepWithLevel(waiting, *this);
  _waiting = waiting.handle();
  _released.clear();
  for (const ResourcePath& path : _spawn) {
    GameObject* built =
        path.empty() ? nullptr : resources->Instantiate(scene(), path.path, Vec3{0, 0, 0}, Vec3{0, 0, 0}, &waiting.transform());
    // An empty handle is stored for an empty path or a failed build, so that index i means the
    // same in `_released` and `_spawn`.
    _released.push_back(built ? built->handle() : Handle<GameObject>());
  }
}

void BoxLock::InstantiateObject() {
  auto* resources = scene().Service<Resources>();
  if (!resources) return;
  Vec3 base = transform().position() + Vec3{0, kSpawnHeight, 0};
  for (std::size_t i = 0; i < _spawn.size(); ++i) {
    if (_spawn[i].empty()) continue;
    // Each object is placed by its index in the list: the third stands two spacings along x, even
    // if the second path is empty.
    Vec3 at = base + Vec3{kSpawnSpacing * static_cast<float>(i), 0, 0};
    GameObject* released = nullptr;
    if (i < _released.size()) {
      if (GameObject* ready = _released[i].Get(); ready && !ready->IsDestroyed()) {
        // Switched on as a new instance is, a root where it is put: every part awake
        // before any is enabled.
        scene().BeginInstance();
        Transform& t = ready->transform();
        t.SetParent(nullptr, false);
        t.SetLocalPosition(at);
        t.SetLocalEulerAngles(Vec3{0, 0, 0});
        scene().EndInstance(*ready);
        released = ready;
      }
    } else {
      // Built on the spot only when nothing was prepared for this index, as when Resources was not
      // there at Start.
      released = resources->Instantiate(scene(), _spawn[i].path, at, Vec3{0, 0, 0});
    }
    if (!released) continue;
    KeepWithLevel(*released, *this);
    Collider2D* collider = released->GetComponent<Collider2D>();
    if (collider) collider->SetEnabled(false);
    // The callbacks hold a handle, not a pointer, because the object may be destroyed before the
    // punch ends; they then do nothing.
    Handle<Collider2D> rearm = HandleTo(collider);
    // Held off on every punch step: a pickup's own Start switches its trigger back on.
    DoPunchScale(released->transform(), {0.5f, 0.5f, 0.5f}, kPunchSeconds, 4, 1)
        .OnUpdate([rearm] {
          if (Collider2D* c = rearm.Get()) c->SetEnabled(false);
        })
        .OnComplete([rearm] {
          if (Collider2D* c = rearm.Get()) c->SetEnabled(true);
        });
  }
}

void BoxLock::ShowKeyPicture() {
  SpriteRenderer* picture = _key.Get();
  if (!picture) return;
  if (const ResourcePath* sprite = PictureForKey(_keyId, _sprites, typeName() + " \"" + gameObject().name + "\""))
    picture->SetSprite(sprite->path);
}

}  // namespace rb
