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

// Swings a door's leaf about its hinges, which are its origin.
function swing(leaf) {
  leaf.tween({scaleX: leaf.scaleX * 0.12}, 0.9);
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
