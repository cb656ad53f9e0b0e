// Toffee Pantry: a pressed tin hops to the other pan, and the door opens when the balance stands level.

// In the order of PLACES. The tins that belong together stand apart, so that nobody wins by tapping along the pile.
var TOFFEES = [9, 7, 3, 8, 4, 5];
var ARM = 185;       // From the pivot to a pan's hook.
var PAN_DEPTH = 286;  // From the hook to where tins stand.
var PLACES = [[0, 0], [-82, 0], [82, 0], [0, -76], [-82, -76], [82, -76]];

var beam = clip('beam');
var pans = clips('pan', 2);
var tins = TOFFEES.map(function (count) { return clip('tin' + count); });
var loads = [[0, 1, 2, 3, 4, 5], []];  // The tins on each pan, in the order of its places.

function weightOf(load) {
  return load.reduce(function (sum, tin) { return sum + TOFFEES[tin]; }, 0);
}

// Any difference at all tips the beam plainly, and its pointer well clear of the dial's green, which only a level
// beam points into. The scene is drawn with every tin on the first pan, at the steepest tilt.
var LEAST_TILT = 8;
var STEEPEST_TILT = 12;

function tiltFor(difference) {
  if (difference === 0) return 0;
  return Math.min(STEEPEST_TILT, LEAST_TILT + Math.abs(difference) / 4) * (difference > 0 ? 1 : -1);
}

function settle(tilt, hopping) {
  var angle = tilt * Math.PI / 180;
  beam.tween({rotation: tilt}, 0.36);
  loads.forEach(function (load, side) {
    var reach = side === 0 ? -ARM : ARM;
    var hook = {x: beam.x + reach * Math.cos(angle), y: beam.y + reach * Math.sin(angle)};
    pans[side].tween(hook, 0.36);
    load.forEach(function (tin, place) {
      var x = hook.x + PLACES[place][0];
      var y = hook.y + PAN_DEPTH + PLACES[place][1];
      if (tin === hopping) hop(tins[tin], x, y, 320);
      else tins[tin].tween({x: x, y: y}, 0.36);
    });
  });
}

onMove(tins, function (tin) {
  var side = loads[0].indexOf(tin) >= 0 ? 0 : 1;
  // The last tin of the pan fills the gap, so that the others stay where they are.
  var load = loads[side];
  load[load.indexOf(tin)] = load[load.length - 1];
  load.pop();
  loads[1 - side].push(tin);

  var difference = weightOf(loads[1]) - weightOf(loads[0]);
  settle(tiltFor(difference), tin);
  if (difference === 0) win(800, function () { swing('door'); });
});
