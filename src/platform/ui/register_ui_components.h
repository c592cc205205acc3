#pragma once

namespace rb {

// Registers Canvas, RectTransform, Image, Text, Button and ScrollList for templates.
void RegisterUiComponents();

}  // namespace rb
