/*
 * Drives the game from SDL's event queue. `run` draws the stage, sleeps for as long as `sleepTime`
 * allows or until an event comes, advances the stage, passes the events to the `handle` overloads
 * and lets the downloads get on. Input handlers and download listeners therefore run on the thread
 * that called `run`, and a slow one holds up the next frame.
 */
#include "platform/desktop/desktop_platform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

namespace toffle {
namespace {

constexpr Millis kDownloadPollPeriod = 5;
constexpr Millis kLongestSleep = 60000;

std::filesystem::path userDataFolder() {
  const std::unique_ptr<char, Destroyer<SDL_free>> path(SDL_GetPrefPath(nullptr, "tofflebrook"));
  if (!path)
    throw std::runtime_error(std::string("there is no data folder (try --data-dir): ") + SDL_GetError());
  return path.get();
}

// SDL polls instead of sleeping while its sensors are on, so they stay on only if there is one to read.
void openAccelerometer() {
  // Having no sensors is no error: the game just gets no tilt.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

}  // namespace

DesktopPlatform::DesktopPlatform(bool windowed, const std::filesystem::path& dataFolder)
    : window_(windowed),
      audio_(packFolder() / "music.wav"),
      storage_(dataFolder.empty() ? userDataFolder() : dataFolder) {
  openAccelerometer();
}

void DesktopPlatform::report(const std::string& line) { std::cerr << "tofflebrook: " << line << '\n'; }

void DesktopPlatform::open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) report("cannot open " + address + ": " + SDL_GetError());
}

void DesktopPlatform::run(const std::function<void()>& afterFirstFrame) {
  const auto start = std::chrono::steady_clock::now();
  // Milliseconds since `run` began, from a steady clock, so setting the system's time does not
  // make the stage jump.
  const auto now = [start] {
    return std::chrono::duration<Millis, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  window_.draw(stage_);
  if (afterFirstFrame) afterFirstFrame();
  while (running_) {
    window_.draw(stage_);
    if (!stage_.tweening()) window_.prepareAhead(stage_);
    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, sleepTime(now())) != 0;
    // The stage catches up before the events are handled, so a tap meets it as it stands after the
    // sleep, not before.
    stage_.advanceTo(now());
    // The first event comes from the wait and the rest are drained without waiting. Quitting
    // leaves the remainder unhandled.
    for (; pending && running_; pending = SDL_PollEvent(&event) != 0) handle(event);
    http_.poll();
    // What a tap has put off by no time at all belongs in the same picture.
    stage_.advanceTo(stage_.now());
  }
}

int DesktopPlatform::sleepTime(Millis now) const {
  Millis wake = stage_.nextDue().value_or(now + kLongestSleep);
  // Counted from the stage's own time, so time spent drawing shortens the sleep. At 60 Hz the loop
  // wakes about 15.7 ms after that time, one millisecond short of a refresh.
  if (stage_.tweening()) wake = std::min(wake, stage_.now() + window_.refreshPeriod() - 1);
  if (http_.busy()) wake = std::min(wake, now + kDownloadPollPeriod);
  // An overdue wake gives 0, which does not wait. Rounding up turns 0.3 ms into 1; rounding down
  // would spin until the moment came.
  return static_cast<int>(std::ceil(std::clamp(wake - now, 0.0, kLongestSleep)));
}

void DesktopPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return quit();
    case SDL_WINDOWEVENT:
      return handle(event.window);
    case SDL_RENDER_DEVICE_RESET:
      // The reset loses textures, and `invalidate` has the next `draw` make a new one.
      return window_.invalidate();
    case SDL_MOUSEMOTION:
      return stage_.pointerMove(window_.toStage(stage_, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Point point = window_.toStage(stage_, event.button.x, event.button.y);
      return event.type == SDL_MOUSEBUTTONDOWN ? stage_.pointerDown(point) : stage_.pointerUp(point);
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      // A key that is held down counts once.
      if (event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) backKey.emit();
      return;
    }
    case SDL_SENSORUPDATE: {
      // SDL reports metres per second squared; this gives multiples of gravity, so about 9.81
      // becomes 1.
      const auto g = [&](int axis) { return event.sensor.data[axis] / SDL_STANDARD_GRAVITY; };
      return accelerometer.emit({g(0), g(1), g(2)});
    }
    default:
      return;
  }
}

void DesktopPlatform::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return activated.emit();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return deactivated.emit();
    case SDL_WINDOWEVENT_LEAVE:
      return stage_.pointerGone();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return window_.invalidate();
    default:
      return;
  }
}

}  // namespace toffle
