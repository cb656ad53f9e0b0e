import { PNG } from 'pngjs';

// How far two PNGs of one size are apart, from 0 to 255, in the square of `side` pixels where they differ
// most. Taking each square's mean colour forgives compression, and nothing that a player would notice.
export function difference(first, second, side) {
  const [a, b] = [first, second].map((bytes) => PNG.sync.read(bytes));
  const columns = Math.ceil(a.width / side);
  const sums = new Float64Array(4 * columns * Math.ceil(a.height / side));
  for (let y = 0, i = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const square = Math.floor(y / side) * columns + Math.floor(x / side);
      for (let channel = 0; channel < 4; ++channel, ++i) sums[4 * square + channel] += a.data[i] - b.data[i];
    }
  }
  return sums.reduce((most, sum) => Math.max(most, Math.abs(sum)), 0) / side ** 2;
}
