#!/usr/bin/env python3
"""Makes the work files of the LAGUNA example that programs outside this suite's six would write.

Usage (from the repository's root, after TRIVO and CONGRID 0 have run on the example in DIR):

    python3 examples/make_fields.py DIR/IZVOR.AUX examples

The grid is the closed region that CONGRID writes: 25 x 19 cells of 1.5 km, the bay opening
to the sea along row 25 (its open boundary is the row of codes 3). On it:

- four current patterns in cm/s, each from a streamfunction solved on the water cells:
  DRAGA0 the base pattern (a residual exchange through the mouth, in on the east half, out on
  the west half), DRAGA1 the river outflow (from the river mouth at the bay head to the sea),
  DRAGA2 one wind-driven gyre over the whole bay, DRAGA3 two counter-rotating gyres;
- a tracer (a river-borne substance, 100 units in the river water, 0 in the sea) as the steady
  solution of advection, diffusion and first-order decay in the current
      U0 + A1 * U1 + A2 * U2 + A3 * U3,
  with the same centred differences on the grid as the fit uses, the patterns taken as they
  read back from their files, so the fit equations hold at the fit points up to the rounding of
  the tracer to six digits;
- the grid of the current field (ADJUST.AUX) with a few points, the diffusion parameter
  (TEMEL1.AUX), the eddy marks at the centre of the gyre (CENTRE.AUX), the grid and stations of
  the concentration field (ZATON.AUX) and the colours of the boxed notices (INDCOL.DAT).

Numbers are written in the record formats of the files, as the suite's writer prints them: no
zero before the decimal point, the mantissa rounded half away from zero from the value's 16
significant digits, single-precision values from their 32-bit value.
"""

import math
import os
import struct
import sys

# The chosen values that the fit has to recover.
A1, A2, A3 = 0.8, 1.5, 0.6  # amplitudes of DRAGA1, DRAGA2, DRAGA3
HALF_LIFE_DAYS = 3.0  # half-life of the tracer
DECAY = math.log(2.0) / (HALF_LIFE_DAYS * 86400.0)  # first-order decay rate per second
W_DIFFUSION = 10.0  # third value of TEMEL1.AUX: K = (W * DX * 4) ** 1.333333 / 1000 cm2/s
RIVER_CONCENTRATION = 100.0
RIVER_COLUMNS = (8, 9, 10)  # the river enters the bay head through row 1 in these columns

# Largest speed of each pattern, cm/s.
SPEED = {0: 1.5, 1: 4.0, 2: 3.0, 3: 2.5}


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


# ---------------------------------------------------------------------------------------------
# Record texts, as the suite's writer makes them.


def _decimal(v):
    if v == 0:
        return "0", 0, False
    s = "%.15e" % v
    negative = s.startswith("-")
    if negative:
        s = s[1:]
    mantissa, exponent = s.split("e")
    digits = mantissa.replace(".", "").rstrip("0") or "0"
    return digits, int(exponent) + 1, negative


def _round_digits(digits, p, n):
    if len(digits) <= n:
        return digits, p
    up = digits[n] >= "5"
    d = list(digits[:n])
    if up:
        i = n - 1
        while i >= 0 and d[i] == "9":
            d[i] = "0"
            i -= 1
        if i >= 0:
            d[i] = chr(ord(d[i]) + 1)
        else:
            d.insert(0, "1")
            p += 1
    return "".join(d), p


def _fit(text, w):
    return "*" * w if len(text) > w else text.rjust(w)


def e_text(v, w, d, single=True):
    """Ew.d of a value (single: a 32-bit real, at most 7 significant digits)."""
    if single:
        v = f32(v)
    digits, p, negative = _decimal(v)
    digits, p = _round_digits(digits, p, min(d, 7 if single else 16))
    sign = "-" if negative and digits.strip("0") else ""
    shown = (digits + "0" * d)[:d]
    if abs(p) > 99:
        exponent = "%s%03d" % ("-" if p < 0 else "+", abs(p))
    else:
        exponent = "E%s%02d" % ("-" if p < 0 else "+", abs(p))
    return _fit(sign + "." + shown + exponent, w)


def read_e(text):
    """The value that a formatted read of the field gives, as a 32-bit real."""
    return f32(float(text.strip()))


def records(values, per_record, width_text):
    out = []
    for k in range(0, len(values), per_record):
        out.append("".join(width_text(v) for v in values[k : k + per_record]))
    return out


def write_file(path, lines):
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("ascii") + b"\r\n")


# ---------------------------------------------------------------------------------------------
# The grid.


def read_region(path):
    with open(path, "rb") as f:
        lines = f.read().decode("ascii").replace("\r\n", "\n").split("\n")
    header = lines[0]
    nr, nc = int(header[0:4]), int(header[4:8])
    x0, x1, y0 = float(header[12:27]), float(header[27:42]), float(header[42:57])
    codes = [[int(ch) for ch in lines[2 + i][:nc]] for i in range(nr)]
    return nr, nc, x0, x1, y0, codes


def solve_banded(n, band, rows, rhs):
    """Solves A x = b by elimination without pivoting; rows[i] maps column -> coefficient and
    every coefficient lies within `band` of the diagonal (the systems here are M-matrices)."""
    a = [dict(r) for r in rows]
    b = list(rhs)
    for k in range(n):
        pivot = a[k][k]
        for i in range(k + 1, min(n, k + band + 1)):
            f = a[i].get(k, 0.0)
            if f == 0.0:
                continue
            f /= pivot
            for j, v in a[k].items():
                if j >= k:
                    a[i][j] = a[i].get(j, 0.0) - f * v
            b[i] -= f * b[k]
    x = [0.0] * n
    for k in range(n - 1, -1, -1):
        s = b[k] - sum(v * x[j] for j, v in a[k].items() if j > k)
        x[k] = s / a[k][k]
    return x


class Grid:
    def __init__(self, nr, nc, codes):
        self.nr, self.nc, self.codes = nr, nc, codes

    def index(self, i, j):  # 1-based cell to 0-based unknown
        return (i - 1) * self.nc + (j - 1)

    def water(self, i, j):
        return 1 <= i <= self.nr and 1 <= j <= self.nc and self.codes[i - 1][j - 1] != 0

    def neighbours(self, i, j):
        return ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1))


def streamfunction(grid, boundary, forcing):
    """psi on the water cells: 4 psi - sum of neighbours = forcing(i, j); a neighbour that is not
    water takes boundary(i, j, ni, nj): a number (fixed value) or None (no flux across)."""
    n = grid.nr * grid.nc
    rows, rhs = [], []
    for i in range(1, grid.nr + 1):
        for j in range(1, grid.nc + 1):
            k = grid.index(i, j)
            if not grid.water(i, j):
                rows.append({k: 1.0})
                rhs.append(0.0)
                continue
            row = {k: 0.0}
            b = forcing(i, j)
            for ni, nj in grid.neighbours(i, j):
                if grid.water(ni, nj):
                    row[k] += 1.0
                    row[grid.index(ni, nj)] = row.get(grid.index(ni, nj), 0.0) - 1.0
                else:
                    value = boundary(i, j, ni, nj)
                    if value is not None:
                        row[k] += 1.0
                        b += value
            rows.append(row)
            rhs.append(b)
    psi = solve_banded(n, grid.nc, rows, rhs)
    return psi


def pattern_from_psi(grid, psi, boundary, speed):
    """U = dpsi/dJ, V = -dpsi/dI by centred differences on the water cells, scaled to the
    largest speed, rounded as the E8.2 fields of the file store them."""

    def value(i, j, fi, fj):
        if grid.water(i, j):
            return psi[grid.index(i, j)]
        v = boundary(fi, fj, i, j)
        return psi[grid.index(fi, fj)] if v is None else v

    u = [[0.0] * grid.nc for _ in range(grid.nr)]
    v = [[0.0] * grid.nc for _ in range(grid.nr)]
    for i in range(1, grid.nr + 1):
        for j in range(1, grid.nc + 1):
            if not grid.water(i, j):
                continue
            u[i - 1][j - 1] = (value(i, j + 1, i, j) - value(i, j - 1, i, j)) / 2.0
            v[i - 1][j - 1] = -(value(i + 1, j, i, j) - value(i - 1, j, i, j)) / 2.0
    top = max(math.hypot(u[i][j], v[i][j]) for i in range(grid.nr) for j in range(grid.nc))
    scale = speed / top
    stored = []
    for field in (u, v):
        stored.append(
            [[read_e(e_text(x * scale, 8, 2)) for x in row] for row in field]
        )
    return stored[0], stored[1]


def current_field_lines(u, v):
    lines = []
    for urow, vrow in zip(u, v):
        lines += records(urow, 10, lambda x: e_text(x, 8, 2))
        lines += records(vrow, 10, lambda x: e_text(x, 8, 2))
    return lines


def tracer(grid, dx, k_diff, decay, u, v):
    """The steady tracer of advection, diffusion and decay on the water cells, in the centred
    differences of the fit. Neighbours that are not water: the river cells (100), the sea
    beyond the open boundary (row NR: 0), the coast (no flux: the cell's own value)."""
    w2 = f32(k_diff / f32(dx * dx))
    w1 = 1.0 / (2.0 * dx)
    n = grid.nr * grid.nc
    rows, rhs = [], []
    for i in range(1, grid.nr + 1):
        for j in range(1, grid.nc + 1):
            k = grid.index(i, j)
            if not grid.water(i, j):
                rows.append({k: 1.0})
                rhs.append(0.0)
                continue
            ut, vt = u[i - 1][j - 1], v[i - 1][j - 1]
            coefficient = {
                (i + 1, j): ut * w1 - w2,
                (i - 1, j): -ut * w1 - w2,
                (i, j + 1): vt * w1 - w2,
                (i, j - 1): -vt * w1 - w2,
            }
            row = {k: 4.0 * w2 + decay}
            b = 0.0
            for (ni, nj), c in coefficient.items():
                if grid.water(ni, nj):
                    row[grid.index(ni, nj)] = c
                elif ni == 1 and nj in RIVER_COLUMNS:
                    b -= c * RIVER_CONCENTRATION
                elif ni == grid.nr:
                    pass  # sea water: 0
                else:
                    row[k] += c
            rows.append(row)
            rhs.append(b)
    return solve_banded(n, grid.nc, rows, rhs)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_fields.py IZVOR.AUX OUTPUT-DIRECTORY")
    nr, nc, x0, x1, y0, codes = read_region(sys.argv[1])
    out = sys.argv[2]
    grid = Grid(nr, nc, codes)

    dx = f32((x1 - x0) * 1.0e5 / (nr - 1))  # cell size in cm
    p = f32(W_DIFFUSION * dx * 4.0)
    k_diff = f32(f32(p ** f32(1.333333)) / 1000.0)

    mouth = [j for j in range(1, nc + 1) if grid.water(nr - 1, j)]
    j_first, j_last = mouth[0] - 1, mouth[-1] + 1
    river_mid = RIVER_COLUMNS[1]

    def closed(i, j, ni, nj):
        return 0.0

    def exchange(i, j, ni, nj):  # base: psi along the sea row rises and falls across the mouth
        if ni == nr:
            return math.sin(math.pi * (nj - j_first) / (j_last - j_first))
        return 0.0

    def river(i, j, ni, nj):  # river: psi 0 on the west coast, 1 on the east coast
        if ni == nr:
            return None
        if nj < river_mid:
            return 0.0
        if nj > river_mid:
            return 1.0
        return 0.5

    patterns = {}
    specs = {
        0: (exchange, lambda i, j: 0.0),
        1: (river, lambda i, j: 0.0),
        2: (closed, lambda i, j: 1.0),
        3: (closed, lambda i, j: 1.0 if i <= (nr + 1) // 2 else -1.0),
    }
    for n, (boundary, forcing) in specs.items():
        psi = streamfunction(grid, boundary, forcing)
        patterns[n] = pattern_from_psi(grid, psi, boundary, SPEED[n])

    amplitude = {0: 1.0, 1: A1, 2: A2, 3: A3}
    ut = [[sum(amplitude[n] * patterns[n][0][i][j] for n in patterns) for j in range(nc)]
          for i in range(nr)]
    vt = [[sum(amplitude[n] * patterns[n][1][i][j] for n in patterns) for j in range(nc)]
          for i in range(nr)]
    largest = max(abs(x) for row in ut + vt for x in row)
    assert largest < 2.0 * k_diff / dx, "cell Peclet number above 2"

    c = tracer(grid, dx, k_diff, DECAY, ut, vt)
    conc = [[c[grid.index(i, j)] for j in range(1, nc + 1)] for i in range(1, nr + 1)]
    assert min(min(row) for row in conc) >= 0.0, "negative tracer"

    code_rows = ["".join(str(x) for x in row) for row in codes]

    # DRAGA0.AUX .. DRAGA3.AUX: U row, then V row, for each grid row.
    for n in patterns:
        write_file(os.path.join(out, "DRAGA%d.AUX" % n), current_field_lines(*patterns[n]))

    # TRAINT.AUX: the smallest and largest value, then the rows under (5E12.6).
    flat = [x for row in conc for x in row]
    lines = [e_text(min(flat), 12, 6) + e_text(max(flat), 12, 6)]
    for row in conc:
        lines += records(row, 5, lambda x: e_text(x, 12, 6))
    write_file(os.path.join(out, "TRAINT.AUX"), lines)

    # ADJUST.AUX: NI, NJ, X1, X2; the eleven class counts; the rows; the points of each class:
    # class 1 (G) a tide gauge in the mouth, class 2 (C) two current meters, class 11 (F) the
    # river mouth cells.
    points = {1: [(nr - 2, (j_first + j_last) // 2)], 2: [(9, 8), (16, 12)],
              11: [(2, j) for j in RIVER_COLUMNS]}
    counts = [len(points.get(k, [])) for k in range(1, 12)]
    lines = ["%4d%4d%s%s" % (nr, nc, e_text(x0, 15, 6), e_text(x1, 15, 6))]
    lines.append("".join("%4d" % n for n in counts))
    lines += code_rows
    for k in range(1, 12):
        lines += ["%4d%4d" % pt for pt in points.get(k, [])]
    write_file(os.path.join(out, "ADJUST.AUX"), lines)

    # TEMEL1.AUX: three reals; the fit reads the third, the diffusion parameter.
    write_file(os.path.join(out, "TEMEL1.AUX"),
               [e_text(1.0, 15, 6) + e_text(1.0, 15, 6) + e_text(W_DIFFUSION, 15, 6)])

    # CENTRE.AUX: the eddy marks (code 4) on the five cells round the centre of the gyre of
    # DRAGA2 (the water cell of the largest streamfunction), other cells the grid's codes.
    psi = streamfunction(grid, closed, lambda i, j: 1.0)
    centre = max(((i, j) for i in range(1, nr + 1) for j in range(1, nc + 1)
                  if grid.water(i, j)), key=lambda ij: psi[grid.index(*ij)])
    eddy = [[x for x in row] for row in codes]
    marks = [(centre[0] + a, centre[1] + b) for a, b in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1))]
    for i, j in marks:
        eddy[i - 1][j - 1] = 4
    lines = ["%4d%4d" % (nr, nc), "%4d" % len(marks)]
    lines += ["".join(str(x) for x in row) for row in eddy]
    write_file(os.path.join(out, "CENTRE.AUX"), lines)

    # ZATON.AUX: NR, NC; the rows; X0, X1; the counts of B, Q and S stations; the stations
    # (i, j, value, number): two on the open boundary (sea water), the river, five samplings.
    b_stations = [(nr - 1, j_first + 3, 0.0, 1), (nr - 1, j_last - 3, 0.0, 2)]
    q_stations = [(2, river_mid, RIVER_CONCENTRATION, 1)]
    s_cells = [(6, 9), (10, 6), (13, 13), (18, 9), (21, 15)]
    s_stations = [(i, j, conc[i - 1][j - 1], n + 1) for n, (i, j) in enumerate(s_cells)]
    lines = ["%4d%4d" % (nr, nc)] + code_rows
    lines.append(e_text(x0, 15, 6) + e_text(x1, 15, 6))
    lines.append("%4d%4d%4d" % (len(b_stations), len(q_stations), len(s_stations)))
    for i, j, value, number in b_stations + q_stations + s_stations:
        lines.append("%4d%4d%s%4d" % (i, j, e_text(value, 15, 6), number))
    write_file(os.path.join(out, "ZATON.AUX"), lines)

    # INDCOL.DAT: background blue, text bright white.
    write_file(os.path.join(out, "INDCOL.DAT"), ["1,15"])

    print("amplitudes %.3f %.3f %.3f, half-life %.2f days, K %.6g cm2/s, cell Peclet %.2f"
          % (A1, A2, A3, HALF_LIFE_DAYS, k_diff, largest * dx / k_diff))
    print("tracer from %.4g to %.4g; eddy centre %s" % (min(flat), max(flat), centre))


if __name__ == "__main__":
    main()
