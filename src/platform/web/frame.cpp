/*
 * Turns the game's draw list and pictures into plain JavaScript objects. The geometry types are
 * registered first, so that they can be set as fields of those objects; the rest is built field by
 * field.
 */
#include "platform/web/frame.h"

#include <emscripten/bind.h>

namespace toffle {
namespace {

using emscripten::val;
using emscripten::value_object;

EMSCRIPTEN_BINDINGS(geometry) {
  value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
  value_object<Rect>("Rect")
      .field("x", &Rect::x)
      .field("y", &Rect::y)
      .field("width", &Rect::width)
      .field("height", &Rect::height);
  // The offsets go out as e and f, the names that canvas transforms use in JavaScript.
  value_object<Matrix>("Matrix")
      .field("a", &Matrix::a)
      .field("b", &Matrix::b)
      .field("c", &Matrix::c)
      .field("d", &Matrix::d)
      .field("e", &Matrix::tx)
      .field("f", &Matrix::ty);
}

val haloOf(const Glow& glow) {
  val halo = val::object();
  halo.set("colour", glow.colour);
  halo.set("spread", glow.spread());
  halo.set("strength", glow.strength);
  return halo;
}

val opOf(const DrawOp& op) {
  val object = val::object();
  // An id is a hash, and a number of JavaScript's holds 53 bits of it.
  object.set("pictureId", static_cast<double>(op.pictureId >> 11));
  object.set("transform", op.transform);
  object.set("alpha", op.alpha);
  object.set("scissor", op.scissor);
  // Without a halo the field is left out, so the page reads it as undefined.
  if (op.halo) object.set("halo", haloOf(*op.halo));
  return object;
}

}  // namespace

val frameOf(const DrawList& list, const Rect& screen) {
  val ops = val::array();
  // Ops keep the order of the list.
  for (const DrawOp& op : list) ops.call<void>("push", opOf(op));
  val frame = val::object();
  frame.set("screen", screen);
  frame.set("ops", ops);
  return frame;
}

val pictureOf(const Picture& picture) {
  val bands = val::array();
  // Each band starts where the one before it ended: 0, then kBandHeight, then twice that.
  int top = 0;
  for (const Bytes& bytes : picture.bands) {
    val band = val::object();
    band.set("top", top);
    // This is a view of the heap and copies nothing. It breaks when the vector is freed or the
    // memory grows, so the picture must outlive its use.
    band.set("bytes", emscripten::typed_memory_view(bytes.size(), bytes.data()));
    bands.call<void>("push", band);
    top += Picture::kBandHeight;
  }
  val object = val::object();
  object.set("width", picture.width);
  object.set("height", picture.height);
  object.set("bands", bands);
  return object;
}

}  // namespace toffle
