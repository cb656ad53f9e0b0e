// Loads the game and joins it to the browser.
import { listenToBack } from './back_key.js';
import { download, downloadText, Downloads } from './download.js';
import { Loop } from './loop.js';
import { listenToMotion } from './motion.js';
import { Music } from './music.js';
import { Painter } from './painter.js';
import { listenToPointer } from './pointer.js';
import { Screen } from './screen.js';
import { storage } from './storage.js';
import { Taps } from './taps.js';
import createModule from './tofflebrook.js';

const canvas = document.querySelector('canvas');

// Aborted when the game has quit or failed, which ends whatever listens on its behalf.
const lifetime = new AbortController();
const { signal } = lifetime;

function end(state) {
  document.body.dataset.state = state;
  lifetime.abort();
}

function fail(error, headline) {
  if (signal.aborted) return;
  console.error(error);
  if (headline) document.querySelector('#failure').textContent = headline;
  document.querySelector('#reason').textContent = error.message ?? '';
  end('failed');
}

const report = (line) => console.warn(`tofflebrook: ${line}`);

function downloadSettings() {
  return downloadText('settings.json', { signal }).catch((error) => {
    // Some hosts say "forbidden" of a file that they do not have.
    if (error.status === 404 || error.status === 403) return '{}';
    throw error;
  });
}

async function play() {
  const [{ Game }, shell, sizes, settings] = await Promise.all([
    download('tofflebrook.wasm', { signal }).then((wasmBinary) => createModule({ wasmBinary })),
    download('packs/shell.pack', { signal }),
    downloadText('packs/sizes.json', { signal }).then(JSON.parse),
    downloadSettings(),
  ]);

  const taps = new Taps(canvas, signal);
  const music = new Music(taps, report, signal);
  const rest = new Downloads('packs/', sizes);

  const game = new Game({
    screen: new Screen(taps, signal),
    music,
    storage,
    report,
    loadedShare: () => rest.share,
    open: (address) => taps.whenLifted(() => window.open(address, '_blank', 'noopener')),
    quit: () => end('closed'),
    get(number, address, mostBytes) {
      const control = new AbortController();
      const finish = (bytes, error) => loop.run(() => game.finishDownload(number, bytes, error));
      download(address, { mostBytes, signal: control.signal }).then(
        (bytes) => finish(bytes, ''),
        (error) => finish([], error.message),
      );
      return control;
    },
  });
  game.addPack('shell', shell);
  game.start(settings, crypto.getRandomValues(new Uint32Array(1))[0]);

  document.body.dataset.state = 'playing';
  const loop = new Loop(game, new Painter(canvas), (error) => fail(error, 'Tofflebrook has stopped.'), signal);
  listenToPointer(canvas, game, loop, signal);
  listenToBack(() => loop.run(() => game.backKey()), signal);
  listenToMotion(taps, (x, y, z) => loop.run(() => game.tilt(x, y, z)), signal);
  const followVisibility = () => loop.run(() => game.setForeground(!document.hidden));
  document.addEventListener('visibilitychange', followVisibility, { signal });

  await rest.fetchAll(signal, (name, bytes) =>
    name.endsWith('.pack') ? game.addPack(name.replace('.pack', ''), bytes) : music.load(bytes));
}

play().catch(fail);
