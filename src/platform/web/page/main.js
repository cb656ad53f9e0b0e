// Loads the game and joins it to the browser. Its downloads begin before the page's other scripts arrive.
import { download, downloadText, Downloads, instantiateAsItArrives } from './download.js';
import { SETS } from './sets.js';

const canvas = document.querySelector('canvas');
const STAGE = { width: 1147, height: 659 };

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

// The coarsest set of pictures that is as fine as the canvas shows them, held sideways; else the finest.
function chooseSet() {
  const sides = [innerWidth, innerHeight].sort((a, b) => b - a);
  const shown = Math.max(sides[0] / STAGE.width, sides[1] / STAGE.height) * devicePixelRatio;
  return SETS.find((set) => set.pixelsPerUnit >= shown) ?? SETS.at(-1);
}

// The code compiles while it arrives, and is ready soon after its last bytes.
function loadGame(parts) {
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      instantiateAsItArrives('tofflebrook.wasm', imports, { signal })
        .then(({ instance, module }) => receive(instance, module), reject);
      return {};
    };
    parts.then(({ createModule }) => createModule({ instantiateWasm })).then(resolve, reject);
  });
}

async function play() {
  const set = chooseSet();
  const parts = import('./parts.js');
  // Only what the start-up page needs comes first: the rest would share the line with it.
  const [{ Game }, shell, settings, {
    listenToBack, Loop, listenToMotion, Music, Painter, listenToPointer, Screen, storage, Taps,
  }] = await Promise.all([
    loadGame(parts),
    download(`${set.folder}shell.pack`, { signal }),
    downloadSettings(),
    parts,
  ]);

  const taps = new Taps(canvas, signal);
  const music = new Music(taps, report, signal);
  const rest = new Downloads(set.later);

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
  game.addPackHead('shell', shell);
  const painter = new Painter(canvas);
  painter.prepareAhead(game.takeArrivedOf('shell'), (op) => game.prospect(op));
  game.start(settings, set.name, crypto.getRandomValues(new Uint32Array(1))[0]);

  document.body.dataset.state = 'playing';
  const loop = new Loop(game, painter, (error) => fail(error, 'Tofflebrook has stopped.'), signal);
  listenToPointer(canvas, game, loop, signal);
  listenToBack(() => loop.run(() => game.backKey()), signal);
  listenToMotion(taps, (x, y, z) => loop.run(() => game.tilt(x, y, z)), signal);
  const followVisibility = () => loop.run(() => game.setForeground(!document.hidden));
  document.addEventListener('visibilitychange', followVisibility, { signal });

  await rest.fetchAll(signal, (address, bytes) => {
    const [name, kind] = address.slice(address.lastIndexOf('/') + 1).split('.');
    if (kind === 'rest') loop.run(() => game.addPackRest(name, bytes));
    else if (kind === 'pack') game.addPack(name, bytes);
    else music.load(bytes);
  });
}

play().catch(fail);
