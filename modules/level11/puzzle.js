// Marshmallow Loft: press a plate to lift its top marshmallow, and another to set it down, but never on a smaller
// one. The whole pile under the door makes a stair for the rabbit.

var ASLEEP = 1;
var AWAKE = 2;
var SQUASHED = 3;
var PLATE_X = [336, 586, 836];
var PLATE_Y = 600;
var THICKNESS = 44;
var AIR_Y = 396;
var STAIR = [[936, 552], [914, 508], [894, 464], [850, 420], [836, 316]];

var mallows = clips('mallow', 4);     // Smallest first.
var piles = [[3, 2, 1, 0], [], []];  // From the plate up.
var lifted = null;

function topOf(pile) {
  return pile[pile.length - 1];
}

function climb(step) {
  var rabbit = clip('rabbit');
  if (step === STAIR.length) return rabbit.tween({y: 290, scaleX: 0.4, scaleY: 0.4, alpha: 0}, 1.4);
  hop(rabbit, STAIR[step][0], STAIR[step][1], STAIR[step][1] - 30);
  after(380, function () { climb(step + 1); });
}

function lift(plate) {
  if (piles[plate].length === 0) return;
  lifted = piles[plate].pop();
  mallows[lifted].show(AWAKE);
  mallows[lifted].tween({x: PLATE_X[plate], y: AIR_Y}, 0.2);
}

function protest(small) {
  mallows[small].show(SQUASHED);
  refuse(mallows[lifted]);
  after(600, function () {
    if (mallows[small].frame === SQUASHED) mallows[small].show(ASLEEP);
  });
}

function setDown(plate) {
  var pile = piles[plate];
  if (pile.length > 0 && topOf(pile) < lifted) return protest(topOf(pile));
  hop(mallows[lifted], PLATE_X[plate], PLATE_Y - THICKNESS * pile.length, AIR_Y - 10);
  mallows[lifted].show(ASLEEP);
  pile.push(lifted);
  lifted = null;
  if (piles[2].length < mallows.length) return;

  mallows.forEach(function (mallow) { mallow.show(AWAKE); });
  after(400, function () { climb(0); });
  win(1700, function () { swing('door'); });
}

onMove(clips('plate', 3), function (plate) {
  if (lifted === null) lift(plate);
  else setDown(plate);
});
