# Writes ../ViewButtons.txt: the pictures of the View dialog's seven buttons, bitmaps
# 2001 to 2007. Each shows the same cube drawn obliquely (front face, depth going up to
# the right), its hidden edges dashed. A face button marks its face: a face in sight is
# filled with a checker, a hidden one (rear, left, bottom) has its edges drawn solid over
# a sparse dot fill. The 3D button shades the three faces in sight. Rerun
# (python3 view_buttons.py) after changing a drawing here.
import os

from raster import Grid, Pen, Turn

SIZE = 32
SIDE = 16   # the front face's edge
DEPTH = 8   # the depth edge's shift right and up
LEFT, BOTTOM = 3, 28

# Corners: f = front face, b = back face; l/r left/right, t/b top/bottom.
def corners():
    fl, fr = LEFT, LEFT + SIDE
    fb, ft = BOTTOM, BOTTOM - SIDE
    return {
        'flb': (fl, fb), 'frb': (fr, fb), 'frt': (fr, ft), 'flt': (fl, ft),
        'blb': (fl + DEPTH, fb - DEPTH), 'brb': (fr + DEPTH, fb - DEPTH),
        'brt': (fr + DEPTH, ft - DEPTH), 'blt': (fl + DEPTH, ft - DEPTH),
    }


FACES = {
    'front': ['flb', 'frb', 'frt', 'flt'],
    'top': ['flt', 'frt', 'brt', 'blt'],
    'right': ['frb', 'brb', 'brt', 'frt'],
    'rear': ['blb', 'brb', 'brt', 'blt'],
    'left': ['flb', 'blb', 'blt', 'flt'],
    'bottom': ['flb', 'frb', 'brb', 'blb'],
}
IN_SIGHT = ('front', 'top', 'right')
# The three edges that meet in the corner hidden from sight.
HIDDEN_EDGES = [('blb', 'brb'), ('blb', 'blt'), ('blb', 'flb')]


def edges_of(face):
    c = FACES[face]
    return [tuple(sorted((c[i], c[(i + 1) % 4]))) for i in range(4)]


def all_edges():
    seen = []
    for face in FACES:
        for e in edges_of(face):
            if e not in seen:
                seen.append(e)
    return seen


def checker(x, y):
    return (x + y) % 2 == 0


def sparse(x, y):
    return x % 2 == 0 and y % 2 == 0


def lines(x, y):
    return y % 3 == 0


def fill_over(grid, pen, polygon, pattern):
    """The polygon filled with the pattern over whatever was drawn inside it before."""
    inner = Grid(SIZE)
    Pen(inner, Turn()).fill(polygon)
    grid.ink -= inner.ink
    pen.fill(polygon, pattern)


def draw(marked=None, shaded=None):
    grid = Grid(SIZE)
    pen = Pen(grid, Turn())
    p = corners()
    hidden = [tuple(sorted(e)) for e in HIDDEN_EDGES]
    solid_hidden = edges_of(marked) if marked and marked not in IN_SIGHT else []
    if marked and marked not in IN_SIGHT:
        pen.fill([p[k] for k in FACES[marked]], sparse)
    for a, b in hidden:
        if (a, b) not in solid_hidden:
            pen.line(p[a], p[b], dash=(2, 2))
    # Faces in sight hide what lies behind them.
    faces = dict(shaded or {})
    if marked in IN_SIGHT:
        faces[marked] = checker
    for face, pattern in faces.items():
        fill_over(grid, pen, [p[k] for k in FACES[face]], pattern)
    for a, b in all_edges():
        if (a, b) not in hidden or (a, b) in solid_hidden:
            pen.line(p[a], p[b])
    return grid.rows()


BUTTONS = [
    ('ViewFront', 2001, 'the front face', dict(marked='front')),
    ('ViewTop', 2002, 'the top face', dict(marked='top')),
    ('ViewBottom', 2003, 'the bottom face (hidden)', dict(marked='bottom')),
    ('ViewLeft', 2004, 'the left face (hidden)', dict(marked='left')),
    ('ViewRight', 2005, 'the right face', dict(marked='right')),
    ('ViewRear', 2006, 'the rear face (hidden)', dict(marked='rear')),
    ('View3D', 2007, 'the cube shaded', dict(shaded={'top': checker, 'right': lines})),
]


def main():
    out = ['# The pictures of the View dialog\'s buttons, written by generator/view_buttons.py:',
           '# change the drawing there and rerun it.', '']
    for name, number, comment, how in BUTTONS:
        out.append('[strip %s %d %d]' % (name, number, SIZE))
        out.append('')
        out.append('# ' + comment)
        out.append('hot 0,0')
        out.extend(draw(**how))
        out.append('')
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ViewButtons.txt')
    with open(path, 'w') as f:
        f.write('\n'.join(out).rstrip('\n') + '\n')


if __name__ == '__main__':
    main()
