# Writes ../JapaneseSections.txt: Japanese H sections from their tabulated dimensions and properties.
import os
import math
from geometry import *
from textform import *

E, G = 205000.0, 79000.0
rho = lambda A: 7850e-4*A   # kg/m of an area in cm^2

H = Group('JIS G 3192 H SS400', 1, 'cm', 'r1')
for d, bf, tw, tf, r, A, mass, Ix, Iy, Zx, Zy in [
 (100, 100, 6, 8, 8, 21.59, 16.9, 378, 134, 75.6, 26.7),
 (150, 150, 7, 10, 8, 39.65, 31.1, 1620, 563, 216, 75.1),
 (200, 200, 8, 12, 13, 63.53, 49.9, 4720, 1600, 472, 160),
 (250, 250, 9, 14, 13, 91.43, 71.8, 10700, 3650, 860, 292),
 (300, 300, 10, 15, 13, 118.4, 93.0, 20200, 6750, 1350, 450),
 (350, 350, 12, 19, 13, 171.9, 135, 39800, 13600, 2280, 776),
 (400, 400, 13, 21, 22, 218.7, 172, 66600, 22400, 3330, 1120),
 (200, 100, 5.5, 8, 8, 26.67, 20.9, 1810, 134, 181, 26.7),
 (250, 125, 6, 9, 12, 37.66, 29.6, 4050, 294, 324, 47.0),
 (300, 150, 6.5, 9, 13, 46.78, 36.7, 7210, 508, 481, 67.7),
 (350, 175, 7, 11, 13, 62.91, 49.4, 13500, 984, 771, 112),
 (400, 200, 8, 13, 13, 83.37, 65.4, 23500, 1740, 1170, 174),
 (500, 200, 10, 16, 13, 112.2, 88.2, 46800, 2140, 1870, 214),
 (600, 200, 11, 17, 13, 131.7, 103, 75600, 2270, 2520, 227),
]:
    geo = i_section(d, bf, tf, tw, r).props()
    fy = 245.0 if max(tf, tw) <= 16 else 235.0
    J = (2*bf*tf**3 + (d - 2*tf)*tw**3)/3
    cm = lambda v, n: v/10**n
    geo_cm = dict(geo)
    for k, n in [('A', 2), ('Ix', 4), ('Iy', 4), ('Sx', 3), ('Sy', 3)]: geo_cm[k] = cm(geo[k], n)
    for k in ['top', 'bot', 'left', 'right']: geo_cm[k] = geo[k]/10
    v = common(dict(D=d, B=bf, tf=tf, tw=tw, J=J/1e4, Iw=Iy*((d - tf)/10)**2/4, r1=r), geo_cm, E, G, fy, 400.0,
               rho, mass=mass, A=A, Ix=Ix, Iy=Iy, Zx=Zx, Zy=Zy)
    # Radii of gyration are lengths, held in mm like the dimensions.
    v['rx'] *= 10; v['ry'] *= 10
    v['rz'] = v['ry']
    name = 'H-%gx%gx%gx%g' % (d, bf, tw, tf)
    H.add(name, v)

header = [
 'Japanese hot-rolled H sections, in the section library text form (dimensions in mm,',
 'section properties in cm units).',
 '',
 'Sizes of JIS G 3192 (H x B x t1 x t2, fillet radius r) in grade SS400 (JIS G 3101: yield',
 '245 N/mm2 up to 16 mm, 235 N/mm2 thicker, tensile 400 N/mm2). A, mass, Ix, Iy, Zx and Zy as',
 'tabulated for these sizes in JIS G 3192; rx and ry from them; Sx and Sy from the dimensions',
 'with the fillet radius; J by the thin-plate sum and Iw = Iy (H - t2)^2/4.',
 '',
 'E = 205000 N/mm2, G = 79000 N/mm2. Stored shear areas are 0, so the shape formulas apply.',
 'Field 30 is the fillet radius r; no standard property maps to it.',
]
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'JapaneseSections.txt'), header, [H])
