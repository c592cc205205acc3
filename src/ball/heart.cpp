#include "ball/heart.h"

#include "ball/player.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"

namespace rb {

namespace {
constexpr double kNoticeTime = 3;
constexpr float kNoticeRise = 0.4f;
constexpr float kFlyUp = 3;
}  // namespace

void Heart::Describe(TypeBuilder<Heart>& t) {
  t.Field("_col", &Heart::_col)
      .Field("_hasAds", &Heart::_hasAds)
      .Field("_iconAds", &Heart::_iconAds)
      .Field("_notifyTxtAds", &Heart::_notifyTxtAds)
      .Field("_duration", &Heart::_duration)
      .Field("_ease", &Heart::_ease)
      .Field("_icon", &Heart::_icon)
      .Field("_bubble", &Heart::_bubble);
}

void Heart::Awake() {
  if (!_col) _col.target = HandleTo(GetComponent<Collider2D>());
}

void Heart::Start() {
  if (Collider2D* col = _col.Get())
    bag() += col->onTriggerEnter().Connect([this](Collider2D& other) {
      if (other.gameObject().CompareTag("Player")) OnTouch(other);
    });
}

void Heart::OnTouch(Collider2D& other) {
  _colPlayer = HandleTo(&other);
  if (!_hasAds) {
    Add();
    return;
  }
  // No rewarded videos exist yet, so none is ever ready.
  ShowNoVideoNotice();
}

void Heart::ShowNoVideoNotice() {
  Resources* resources = scene().Service<Resources>();
  if (!resources || _notifyTxtAds.empty()) return;
  Vec3 at = transform().position() + Vec3{0, kNoticeRise, 0};
  if (GameObject* notice = resources->Instantiate(scene(), _notifyTxtAds.path, at, Vec3{0, 0, 0}))
    scene().Destroy(*notice, kNoticeTime);
}

void Heart::Add() {
  if (Collider2D* col = _col.Get()) col->SetEnabled(false);
  Collider2D* touched = _colPlayer.Get();
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr) {
    player->AddHealth(1);
    player->Laugh();
  }
  Transform& t = transform();
  bag() += DoMove(t, t.position() + Vec3{0, kFlyUp, 0}, _duration).SetEase(_ease).AsSubscription();
  bag() += DoScale(t, 0.0f, _duration).SetEase(_ease).AsSubscription();
}

}  // namespace rb
