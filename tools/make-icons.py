#!/usr/bin/env python3
"""Draws mirel's icon, a 2x2 matrix in brackets, at every size the program and the desktop use:
res/mirel-16.xpm and res/mirel-32.xpm for the program, and res/icons/ for the desktop (PNG at
16, 32 and 48 pixels, and SVG). Run it from the repository root after changing the picture."""
import struct
import zlib

COLOURS = {'#': '1F3A5F', '.': 'F4F1E8', 'k': '1B1B1B', 'r': 'C0392B', 't': '16808A', 'o': 'D68910', 'g': '2E8B57'}

# Per size: the bracket columns, the serifs' spans, the brackets' top and bottom rows, the
# four cells' top-left corners and the cells' side.
LAYOUTS = {
    16: dict(bracket=(3, 12), serif=((3, 4), (11, 12)), top=3, bottom=12, cells=((5, 5), (9, 5), (5, 9), (9, 9)), cell=2),
    32: dict(bracket=(6, 7, 24, 25), serif=((6, 9), (22, 25)), top=6, bottom=25,
             cells=((11, 9), (17, 9), (11, 18), (17, 18)), cell=4),
    48: dict(bracket=(9, 10, 11, 36, 37, 38), serif=((9, 14), (33, 38)), top=9, bottom=38,
             cells=((16, 13), (26, 13), (16, 27), (26, 27)), cell=6),
}


def grid(n, bracket, serif, top, bottom, cells, cell):
    g = [['.'] * n for _ in range(n)]
    for i in range(n):
        g[0][i] = g[n - 1][i] = g[i][0] = g[i][n - 1] = '#'
    for y in range(top, bottom + 1):
        for x in bracket:
            g[y][x] = 'k'
    for y in (top, bottom):
        for x0, x1 in serif:
            for x in range(x0, x1 + 1):
                g[y][x] = 'k'
    for (cx, cy), colour in zip(cells, 'rtog'):
        for y in range(cy, cy + cell):
            for x in range(cx, cx + cell):
                g[y][x] = colour
    return g


def xpm(name, g):
    used = sorted({c for row in g for c in row})
    lines = ['/* XPM */', f'static const char *const {name}[] = {{', f'"{len(g)} {len(g)} {len(used)} 1",']
    lines += [f'"{c} c #{COLOURS[c]}",' for c in used]
    lines += [f'"{"".join(row)}",' for row in g]
    lines[-1] = lines[-1].rstrip(',')
    return '\n'.join(lines + ['};']) + '\n'


def png(g):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    rows = b''.join(b'\0' + b''.join(bytes.fromhex(COLOURS[c]) for c in row) for row in g)
    header = struct.pack('>IIBBBBB', len(g), len(g), 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')


def svg(g):
    rects = [f'<rect x="{x}" y="{y}" width="1" height="1" fill="#{COLOURS[c]}"/>'
             for y, row in enumerate(g) for x, c in enumerate(row) if c != '.']
    n = len(g)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {n} {n}" width="{n}" height="{n}" '
            f'shape-rendering="crispEdges">\n<rect width="{n}" height="{n}" fill="#{COLOURS["."]}"/>\n'
            + '\n'.join(rects) + '\n</svg>\n')


for size, layout in LAYOUTS.items():
    picture = grid(size, **layout)
    if size in (16, 32):
        with open(f'res/mirel-{size}.xpm', 'w') as f:
            f.write(xpm(f'mirel_{size}', picture))
    with open(f'res/icons/mirel-{size}.png', 'wb') as f:
        f.write(png(picture))
    if size == 32:
        with open('res/icons/mirel.svg', 'w') as f:
            f.write(svg(picture))
