/*
 * Composes and inverts the affine map and finds the box around a mapped rectangle. A product
 * applies its right operand first, so parent * child takes a child's point into the parent's
 * space.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace eng {

Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

std::optional<Affine> Affine::inverse() const {
  const float det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  const Affine inv{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  // A tiny determinant can pass the test above and still overflow the division: with a = 1e-40, d
  // = 1 and no shear, ia would be 1e40, beyond float.
  for (const float v : {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty}) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  return inv;
}

Rect Affine::applyToRect(const Rect& r) const {
  const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                     apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
