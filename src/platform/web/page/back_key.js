// The browser's Back as the back key: the game stands on an entry of its own in the history, so that Back
// stays on the page.

const PLAYING = 'tofflebrook';

export function listenToBack(listener, signal) {
  const standing = () => history.state === PLAYING;
  const stand = () => history.pushState(PLAYING, '');
  if (!standing()) stand(); // A reload keeps the entry.
  window.addEventListener('popstate', () => {
    if (standing()) return;
    stand();
    listener();
  }, { signal });
  // Once the game is over, one Back leaves the page.
  signal.addEventListener('abort', () => standing() && history.back());
}
