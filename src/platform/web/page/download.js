// Downloads that can be measured, limited and given up.

const PATIENCE = 30_000; // For the next bytes, in milliseconds.

// The bytes of a file as they arrive. An error that the host has answered with has its `status`.
async function* arriving(address, signal) {
  const control = new AbortController();
  const abort = () => control.abort();
  signal.addEventListener('abort', abort);
  let watchdog;
  const patiently = (promise) => new Promise((resolve, reject) => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => reject(new Error('nothing arrives')), PATIENCE);
    promise.then(resolve, reject);
  });

  let whole = false;
  try {
    // The cache must ask first, or a module from before an update would fail its digest.
    const response = await patiently(fetch(address, { cache: 'no-cache', signal: control.signal }));
    if (!response.ok) throw Object.assign(new Error(`status ${response.status}`), { status: response.status });
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await patiently(reader.read());
      if (done) break;
      yield value;
    }
    whole = true;
  } catch (error) {
    throw Object.assign(new Error(`${address}: ${error.message}`), { status: error.status });
  } finally {
    // Also when the reader has given up.
    if (!whole) abort();
    clearTimeout(watchdog);
    signal.removeEventListener('abort', abort);
  }
}

// Resolves to a Uint8Array.
export async function download(address, { signal, mostBytes = Infinity, onProgress }) {
  const chunks = [];
  let size = 0;
  for await (const chunk of arriving(address, signal)) {
    size += chunk.length;
    if (size > mostBytes) throw new Error(`${address}: it is too large`);
    chunks.push(chunk);
    onProgress?.(chunk.length);
  }
  return joined(chunks, size);
}

// Compiles the code while it arrives, rather than after. The bytes pass through a response of the page's own,
// because the browser compiles only what is marked as code, and not every host marks it.
export async function instantiateAsItArrives(address, imports, { signal }) {
  const chunks = arriving(address, signal);
  let failure;
  const body = new ReadableStream({
    async pull(stream) {
      try {
        const { done, value } = await chunks.next();
        if (done) stream.close();
        else stream.enqueue(value);
      } catch (error) {
        failure = error;
        stream.error(error);
      }
    },
    cancel: () => chunks.return(),
  });
  const code = new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
  try {
    return await WebAssembly.instantiateStreaming(code, imports);
  } catch (error) {
    // The browser's own account of a broken download says less.
    throw failure ?? error;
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
