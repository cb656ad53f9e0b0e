// Images are canvases that are not on the page.

export function blank(width, height) {
  return Object.assign(document.createElement('canvas'), { width, height });
}

// Safari counts a canvas against the page's allowance until it is collected, unless it is emptied.
export function release(image) {
  image.width = image.height = 0;
}

// The browser decodes the bands on threads of its own. The bytes are read at once, so the game may run on.
// One that is damaged comes out as nothing.
export async function decodeBands({ width, height, bands }) {
  const decodeBand = (bytes) => createImageBitmap(new Blob([bytes], { type: 'image/webp' })).catch(() => null);
  const bitmaps = await Promise.all(bands.map(({ bytes }) => decodeBand(bytes)));
  return { width, height, bands: bitmaps.map((bitmap, index) => ({ top: bands[index].top, bitmap })) };
}

// The bands are joined at their own size, so scaling never finds a seam. One that is damaged stays clear.
export function join({ width, height, bands }) {
  const image = blank(width, height);
  const context = image.getContext('2d');
  for (const { top, bitmap } of bands) {
    if (!bitmap) continue;
    context.drawImage(bitmap, 0, top);
    bitmap.close();
  }
  return image;
}

export function close({ bands }) {
  for (const { bitmap } of bands) bitmap?.close();
}

export function halved(image) {
  const half = blank(Math.ceil(image.width / 2), Math.ceil(image.height / 2));
  half.getContext('2d').drawImage(image, 0, 0, half.width, half.height);
  return half;
}
