// Images are canvases that are not on the page.

export function blank(width, height) {
  return Object.assign(document.createElement('canvas'), { width, height });
}

// Safari counts a canvas against the page's allowance until it is collected, unless it is emptied.
export function release(image) {
  image.width = image.height = 0;
}

// The bands are joined at their own size, so scaling never finds a seam. One that is damaged stays clear.
export async function decode({ width, height, bands }) {
  const decodeBand = (bytes) => createImageBitmap(new Blob([bytes], { type: 'image/webp' })).catch(() => null);
  const bitmaps = await Promise.all(bands.map(({ bytes }) => decodeBand(bytes)));
  const image = blank(width, height);
  const context = image.getContext('2d');
  bitmaps.forEach((bitmap, index) => {
    if (!bitmap) return;
    context.drawImage(bitmap, 0, bands[index].top);
    bitmap.close();
  });
  return image;
}

export function halved(image) {
  const half = blank(Math.ceil(image.width / 2), Math.ceil(image.height / 2));
  half.getContext('2d').drawImage(image, 0, 0, half.width, half.height);
  return half;
}
