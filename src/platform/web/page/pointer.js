// The first finger, or the mouse, as the stage's pointer.

export function listenToPointer(canvas, game, loop, signal) {
  const on = (type, handle) => canvas.addEventListener(type, (event) => {
    if (!event.isPrimary) return;
    const box = canvas.getBoundingClientRect();
    const point = { x: (event.clientX - box.x) / box.width, y: (event.clientY - box.y) / box.height };
    loop.run(() => {
      handle(point, event);
      canvas.style.cursor = game.handCursor() ? 'pointer' : '';
    });
  }, { signal });

  on('pointermove', (point) => game.pointerMove(point));
  on('pointerdown', (point, { button }) => button === 0 && game.pointerDown(point));
  on('pointerup', (point, { button }) => button === 0 && game.pointerUp(point));
  on('pointercancel', () => game.pointerGone());
  // A lifted finger leaves the pointer where it was, so what a touch has brought up can be read.
  on('pointerleave', (_, { pointerType }) => pointerType === 'mouse' && game.pointerGone());

  // No magnifier, no menu, no zoom on a double tap, and no mouse events in imitation of a finger.
  for (const type of ['touchstart', 'contextmenu']) {
    canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false, signal });
  }
}
