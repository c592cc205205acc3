#include "app/overview.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "flow/camera_manager.h"
#include "flow/map_manager.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace rb {

namespace {
// A thin border so the anchors' edges stay visible.
constexpr float kMargin = 1.02f;
// Pixels between stacked rows, in the gap colour.
constexpr int kRowGap = 6;
constexpr Uint8 kGapGrey = 40;

struct Framing {
  MapManager* map = nullptr;
  Camera* camera = nullptr;
  Vec2 bl, size;
  float aspect = 16.0f / 9.0f;
};

bool Frame(Scene& scene, Framing& f, std::string& error) {
  f.map = scene.FindFirst<MapManager>();
  if (!f.map) {
    error = "no level map is loaded (start one with --level N or --map PATH)";
    return false;
  }
  f.camera = Camera::Main(scene);
  if (!f.camera) {
    error = "the scene has no camera";
    return false;
  }
  f.bl = f.map->AnchorBottomLeft();
  Vec2 tr = f.map->AnchorTopRight();
  f.size = {std::max(tr.x - f.bl.x, 1.0f), std::max(tr.y - f.bl.y, 1.0f)};
  Vec2 viewport = f.camera->viewportSize();
  if (viewport.y > 0) f.aspect = viewport.x / viewport.y;
  // The follow would pull the camera back to the ball on the next step.
  if (auto* manager = f.camera->gameObject().GetComponent<CameraManager>()) manager->SetEnabled(false);
  for (Canvas* canvas : scene.FindAll<Canvas>()) canvas->gameObject().SetActive(false);
  return true;
}

// Shows the world rectangle at `centre`, `size` whole in the view.
void Show(Camera& camera, Vec2 centre, Vec2 size, float aspect) {
  float fitted = std::max(size.y * 0.5f, size.x * 0.5f / aspect) * kMargin;
  Transform& t = camera.transform();
  // The world's background hangs under the camera and is sized for its own view.
  float zoom = camera.orthographicSize > 0 ? fitted / camera.orthographicSize : 1.0f;
  Vec3 s = t.localScale();
  t.SetLocalScale({s.x * zoom, s.y * zoom, s.z});
  camera.orthographicSize = fitted;
  t.SetPosition({centre.x, centre.y, t.position().z});
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
}  // namespace

int OverviewRows(Vec2 size, float aspect) {
  if (size.x <= 0 || size.y <= 0 || aspect <= 0) return 1;
  // k rows of width w/k stacked: the picture's shape is w / (k² h).
  int rows = static_cast<int>(std::lround(std::sqrt(size.x / (size.y * aspect))));
  return std::clamp(rows, 1, 8);
}

bool SaveLevelOverview(Engine& engine, const std::string& file, std::string& error) {
  Framing f;
  if (!Frame(engine.scene(), f, error)) return false;
  RenderDevice& device = engine.renderDevice();
  Vec2 viewport = device.size();
  const int rows = OverviewRows(f.size, f.aspect);
  const Vec2 band{f.size.x / static_cast<float>(rows), f.size.y};
  // The band's pixels in the view, as Show frames it.
  const float fitted = std::max(band.y * 0.5f, band.x * 0.5f / f.aspect) * kMargin;
  const float pixelsPerUnit = viewport.y / (2 * fitted);
  const int bandW = std::clamp(static_cast<int>(std::lround(band.x * pixelsPerUnit)), 1, static_cast<int>(viewport.x));
  const int bandH = std::clamp(static_cast<int>(std::lround(band.y * pixelsPerUnit)), 1, static_cast<int>(viewport.y));
  const int x0 = (static_cast<int>(viewport.x) - bandW) / 2;
  const int y0 = (static_cast<int>(viewport.y) - bandH) / 2;
  const int height = rows * bandH + (rows - 1) * kRowGap;
  std::unique_ptr<SDL_Surface, SurfaceFree> sheet(
      SDL_CreateRGBSurfaceWithFormat(0, bandW, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!sheet) {
    error = std::string("cannot make the overview picture: ") + SDL_GetError();
    return false;
  }
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, kGapGrey, kGapGrey, kGapGrey));
  for (int row = 0; row < rows; ++row) {
    Vec2 centre{f.bl.x + band.x * (static_cast<float>(row) + 0.5f), f.bl.y + band.y * 0.5f};
    Show(*f.camera, centre, band, f.aspect);
    engine.Render(false);
    // One read of the whole frame: a window reads back its output on every pixel asked.
    // The picture file itself holds each frame until the sheet replaces it.
    if (!device.SavePng(file, &error)) return false;
    std::unique_ptr<SDL_Surface, SurfaceFree> frame(IMG_Load(file.c_str()));
    if (!frame) {
      error = "cannot read back " + file + ": " + IMG_GetError();
      return false;
    }
    // A window's output may be larger than the view it draws.
    float scale = static_cast<float>(frame->w) / viewport.x;
    SDL_Rect from{static_cast<int>(std::lround(x0 * scale)), static_cast<int>(std::lround(y0 * scale)),
                  static_cast<int>(std::lround(bandW * scale)), static_cast<int>(std::lround(bandH * scale))};
    SDL_Rect to{0, row * (bandH + kRowGap), bandW, bandH};
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(frame.get(), &from, sheet.get(), &to) != 0) {
      error = std::string("cannot place a row of the overview: ") + SDL_GetError();
      return false;
    }
  }
  if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) {
    error = "cannot write " + file + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace rb
