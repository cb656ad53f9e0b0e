// Jelly Garden: a frog hops to the free pad if it is one or two pads away. Each wants a pad of its own flavour.
// Frogs may hop back, so the pond can never be stuck.

var GLUM = 1;
var GLAD = 2;
var MIDDLE = 3;

var pads = clips('pad', 7);
var frogs = clips('frog', 6);         // Three of raspberry, then three of orange.
var sitting = [0, 1, 2, null, 3, 4, 5];  // The frog on each pad.

function isHome(frog, pad) {
  if (frog === null) return pad === MIDDLE;
  return frog < 3 ? pad > MIDDLE : pad < MIDDLE;
}

function openGate() {
  clip('padlock').tween({y: 380, rotation: 70, alpha: 0}, 0.5);
  swing('leftGate');
  swing('rightGate');
}

onMove(pads, function (from) {
  var frog = sitting[from];
  var to = sitting.indexOf(null);
  if (frog === null) return;
  if (Math.abs(to - from) > 2) return refuse(frogs[frog]);

  sitting[from] = null;
  sitting[to] = frog;
  hop(frogs[frog], pads[to].x, pads[to].y, pads[to].y - 60 * Math.abs(to - from));
  frogs[frog].show(isHome(frog, to) ? GLAD : GLUM);
  if (sitting.every(isHome)) win(700, openGate);
});
