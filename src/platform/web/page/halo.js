// Halos, worked out as the desktop's painter does it. Not every browser's canvas can blur.
import { blank } from './image.js';

export const haloMargin = (spread) => 3 * spread;

// The halo of an image, `haloMargin(spread)` pixels larger on every side. `spread` is in whole pixels.
export function haloOf(image, { colour, spread, strength }) {
  const margin = haloMargin(spread);
  const width = image.width + 2 * margin;
  const height = image.height + 2 * margin;
  const halo = blank(width, height);
  const context = halo.getContext('2d');
  context.drawImage(image, margin, margin);
  const pixels = context.getImageData(0, 0, width, height);

  let cover = new Float32Array(width * height).map((_, i) => pixels.data[4 * i + 3]);
  // Three box blurs come close to a bell curve.
  for (let pass = 0; pass < 3; ++pass) {
    cover = blurredAndTurned(blurredAndTurned(cover, width, height, spread), height, width, spread);
  }
  const rgb = [colour >> 16, (colour >> 8) & 255, colour & 255];
  cover.forEach((alpha, i) => {
    pixels.data.set(rgb, 4 * i);
    pixels.data[4 * i + 3] = alpha * strength;
  });
  context.putImageData(pixels, 0, 0);
  return halo;
}

// Blurs each row over 2 * radius + 1 values and writes it as a column, so that two calls blur both ways.
function blurredAndTurned(values, width, height, radius) {
  const turned = new Float32Array(values.length);
  for (let y = 0; y < height; ++y) {
    const row = y * width;
    let sum = 0;
    for (let x = -radius; x < width; ++x) {
      if (x + radius < width) sum += values[row + x + radius];
      if (x - radius > 0) sum -= values[row + x - radius - 1];
      if (x >= 0) turned[x * height + y] = sum / (2 * radius + 1);
    }
  }
  return turned;
}
