# The section library text form of groups with the 29 standard fields.
import math
from geometry import *

NAMES = "Mass A Ix Iy J E G D B tf tw fy fu Zxt Zxb Zyl Zyr rx ry Sx Sy Iw rz Asx Asy d1 d2 b1 b2".split()

def units(system):
    if system == 'mm':
        L = ('mm', 1e-3); A = ('mm^2', 1e-6); I = ('mm^4', 1e-12); Z = ('mm^3', 1e-9); W = ('mm^6', 1e-18)
        S = ('MPa', 1e6); M = ('kg/m', 1.0)
    elif system == 'cm':
        L = ('mm', 1e-3); A = ('cm^2', 1e-4); I = ('cm^4', 1e-8); Z = ('cm^3', 1e-6); W = ('cm^6', 1e-12)
        S = ('N/mm^2', 1e6); M = ('kg/m', 1.0)
    else:
        i = 0.0254
        L = ('in', i); A = ('in^2', i**2); I = ('in^4', i**4); Z = ('in^3', i**3); W = ('in^6', i**6)
        S = ('ksi', 6894757.29); M = ('lb/ft', 0.45359237/0.3048)
    kinds = [M, A, I, I, I, S, S, L, L, L, L, S, S, Z, Z, Z, Z, L, L, Z, Z, W, L, A, A, L, L, L, L]
    return kinds

def g(v): return ' %#g' % v

class Group:
    # extra: the name of a 30th field (root radius r1, or outside corner radius ro of
    # hollow sections), held in the length unit; no standard property maps to it.
    def __init__(self, name, shape, system, extra=None):
        self.name, self.shape, self.system, self.sections, self.extra = name, shape, system, [], extra
    def add(self, name, vals):
        row = [vals.get(k, 0.0) for k in NAMES]
        if self.extra: row.append(vals[self.extra])
        self.sections.append((name, row))
    def text(self, number):
        u = units(self.system)
        names = NAMES + ([self.extra] if self.extra else [])
        if self.extra: u = u + [u[7]]
        out = [' 1', self.name, ' %d' % number, ' %d' % self.shape, ' 1',
               ' %d %d 29' % (len(self.sections), len(names)), ''.join(' %d' % p for p in range(1, 30))]
        out += names
        out += [x[0] for x in u]
        out += [g(x[1]) for x in u]
        for name, vals in self.sections:
            out.append(name)
            out.append(''.join(g(v) for v in vals))
        return out

def write(path, header, groups, materials=()):
    lines = ['# ' + h if h else '#' for h in header]
    lines.append(' %d' % len(groups))
    for k, grp in enumerate(groups, 1): lines += grp.text(k)
    lines.append(' %d' % len(materials))
    for m in materials:
        lines.append(m[0])
        lines.append(' %d' % m[1] + ''.join(g(v) for v in m[2:]))
        lines.append(' 255 255 255 255 255 255 255 255')
    open(path, 'w').write('\n'.join(lines) + '\n')

def common(p, geo, E, G, fy, fu, density_mass, mass=None, **typed):
    # Properties from the geometry unless the published table gives them (typed).
    v = dict(A=geo['A'], Ix=geo['Ix'], Iy=geo['Iy'], Sx=geo['Sx'], Sy=geo['Sy'])
    for k in ('A', 'Ix', 'Iy', 'Sx'):
        if k in typed: v[k] = typed[k]
    # Elastic moduli from the second moments in use, about the centroid's extreme fibres.
    v['Zxt'] = v['Ix']/geo['top']; v['Zxb'] = v['Ix']/geo['bot']
    v['Zyl'] = v['Iy']/geo['left']; v['Zyr'] = v['Iy']/geo['right']
    for k, val in typed.items():
        if k == 'Zx': v['Zxt'] = v['Zxb'] = val
        elif k == 'Zy': v['Zyl'] = v['Zyr'] = val
        else: v[k] = val
    v['rx'] = math.sqrt(v['Ix']/v['A']); v['ry'] = math.sqrt(v['Iy']/v['A'])
    v['Mass'] = mass if mass is not None else density_mass(v['A'])
    v.update(E=E, G=G, fy=fy, fu=fu)
    v.update(p)
    return v
