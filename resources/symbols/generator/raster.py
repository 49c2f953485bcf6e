# Drawing on a small pixel grid, for the symbol pictures: points are pixel positions
# (x right, y down; (3, 4) is the pixel in column 3 of row 4), and every shape can be
# turned about a point before it is put on the grid, so that one upright drawing gives
# all the turned forms of a picture.
import math


class Grid:
    def __init__(self, size):
        self.size = size
        self.ink = set()
        self.outside = 0  # ink that fell off the grid

    def put(self, x, y):
        """Size None keeps every pixel, for a drawing that is placed later."""
        if self.size is None or (0 <= x < self.size and 0 <= y < self.size):
            self.ink.add((x, y))
        else:
            self.outside += 1

    def rows(self):
        return [''.join('#' if (x, y) in self.ink else '.' for x in range(self.size)) for y in range(self.size)]


class Turn:
    """Clockwise turn by `degrees` about `centre`, then a shift by `offset`."""

    def __init__(self, degrees=0.0, centre=(0.0, 0.0), offset=(0, 0)):
        a = math.radians(degrees)
        self.c, self.s = math.cos(a), math.sin(a)
        self.centre, self.offset = centre, offset

    def exact(self, p):
        dx, dy = p[0] - self.centre[0], p[1] - self.centre[1]
        return (self.centre[0] + dx * self.c - dy * self.s + self.offset[0],
                self.centre[1] + dx * self.s + dy * self.c + self.offset[1])

    def direction(self, v):
        """A direction turned (without the shift)."""
        return (v[0] * self.c - v[1] * self.s, v[0] * self.s + v[1] * self.c)

    def pixel(self, p):
        x, y = self.exact(p)
        return (round_half_up(x), round_half_up(y))


def round_half_up(v):
    return int(math.floor(v + 0.5 + 1e-9))


def line_pixels(a, b):
    """Bresenham between two pixels, both included."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    out = []
    while True:
        out.append((x0, y0))
        if (x0, y0) == (x1, y1):
            return out
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


class Pen:
    """Draws shapes given upright onto a grid through a turn."""

    def __init__(self, grid, turn):
        self.grid, self.turn = grid, turn

    def dot(self, p):
        self.grid.put(*self.turn.pixel(p))

    def line(self, a, b, dash=None):
        """A line; `dash` = (on, off) pixel counts along it."""
        pixels = line_pixels(self.turn.pixel(a), self.turn.pixel(b))
        for i, p in enumerate(pixels):
            if dash is None or i % (dash[0] + dash[1]) < dash[0]:
                self.grid.put(*p)

    def thick_line(self, a, b, side):
        """A line two pixels thick: the line and a copy one pixel towards `side` (a
        direction given upright), the copy moved along whichever grid axis is nearer to
        that direction once turned, so that the band stays solid at every angle."""
        dx, dy = self.turn.direction(side)
        # Exactly diagonal (up to rounding) goes along x.
        along_x = abs(dx) >= abs(dy) - 1e-9
        step = (1 if dx > 0 else -1, 0) if along_x else (0, 1 if dy > 0 else -1)
        for p in line_pixels(self.turn.pixel(a), self.turn.pixel(b)):
            self.grid.put(*p)
            self.grid.put(p[0] + step[0], p[1] + step[1])

    def polyline(self, points, dash=None):
        for a, b in zip(points, points[1:]):
            self.line(a, b, dash)

    def fill(self, polygon, pattern=None):
        """Every pixel whose centre lies inside the turned polygon (or on its edge); with
        a pattern, only those pixels (x, y) of the grid for which pattern(x, y) holds, so
        that hatching keeps its look at every turn."""
        poly = [self.turn.exact(p) for p in polygon]
        xs, ys = [p[0] for p in poly], [p[1] for p in poly]
        for y in range(math.floor(min(ys)) - 1, math.ceil(max(ys)) + 2):
            for x in range(math.floor(min(xs)) - 1, math.ceil(max(xs)) + 2):
                if inside(poly, (x, y)) and (pattern is None or pattern(x, y)):
                    self.grid.put(x, y)

    def stamp(self, centre, rows):
        """A small fixed picture (rows of '#' and '.') centred on a point; it does not turn."""
        cx, cy = self.turn.exact(centre)
        h, w = len(rows), len(rows[0])
        left, top = round_half_up(cx - (w - 1) / 2), round_half_up(cy - (h - 1) / 2)
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == '#':
                    self.grid.put(left + i, top + j)

    def arc(self, centre, radius, start, end, dash=None):
        """An arc clockwise from `start` to `end` degrees (0 up, 90 right)."""
        steps = max(8, int(abs(end - start) / 4))
        pts = []
        for k in range(steps + 1):
            a = math.radians(start + (end - start) * k / steps)
            pts.append((centre[0] + radius * math.sin(a), centre[1] - radius * math.cos(a)))
        pixels = []
        for a, b in zip(pts, pts[1:]):
            for p in line_pixels(self.turn.pixel(a), self.turn.pixel(b)):
                if not pixels or pixels[-1] != p:
                    pixels.append(p)
        for i, p in enumerate(pixels):
            if dash is None or i % (dash[0] + dash[1]) < dash[0]:
                self.grid.put(*p)


def inside(poly, p, eps=1e-6):
    x, y = p
    n = len(poly)
    # On an edge counts as inside.
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        cross = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)
        if abs(cross) < eps and min(x0, x1) - eps <= x <= max(x0, x1) + eps and min(y0, y1) - eps <= y <= max(y0, y1) + eps:
            return True
    c = False
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            xi = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if x < xi:
                c = not c
    return c
