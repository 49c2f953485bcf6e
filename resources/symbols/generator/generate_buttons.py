# Writes ../GenerateButtons.txt (the Generate chooser's four pictures and the Arc
# dialog's two angle pictures) and the Generate tool bar's icons in ../../icons. Each
# generator is drawn once as lines between joints, which stand out as small squares.
# Rerun (python3 generate_buttons.py) after changing a drawing here.
import math
import os

from raster import Grid, line_pixels

HERE = os.path.dirname(os.path.abspath(__file__))


def beam(s):
    y = s * 0.5
    xs = [s * (0.1 + 0.2 * k) for k in range(5)]
    return [((xs[k], y), (xs[k + 1], y)) for k in range(4)], [(x, y) for x in xs]


def arc(s):
    c, r = (s * 0.15, s * 0.85), s * 0.7
    pts = [(c[0] + r * math.cos(math.radians(a)), c[1] - r * math.sin(math.radians(a))) for a in range(0, 91, 18)]
    return [(pts[k], pts[k + 1]) for k in range(len(pts) - 1)], pts


def portal(s):
    l, r, b, e, a = s * 0.12, s * 0.88, s * 0.9, s * 0.45, s * 0.15
    pts = [(l, b), (l, e), (s / 2, a), (r, e), (r, b)]
    return [(pts[0], pts[1]), (pts[1], pts[2]), (pts[2], pts[3]), (pts[4], pts[3])], pts


def frame(s):
    # Two bays and two storeys, a second frame behind, shifted up to the right.
    d = s * 0.18
    xs, ys = [s * 0.08, s * 0.35, s * 0.62], [s * 0.92, s * 0.6, s * 0.28]
    lines, pts = [], []
    for shift in (d, 0):
        p = lambda i, j: (xs[i] + shift, ys[j] - shift)
        for j in range(3):
            for i in range(3):
                pts.append(p(i, j))
                if j > 0:
                    lines.append((p(i, j - 1), p(i, j)))
                if i > 0 and j > 0:
                    lines.append((p(i - 1, j), p(i, j)))
    for j in (1, 2):
        for i in range(3):
            lines.append(((xs[i], ys[j]), (xs[i] + d, ys[j] - d)))
    return lines, pts


def angles(s, reversed_):
    # The centre, the radius to the start (level, on the right) and an arc of joints up
    # to the end (above the centre), with an arrow head at the end it runs to.
    c, r = (s * 0.2, s * 0.8), s * 0.62
    pts = [(c[0] + r * math.cos(math.radians(a)), c[1] - r * math.sin(math.radians(a))) for a in range(0, 91, 15)]
    lines = [(pts[k], pts[k + 1]) for k in range(len(pts) - 1)] + [(c, pts[0])]
    head = pts[0] if reversed_ else pts[-1]
    if reversed_:
        lines += [(head, (head[0] - 3, head[1] - 3)), (head, (head[0] + 3, head[1] - 3))]
    else:
        lines += [(head, (head[0] + 3, head[1] - 3)), (head, (head[0] + 3, head[1] + 3))]
    return lines, [c]


def pixel(p):
    return (int(math.floor(p[0] + 0.5)), int(math.floor(p[1] + 0.5)))


def raster(drawing, size, joint):
    lines, joints = drawing
    grid = Grid(size)
    for a, b in lines:
        for x, y in line_pixels(pixel(a), pixel(b)):
            grid.put(x, y)
    for p in joints:
        x, y = pixel(p)
        for dx in range(-joint, joint + 1):
            for dy in range(-joint, joint + 1):
                grid.put(x + dx, y + dy)
    return grid


PICTURES = [
    ('GenerateBeam', 282, beam),
    ('GenerateArc', 283, arc),
    ('GeneratePortal', 281, portal),
    ('GenerateFrame', 280, frame),
    ('ArcAngles', 284, lambda s: angles(s, False)),
    ('ArcAnglesReversed', 285, lambda s: angles(s, True)),
]
ICONS = [('generate_beam', beam), ('generate_arc', arc), ('generate_portal', portal), ('generate_frame', frame)]


def write_strips():
    out = ['# The Generate chooser\'s pictures and the Arc dialog\'s angle pictures, written by',
           '# generator/generate_buttons.py: change the drawing there and rerun it.', '']
    for name, number, draw in PICTURES:
        out.append('[strip %s %d 32]' % (name, number))
        out.append('hot 0,0')
        out.extend(raster(draw(31.0), 32, 1).rows())
        out.append('')
    with open(os.path.join(HERE, '..', 'GenerateButtons.txt'), 'w') as f:
        f.write('\n'.join(out).rstrip('\n') + '\n')


def write_icon(name, draw):
    grid = raster(draw(15.0), 16, 0)
    rows = [''.join('k' if (x, y) in grid.ink else '.' for x in range(16)) for y in range(15)]
    text = ['/* XPM */', 'static const char* const %s_xpm[] = {' % name, '"16 15 2 1",', '". c None",',
            '"k c #202830",'] + ['"%s",' % r for r in rows]
    text[-1] = text[-1].rstrip(',')
    text.append('};')
    with open(os.path.join(HERE, '..', '..', 'icons', name + '.xpm'), 'w') as f:
        f.write('\n'.join(text) + '\n')


def main():
    write_strips()
    for name, draw in ICONS:
        write_icon(name, draw)


if __name__ == '__main__':
    main()
