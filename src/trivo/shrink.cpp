// Window shrinking: the window cut down to the region with one cell to spare, made at least as
// long in rows as in columns, and its origin recorded as record 4 of "DOMAIN.AUX".
#include <string>

#include "platform/stop.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

ShrinkBox BoundingBox(TrivoRun& run) {
  const std::int32_t nr = run.g.nr, nc = run.g.nc;
  ShrinkBox box{nr, 0, nc, 0, false};
  for (std::int32_t i = 2; i <= nr - 1; ++i) {
    for (std::int32_t j = 2; j <= nc - 1; ++j) {
      if (run.A(i, j) == 0)
        continue;
      box.any = true;
      if (i - 1 < box.imin)
        box.imin = i - 1;
      if (j - 1 < box.jmin)
        box.jmin = j - 1;
    }
  }
  box.imax = box.imin;
  box.jmax = box.jmin;
  // Scanned down to IMIN and JMIN themselves, so with either at 1 the frame ring counts too.
  for (std::int32_t i = nr - 1; i >= box.imin; --i) {
    for (std::int32_t j = nc - 1; j >= box.jmin; --j) {
      if (run.A(i, j) == 0)
        continue;
      if (i + 1 > box.imax)
        box.imax = i + 1;
      if (j + 1 > box.jmax)
        box.jmax = j + 1;
    }
  }
  return box;
}

bool NewWindow(TrivoRun& run, ShrinkBox& box) {
  const std::int32_t di = Sub32(box.imax, box.imin);
  const std::int32_t dj = Sub32(box.jmax, box.jmin);
  if (dj > di)
    box.imax = Add32(box.imin, dj);

  const std::int32_t nr = Add32(Sub32(box.imax, box.imin), 1);
  const std::int32_t nc = Add32(Sub32(box.jmax, box.jmin), 1);
  if (Mul32(nr, nc) > kMaxCells)
    return false;

  const float d = run.d;
  const std::int32_t oldNr = run.g.nr;
  run.x0 = static_cast<float>(double(run.x0) + static_cast<float>(float(Sub32(box.imin, 1)) * d));
  run.x1 =
      static_cast<float>(double(run.x1) - static_cast<float>(float(Sub32(oldNr, box.imax)) * d));
  run.y0 = static_cast<float>(double(run.y0) + static_cast<float>(float(Sub32(box.jmin, 1)) * d));
  run.g.Set(nr, nc);
  run.s = static_cast<float>(Sub32(run.g.nr, 1));
  run.nbau = 1;
  return true;
}

void ShrinkWindow(TrivoRun& run, Units& io) {
  ShrinkBox box = BoundingBox(run);
  // No region cell off the window's edge: there is no window to shrink to.
  if (!box.any)
    CursorMessage(io);
  if (!NewWindow(run, box)) {
    io.Write(Console, "(' The proposed window is too large.',/)");
    EndProgram(0);
  }
  const float d = run.d;

  // Record 4: the new origin turned back into the unrotated map coordinates of record 3.
  io.Open(kDomainUnit, "DOMAIN.AUX");
  std::string record(80, ' ');
  io.Read(kDomainUnit, "(A80)", record);
  io.Read(kDomainUnit, "(A80)", record);
  float x0f = 0, x1f = 0, y0f = 0, xcf = 0, ycf = 0;
  io.Read(kDomainUnit, kFree, x0f, x1f, y0f, xcf, ycf);
  const double im = Sub32(box.imin, 1), jm = Sub32(box.jmin, 1);
  const float xn = static_cast<float>((im * run.cs - jm * run.sn) * d + x0f);
  const float yn = static_cast<float>((jm * run.cs + im * run.sn) * d + y0f);
  io.Write(kDomainUnit, "(4E15.5)", xn, yn);
  io.Close(kDomainUnit);
}

}  // namespace bravelt::trivo
