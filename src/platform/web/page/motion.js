// The accelerometer, in g: a device that lies face up reads (0, 0, 1).
import { ifAllowed } from './taps.js';

const GRAVITY = 9.80665;

export function listenToMotion(taps, listener, signal) {
  // Every browser on an iPhone or an iPad has the signs the other way round.
  const unit = navigator.vendor?.startsWith('Apple') ? -GRAVITY : GRAVITY;
  window.addEventListener('devicemotion', ({ accelerationIncludingGravity: reading }) => {
    // A device with no sensor sends one reading of nothing.
    if (typeof reading?.x === 'number') listener(reading.x / unit, reading.y / unit, reading.z / unit);
  }, { signal });

  // Asked again only if the question could not be put. A refusal is an answer.
  let answer;
  taps.onEvery(async () => {
    answer ??= await ifAllowed(() => DeviceMotionEvent.requestPermission());
  });
}
