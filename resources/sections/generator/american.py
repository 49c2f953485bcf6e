# Writes ../AmericanSections.txt: American shapes from their tabulated dimensions and properties.
import os
import math
from geometry import *
from textform import *
import australian as au

def sloped_channel(d, bf, tf, tw, slope=1/6.0):
    h = d/2; xm = tw + (bf - tw)/2
    th = lambda x: tf - slope*(x - xm)
    return Shape([[(0, -h), (bf, -h), (bf, -h + th(bf)), (tw, -h + th(tw)), (tw, h - th(tw)),
                   (bf, h - th(bf)), (bf, h), (0, h)]])

E, G = 29000.0, 11200.0
lbft = lambda A: 3.4028*A    # lb/ft of an area in in^2 at 490 lb/ft3

W = Group('AISC W shapes A992', 1, 'in', 'r1')
for name, A, d, tw, bf, tf, kdes, Ix, Sx, Zx, Iy, J, Cw in [
 ('W36X150', 44.3, 35.9, 0.625, 12.0, 0.940, 1.69, 9040, 504, 581, 270, 10.1, 82200),
 ('W30X99', 29.1, 29.7, 0.520, 10.5, 0.670, 1.16, 3990, 269, 312, 128, 3.77, 26800),
 ('W27X84', 24.8, 26.7, 0.460, 10.0, 0.640, 1.24, 2850, 213, 244, 106, 2.81, 17900),
 ('W24X55', 16.2, 23.6, 0.395, 7.01, 0.505, 1.01, 1350, 114, 134, 29.1, 1.18, 3870),
 ('W21X44', 13.0, 20.7, 0.350, 6.50, 0.450, 0.950, 843, 81.6, 95.4, 20.7, 0.770, 2110),
 ('W18X35', 10.3, 17.7, 0.300, 6.00, 0.425, 0.827, 510, 57.6, 66.5, 15.3, 0.506, 1140),
 ('W16X26', 7.68, 15.7, 0.250, 5.50, 0.345, 0.747, 301, 38.4, 44.2, 9.59, 0.262, 565),
 ('W14X90', 26.5, 14.0, 0.440, 14.5, 0.710, 1.31, 999, 143, 157, 362, 4.06, 16000),
 ('W14X22', 6.49, 13.7, 0.230, 5.00, 0.335, 0.735, 199, 29.0, 33.2, 7.00, 0.208, 314),
 ('W12X50', 14.6, 12.2, 0.370, 8.08, 0.640, 1.14, 391, 64.2, 71.9, 56.3, 1.71, 1880),
 ('W12X26', 7.65, 12.2, 0.230, 6.49, 0.380, 0.680, 204, 33.4, 37.2, 17.3, 0.300, 607),
 ('W10X49', 14.4, 9.98, 0.340, 10.0, 0.560, 0.954, 272, 54.6, 60.4, 93.4, 1.39, 2070),
 ('W8X31', 9.13, 8.00, 0.285, 8.00, 0.435, 0.829, 110, 27.5, 30.4, 37.1, 0.536, 530),
 ('W6X15', 4.43, 5.99, 0.230, 5.99, 0.260, 0.510, 29.1, 9.72, 10.8, 9.32, 0.101, 76.5),
]:
    r = kdes - tf
    geo = i_section(d, bf, tf, tw, r).props()
    # The tables' S is the elastic modulus (Zx here), their Z the plastic one (Sx here).
    v = common(dict(D=d, B=bf, tf=tf, tw=tw, J=J, Iw=Cw, r1=r), geo, E, G, 50.0, 65.0, lbft,
               mass=float(name.split('X')[1]), A=A, Ix=Ix, Zx=Sx, Sx=Zx, Iy=Iy, Zy=Iy/(bf/2))
    v['rz'] = v['ry']
    W.add(name, v)

C = Group('AISC C shapes A36', 2, 'in')
for name, A, d, bf, tf, tw, Ix, Sx, Iy in [
 ('C15X33.9', 10.0, 15.0, 3.40, 0.650, 0.400, 315, 42.0, 8.07),
 ('C12X20.7', 6.08, 12.0, 2.94, 0.501, 0.282, 129, 21.5, 3.86),
 ('C10X15.3', 4.48, 10.0, 2.60, 0.436, 0.240, 67.3, 13.5, 2.27),
 ('C9X13.4', 3.94, 9.00, 2.43, 0.413, 0.233, 47.8, 10.6, 1.75),
 ('C8X11.5', 3.37, 8.00, 2.26, 0.390, 0.220, 32.5, 8.14, 1.31),
 ('C6X8.2', 2.39, 6.00, 1.92, 0.343, 0.200, 13.1, 4.35, 0.687),
 ('C4X5.4', 1.58, 4.00, 1.58, 0.296, 0.184, 3.85, 1.92, 0.312),
]:
    # Flanges sloped 1 in 6, tf their thickness half way out from the web; no fillets.
    geo = sloped_channel(d, bf, tf, tw).props()
    J = (2*bf*tf**3 + (d - 2*tf)*tw**3)/3
    v = common(dict(D=d, B=bf, tf=tf, tw=tw, J=J, Iw=au.channel_Iw(d, bf, tf, tw)), geo, E, G, 36.0, 58.0,
               lbft, mass=float(name.split('X')[1]), A=A, Ix=Ix, Zx=Sx, Iy=Iy)
    v['rz'] = min(v['rx'], v['ry'])
    C.add(name, v)

L = Group('AISC L shapes A36', 3, 'in', 'r1')
for name, b, t, k in [
 ('L8X8X1', 8, 1.0, 1.625), ('L8X8X1/2', 8, 0.5, 1.125), ('L6X6X1/2', 6, 0.5, 1.0),
 ('L6X6X3/8', 6, 0.375, 0.875), ('L5X5X1/2', 5, 0.5, 0.875), ('L5X5X3/8', 5, 0.375, 0.75),
 ('L4X4X1/2', 4, 0.5, 0.875), ('L4X4X3/8', 4, 0.375, 0.75), ('L4X4X1/4', 4, 0.25, 0.625),
 ('L3X3X3/8', 3, 0.375, 0.75), ('L3X3X1/4', 3, 0.25, 0.625),
]:
    sh = angle(b, b, t, k - t)
    geo = sh.props(); ixy = product(sh)
    J = (2*b - t)*t**3/3
    bb = b - t/2
    v = common(dict(D=b, B=b, tf=t, tw=t, J=J, Iw=t**3*2*bb**3/36, r1=k - t), geo, E, G, 36.0, 58.0, lbft)
    m = (geo['Ix'] + geo['Iy'])/2; rr = math.sqrt(((geo['Ix'] - geo['Iy'])/2)**2 + ixy**2)
    v['rz'] = math.sqrt((m - rr)/geo['A'])
    L.add(name, v)

def hss_rect(grp, name, D, B, tn, fy):
    t = 0.93*tn
    geo, J = au.rhs_props(D, B, t, 2*t)
    nominal = hollow_rect(B, D, tn, 2*tn).props()['A']
    v = common(dict(D=D, B=B, tf=t, tw=t, J=J, ro=2*t), geo, E, G, fy, 62.0, lbft, mass=lbft(nominal))
    v['rz'] = min(v['rx'], v['ry'])
    grp.add(name, v)

HR = Group('AISC HSS rectangular A500 C', 6, 'in', 'ro')
HS = Group('AISC HSS square A500 C', 7, 'in', 'ro')
fr = {0.25: '1/4', 0.375: '3/8', 0.5: '1/2', 0.3125: '5/16', 0.1875: '3/16'}
for D, B, ts in [(12, 8, [0.375, 0.5]), (10, 6, [0.25, 0.375, 0.5]), (8, 6, [0.25, 0.375]),
                 (8, 4, [0.25, 0.375]), (6, 4, [0.1875, 0.25, 0.375]), (6, 3, [0.25]), (4, 2, [0.25])]:
    for t in ts: hss_rect(HR, 'HSS%dX%dX%s' % (D, B, fr[t]), D, B, t, 50.0)
for b, ts in [(12, [0.375, 0.5]), (10, [0.375, 0.5]), (8, [0.25, 0.375, 0.5]), (6, [0.1875, 0.25, 0.375, 0.5]),
              (5, [0.25, 0.375]), (4, [0.1875, 0.25, 0.375]), (3, [0.1875, 0.25])]:
    for t in ts: hss_rect(HS, 'HSS%dX%dX%s' % (b, b, fr[t]), b, b, t, 50.0)

HC = Group('AISC HSS round A500 C', 8, 'in')
for d, tn in [(3.5, 0.216), (4.5, 0.237), (5.563, 0.258), (6.625, 0.28), (6.625, 0.432), (8.625, 0.322),
              (8.625, 0.5), (10.75, 0.365), (10.75, 0.5), (12.75, 0.375), (12.75, 0.5)]:
    au.chs(HC, 'HSS%.3fX%.3f' % (d, tn), d, 0.93*tn, E, G, 46.0, 62.0, lbft, mass_t=tn)

header = [
 'American standard steel shapes, in the section library text form, in inch units.',
 '',
 'W shapes (ASTM A992, Fy 50 ksi, Fu 65 ksi): A, d, tw, bf, tf, k(des), Ix, S, Z, Iy, J and Cw',
 'as tabulated in the AISC shapes database (v15.0); the tables\' elastic S is stored as Zx and',
 'their plastic Z as Sx. Zy = Iy/(bf/2); Sy, rx and ry are worked out from the dimensions with',
 'the fillet radius k(des) - tf. Mass is the nominal weight in lb/ft of the designation.',
 'C shapes (ASTM A36): A, d, bf, average tf, tw, Ix, S and Iy as tabulated there; the rest from',
 'the dimensions with flanges sloped 1 in 6 about their tabulated average thickness.',
 'L shapes (ASTM A36): all properties from leg, thickness and the fillet radius k - t.',
 'HSS (ASTM A500 grade C; rectangular Fy 50 ksi, round Fy 46 ksi, Fu 62 ksi): properties from',
 'the design wall thickness 0.93 t (nominal) and an outside corner radius of twice that;',
 'weight from the nominal thickness at 490 lb/ft3.',
 '',
 'E = 29000 ksi, G = 11200 ksi. Stored shear areas are 0, so the shape formulas apply.',
 'Field 30 of W and L is the fillet radius r1, of rectangular and square HSS the outside',
 'corner radius ro; no standard property maps to it.',
]
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'AmericanSections.txt'), header, [W, C, L, HR, HS, HC])
