# Writes ../AustralianSections.txt: Australian and New Zealand sections from their tabulated dimensions and properties.
import os
import math
from geometry import *
from textform import *

rho = lambda A: 7850e-6*A   # kg/m of an area in mm^2
E, G = 200000.0, 80000.0
def grade300(t): return (320.0 if t <= 11 else 300.0 if t <= 17 else 280.0), 440.0

def Ish(grp, name, d, bf, tf, tw, r1, mass, A, Ix, Zx, Sx, Iy, J, Iw):
    geo = i_section(d, bf, tf, tw, r1).props()
    fy, fu = grade300(max(tf, tw))
    v = common(dict(D=d, B=bf, tf=tf, tw=tw, J=J*1e3, Iw=Iw*1e9, r1=r1), geo, E, G, fy, fu, rho, mass=mass,
               A=A, Ix=Ix*1e6, Zx=Zx*1e3, Sx=Sx*1e3, Iy=Iy*1e6, Zy=Iy*1e6/(bf/2))
    v['rz'] = v['ry']
    grp.add(name, v)

UB = Group('AS/NZS 3679.1 UB', 1, 'mm', 'r1')
for row in [
 # name       d    bf   tf   tw   r1  mass  A      Ix    Zx    Sx    Iy    J     Iw
 ('610UB125', 612, 229, 19.6, 11.9, 14.0, 125, 16000, 986, 3220, 3680, 39.3, 1560, 3450),
 ('610UB113', 607, 228, 17.3, 11.2, 14.0, 113, 14500, 875, 2880, 3290, 34.3, 1140, 2980),
 ('610UB101', 602, 228, 14.8, 10.6, 14.0, 101, 13000, 761, 2530, 2900, 29.3, 790, 2530),
 ('530UB92.4', 533, 209, 15.6, 10.2, 14.0, 92.4, 11800, 554, 2080, 2370, 23.8, 760, 1590),
 ('530UB82.0', 528, 209, 13.2, 9.6, 14.0, 82.0, 10500, 477, 1810, 2070, 20.1, 505, 1330),
 ('460UB82.1', 460, 191, 16.0, 9.9, 11.4, 82.1, 10500, 372, 1610, 1840, 18.6, 701, 919),
 ('460UB74.6', 457, 190, 14.5, 9.1, 11.4, 74.6, 9520, 335, 1460, 1660, 16.6, 530, 815),
 ('460UB67.1', 454, 190, 12.7, 8.5, 11.4, 67.1, 8550, 296, 1300, 1480, 14.5, 378, 708),
 ('410UB59.7', 406, 178, 12.8, 7.8, 11.4, 59.7, 7640, 216, 1060, 1200, 12.1, 337, 467),
 ('410UB53.7', 403, 178, 10.9, 7.6, 11.4, 53.7, 6890, 188, 933, 1060, 10.3, 234, 394),
 ('360UB56.7', 359, 172, 13.0, 8.0, 11.4, 56.7, 7240, 161, 899, 1010, 11.0, 338, 330),
 ('360UB50.7', 356, 171, 11.5, 7.3, 11.4, 50.7, 6470, 142, 798, 897, 9.60, 241, 284),
 ('360UB44.7', 352, 171, 9.7, 6.9, 11.4, 44.7, 5720, 121, 689, 777, 8.10, 161, 237),
 ('310UB46.2', 307, 166, 11.8, 6.7, 11.4, 46.2, 5930, 100, 654, 729, 9.01, 233, 198),
 ('310UB40.4', 304, 165, 10.2, 6.1, 11.4, 40.4, 5210, 86.4, 569, 633, 7.65, 157, 165),
 ('310UB32.0', 298, 149, 8.0, 5.5, 13.0, 32.0, 4080, 63.2, 424, 475, 4.42, 86.5, 92.9),
 ('250UB37.3', 256, 146, 10.9, 6.4, 8.9, 37.3, 4750, 55.7, 435, 486, 5.66, 158, 85.2),
 ('250UB31.4', 252, 146, 8.6, 6.1, 8.9, 31.4, 4010, 44.5, 354, 397, 4.47, 89.3, 65.9),
 ('250UB25.7', 248, 124, 8.0, 5.0, 12.0, 25.7, 3270, 35.4, 285, 319, 2.55, 62.2, 36.7),
 ('200UB29.8', 207, 134, 9.6, 6.3, 8.9, 29.8, 3820, 29.0, 280, 314, 3.86, 105, 37.6),
 ('200UB25.4', 203, 133, 7.8, 5.8, 8.9, 25.4, 3230, 23.6, 232, 259, 3.06, 62.7, 29.1),
 ('200UB22.3', 202, 133, 7.0, 5.0, 8.9, 22.3, 2870, 21.0, 208, 232, 2.75, 44.9, 25.9),
 ('200UB18.2', 198, 99, 7.0, 4.5, 11.0, 18.2, 2320, 15.8, 160, 180, 1.14, 38.6, 10.4),
 ('180UB22.2', 179, 90, 10.0, 6.0, 8.9, 22.2, 2820, 15.3, 171, 195, 1.22, 81.6, 8.71),
 ('180UB18.1', 175, 90, 8.0, 5.0, 8.9, 18.1, 2300, 12.1, 139, 157, 0.975, 44.8, 6.80),
 ('180UB16.1', 173, 90, 7.0, 4.5, 8.9, 16.1, 2040, 10.6, 123, 138, 0.853, 31.5, 5.88),
 ('150UB18.0', 155, 75, 9.5, 6.0, 8.0, 18.0, 2300, 9.05, 117, 135, 0.672, 60.5, 3.56),
 ('150UB14.0', 150, 75, 7.0, 5.0, 8.0, 14.0, 1780, 6.66, 88.8, 102, 0.495, 28.1, 2.53),
]: Ish(UB, *row)

UC = Group('AS/NZS 3679.1 UC', 1, 'mm', 'r1')
for row in [
 ('310UC158', 327, 310, 25.0, 15.7, 16.5, 158, 20100, 388, 2370, 2680, 125, 3890, 2860),
 ('310UC137', 321, 309, 21.7, 13.8, 16.5, 137, 17500, 329, 2050, 2300, 107, 2590, 2390),
 ('310UC118', 315, 307, 18.7, 11.9, 16.5, 118, 15000, 277, 1760, 1960, 90.2, 1670, 1980),
 ('310UC96.8', 308, 305, 15.4, 9.9, 16.5, 96.8, 12300, 223, 1450, 1600, 72.9, 961, 1560),
 ('250UC89.5', 260, 256, 17.3, 10.5, 14.0, 89.5, 11400, 143, 1100, 1230, 48.4, 1040, 713),
 ('250UC72.9', 254, 254, 14.2, 8.6, 14.0, 72.9, 9320, 114, 897, 992, 38.8, 569, 557),
 ('200UC59.5', 210, 205, 14.2, 9.3, 11.4, 59.5, 7620, 61.3, 584, 656, 20.4, 477, 195),
 ('200UC52.2', 206, 204, 12.5, 8.0, 11.4, 52.2, 6660, 52.8, 512, 570, 17.7, 325, 166),
 ('200UC46.2', 203, 203, 11.0, 7.3, 11.4, 46.2, 5900, 45.9, 452, 500, 15.3, 222, 142),
 ('150UC37.2', 162, 154, 11.5, 8.1, 8.9, 37.2, 4730, 22.2, 274, 310, 7.01, 192, 39.6),
 ('150UC30.0', 158, 153, 9.4, 6.6, 8.9, 30.0, 3860, 17.6, 223, 250, 5.62, 103, 30.4),
 ('150UC23.4', 152, 152, 6.8, 6.1, 8.9, 23.4, 2980, 12.6, 166, 184, 3.98, 44.2, 21.1),
 ('100UC14.8', 97, 99, 7.0, 5.0, 10.0, 14.8, 1890, 3.18, 65.6, 74.4, 1.14, 34.9, 2.30),
]: Ish(UC, *row)

def channel_Iw(d, bf, tf, tw):
    h, b = d - tf, bf - tw/2
    return tf*b**3*h**2/12*(3*b*tf + 2*h*tw)/(6*b*tf + h*tw)

PFC = Group('AS/NZS 3679.1 PFC', 2, 'mm', 'r1')
for name, d, bf, tf, tw, r1, mass, A, Ix, Zx, Sx, Iy in [
 ('380PFC', 380, 100, 17.5, 10.0, 14, 55.2, 7030, 152, 798, 946, 6.43),
 ('300PFC', 300, 90, 16.0, 8.0, 14, 40.1, 5110, 72.4, 483, 564, 4.04),
 ('250PFC', 250, 90, 15.0, 8.0, 12, 35.5, 4520, 45.1, 361, 421, 3.64),
 ('230PFC', 230, 75, 12.0, 6.5, 12, 25.1, 3200, 26.8, 233, 271, 1.76),
 ('200PFC', 200, 75, 12.0, 6.0, 12, 22.9, 2920, 19.1, 191, 221, 1.65),
 ('180PFC', 180, 75, 11.0, 6.0, 12, 20.9, 2660, 14.1, 157, 182, 1.51),
 ('125PFC', 125, 65, 7.5, 4.7, 8, 11.9, 1520, 3.97, 63.5, 73.0, 0.658),
 ('100PFC', 100, 50, 6.7, 4.2, 8, 8.33, 1060, 1.74, 34.7, 40.3, 0.272),
 ('75PFC', 75, 40, 6.1, 3.8, 8, 5.92, 754, 0.683, 18.2, 21.4, 0.120),
]:
    geo = channel(d, bf, tf, tw, r1).props()
    fy, fu = grade300(max(tf, tw))
    J = (2*bf*tf**3 + (d - 2*tf)*tw**3)/3
    v = common(dict(D=d, B=bf, tf=tf, tw=tw, J=J, Iw=channel_Iw(d, bf, tf, tw), r1=r1), geo, E, G, fy, fu, rho,
               mass=mass, A=A, Ix=Ix*1e6, Zx=Zx*1e3, Sx=Sx*1e3, Iy=Iy*1e6)
    v['rz'] = min(v['rx'], v['ry'])
    PFC.add(name, v)

def angle_props(grp, name, D, B, t, r1):
    sh = angle(D, B, t, r1)
    geo = sh.props()
    ixy = product(sh)
    fy, fu = grade300(t)
    J = (D + B - t)*t**3/3
    dd, bb = D - t/2, B - t/2
    v = common(dict(D=D, B=B, tf=t, tw=t, J=J, Iw=t**3*(bb**3 + dd**3)/36, r1=r1), geo, E, G, fy, fu, rho)
    m = (geo['Ix'] + geo['Iy'])/2; rr = math.sqrt(((geo['Ix'] - geo['Iy'])/2)**2 + ixy**2)
    v['rz'] = math.sqrt((m - rr)/geo['A'])
    grp.add(name, v)

EA = Group('AS/NZS 3679.1 EA', 3, 'mm', 'r1')
for name, b, t, r1 in [
 ('150x150x16EA', 150, 15.8, 13), ('150x150x10EA', 150, 9.5, 13),
 ('125x125x10EA', 125, 9.5, 10), ('125x125x8EA', 125, 7.8, 10),
 ('100x100x10EA', 100, 9.5, 8), ('100x100x8EA', 100, 7.8, 8),
 ('100x100x6EA', 100, 6.0, 8), ('90x90x10EA', 90, 9.5, 8), ('90x90x8EA', 90, 7.8, 8),
 ('90x90x6EA', 90, 6.0, 8), ('75x75x8EA', 75, 7.8, 8), ('75x75x6EA', 75, 6.0, 8),
 ('75x75x5EA', 75, 4.6, 8),
]: angle_props(EA, name, b, b, t, r1)

UA = Group('AS/NZS 3679.1 UA', 4, 'mm', 'r1')
for name, D, B, t, r1 in [
 ('150x100x10UA', 150, 100, 9.5, 10),
 ('150x90x8UA', 150, 90, 7.8, 10),
 ('125x75x8UA', 125, 75, 7.8, 8), ('125x75x6UA', 125, 75, 6.0, 8),
 ('100x75x8UA', 100, 75, 7.8, 8), ('100x75x6UA', 100, 75, 6.0, 8),
 ('75x50x6UA', 75, 50, 6.0, 7), ('75x50x5UA', 75, 50, 4.6, 7),
]: angle_props(UA, name, D, B, t, r1)

def chs(grp, name, d, t, E, G, fy, fu, rho, mass_t=None):
    di = d - 2*t
    A = math.pi*(d*d - di*di)/4; I = math.pi*(d**4 - di**4)/64
    v = dict(A=A, Ix=I, Iy=I, J=2*I, D=d, B=d, tf=t, tw=t, E=E, G=G, fy=fy, fu=fu)
    v['Zxt'] = v['Zxb'] = v['Zyl'] = v['Zyr'] = 2*I/d
    v['Sx'] = v['Sy'] = (d**3 - di**3)/6
    v['rx'] = v['ry'] = v['rz'] = math.sqrt(I/A)
    tn = mass_t if mass_t else t
    v['Mass'] = rho(math.pi*(d*d - (d - 2*tn)**2)/4)
    grp.add(name, v)

def rhs_props(D, B, t, ro):
    sh = hollow_rect(B, D, t, ro)
    geo = sh.props()
    rm = ro - t/2
    p = 2*((B - t) + (D - t)) - 2*(4 - math.pi)*rm
    Ap = (B - t)*(D - t) - (4 - math.pi)*rm*rm
    J = t**3*p/3 + 4*Ap*Ap*t/p
    return geo, J

def rhs(grp, name, D, B, t, ro, E, G, fy, fu, rho, mass_area=None):
    geo, J = rhs_props(D, B, t, ro)
    v = common(dict(D=D, B=B, tf=t, tw=t, J=J, ro=ro), geo, E, G, fy, fu, rho)
    if mass_area is not None: v['Mass'] = rho(mass_area)
    v['rz'] = min(v['rx'], v['ry'])
    grp.add(name, v)

def au_radius(t): return 2.0*t if t <= 3.0 else 2.5*t

CHS = Group('AS/NZS 1163 CHS C350L0', 8, 'mm')
for d, ts in [(21.3, [2.0, 2.6, 3.2]), (26.9, [2.3, 2.6, 3.2]), (33.7, [2.6, 3.2, 4.0]), (42.4, [2.6, 3.2, 4.0]),
              (48.3, [2.9, 3.2, 4.0]), (60.3, [2.9, 3.6, 4.5]), (76.1, [3.2, 3.6, 4.5]),
              (88.9, [3.2, 4.0, 5.0, 5.5]), (101.6, [3.2, 4.0, 5.0]), (114.3, [3.6, 4.5, 5.4, 6.0]),
              (139.7, [5.0, 5.4]), (165.1, [5.0, 5.4]), (168.3, [6.4, 7.1]), (219.1, [6.4, 8.2]),
              (273.1, [6.4, 9.3]), (323.9, [6.4, 9.5, 12.7])]:
    for t in ts:
        chs(CHS, '%gx%.1fCHS' % (d, t), d, t, E, G, 350.0, 430.0, rho)

SHS = Group('AS/NZS 1163 SHS C350L0', 7, 'mm', 'ro')
for b, ts in [(50, [2.0, 2.5, 3.0, 4.0, 5.0, 6.0]), (65, [2.5, 3.0, 4.0, 5.0, 6.0]),
              (75, [3.0, 4.0, 5.0, 6.0]), (89, [3.5, 5.0, 6.0]), (100, [3.0, 4.0, 5.0, 6.0, 9.0]),
              (125, [4.0, 5.0, 6.0, 9.0]), (150, [5.0, 6.0, 9.0]), (200, [5.0, 6.0, 9.0]),
              (250, [6.0, 9.0]), (300, [8.0, 10.0])]:
    for t in ts:
        rhs(SHS, '%dx%dx%.1fSHS' % (b, b, t), b, b, t, au_radius(t), E, G, 350.0, 430.0, rho)

RHS = Group('AS/NZS 1163 RHS C350L0', 6, 'mm', 'ro')
for D, B, ts in [(50, 25, [2.0, 2.5, 3.0]), (65, 35, [2.5, 3.0, 4.0]), (75, 25, [2.0, 2.5]),
                 (75, 50, [2.5, 3.0, 4.0, 6.0]), (100, 50, [2.5, 3.0, 4.0, 5.0, 6.0]),
                 (125, 75, [3.0, 4.0, 5.0, 6.0]), (150, 50, [3.0, 4.0, 5.0]),
                 (150, 100, [4.0, 5.0, 6.0, 9.0]), (200, 100, [4.0, 5.0, 6.0, 9.0]),
                 (250, 150, [5.0, 6.0, 9.0]), (300, 200, [8.0, 10.0])]:
    for t in ts:
        rhs(RHS, '%dx%dx%.1fRHS' % (D, B, t), D, B, t, au_radius(t), E, G, 350.0, 430.0, rho)

header = [
 'Australian and New Zealand standard steel sections, in the section library text form.',
 '',
 'Hot-rolled UB, UC, PFC, EA and UA: dimensions (d, bf, tf, tw) of AS/NZS 3679.1 Grade 300;',
 'UB, UC and PFC mass, A, Ix, Zx, Sx, Iy (and for UB and UC J and Iw) as tabulated for these',
 'sections in the AS/NZS 3679.1 section property tables. Zy = Iy/(bf/2); Sy, rx, ry, and for PFC',
 'J and Iw, are worked out from the dimensions with the root radii r1 (J of PFC by the thin-plate',
 'sum, Iw of PFC by the channel warping formula). Angles: all properties from leg lengths,',
 'thickness and root radius r1 (toe radii left out), x and y parallel to the legs, rz about the',
 'minor principal axis; mass = 7850 kg/m3 x A.',
 'Grade 300 yield stress by the thicker element: 320 MPa (t <= 11 mm), 300 MPa (t <= 17 mm),',
 '280 MPa (thicker); tensile strength 440 MPa.',
 '',
 'Hollow sections: sizes of AS/NZS 1163 grade C350L0 (fy 350 MPa, fu 430 MPa); properties from',
 'the dimensions with outside corner radius 2t (t <= 3 mm) or 2.5t (t > 3 mm) for SHS and RHS,',
 'J = t^3 p/3 + 4 Ap^2 t/p on the mid-line perimeter p and enclosed area Ap; mass = 7850 x A.',
 '',
 'E = 200000 MPa, G = 80000 MPa. Stored shear areas are 0, so the shape formulas apply.',
 'Field 30 of the hot-rolled groups is the root radius r1, of SHS and RHS the outside corner',
 'radius ro; no standard property maps to it.',
]
if __name__ == '__main__':
    write(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'AustralianSections.txt'), header, [UB, UC, PFC, EA, UA, CHS, SHS, RHS],
          materials=[('Steel', 1, 7850.0, 11.7e-6, 0.3, 200e9, 80e9, 300e6, 440e6)])
