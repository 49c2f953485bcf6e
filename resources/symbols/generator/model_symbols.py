# Writes ../ModelSymbols.txt: the pictures of the model windows' symbols 26 to 364. The
# support, spring, displacement and rotation pictures are drawn once upright and turned on
# the pixel grid in steps of 22.5 degrees clockwise; the single pictures 229 to 311 and
# the member markers follow. Each drawing is given about its anchor, the point of the
# picture that goes on the joint (its hot spot), and is put with its anchor on the hot
# spot of its turn. Rerun (python3 model_symbols.py) after changing a drawing here.
import math
import os
import sys

from raster import Grid, Pen, Turn

DIAMOND = [".#.", "#.#", ".#."]  # a roller


def roller_support(pen, half=4, height=5, roller=2):
    """Triangle on two rollers; anchor at the tip."""
    tri = [(0, 0), (-half, height), (half, height)]
    pen.fill(tri)
    pen.polyline(tri + [tri[0]])
    pen.stamp((-roller, height + 3), DIAMOND)
    pen.stamp((roller, height + 3), DIAMOND)


def guided_roller(pen):
    """Two guide lines, a base bar, two rollers; anchor between the guides."""
    pen.line((-2, -1), (-2, 1))
    pen.line((2, -1), (2, 1))
    pen.thick_line((-4, 2), (4, 2), (0, 1))
    pen.stamp((-2, 6), DIAMOND)
    pen.stamp((2, 6), DIAMOND)


def translation_spring(pen):
    """A zigzag; anchor at its upper end."""
    pen.polyline([(0, 0), (0, 1), (3, 2), (-3, 4), (3, 6), (-3, 8), (0, 9), (0, 10)])


def prescribed_displacement(pen, length=10, head=2, spread=3):
    """An arrow pointing up between two dashed lines; anchor at the arrow's tail."""
    arrow(pen, (0, 0), (0, -length), head)
    for x in (-spread, spread):
        pen.line((x, 1 - length), (x, -1), dash=(2, 1))


def pinned_support(pen, half=3, height=6, thick=False):
    """A pin (circle) on a triangle with a base line; anchor at the pin's centre."""
    pen.stamp((0, 0), DIAMOND)
    tri = [(0, 2), (-half, height), (half, height)]
    pen.polyline(tri + [tri[0]])
    if thick:
        pen.thick_line((-half - 1, height + 1), (half + 1, height + 1), (0, 1))
    else:
        pen.line((-half - 1, height + 1), (half + 1, height + 1))


def fixed_support(pen, half=3, depth=4):
    """A thick bar with hatching behind it; anchor on the bar's face."""
    pen.thick_line((-half, 0), (half, 0), (0, 1))
    # Hatching as a pattern about the anchor, so that it looks alike at every turn.
    pen.fill([(-half, 2), (half, 2), (half, depth), (-half, depth)], lambda x, y: (x + y) % 2 == 0)


def rotation_restraint(pen, block, spread=2.8):
    """Four square blocks about the anchor, `block` pixels wide."""
    rows = ['#' * block] * block
    for sx in (-1, 1):
        for sy in (-1, 1):
            pen.stamp((sx * spread, sy * spread), rows)


def curved_arrow(pen, centre, radius, clockwise, dash=None, head=2):
    """Most of a circle, open at the bottom, ending there in a solid head; turning
    clockwise or not."""
    start, end = (225, 495) if clockwise else (135, -135)
    arc_arrow(pen, centre, radius, start, end, dash, head)


def arc_arrow(pen, centre, radius, start, end, dash=None, head=2):
    """An arc from `start` to `end` degrees (clockwise from up when end > start) with a
    solid head at its end."""
    clockwise = end > start
    pen.arc(centre, radius, start, end, dash)
    a = math.radians(end)
    d = 1 if clockwise else -1
    end_point = (centre[0] + radius * math.sin(a), centre[1] - radius * math.cos(a))
    travel = (d * math.cos(a), d * math.sin(a))
    out = (math.sin(a), -math.cos(a))
    tip = (end_point[0] + head * travel[0], end_point[1] + head * travel[1])
    corners = [(end_point[0] + side * head * out[0], end_point[1] + side * head * out[1]) for side in (-1, 1)]
    pen.fill([tip] + corners)
    pen.polyline([corners[0], tip, corners[1]])


def arrow(pen, tail, tip, head=3, dash=None):
    """A line with an open head of two barbs at `tip`."""
    pen.line(tail, tip, dash)
    length = math.hypot(tip[0] - tail[0], tip[1] - tail[1])
    ux, uy = (tip[0] - tail[0]) / length, (tip[1] - tail[1]) / length
    for side in (-1, 1):
        pen.line(tip, (tip[0] - head * (ux + side * uy), tip[1] - head * (uy - side * ux)))


def double_arrow(pen, a, b, head=3):
    arrow(pen, a, b, head)
    arrow(pen, b, a, head)


# ---- The single 16-pixel pictures, 229 to 311, and the member markers --------------

def letter(pen, ch, at):
    """A letter 3 pixels wide and 5 high with its top left corner at `at`."""
    glyphs = {
        'X': ['#.#', '#.#', '.#.', '#.#', '#.#'],
        'Y': ['#.#', '#.#', '.#.', '.#.', '.#.'],
        'Z': ['###', '..#', '.#.', '#..', '###'],
    }
    x0, y0 = at
    for j, row in enumerate(glyphs[ch]):
        for i, c in enumerate(row):
            if c == '#':
                pen.dot((x0 + i, y0 + j))


def square(pen, left, top, right, bottom, dash=None):
    pen.polyline([(left, top), (right, top), (right, bottom), (left, bottom), (left, top)], dash)


def box(pen, left, top, right, bottom):
    pen.fill([(left, top), (right, top), (right, bottom), (left, bottom)])


def circle(pen, centre, radius, filled=False):
    """The pixels whose centres lie within half a pixel of the circle, or inside it."""
    cx, cy = centre
    r = int(radius) + 2
    for y in range(-r, r + 1):
        for x in range(-r, r + 1):
            d = math.hypot(x, y)
            if (d <= radius + 0.2) if filled else abs(d - radius) < 0.5:
                pen.dot((cx + x, cy + y))


def dotted_square(pen):
    square(pen, 0, 0, 10, 10, dash=(1, 1))


def roller_plate(pen):
    pen.thick_line((-5, 0), (5, 0), (0, 1))
    pen.stamp((-3, 4), DIAMOND)
    pen.stamp((3, 4), DIAMOND)


def square_with_cross(pen):
    square(pen, -5, -5, 5, 5)
    pen.line((-5, -5), (5, 5))
    pen.line((-5, 5), (5, -5))


def thick_arrow(pen):
    """Pointing down, anchor at the tip."""
    box(pen, -1, -12, 1, -6)
    pen.fill([(-5, -6), (5, -6), (0, 0)])
    pen.dot((0, 0))


def moment(clockwise):
    return lambda pen: curved_arrow(pen, (0, 0), 4.5, clockwise, head=3)


def rotation(clockwise):
    return lambda pen: curved_arrow(pen, (7, 6), 5, clockwise, dash=(2, 1), head=3)


def distributed_load(pen):
    """Pointing down: a line with four arrows hanging from it, about the centre."""
    pen.line((-5, -6), (5, -6))
    for x in (-5, -5 / 3, 5 / 3, 5):
        arrow(pen, (x, -6), (x, 6), head=2)


def diagonal_arrow(pen):
    arrow(pen, (-5, 5), (5, -5), head=4)


def double_diagonal(pen):
    double_arrow(pen, (-5, 5), (5, -5), head=4)


def double_straight(pen):
    double_arrow(pen, (-6, 0), (6, 0), head=3)


def four_way(pen):
    double_arrow(pen, (-6, 0), (6, 0), head=2)
    double_arrow(pen, (0, -6), (0, 6), head=2)


def x_axis(pen):
    arrow(pen, (0, 9), (12, 9), head=3)
    letter(pen, 'X', (9, 1))


def y_axis(pen):
    arrow(pen, (3, 13), (3, 1), head=3)
    letter(pen, 'Y', (9, 1))


def z_axis(pen):
    arrow(pen, (12, 2), (2, 12), head=3)
    letter(pen, 'Z', (2, 1))


def plane_axes(pen):
    arrow(pen, (3, 12), (14, 12), head=3)
    arrow(pen, (3, 12), (3, 1), head=3)


def space_axes(pen):
    arrow(pen, (7, 8), (7, 0), head=2)
    arrow(pen, (7, 8), (14, 8), head=2)
    arrow(pen, (7, 8), (1, 14), head=2)


def turning_arrow(pen):
    curved_arrow(pen, (7, 7), 5, True, head=3)


def turning_about_point(pen):
    curved_arrow(pen, (7, 7), 5, True, head=3)
    pen.line((6, 7), (8, 7))
    pen.line((7, 6), (7, 8))


def magnifier(sign):
    def drawing(pen):
        circle(pen, (6, 6), 4.5)
        pen.thick_line((9, 9), (13, 13), (1, 0))
        if sign:
            pen.line((4, 6), (8, 6))
        if sign == '+':
            pen.line((6, 4), (6, 8))
    return drawing


def crosshair(pen):
    for a, b in (((7, 0), (7, 4)), ((7, 10), (7, 14)), ((0, 7), (4, 7)), ((10, 7), (14, 7))):
        pen.line(a, b)
    pen.dot((7, 7))


def outline(points):
    return lambda pen: pen.polyline(points + [points[0]])


def box_outline(pen):
    square(pen, 1, 1, 13, 13)
    square(pen, 3, 3, 11, 11)


def grid_picture(pen):
    for k in range(1, 15, 4):
        pen.line((k, 1), (k, 13))
        pen.line((1, k), (13, k))


def arch(pen):
    pen.arc((7, 9), 6, -90, 90)
    pen.line((1, 9), (1, 14))
    pen.line((13, 9), (13, 14))
    pen.line((0, 14), (14, 14))


def thermometer(pen):
    """Anchor at the centre of the bulb."""
    circle(pen, (0, 0), 2, filled=True)
    pen.line((-1, -3), (-1, -10))
    pen.line((1, -3), (1, -10))
    pen.dot((0, -11))
    pen.line((0, -3), (0, -7))


def framed_bars(pen):
    square(pen, 0, 0, 10, 10)
    for x in (2, 4, 6, 8):
        pen.line((x, 2), (x, 8))


def joint_circle(pen):
    circle(pen, (7, 7), 3)


def member(pen):
    circle(pen, (2, 7), 2)
    circle(pen, (12, 7), 2)
    pen.line((4, 7), (10, 7))


def spring_member(pen):
    circle(pen, (2, 7), 2)
    circle(pen, (12, 7), 2)
    pen.polyline([(4, 7), (5, 5), (7, 9), (9, 5), (10, 7)])


def dotted_rectangle(pen):
    square(pen, 1, 3, 13, 11, dash=(2, 2))


def fence(pen):
    pen.polyline([(1, 12), (4, 3), (9, 10), (13, 2)], dash=(2, 1))


def pointer(pen):
    """An arrow cursor with its tip at the top left."""
    pen.fill([(0, 0), (0, 10), (3, 7), (7, 7)])
    pen.line((3, 7), (5, 11))
    pen.line((4, 7), (6, 11))


def pointer_with(extra):
    def drawing(pen):
        pointer(pen)
        extra(pen)
    return drawing


def plus_mark(pen):
    pen.line((9, 12), (15, 12))
    pen.line((12, 9), (12, 15))


def minus_mark(pen):
    pen.line((9, 12), (15, 12))


def square_mark(pen):
    square(pen, 9, 9, 14, 14)


def dimension(pen):
    double_arrow(pen, (1, 7), (13, 7), head=3)
    pen.line((0, 3), (0, 11))
    pen.line((14, 3), (14, 11))


def mirror(pen):
    pen.line((7, 0), (7, 14), dash=(2, 1))
    pen.polyline([(5, 3), (1, 11), (5, 11), (5, 3)])
    pen.polyline([(9, 3), (13, 11), (9, 11), (9, 3)])


def move(pen):
    four_way(pen)
    square(pen, -2, -2, 2, 2)


def subdivide(pen):
    pen.line((1, 7), (13, 7))
    for x in (1, 5, 9, 13):
        pen.line((x, 4), (x, 10))


def link(pen):
    circle(pen, (4, 7), 3)
    circle(pen, (10, 7), 3)


def copy(pen):
    square(pen, 1, 1, 9, 9)
    square(pen, 5, 5, 13, 13)


def extrude(pen):
    square(pen, 1, 6, 7, 12)
    arrow(pen, (7, 6), (13, 0), head=3)


def rescale(pen):
    square(pen, 1, 1, 13, 13)
    square(pen, 1, 8, 6, 13)
    arrow(pen, (6, 8), (11, 3), head=3)


def delete(pen):
    pen.thick_line((2, 2), (12, 12), (1, 0))
    pen.thick_line((12, 2), (2, 12), (1, 0))


def undo(pen):
    arc_arrow(pen, (8, 9), 5, 90, -90, head=3)


def node_disc(pen):
    circle(pen, (0, 0), 2.5, filled=True)


def node_ring(pen):
    circle(pen, (0, 0), 3)


def node_square(pen):
    square(pen, -3, -3, 3, 3)


def node_block(pen):
    box(pen, -2, -2, 2, 2)


def framed_block(pen):
    square(pen, -4, -4, 4, 4)
    box(pen, -2, -2, 2, 2)


def ring_with_dot(pen):
    circle(pen, (0, 0), 4)
    pen.dot((0, 0))


def framed_cross(pen):
    square(pen, -4, -4, 4, 4)
    pen.line((-2, 0), (2, 0))
    pen.line((0, -2), (0, 2))


def member_tension(pen):
    """The letter T about its anchor."""
    pen.stamp((0.5, -0.5), ['########',
                            '########',
                            '...##...',
                            '...##...',
                            '...##...',
                            '...##...',
                            '...##...',
                            '...##...'])


def member_compression(pen):
    """The letter C about its anchor."""
    pen.stamp((0.5, -0.5), ['..#####.',
                            '.##...##',
                            '##......',
                            '##......',
                            '##......',
                            '##......',
                            '.##...##',
                            '..#####.'])


def large_symbols():
    """(comment, drawing, degrees, where the anchor goes, hot spots) for 229 to 311."""
    s = []
    add = lambda comment, drawing, hot, degrees=0, place=None: s.append((comment, drawing, degrees, place or hot, [hot]))
    add('229 dotted square outline', dotted_square, (0, 0))
    add('230 pinned support', lambda pen: pinned_support(pen, 4, 8, thick=True), (5, 1))
    add('231 fixed support', lambda pen: fixed_support(pen, 5, 6), (5, 1))
    large_roller = lambda pen: roller_support(pen, 5, 6, 3)
    add('232 roller support', large_roller, (5, 0))
    add('233 roller support on its side, rollers to the right', large_roller, (1, 6), 270)
    add('234 roller plate', roller_plate, (5, 1))
    # The tip points right; the hot spot stays on the left, by the rollers.
    add('235 roller support on its side, rollers to the left', large_roller, (1, 6), 90, (13, 6))
    add('236 rotation restraint', lambda pen: rotation_restraint(pen, 3, 4), (5, 5))
    add('237 square with a cross', square_with_cross, (5, 5))
    add('238 thick arrow down', thick_arrow, (6, 12))
    add('239 thick arrow up', thick_arrow, (6, 1), 180)
    add('240 thick arrow left', thick_arrow, (1, 6), 90)
    add('241 thick arrow right', thick_arrow, (12, 6), 270)
    add('242 moment, clockwise', moment(True), (6, 6))
    add('243 moment, anticlockwise', moment(False), (5, 6))
    displacement = lambda pen: prescribed_displacement(pen, 11, 3, 5)
    add('244 displacement to the right', displacement, (1, 5), 90)
    add('245 displacement to the left', displacement, (12, 5), 270)
    add('246 displacement down', displacement, (6, 2), 180)
    add('247 displacement up', displacement, (6, 12))
    add('248 rotation, clockwise', rotation(True), (1, 12), 0, (0, 0))
    add('249 rotation, anticlockwise', rotation(False), (1, 12), 0, (0, 0))
    centre = (7, 7)
    add('250 arrow up and left', diagonal_arrow, (0, 0), 270, centre)
    add('251 distributed load down', distributed_load, (0, 0), 0, centre)
    add('252 distributed load up', distributed_load, (0, 0), 180, centre)
    add('253 distributed load to the right', distributed_load, (0, 0), 270, centre)
    add('254 distributed load to the left', distributed_load, (0, 0), 90, centre)
    add('255 arrow up and right', diagonal_arrow, (0, 0), 0, centre)
    add('256 arrow down and right', diagonal_arrow, (0, 0), 90, centre)
    add('257 arrow down and left', diagonal_arrow, (0, 0), 180, centre)
    add('258 double arrow, up left to down right', double_diagonal, (0, 0), 90, centre)
    add('259 double arrow, up right to down left', double_diagonal, (0, 0), 0, centre)
    add('260 double arrow, left to right', double_straight, (0, 0), 0, centre)
    add('261 double arrow, up to down', double_straight, (0, 0), 90, centre)
    add('262 arrows four ways', four_way, (0, 0), 0, centre)
    add('263 X axis', x_axis, (0, 0))
    add('264 Y axis', y_axis, (0, 0))
    add('265 Z axis', z_axis, (0, 0))
    add('266 axes of the plane', plane_axes, (0, 0))
    add('267 axes of space', space_axes, (0, 0))
    add('268 turning arrow', turning_arrow, (0, 0))
    add('269 dashed horizontal line', lambda pen: pen.line((0, 0), (15, 0), dash=(3, 2)), (0, 5))
    add('270 vertical zigzag spring', lambda pen: pen.polyline(
        [(0, 0), (0, 1), (3, 2), (-3, 4), (3, 6), (-3, 8), (3, 10), (-3, 12), (0, 13), (0, 14)]), (5, 1))
    add('271 spiral', lambda pen: spiral(pen), (5, 5))
    add('272 magnifier', magnifier(None), (0, 0))
    add('273 magnifier, plus', magnifier('+'), (0, 0))
    add('274 magnifier, minus', magnifier('-'), (0, 0))
    add('275 crosshair', crosshair, (0, 0))
    add('276 I-section outline', outline([(1, 1), (13, 1), (13, 3), (8, 3), (8, 11), (13, 11), (13, 13),
                                          (1, 13), (1, 11), (6, 11), (6, 3), (1, 3)]), (0, 0))
    add('277 channel outline', outline([(2, 1), (12, 1), (12, 3), (5, 3), (5, 11), (12, 11), (12, 13),
                                        (2, 13)]), (0, 0))
    add('278 angle outline', outline([(2, 1), (4, 1), (4, 11), (13, 11), (13, 13), (2, 13)]), (0, 0))
    add('279 box outline', box_outline, (0, 0))
    add('280 grid', grid_picture, (0, 0))
    add('281 arch', arch, (0, 0))
    add('282 thermometer', thermometer, (5, 11))
    s.append(('283 and 284 framed block with vertical bars', framed_bars, 0, (0, 0), [(5, 5), (4, 11)]))
    add('285 joint', joint_circle, (0, 0))
    add('286 member', member, (0, 0))
    add('287 spring member', spring_member, (0, 0))
    add('288 dotted rectangle', dotted_rectangle, (0, 0))
    add('289 fence', fence, (0, 0))
    add('290 pointer', pointer, (0, 0))
    add('291 pointer, plus', pointer_with(plus_mark), (0, 0))
    add('292 pointer, minus', pointer_with(minus_mark), (0, 0))
    add('293 pointer, square', pointer_with(square_mark), (0, 0))
    add('294 dimension', dimension, (0, 0))
    add('295 mirror', mirror, (0, 0))
    add('296 turning about a point', turning_about_point, (0, 0))
    add('297 move', move, (0, 0), 0, centre)
    add('298 subdivide', subdivide, (0, 0))
    add('299 link', link, (0, 0))
    add('300 copy', copy, (0, 0))
    add('301 extrude', extrude, (0, 0))
    add('302 rescale', rescale, (0, 0))
    add('303 delete', delete, (0, 0))
    add('304 undo', undo, (0, 0))
    add('305 round node marker', node_disc, (5, 6))
    add('306 ring node marker', node_ring, (5, 6))
    add('307 square node marker', node_square, (5, 4))
    add('308 solid square node marker', node_block, (6, 5))
    add('309 framed block', framed_block, (5, 6))
    add('310 ring with a dot', ring_with_dot, (5, 6))
    add('311 framed cross', framed_cross, (5, 6))
    return s


def spiral(pen):
    points = []
    for k in range(0, 121):
        a = math.radians(k * 6)
        r = 0.5 + 4.5 * k / 120
        points.append((r * math.sin(a), -r * math.cos(a)))
    pen.polyline(points)


failures = []


def draw(size, drawing, degrees, place, name):
    """The drawing turned about its anchor and put with the anchor at `place`. It is
    drawn about its anchor (so that hatching keeps to the picture) turned by less than a
    quarter; whole quarter turns are made on its pixels, so that turns a quarter apart are
    exactly alike."""
    quarters, rest = divmod(degrees, 90)
    whole = (math.floor(place[0]), math.floor(place[1]))
    if quarters and whole != tuple(place):
        sys.exit('%s: a picture turned by quarters needs its anchor on a pixel' % name)
    drawn = Grid(None)
    drawing(Pen(drawn, Turn(rest, (0, 0), (place[0] - whole[0], place[1] - whole[1]))))
    grid = Grid(size)
    for x, y in drawn.ink:
        for _ in range(int(quarters)):
            x, y = -y, x
        grid.put(x + whole[0], y + whole[1])
    if grid.outside:
        print('%s turned %g degrees at %s leaves the %d-pixel grid' % (name, degrees, place, size), file=sys.stderr)
        failures.append(name)
    return grid.rows()


def turned_hot_spots(upright, centre):
    """The hot spots of the 16 turns when the picture turns about `centre` (a pixel or
    the corner between pixels); whole quarter turns are exact."""
    hots = [Turn(22.5 * k, centre).pixel(upright) for k in range(4)]
    cx, cy = centre
    for k in range(4, 16):
        x, y = hots[k - 4]
        hots.append((int(cx - (y - cy)), int(cy + (x - cx))))
    return hots


def picture(out, comment, size, drawing, degrees, hots, place=None):
    out.append('# %s' % comment)
    out.append('hot ' + ' '.join('%d,%d' % h for h in hots))
    out.extend(draw(size, drawing, degrees, place or hots[0], comment))
    out.append('')


def turned_set(out, header, title, size, drawing, hots):
    out.append(header)
    out.append('')
    for k, hot in enumerate(hots):
        picture(out, '%s, turned %g degrees' % (title, 22.5 * k), size, drawing, 22.5 * k, [hot])


def main():
    out = ['# Generated by generator/model_symbols.py; edit the drawings there and rerun it.', '']
    out.append('# Roller supports (groups 0 and 1), 16 turns, hot spot at the tip.')
    turned_set(out, '[hex RollerSupport 12]', 'roller support', 12, roller_support,
               turned_hot_spots((6, 1), (6, 6)))
    out.append('# Guided rollers (groups 2 and 3), hot spot between the guides.')
    turned_set(out, '[hex GuidedRoller 12]', 'guided roller', 12, guided_roller,
               turned_hot_spots((5, 2), (5, 5)))
    out.append('# Translational springs (groups 4 and 5), hot spot at the upper end.')
    turned_set(out, '[hex TranslationSpring 12]', 'spring', 12, translation_spring,
               turned_hot_spots((5, 0), (5, 5)))
    out.append('# Prescribed displacements (groups 6 to 9), hot spot at the tail of the arrow.')
    turned_set(out, '[hex PrescribedDisplacement 12]', 'prescribed displacement', 12, prescribed_displacement,
               turned_hot_spots((5, 11), (5, 6)))

    out.append('# Prescribed rotations (groups 10 and 11): one picture for every turn, placed by')
    out.append('# (12,1) except for the sixth to eighth.')
    rotation_hots = [(12, 1)] * 5 + [(1, 3), (2, 2), (2, 2)] + [(12, 1)] * 8
    for name, clockwise in (('RotationClockwise', True), ('RotationAnticlockwise', False)):
        out.append('[hex %s 12]' % name)
        out.append('')
        drawing = lambda pen, c=clockwise: curved_arrow(pen, (0, 0), 4, c, dash=(2, 1))
        drawing.__name__ = name
        grid = Grid(12)
        drawing(Pen(grid, Turn(0, (0, 0), (6, 6))))
        out.append('# dashed curved arrow, %sclockwise' % ('' if clockwise else 'anti'))
        out.append('hot ' + ' '.join('%d,%d' % h for h in rotation_hots))
        out.extend(grid.rows())
        out.append('')

    out.append('# Pinned supports (group 17), hot spot at the pin.')
    turned_set(out, '[strip PinnedSupports 502 12]', 'pinned support', 12, pinned_support,
               [(5, 1), (8, 1), (9, 1), (9, 1), (7, 5), (9, 8), (9, 9), (8, 9),
                (5, 7), (1, 9), (1, 9), (1, 8), (1, 5), (1, 1), (1, 1), (1, 1)])
    out.append('# Fixed supports (group 18), hot spot on the face of the bar.')
    turned_set(out, '[strip FixedSupports 503 12]', 'fixed support', 12, fixed_support,
               [(5, 1), (7, 2), (6, 5), (4, 6), (4, 5), (4, 5), (5, 6), (5, 4),
                (5, 4), (5, 4), (5, 5), (2, 6), (1, 6), (2, 4), (5, 4), (4, 2)])
    out.append('# Rotation restraints (group 19): a picture of fourfold symmetry, so four turns')
    out.append('# serve all sixteen; hot spot at the centre.')
    out.append('[strip RotationRestraints 504 12]')
    out.append('')
    # Turned by 45 degrees the picture is centred on the corner between four pixels, the
    # hot spot on the upper left one of them, and its blocks are two pixels wide so that
    # they lie evenly about that corner.
    for k, hot in enumerate([(5, 5), (5, 5), (4, 4), (5, 5)]):
        place, block = ((4.5, 4.5), 2) if k == 2 else (hot, 3)
        picture(out, 'rotation restraint, turned %g degrees' % (22.5 * k), 12,
                lambda pen, b=block: rotation_restraint(pen, b), 22.5 * k, [hot], place)

    out.append('# The single pictures, 229 to 311, in order.')
    out.append('[hex LargeSymbols 16]')
    out.append('')
    for comment, drawing, degrees, place, hots in large_symbols():
        picture(out, comment, 16, drawing, degrees, hots, place)
    out.append('# The member markers 312 and 313, hot spot in the middle of the letter.')
    out.append('[strip MemberMarkers 501 12]')
    out.append('')
    picture(out, 'T, tension only', 12, member_tension, 0, [(5, 6)])
    picture(out, 'C, compression only', 12, member_compression, 0, [(5, 6)])

    if failures:
        sys.exit(1)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ModelSymbols.txt')
    with open(path, 'w') as f:
        f.write('\n'.join(out).rstrip('\n') + '\n')


if __name__ == '__main__':
    main()
