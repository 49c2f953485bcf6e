"""Writes R12 DXF files with ezdxf, as another program draws them, for the DXF reader's
tests: python3 make_dxf_fixtures.py <folder>."""
import sys

import ezdxf

folder = sys.argv[1]


def drawing(name, draw, version="R12"):
    doc = ezdxf.new(version)
    draw(doc.modelspace())
    doc.saveas(f"{folder}/{name}.dxf")


drawing("line", lambda m: m.add_line((0, 0, 0), (1, 2, 3), dxfattribs={"layer": "Beams"}))
drawing("arc", lambda m: m.add_arc((0, 0), 1, 350, 10))
drawing("square", lambda m: m.add_polyline3d([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)], close=True))
drawing("open", lambda m: m.add_polyline2d([(0, 0), (2, 0), (2, 3)], dxfattribs={"elevation": (0, 0, 4)}))
drawing("triangle", lambda m: m.add_3dface([(0, 0, 0), (1, 0, 0), (0, 1, 0)]))
drawing("circle", lambda m: m.add_circle((3, 4), 2))
drawing("text", lambda m: (m.add_text("LINE", dxfattribs={"insert": (9, 9)}), m.add_line((0, 0), (1, 0))))
drawing("mirrored_arc", lambda m: m.add_arc((2, 0, 0), 1, 0, 90, dxfattribs={"extrusion": (0, 0, -1)}))
drawing("lwpolyline", lambda m: (
    m.add_lwpolyline([(0, 0), (4, 0, 0, 0, 0.5), (4, 3)], close=True, dxfattribs={"elevation": 2}),
    m.add_lwpolyline([(2, 1), (5, 1)], dxfattribs={"extrusion": (0, 0, -1)}),
    m.add_blockref("NoSuchBlock", (0, 0)),
    m.add_mtext("a note")), "R2000")
