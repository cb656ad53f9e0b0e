// Full screen, landscape and the wake lock. A phone takes them away with every trip to the background, so
// every tap asks for what is missing.
import { ifAllowed } from './taps.js';

export class Screen {
  #taps;
  #signal;

  constructor(taps, signal) {
    this.#taps = taps;
    this.#signal = signal;
  }

  keepAwake() {
    let lock;
    const hold = () => {
      lock = Promise.resolve(lock).then((held) =>
        held && !held.released ? held : ifAllowed(() => navigator.wakeLock.request('screen')));
    };
    this.#taps.onEvery(hold);
    this.#signal.addEventListener('abort', () => lock?.then((held) => held?.release()));
  }

  fill() {
    let filled = false;
    this.#taps.onEvery(({ byFinger }) => {
      // Whoever has a mouse and has left full screen meant it.
      if (document.fullscreenElement || (filled && !byFinger)) return;
      ifAllowed(async () => {
        await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
        filled = true;
        await screen.orientation.lock('landscape');
      });
    }, { spendsTap: true });
    this.#signal.addEventListener('abort', () => ifAllowed(() => document.exitFullscreen()));
  }
}
