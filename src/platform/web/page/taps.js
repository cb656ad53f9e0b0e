// A browser grants sound, full screen, sensors and new tabs only at the moment when a finger is lifted.
// A new tab and full screen use that grant up, so they are asked for after everything else, the tab first.

export class Taps {
  #pressed = false;
  #once = [];
  #always = [];
  #spending = [];

  constructor(canvas, signal) {
    canvas.addEventListener('pointerdown', () => (this.#pressed = true), { signal });
    canvas.addEventListener('touchcancel', () => (this.#pressed = false), { signal });
    canvas.addEventListener('touchend', () => this.#lift({ byFinger: true }), { signal });
    canvas.addEventListener('mouseup', () => this.#lift({ byFinger: false }), { signal });
  }

  onEvery(listener, { spendsTap = false } = {}) {
    (spendsTap ? this.#spending : this.#always).push(listener);
  }

  // At the end of the tap that is under way, or now if there is none.
  whenLifted(action) {
    if (this.#pressed) this.#once.push(action);
    else action();
  }

  #lift(tap) {
    this.#pressed = false;
    for (const listener of [...this.#always, ...this.#once.splice(0), ...this.#spending]) listener(tap);
  }
}

// Asks for something that the browser may lack or refuse. The game goes on without it.
export async function ifAllowed(request) {
  try {
    return await request();
  } catch {
    return undefined;
  }
}
