// Sherbet Lab: press a beaker, then another to pour into. The two large ones must be filled to their stars.

var SIZES = [8, 5, 3];
var STAR = 4;
var MEASURE = 27;  // The height of one measure.
var FOAM = 14;     // How far an empty beaker's sherbet sinks out of sight.

var beakers = clips('beaker', 3);
var lamps = clips('lamp', 2);
var drops = clips('drop', 5);
var bench = beakers[0].y;
var held = [8, 0, 0];
var lifted = null;

function mouthOf(beaker) {
  return bench - SIZES[beaker] * MEASURE - 10;
}

// One drop flies for each measure.
function splash(from, to, measures) {
  drops.slice(0, measures).forEach(function (drop, index) {
    after(70 * index, function () {
      drop.x = beakers[from].x;
      drop.y = mouthOf(from) - 30;
      drop.visible = true;
      drop.tween({x: beakers[to].x}, 0.3);
      drop.tween({y: Math.min(mouthOf(from), mouthOf(to)) - 70}, 0.16, function () {
        drop.tween({y: mouthOf(to) + 20}, 0.18, function () { drop.visible = false; });
      });
    });
  });
}

function pour(from, to) {
  var measures = Math.min(held[from], SIZES[to] - held[to]);
  if (measures === 0) return refuse(beakers[to]);
  held[from] -= measures;
  held[to] += measures;
  splash(from, to, measures);
  held.forEach(function (amount, beaker) {
    var sherbet = clip('beaker' + (beaker + 1) + '.sherbet');
    sherbet.visible = true;
    sherbet.tween({y: amount > 0 ? -amount * MEASURE : FOAM}, 0.7);
  });
  lamps.forEach(function (lamp, beaker) { lamp.show(held[beaker] === STAR ? 2 : 1); });
  if (held[0] === STAR && held[1] === STAR) {
    win(1000, function () { swing('hatch'); });
  }
}

onMove(beakers, function (beaker) {
  if (lifted === null) {
    if (held[beaker] === 0) return refuse(beakers[beaker]);
    lifted = beaker;
    return beakers[beaker].tween({y: bench - 34}, 0.15);
  }
  beakers[lifted].tween({y: bench}, 0.5);
  if (lifted !== beaker) pour(lifted, beaker);
  lifted = null;
});
