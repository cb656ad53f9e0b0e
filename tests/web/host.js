// Serves the site under a sub-path, as a plain host of files would.
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

const PATH = '/some/where/';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript' };

// `faults` maps the name of a file to a function that answers in the host's place: (response, bytes).
export async function host(site, faults) {
  const server = createServer(async (request, response) => {
    const name = request.url.slice(PATH.length) || 'index.html';
    const bytes = request.url.startsWith(PATH) && (await readFile(join(site, name)).catch(() => null));
    if (!bytes) return response.writeHead(404).end();
    response.setHeader('Content-Type', TYPES[extname(name)] ?? 'application/octet-stream');
    if (faults[name]) faults[name](response, bytes);
    else response.end(bytes);
  });
  await once(server.listen(0, '127.0.0.1'), 'listening');
  return {
    address: (name) => `http://${name}:${server.address().port}${PATH}`,
    // Node.js 18's close() gives back nothing to chain on.
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}
