/*
 * Fills the component registry with the level elements, tying each class to a string key. One call
 * to RegisterElementComponents is enough for the motion effects too, since it ends by calling
 * their own registration. The order of the lines carries no data from one to the next; what
 * matters is the pairing of type and string.
 */
#include "elements/register_element_components.h"

#include "elements/anim_cannon.h"
#include "elements/anim_red_button.h"
#include "elements/anim_win_door.h"
#include "elements/bottom_water.h"
#include "elements/box_lock.h"
#include "elements/bridge_roller.h"
#include "elements/bullet.h"
#include "elements/cannon.h"
#include "elements/center_of_mass.h"
#include "elements/chain.h"
#include "elements/chest_key.h"
#include "elements/coin.h"
#include "elements/cut_mouse.h"
#include "elements/death_box.h"
#include "elements/direction_trans.h"
#include "elements/door_lock.h"
#include "elements/door_remoted.h"
#include "elements/door_remoted_3.h"
#include "elements/drop_platfrom.h"
#include "elements/enemy.h"
#include "elements/heart.h"
#include "elements/hinge_joint_2d_map9.h"
#include "elements/hingle_joint_2d_controller.h"
#include "elements/ice_drop.h"
#include "elements/key_box.h"
#include "elements/life.h"
#include "elements/link.h"
#include "elements/magnet.h"
#include "elements/platfrom_teleport.h"
#include "elements/register_motion_effect_components.h"
#include "elements/remote.h"
#include "elements/remote_button.h"
#include "elements/rope.h"
#include "elements/slider_joint_2d_controller.h"
#include "elements/spike.h"
#include "elements/spring.h"
#include "elements/star.h"
#include "elements/surface_water.h"
#include "elements/teleport_door.h"
#include "elements/wheel_joint_2d_controller.h"
#include "elements/win_door.h"
#include "elements/win_point.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterElementComponents() {
  // Bound by reference, so the entries land in the shared registry and not in a copy.
  auto& r = ComponentRegistry::Instance();
  // The string must repeat the class name letter for letter, odd spellings such as
  // PlatfromTeleport included. The compiler does not compare the two, so a slip would still build
  // and register the class under the wrong key.
  r.Register<Star>("Star");
  r.Register<Coin>("Coin");
  r.Register<WinPoint>("WinPoint");
  r.Register<WinDoor>("WinDoor");
  r.Register<AnimWinDoor>("AnimWinDoor");
  r.Register<DeathBox>("DeathBox");
  r.Register<Spike>("Spike");
  r.Register<BottomWater>("BottomWater");
  r.Register<SurfaceWater>("SurfaceWater");
  r.Register<IceDrop>("IceDrop");
  r.Register<Cannon>("Cannon");
  r.Register<AnimCannon>("AnimCannon");
  r.Register<Bullet>("Bullet");
  r.Register<DirectionTrans>("DirectionTrans");
  r.Register<Heart>("Heart");
  // Life and Magnet are registered as concrete types. The fields of their base ItemGamePlay come
  // in through Inherit in their Describe, so the base has no line here.
  r.Register<Life>("Life");
  r.Register<Magnet>("Magnet");
  r.Register<KeyBox>("KeyBox");
  r.Register<BoxLock>("BoxLock");
  r.Register<ChestKey>("ChestKey");
  r.Register<DoorLock>("DoorLock");
  r.Register<Spring>("Spring");
  r.Register<TeleportDoor>("TeleportDoor");
  r.Register<PlatfromTeleport>("PlatfromTeleport");
  r.Register<DropPlatfrom>("DropPlatfrom");
  // A key of its own beside DropPlatfrom: the suffix is part of the name.
  r.Register<DropPlatfrom_2>("DropPlatfrom_2");
  r.Register<Enemy>("Enemy");
  r.Register<BridgeRoller>("BridgeRoller");
  r.Register<WheelJoint2dController>("WheelJoint2dController");
  r.Register<HingeJoint2dMap9>("HingeJoint2dMap9");
  r.Register<SetCenterMassEdit>("SetCenterMassEdit");
  r.Register<CenterRigidbody2d>("CenterRigidbody2d");
  r.Register<Rope>("Rope");
  r.Register<Link>("Link");
  r.Register<Chain>("Chain");
  r.Register<CutMouse>("CutMouse");
  r.Register<Remote>("Remote");
  r.Register<RemoteButton>("RemoteButton");
  r.Register<AnimRedButton>("AnimRedButton");
  // The doors are registered, not their base ObjectRemoted, which serves only to be derived from.
  r.Register<DoorRemoted>("DoorRemoted");
  r.Register<DoorRemoted_3>("DoorRemoted_3");
  r.Register<SliderJoint2dController>("SliderJoint2dController");
  r.Register<HingleJoint2dController>("HingleJoint2dController");
  RegisterMotionEffectComponents();
}

}  // namespace rb
