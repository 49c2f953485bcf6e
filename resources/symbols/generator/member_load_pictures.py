# Writes ../MemberLoadPictures.txt: the pictures of the three local member load dialogs,
# around which their six direction buttons stand: a member along its local x' axis, seen
# with y' up and z' towards the viewer, carrying a point load
# (300), a distributed load (400) or a moment (500). Rerun (python3
# member_load_pictures.py) after changing a drawing here.
import os

from raster import Grid, line_pixels

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 32
Y = 20                 # the member's line
LEFT, RIGHT = 3, 28    # its two ends


def draw(grid, a, b):
    for p in line_pixels(a, b):
        grid.put(*p)


def member(grid):
    draw(grid, (LEFT, Y), (RIGHT, Y))
    # The end joints as small squares.
    for x in (LEFT, RIGHT):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                grid.put(x + dx, Y + dy)


def arrow_down(grid, x, top, tip, head=2):
    draw(grid, (x, top), (x, tip))
    draw(grid, (x - head, tip - head), (x, tip))
    draw(grid, (x + head, tip - head), (x, tip))


def point_load(grid):
    member(grid)
    arrow_down(grid, 15, 4, Y - 2, 3)


def distributed_load(grid):
    member(grid)
    draw(grid, (LEFT + 2, 8), (RIGHT - 2, 8))
    for x in range(LEFT + 2, RIGHT - 1, 6):
        arrow_down(grid, x, 8, Y - 2)


def moment(grid):
    member(grid)
    # A curl about z' round the middle of the member, its head at the top right.
    cx, cy, r = 15, Y, 8
    points = [(cx - r, cy - 1), (cx - r + 1, cy - 4), (cx - 6, cy - 6), (cx - 4, cy - 7), (cx - 1, cy - r),
              (cx + 1, cy - r), (cx + 4, cy - 7), (cx + 6, cy - 6)]
    for a, b in zip(points, points[1:]):
        draw(grid, a, b)
    tip = points[-1]
    draw(grid, (tip[0] - 3, tip[1]), tip)
    draw(grid, (tip[0], tip[1] - 3), tip)


PICTURES = [
    ('LocalPointLoadPicture', 300, point_load),
    ('LocalDistributedLoadPicture', 400, distributed_load),
    ('LocalMomentPicture', 500, moment),
]


def main():
    out = ['# The local member load dialogs\' pictures, written by generator/member_load_pictures.py:',
           '# change the drawing there and rerun it.', '']
    for name, number, drawing in PICTURES:
        grid = Grid(SIZE)
        drawing(grid)
        out.append('[strip %s %d %d]' % (name, number, SIZE))
        out.append('hot 0,0')
        out.extend(grid.rows())
        out.append('')
    with open(os.path.join(HERE, '..', 'MemberLoadPictures.txt'), 'w') as f:
        f.write('\n'.join(out).rstrip('\n') + '\n')


if __name__ == '__main__':
    main()
