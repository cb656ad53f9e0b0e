// The desktop's window: it shows what the painter paints, stretched to fit exactly.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/paint/painter.h"
#include "platform/platform.h"

namespace toffle {

template <auto destroy>
struct Destroyer {
  void operator()(auto* object) const { destroy(object); }
};

class Window : public Screen {
 public:
  // Throws if there is no display.
  explicit Window(bool windowed);

  void keepAwake() override { SDL_DisableScreenSaver(); }
  void fill() override;

  // Does nothing if the stage looks as it did.
  void draw(const Stage& stage);
  // While the stage is still: has the pictures that a tap may show next decoded, beside the game.
  void prepareAhead(const Stage& stage) { painter_.prepareAhead(stage.prospects(true)); }
  // The window has lost its contents, so the next `draw` must show them again.
  void invalidate() { stale_ = true; }
  Point toStage(const Stage& stage, int x, int y) const;
  Millis refreshPeriod() const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  void present();

  Video video_;
  bool windowed_;
  std::unique_ptr<SDL_Window, Destroyer<SDL_DestroyWindow>> window_;
  std::unique_ptr<SDL_Renderer, Destroyer<SDL_DestroyRenderer>> renderer_;
  std::unique_ptr<SDL_Texture, Destroyer<SDL_DestroyTexture>> texture_;
  std::unique_ptr<SDL_Cursor, Destroyer<SDL_FreeCursor>> hand_;
  Painter painter_;
  bool stale_ = true;
};

}  // namespace toffle
