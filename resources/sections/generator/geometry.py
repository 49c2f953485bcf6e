# Section geometry from dimensions: outlines as polygons with the fillets and rounded
# corners drawn as fine chords, exact polygon integrals, and plastic moduli about the
# lines that halve the area.
import math
N_ARC = 64

def arc(cx, cy, r, a0, a1, n=N_ARC):
    return [(cx + r*math.cos(a0 + (a1-a0)*k/n), cy + r*math.sin(a0 + (a1-a0)*k/n)) for k in range(n+1)]

def integrals(poly):
    A = Sx = Sy = Ixx = Iyy = 0.0
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]; x2, y2 = poly[(i+1) % n]
        c = x1*y2 - x2*y1
        A += c; Sx += (x1+x2)*c; Sy += (y1+y2)*c
        Ixx += (y1*y1 + y1*y2 + y2*y2)*c; Iyy += (x1*x1 + x1*x2 + x2*x2)*c
    return A/2, Sx/6, Sy/6, Ixx/12, Iyy/12   # area, first moments (of x, of y), second moments about axes

class Shape:
    def __init__(self, solids, holes=()):
        self.solids = solids; self.holes = list(holes)
    def tot(self, f):
        vals = [0.0]*5
        for p, s in [(p, 1) for p in self.solids] + [(p, -1) for p in self.holes]:
            v = f(p)
            sign = 1 if v[0] > 0 else -1   # orientation-free
            for k in range(5): vals[k] += s*sign*v[k]
        return vals
    def props(self):
        A, Mx, My, Ix0, Iy0 = self.tot(integrals)
        xc, yc = Mx/A, My/A
        Ix = Ix0 - A*yc*yc; Iy = Iy0 - A*xc*xc
        xs = [x for p in self.solids for x, _ in p]; ys = [y for p in self.solids for _, y in p]
        return dict(A=A, xc=xc, yc=yc, Ix=Ix, Iy=Iy, top=max(ys)-yc, bot=yc-min(ys),
                    right=max(xs)-xc, left=xc-min(xs), Sx=self.plastic(1), Sy=self.plastic(0))
    def clipped(self, axis, c, keep_below):
        def clip(poly):
            out = []
            n = len(poly)
            def inside(p): return (p[axis] <= c) if keep_below else (p[axis] >= c)
            for i in range(n):
                p, q = poly[i], poly[(i+1) % n]
                if inside(p): out.append(p)
                if inside(p) != inside(q):
                    t = (c - p[axis])/(q[axis]-p[axis])
                    out.append((p[0]+t*(q[0]-p[0]), p[1]+t*(q[1]-p[1])))
            return out
        return Shape([clip(p) for p in self.solids], [clip(p) for p in self.holes])
    def part(self, axis, c, below):
        s = self.clipped(axis, c, below)
        v = s.tot(lambda p: integrals(p) if len(p) >= 3 else (0, 0, 0, 0, 0))
        return v[0], (v[2] if axis == 1 else v[1])
    def plastic(self, axis):
        A = self.tot(integrals)[0]
        pts = [p[axis] for poly in self.solids for p in poly]
        lo, hi = min(pts), max(pts)
        for _ in range(80):
            m = (lo+hi)/2
            a, _ = self.part(axis, m, True)
            if a < A/2: lo = m
            else: hi = m
        c = (lo+hi)/2
        a1, m1 = self.part(axis, c, True); a2, m2 = self.part(axis, c, False)
        # first moments of both halves about the halving line
        return (m2 - a2*c) + (a1*c - m1)

def rect(l, b, r, t): return [(l, b), (r, b), (r, t), (l, t)]

def i_section(d, bf, tf, tw, r):
    h = d/2; w = tw/2; b = bf/2
    p = [(-b, -h), (b, -h), (b, -h+tf)]
    p += arc(w+r, -h+tf+r, r, -math.pi/2, -math.pi)          # bottom right fillet
    p += arc(w+r, h-tf-r, r, math.pi, math.pi/2)               # top right fillet
    p += [(b, h-tf), (b, h), (-b, h), (-b, h-tf)]
    p += arc(-w-r, h-tf-r, r, math.pi/2, 0)                    # top left
    p += arc(-w-r, -h+tf+r, r, 0, -math.pi/2)                  # bottom left
    p += [(-b, -h+tf)]
    return Shape([dedup(p)])

def channel(d, bf, tf, tw, r):
    h = d/2
    p = [(0, -h), (bf, -h), (bf, -h+tf)]
    p += arc(tw+r, -h+tf+r, r, -math.pi/2, -math.pi)
    p += arc(tw+r, h-tf-r, r, math.pi, math.pi/2)
    p += [(bf, h-tf), (bf, h), (0, h)]
    return Shape([dedup(p)])

def angle(D, B, t, r):
    # vertical leg D at the left, horizontal leg B at the bottom, heel fillet r
    p = [(0, 0), (B, 0), (B, t)]
    p += arc(t+r, t+r, r, -math.pi/2, -math.pi)
    p += [(t, D), (0, D)]
    return Shape([dedup(p)])

def rounded_rect(B, D, ro):
    b, h = B/2, D/2
    if ro <= 0: return rect(-b, -h, b, h)
    p = []
    p += arc(b-ro, -h+ro, ro, -math.pi/2, 0)
    p += arc(b-ro, h-ro, ro, 0, math.pi/2)
    p += arc(-b+ro, h-ro, ro, math.pi/2, math.pi)
    p += arc(-b+ro, -h+ro, ro, math.pi, 1.5*math.pi)
    return dedup(p)

def hollow_rect(B, D, t, ro):
    return Shape([rounded_rect(B, D, ro)], [rounded_rect(B-2*t, D-2*t, max(ro-t, 0))])

def dedup(p):
    out = []
    for q in p:
        if not out or abs(q[0]-out[-1][0]) + abs(q[1]-out[-1][1]) > 1e-12: out.append(q)
    if abs(out[0][0]-out[-1][0]) + abs(out[0][1]-out[-1][1]) < 1e-12: out.pop()
    return out

def product(shape):
    # Ixy about the centroid
    def f(poly):
        A = Pxy = Sx = Sy = 0.0
        n = len(poly)
        for i in range(n):
            x1, y1 = poly[i]; x2, y2 = poly[(i+1) % n]
            c = x1*y2 - x2*y1
            A += c; Sx += (x1+x2)*c; Sy += (y1+y2)*c
            Pxy += (x1*y2 + 2*x1*y1 + 2*x2*y2 + x2*y1)*c
        return A/2, Sx/6, Sy/6, Pxy/24, 0
    A, Mx, My, P, _ = shape.tot(f)
    return P - Mx*My/A
