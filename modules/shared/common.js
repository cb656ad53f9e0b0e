// What the six modules share. It is baked in before each one's own script.

var LAST_LEVEL = 13;
var GAME_END_PAGE = 7;

var won = false;

// The clips `prefix`1 to `prefix``count`.
function clips(prefix, count) {
  var list = [];
  while (list.length < count) list.push(clip(prefix + (list.length + 1)));
  return list;
}

// Calls `move` with the index of whichever of the clips is pressed, until the level is won.
function onMove(list, move) {
  list.forEach(function (piece, index) {
    piece.onPress(function () {
      if (!won) move(index);
    });
  });
}

// Jumps to (x, y) by way of the height `peak`. A piece that is in the air already changes course.
function hop(piece, x, y, peak) {
  piece.tween({x: x}, 0.36);
  piece.tween({y: peak}, 0.2, function () { piece.tween({y: y}, 0.16); });
}

// Shakes its head.
function refuse(piece) {
  piece.tween({rotation: 7}, 0.07, function () {
    piece.tween({rotation: -7}, 0.1, function () { piece.tween({rotation: 0}, 0.07); });
  });
}

// How a door stands open: its leaf, turned towards us about its hinges, shows only a little of its face, which
// darkens as it turns from the light; its far side comes nearer, so it looks taller and shows the leaf's edge.
// A door's origin is at its hinges; its clips are `leaf` (with `shade`, drawn at its darkest) and `edge`, both with
// their origins halfway up the hinges.
var DOOR_FACE = 0.3;
var DOOR_NEARER = 1.06;
var DOOR_EDGE = 0.1;  // The leaf's thickness, for its width.

function swing(door) {
  var edge = clip(door + '.edge');
  edge.visible = true;
  edge.tween({scaleX: DOOR_FACE + DOOR_EDGE, scaleY: DOOR_NEARER}, 0.9);
  clip(door + '.leaf').tween({scaleX: DOOR_FACE, scaleY: DOOR_NEARER}, 0.9);
  clip(door + '.leaf.shade').tween({alpha: 1}, 0.9);
}

// Ends the level: the score at once, `open` after `pause` milliseconds, and then the result page.
function win(pause, open) {
  var last = game.lev() === LAST_LEVEL;
  won = true;
  game.showOptions(false);
  game.scoreFunc(game.lev());
  if (last) game.incFunc();  // The other levels save as they score.
  after(pause, function () {
    open();
    clip('cheer').play(2);
    after(2000, function () { game.show(last ? GAME_END_PAGE : 'escapepage'); });
  });
}
