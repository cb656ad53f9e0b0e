// Sugar Palace: a pressed candle lights or goes out, and so do its neighbours on the string of pearls. All seven
// must burn. In a row of seven, every pattern can be reached from every other.

var flames = clips('flame', 7);
var burning = flames.map(function (flame) { return flame.alpha > 0; });

function toggle(candle) {
  if (!flames[candle]) return;
  burning[candle] = !burning[candle];
  var size = burning[candle] ? 1 : 0.2;
  flames[candle].tween({scaleX: size, scaleY: size, alpha: burning[candle] ? 1 : 0}, 0.25);
}

onMove(clips('candle', 7), function (candle) {
  [candle - 1, candle, candle + 1].forEach(toggle);
  if (!burning.every(Boolean)) return;
  win(800, function () {
    swing('leftGate');
    swing('rightGate');
  });
});
