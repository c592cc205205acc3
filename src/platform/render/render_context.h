#pragma once

#include <string>

#include "core/color.h"
#include "platform/render/affine2.h"
#include "platform/render/mesh.h"
#include "platform/render/render_device.h"

namespace rb {

class Resources;

// What a renderer gets while the frame is drawn: the device, the camera's
// world-to-pixel map (y up in the world, y down on screen) and where fonts and
// sprites come from. Valid only during RenderSystem::Render.
struct RenderContext {
  RenderContext(RenderDevice& device_, Affine2 worldToPixels_, float pixelsPerUnit_, Resources* resources_,
                std::string fontPath_)
      : device(device_), worldToPixels(worldToPixels_), pixelsPerUnit(pixelsPerUnit_), resources(resources_),
        fontPath(std::move(fontPath_)) {}

  RenderDevice& device;
  Affine2 worldToPixels;
  float pixelsPerUnit = 72;     // screen pixels per world unit
  Resources* resources = nullptr;  // null in bare tests: sprite files do not load
  std::string fontPath;         // the default font file

  // Draws a mesh given in local units through localToWorld, multiplying its colours by tint.
  void DrawMesh(const Mesh& local, const Affine2& localToWorld, Color tint, TextureHandle texture = {});

 private:
  Mesh _scratch;
};

}  // namespace rb
