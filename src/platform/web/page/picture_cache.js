// Keeps the pictures that were shown last decoded, and those that may be shown next, within a budget.
import { haloOf } from './halo.js';
import { close, decodeBands, halved, join, release } from './image.js';

const BUDGET = 100 << 20; // Bytes.

export class PictureCache {
  // By picture id, the one used longest ago first. An entry maps the names of variants to images.
  #entries = new Map();
  // By picture id, what is decoded ahead and not yet shown: `{ bytes, decoding }`, where `decoding` gives the
  // bands. They are joined only when shown, so the work ahead draws nothing.
  #ahead = new Map();
  #shown = new Set();
  #lost = false;

  // Decodes whatever the ops need, and makes room by dropping what was used longest ago.
  // `pictureOf(index)` is called at once or never.
  async prepare(ops, pictureOf) {
    if (this.#lost) {
      this.#trim(0, new Set());
      this.prepareAhead([], pictureOf);
    }
    this.#lost = false;
    this.#shown = new Set(ops.map((op) => op.pictureId));
    const decodings = [];
    ops.forEach(({ pictureId }, index) => {
      let entry = this.#entries.get(pictureId);
      if (!entry) {
        entry = new Map();
        const decoding = this.#ahead.get(pictureId)?.decoding ?? decodeBands(pictureOf(index));
        this.#ahead.delete(pictureId);
        decodings.push(decoding.then((bands) => entry.set(0, join(bands))));
      }
      this.#entries.delete(pictureId);
      this.#entries.set(pictureId, entry);
    });
    if (decodings.length === 0) return;
    await Promise.all(decodings);
    this.#trim(BUDGET - this.#aheadBytes(), this.#shown);
  }

  // While the game is still: has the browser decode the pictures of the ops, in their order, as far as the
  // budget leaves room beside those shown. Each call replaces the wishes of the last.
  prepareAhead(ops, pictureOf) {
    const wished = new Map();
    ops.forEach(({ pictureId }, index) => {
      if (this.#entries.has(pictureId) || wished.has(pictureId)) return;
      const early = this.#ahead.get(pictureId);
      if (early) return wished.set(pictureId, early);
      const picture = pictureOf(index);
      const bytes = 4 * picture.width * picture.height;
      const spared = new Set([...this.#shown, ...wished.keys()]);
      if (!this.#makeRoom(bytes + this.#bytesOf(wished), spared)) return;
      wished.set(pictureId, { bytes, decoding: decodeBands(picture) });
    });
    for (const [pictureId, { decoding }] of this.#ahead) {
      if (!wished.has(pictureId)) decoding.then(close);
    }
    this.#ahead = wished;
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

  #aheadBytes() {
    return this.#bytesOf(this.#ahead);
  }

  #bytesOf(ahead) {
    return [...ahead.values()].reduce((sum, { bytes }) => sum + bytes, 0);
  }

  // Drops what was used longest ago, sparing what is needed, until `bytes` more fit beside what is decoded
  // ahead. False if they cannot.
  #makeRoom(bytes, needed) {
    const budget = BUDGET - bytes;
    this.#trim(budget, needed);
    return this.#held() <= budget;
  }

  #held() {
    return [...this.#entries.values()].reduce((sum, entry) => sum + bytesOf(entry), 0);
  }

  #trim(budget, needed) {
    let held = this.#held();
    for (const [pictureId, entry] of this.#entries) {
      if (held <= budget) return;
      if (needed.has(pictureId)) continue;
      held -= bytesOf(entry);
      entry.forEach(release);
      this.#entries.delete(pictureId);
    }
  }
}

function bytesOf(entry) {
  return [...entry.values()].reduce((sum, image) => sum + 4 * image.width * image.height, 0);
}
