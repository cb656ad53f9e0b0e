// Gives the game its time and shows its frames. While nothing moves, it sleeps.

const LONGEST_SLEEP = 60_000;

export class Loop {
  #game;
  #painter;
  #fail;
  #signal;
  #start = performance.now();
  #alarm;
  #drawing = false; // From asking for a frame until it is on the screen.
  #stale = true; // The canvas has to be painted even if the stage has not changed.

  constructor(game, painter, fail, signal) {
    this.#game = game;
    this.#painter = painter;
    this.#fail = fail;
    this.#signal = signal;
    painter.onStale(() => this.run(() => (this.#stale = true)), signal);
    this.run();
  }

  // Brings the game up to the present and lets `event` happen to it.
  run(event) {
    if (this.#signal.aborted) return;
    try {
      const now = this.#now();
      this.#game.advanceTo(now);
      event?.();
      // What a tap has put off by no time at all belongs in the same picture.
      this.#game.advanceTo(now);
      this.#plan();
    } catch (error) {
      this.#fail(error);
    }
  }

  #now() {
    return performance.now() - this.#start;
  }

  #plan() {
    clearTimeout(this.#alarm);
    const sleep = Math.min(this.#game.nextDue() - this.#now(), LONGEST_SLEEP);
    this.#alarm = setTimeout(() => this.run(), Math.ceil(sleep));
    if (this.#drawing || !(this.#stale || this.#game.tweening() || this.#game.changed())) return;
    this.#drawing = true;
    requestAnimationFrame(() => this.#draw().catch(this.#fail));
  }

  async #draw() {
    this.run();
    if (this.#signal.aborted) return;
    if (this.#stale || this.#game.changed()) {
      this.#stale = false;
      await this.#painter.show(this.#game.takeFrame(), (op) => this.#game.picture(op));
      if (!this.#game.tweening()) {
        this.#painter.prepareAhead(this.#game.takeProspects(), (op) => this.#game.prospect(op));
      }
    }
    this.#drawing = false;
    this.#plan();
  }
}
