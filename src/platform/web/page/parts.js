// The page's scripts that the game needs only once it has arrived.
export { listenToBack } from './back_key.js';
export { Loop } from './loop.js';
export { listenToMotion } from './motion.js';
export { Music } from './music.js';
export { Painter } from './painter.js';
export { listenToPointer } from './pointer.js';
export { Screen } from './screen.js';
export { storage } from './storage.js';
export { Taps } from './taps.js';
export { default as createModule } from './tofflebrook.js';
