// Paints frames on the canvas, stretched to fit it exactly, at the device's own resolution.
import { haloMargin } from './halo.js';
import { PictureCache } from './picture_cache.js';

const BACKGROUND = '#4a2340';
const SMALLEST_LEVEL = 4;
const WIDEST_SPREAD = 40;

export class Painter {
  #canvas;
  #context;
  #cache = new PictureCache();

  constructor(canvas) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d');
  }

  // Calls `listener` whenever the canvas needs painting again through no doing of the game's.
  onStale(listener, signal) {
    window.addEventListener('resize', listener, { signal });
    // A phone may take back the memory of every canvas while the page is hidden.
    this.#canvas.addEventListener('contextrestored', () => {
      this.#cache.forget();
      listener();
    }, { signal });
  }

  // The last frame stays until all the pictures of this one are decoded.
  async show({ screen, ops }, pictureOf) {
    await this.#cache.prepare(ops, pictureOf);
    const { width, height } = this.#fit();
    const toCanvas = new DOMMatrix()
      .scale(width / screen.width, height / screen.height)
      .translate(-screen.x, -screen.y);
    this.#context.fillStyle = BACKGROUND;
    this.#context.fillRect(0, 0, width, height);
    for (const op of ops) this.#paint(op, toCanvas);
  }

  // While the game is still: has the pictures that a tap may show next decoded.
  prepareAhead({ ops }, pictureOf) {
    this.#cache.prepareAhead(ops, pictureOf);
  }

  #fit() {
    const canvas = this.#canvas;
    const box = canvas.getBoundingClientRect();
    const [width, height] = [box.width, box.height].map((side) => Math.round(side * devicePixelRatio) || 1);
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    return canvas;
  }

  #paint(op, toCanvas) {
    const { image, transform } = this.#imageFor(op, toCanvas);
    const context = this.#context;
    context.save();
    context.beginPath();
    context.rect(...snappedBox(op.scissor, toCanvas));
    context.clip();
    context.globalAlpha = op.alpha;
    context.setTransform(snappedTransform(transform, image));
    context.drawImage(image, 0, 0);
    context.restore();
  }

  #imageFor({ pictureId, transform: toStage, halo }, toCanvas) {
    const transform = toCanvas.multiply(toStage);
    // Sampling four pixels is smooth down to half size. Below that, a halved picture takes over.
    const stretch = Math.max(Math.hypot(transform.a, transform.b), Math.hypot(transform.c, transform.d));
    let level = 0;
    while (level < SMALLEST_LEVEL && stretch * 2 ** level < 0.48) ++level;

    const whole = this.#cache.image(pictureId, 0);
    const image = this.#cache.image(pictureId, level);
    transform.scaleSelf(whole.width / image.width, whole.height / image.height);
    if (!halo) return { image, transform };

    const unitsPerPixel = Math.hypot(toStage.c, toStage.d) * 2 ** level;
    const spread = Math.max(1, Math.min(Math.floor(halo.spread / unitsPerPixel), WIDEST_SPREAD));
    transform.translateSelf(-haloMargin(spread), -haloMargin(spread));
    return { image: this.#cache.halo(pictureId, level, { ...halo, spread }), transform };
  }
}

// A canvas smooths any edge that lies between pixels, and two such edges meet in a seam. So scissors and
// upright pictures begin and end on whole pixels.
function snappedBox({ x, y, width, height }, { a, d, e, f }) {
  const left = Math.round(a * x + e);
  const top = Math.round(d * y + f);
  return [left, top, Math.round(a * (x + width) + e) - left, Math.round(d * (y + height) + f) - top];
}

function snappedTransform(transform, { width, height }) {
  if (transform.b !== 0 || transform.c !== 0) return transform;
  const [e, f, across, down] = snappedBox({ x: 0, y: 0, width, height }, transform);
  return { a: across / width, d: down / height, e, f };
}
