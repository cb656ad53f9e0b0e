/* Loaded into the desktop game with LD_PRELOAD by the scripts beside it: appends the wall-clock time of every
   frame that reaches the screen to the file named by PRESENT_LOG, and with PRESENT_QUIT set ends the
   process after the first. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  void (*present)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  FILE* log = fopen(getenv("PRESENT_LOG"), "a");
  if (log) {
    fprintf(log, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
    fclose(log);
  }
  if (getenv("PRESENT_QUIT")) _Exit(0);
}
