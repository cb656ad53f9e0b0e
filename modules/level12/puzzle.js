// Lollipop Lighthouse: a pressed mirror makes a quarter turn. The beam must pass all three stars and end on the
// door's sun. The mirrors and the stars stand on a grid, and the art says where.

var GRID = {x: 390, y: 152, columns: 5, rows: 4, width: 108, height: 100};
var LAMP = {x: 326, y: 252};
var SUN = {x: 936, y: 352};
var RAY_LENGTH = 100;

var mirrors = clips('mirror', 11);
var stars = clips('star', 3);
var rays = clips('ray', 12);
var angles = mirrors.map(function (mirror) { return Math.round(mirror.rotation); });

function indexAt(list, x, y) {
  return list.map(function (piece) { return piece.x === x && piece.y === y; }).indexOf(true);
}

// What stands in each cell, by row and column.
var cells = [];
for (var row = 0; row < GRID.rows; ++row) {
  cells.push([]);
  for (var column = 0; column < GRID.columns; ++column) {
    var x = GRID.x + column * GRID.width;
    var y = GRID.y + row * GRID.height;
    cells[row].push({x: x, y: y, mirror: indexAt(mirrors, x, y), star: indexAt(stars, x, y)});
  }
}

// The corners of the beam from the lamp to its end, and the stars on its way.
function trace() {
  var beam = {corners: [LAMP], stars: []};
  var at = {row: 1, column: 0};
  var way = {x: 1, y: 0};
  var cell;
  while (cells[at.row] && cells[at.row][at.column]) {
    cell = cells[at.row][at.column];
    if (cell.star >= 0) beam.stars.push(cell.star);
    if (cell.mirror >= 0) {
      var falling = (angles[cell.mirror] + 180) % 180 === 45 ? 1 : -1;
      way = {x: way.y * falling, y: way.x * falling};
      beam.corners.push(cell);
    }
    at = {row: at.row + way.y, column: at.column + way.x};
  }
  beam.arrives = way.x > 0 && cell.y === SUN.y;
  beam.corners.push(beam.arrives ? SUN : {x: cell.x + way.x * 64, y: cell.y + way.y * 54});
  return beam;
}

function layRay(ray, from, to) {
  ray.visible = to !== undefined;
  if (!to) return;
  ray.x = from.x;
  ray.y = from.y;
  ray.rotation = Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI;
  ray.scaleX = Math.abs(to.x - from.x + to.y - from.y) / RAY_LENGTH;
}

// True if the beam opens the door.
function shine() {
  var beam = trace();
  var end = beam.corners[beam.corners.length - 1];
  var spark = clip('spark');
  rays.forEach(function (ray, index) { layRay(ray, beam.corners[index], beam.corners[index + 1]); });
  spark.x = end.x;
  spark.y = end.y;
  spark.visible = true;
  clip('door.leaf.sun').show(beam.arrives ? 2 : 1);
  return stars.map(function (star, index) {
    var lit = beam.stars.indexOf(index) >= 0;
    star.show(lit ? 2 : 1);
    clip('door.leaf.star' + (index + 1)).show(lit ? 2 : 1);
    return lit;
  }).every(Boolean) && beam.arrives;
}

onMove(mirrors, function (mirror) {
  angles[mirror] += 90;
  mirrors[mirror].tween({rotation: angles[mirror]}, 0.15);
  if (shine()) win(900, function () { swing('door'); });
});

shine();
