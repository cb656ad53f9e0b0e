/*
 * Shows the stage in an SDL window. `draw` has the painter paint the stage on a canvas in memory,
 * and `present` copies that canvas to a texture, which the renderer stretches over the window.
 * `stale_` forces this even when the painter reports no change. `video_` is the first member, so
 * SDL starts before the other SDL objects are made and shuts down after they are destroyed.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <stdexcept>

namespace toffle {
namespace {

// The art is baked at twice the stage's size, so painting more pixels than this adds nothing.
constexpr int kWidestCanvas = 2560;
constexpr int kTallestCanvas = 1440;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL would fall back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
  // The first finger arrives as the mouse and is listened for only there, so it counts once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL reads this when a texture is created, so it must be set before then; it smooths the
  // stretched canvas.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");
}

Window::Window(bool windowed) : windowed_(windowed) {
  SDL_Rect size{0, 0, static_cast<int>(kStageArea.width), static_cast<int>(kStageArea.height)};
  // Sized to the display but not yet full screen; `fill` does that. If the query fails, the
  // stage's size stands.
  if (!windowed) SDL_GetDisplayBounds(0, &size);
  window_.reset(SDL_CreateWindow("Tofflebrook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                 size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open a window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  // Without a renderer that waits for the refresh, drawing falls back to software.
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) fail("cannot draw in the window");
  // May be null, in which case `draw` keeps to the default cursor.
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

void Window::fill() {
  if (!windowed_) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::draw(const Stage& stage) {
  SDL_Cursor* cursor = stage.handCursor() && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);

  int width = 0;
  int height = 0;
  // Counts pixels, which can outnumber the window's units on a dense display. An output of 3840 by
  // 2160 is painted at 2560 by 1440 and stretched, and a size of 0 is raised to 1.
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const bool changed = painter_.paint(stage.drawList(), stage.screen, std::clamp(width, 1, kWidestCanvas),
                                      std::clamp(height, 1, kTallestCanvas), stage.tweening());
  if (changed || stale_) present();
}

void Window::present() {
  const Image& canvas = painter_.canvas();
  int width = 0;
  int height = 0;
  if (texture_) SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
  // A stale texture is replaced even at the right size, since its contents may be lost.
  if (stale_ || width != canvas.width() || height != canvas.height()) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     canvas.width(), canvas.height()));
  }
  SDL_UpdateTexture(texture_.get(), nullptr, canvas.row(0), canvas.width() * static_cast<int>(sizeof(Pixel)));
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
  stale_ = false;
}

Point Window::toStage(const Stage& stage, int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Mouse positions come in window units, not pixels, so the window's size is the one to scale by.
  // The half aims at the middle of the unit: in a window twice the stage's width, x = 9 lands at
  // 4.75.
  return Matrix::fitting(Rect::between(0, 0, width, height), stage.screen).apply(Point{x + 0.5, y + 0.5});
}

Millis Window::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // The rate is 0 when it is unknown or the query fails; 60 Hz is then assumed, about 16.7 ms.
  return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

}  // namespace toffle
