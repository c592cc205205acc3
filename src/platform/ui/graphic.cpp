/*
 * Describes the colour and raycast flag; tint and opacity stay undescribed.
 */
#include "platform/ui/graphic.h"

namespace rb {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
  t.Field("_color", &Graphic::_color).Field("_raycastTarget", &Graphic::_raycastTarget);
}

}  // namespace rb
