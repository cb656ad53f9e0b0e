// The music. A page may make no sound before its first tap, so what the game asks for until then is remembered.
import { ifAllowed } from './taps.js';

export class Music {
  #report;
  #tune; // An AudioBuffer, once it is decoded.
  #context;
  #source;
  #wanted = false;

  constructor(taps, report, signal) {
    this.#report = report;
    taps.onEvery(() => ifAllowed(() => {
      this.#context ??= new AudioContext();
      this.#follow();
      return this.#context.resume();
    }));
    document.addEventListener('visibilitychange', () => this.#follow(), { signal });
    signal.addEventListener('abort', () => {
      this.stop();
      this.#context?.close();
    });
  }

  async load(bytes) {
    try {
      this.#tune = await new OfflineAudioContext(1, 1, 44100).decodeAudioData(bytes.buffer);
      this.#follow();
    } catch (error) {
      this.#report(`playing without sound: ${error.message}`);
    }
  }

  loop() {
    this.stop();
    this.#wanted = true;
    this.#follow();
  }

  stop() {
    this.#wanted = false;
    this.#source?.stop();
    this.#source = undefined;
  }

  #follow() {
    // The play page may come up, and ask for music, while the game is already in the background.
    if (!this.#wanted || this.#source || !this.#tune || !this.#context || document.hidden) return;
    this.#source = new AudioBufferSourceNode(this.#context, { buffer: this.#tune, loop: true });
    this.#source.connect(this.#context.destination);
    this.#source.start();
    ifAllowed(() => this.#context.resume());
  }
}
