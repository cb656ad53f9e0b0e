// Keeps the pictures that were shown last decoded, within a budget.
import { haloOf } from './halo.js';
import { decode, halved, release } from './image.js';

const BUDGET = 100 << 20; // Bytes.

export class PictureCache {
  // By picture id, the one used longest ago first. An entry maps the names of variants to images.
  #entries = new Map();
  #lost = false;

  // Decodes whatever the ops need, and makes room by dropping what was used longest ago.
  // `pictureOf(index)` is called at once or never.
  async prepare(ops, pictureOf) {
    if (this.#lost) this.#trim(0, new Set());
    this.#lost = false;
    const decodings = [];
    ops.forEach(({ pictureId }, index) => {
      let entry = this.#entries.get(pictureId);
      if (!entry) {
        entry = new Map();
        decodings.push(decode(pictureOf(index)).then((image) => entry.set(0, image)));
      }
      this.#entries.delete(pictureId);
      this.#entries.set(pictureId, entry);
    });
    if (decodings.length === 0) return;
    await Promise.all(decodings);
    this.#trim(BUDGET, new Set(ops.map((op) => op.pictureId)));
  }

  // The images have lost their pixels. The next `prepare` starts afresh.
  forget() {
    this.#lost = true;
  }

  // A prepared picture, halved `level` times.
  image(pictureId, level) {
    return this.#variant(pictureId, level, () => halved(this.image(pictureId, level - 1)));
  }

  halo(pictureId, level, glow) {
    const name = [level, glow.spread, glow.colour, glow.strength].join();
    return this.#variant(pictureId, name, () => haloOf(this.image(pictureId, level), glow));
  }

  #variant(pictureId, name, make) {
    const entry = this.#entries.get(pictureId);
    if (!entry.has(name)) entry.set(name, make());
    return entry.get(name);
  }

  #trim(budget, needed) {
    let held = [...this.#entries.values()].reduce((sum, entry) => sum + bytesOf(entry), 0);
    for (const [pictureId, entry] of this.#entries) {
      if (held <= budget || needed.has(pictureId)) return;
      held -= bytesOf(entry);
      entry.forEach(release);
      this.#entries.delete(pictureId);
    }
  }
}

function bytesOf(entry) {
  return [...entry.values()].reduce((sum, image) => sum + 4 * image.width * image.height, 0);
}
