# Writes ../ColumnEnds.txt: the Compression page's six pictures of a column's end
# conditions, one per effective length factor (1.0, 0.65, 0.8, 1.2, 2.1, 2.0). Each
# column stands upright between its two ends: pinned ends sit on a triangle, fixed ends
# in a hatched wall, sliding ends (turning held, moving free) on a plate with rollers, and
# a free end has nothing. Rerun (python3 column_ends.py) after changing a drawing here.
import os

from raster import Grid, line_pixels

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 32
X = 15
TOP, BOTTOM = 6, 25


def pinned(grid, y, down):
    # The triangle's apex at the end, its base three pixels beyond.
    d = 1 if down else -1
    base = y + 4 * d
    for a, b in [((X, y), (X - 4, base)), ((X, y), (X + 4, base)), ((X - 5, base), (X + 5, base))]:
        for p in line_pixels(a, b):
            grid.put(*p)


def fixed(grid, y, down):
    d = 1 if down else -1
    for p in line_pixels((X - 7, y), (X + 7, y)):
        grid.put(*p)
    for x in range(X - 7, X + 8, 3):
        for p in line_pixels((x, y + d), (x - 2, y + 3 * d)):
            grid.put(*p)


def sliding(grid, y, down):
    # A plate held square to the column on two rollers.
    d = 1 if down else -1
    for p in line_pixels((X - 6, y), (X + 6, y)):
        grid.put(*p)
    for cx in (X - 4, X + 4):
        for dx, dy in [(0, 1), (-1, 2), (1, 2), (0, 3)]:
            grid.put(cx + dx, y + dy * d)
    for p in line_pixels((X - 7, y + 4 * d), (X + 7, y + 4 * d)):
        grid.put(*p)


def free(grid, y, down):
    pass


PICTURES = [
    ('ColumnPinnedPinned', 350, pinned, pinned),
    ('ColumnFixedFixed', 351, fixed, fixed),
    ('ColumnFixedPinned', 352, fixed, pinned),
    ('ColumnFixedSliding', 353, fixed, sliding),
    ('ColumnFixedFree', 354, fixed, free),
    ('ColumnPinnedSliding', 355, pinned, sliding),
]


def picture(bottom_end, top_end):
    grid = Grid(SIZE)
    for p in line_pixels((X, TOP), (X, BOTTOM)):
        grid.put(*p)
    bottom_end(grid, BOTTOM, True)
    top_end(grid, TOP, False)
    return grid


def main():
    out = ['# The Compression page\'s end-condition pictures, written by generator/column_ends.py:',
           '# change the drawing there and rerun it.', '']
    for name, number, bottom_end, top_end in PICTURES:
        out.append('[strip %s %d %d]' % (name, number, SIZE))
        out.append('hot 0,0')
        out.extend(picture(bottom_end, top_end).rows())
        out.append('')
    with open(os.path.join(HERE, '..', 'ColumnEnds.txt'), 'w') as f:
        f.write('\n'.join(out).rstrip('\n') + '\n')


if __name__ == '__main__':
    main()
