// Downloads that can be measured, limited and given up.

const PATIENCE = 30_000; // For the next bytes, in milliseconds.

// Resolves to a Uint8Array. An error that the host has answered with has its `status`.
export async function download(address, { signal, mostBytes = Infinity, onProgress }) {
  const control = new AbortController();
  const abort = () => control.abort();
  signal.addEventListener('abort', abort);
  let watchdog;
  const patiently = (promise) => new Promise((resolve, reject) => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => reject(new Error('nothing arrives')), PATIENCE);
    promise.then(resolve, reject);
  });

  try {
    // The cache must ask first, or a module from before an update would fail its digest.
    const response = await patiently(fetch(address, { cache: 'no-cache', signal: control.signal }));
    if (!response.ok) throw Object.assign(new Error(`status ${response.status}`), { status: response.status });
    const reader = response.body.getReader();
    const chunks = [];
    for (let size = 0; ;) {
      const { done, value } = await patiently(reader.read());
      if (done) return joined(chunks, size);
      size += value.length;
      if (size > mostBytes) throw new Error('it is too large');
      chunks.push(value);
      onProgress?.(value.length);
    }
  } catch (error) {
    abort();
    throw Object.assign(new Error(`${address}: ${error.message}`), { status: error.status });
  } finally {
    clearTimeout(watchdog);
    signal.removeEventListener('abort', abort);
  }
}

export async function downloadText(address, options) {
  return new TextDecoder().decode(await download(address, options));
}

function joined(chunks, size) {
  const bytes = new Uint8Array(size);
  let offset = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, offset);
    offset += chunk.length;
  }
  return bytes;
}

// Files of known sizes, and how much of them has arrived.
export class Downloads {
  #addresses;
  #total;
  #arrived = 0;
  #taken = false;

  // `files` are pairs of an address and a size, in the order in which they are to arrive.
  constructor(files) {
    this.#addresses = files.map(([address]) => address);
    this.#total = files.reduce((sum, [, size]) => sum + size, 0);
  }

  // Reaches 1 only when every file has been taken.
  get share() {
    return this.#taken ? 1 : Math.min(this.#arrived / this.#total, 0.99);
  }

  // One after another: on a slow line, a file that waited its turn in the browser would seem to have stalled.
  async fetchAll(signal, take) {
    const onProgress = (count) => (this.#arrived += count);
    for (const address of this.#addresses) take(address, await download(address, { signal, onProgress }));
    this.#taken = true;
  }
}
