/*
 * Collapses both travel ends onto the body's current x and y.
 */
#include "elements/join_2d_controller.h"

namespace rb {

void Join2dController::ResetPosAnchor() {
  Vec3 at = transform().position();
  _pos1 = _pos2 = {at.x, at.y};
}

}  // namespace rb
