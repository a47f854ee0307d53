"""Turns text into SVG path outlines read from a TrueType font (glyf outlines), with no text element.

Used when authoring the SVG sources: titles and numbers become plain paths in the SVG.
"""
import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        num = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for i in range(num):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, length)
        if "glyf" not in self.tables:
            raise ValueError(f"{path}: no TrueType outlines")
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", data[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", data[hhea + 4:hhea + 8])
        self.num_hmetrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        d = self.data
        base = self.tables["cmap"][0]
        n = struct.unpack(">H", d[base + 2:base + 4])[0]
        for i in range(n):
            pid, eid, off = struct.unpack(">HHI", d[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if struct.unpack(">H", d[sub:sub + 2])[0] == 4 and pid in (0, 3):
                segs = struct.unpack(">H", d[sub + 6:sub + 8])[0] // 2
                ends = struct.unpack(f">{segs}H", d[sub + 14:sub + 14 + 2 * segs])
                p = sub + 16 + 2 * segs
                starts = struct.unpack(f">{segs}H", d[p:p + 2 * segs])
                deltas = struct.unpack(f">{segs}h", d[p + 2 * segs:p + 4 * segs])
                ro_pos = p + 4 * segs
                ros = struct.unpack(f">{segs}H", d[ro_pos:ro_pos + 2 * segs])
                table = {}
                for s in range(segs):
                    for c in range(starts[s], ends[s] + 1):
                        if c == 0xFFFF:
                            continue
                        if ros[s] == 0:
                            g = (c + deltas[s]) & 0xFFFF
                        else:
                            a = ro_pos + 2 * s + ros[s] + 2 * (c - starts[s])
                            g = struct.unpack(">H", d[a:a + 2])[0]
                            if g:
                                g = (g + deltas[s]) & 0xFFFF
                        table[c] = g
                return table
        raise ValueError("no unicode cmap")

    def advance(self, gid):
        base = self.tables["hmtx"][0]
        i = min(gid, self.num_hmetrics - 1)
        return struct.unpack(">H", self.data[base + 4 * i:base + 4 * i + 2])[0]

    def _glyph_range(self, gid):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * gid:loca + 4 * gid + 8])
        else:
            a, b = (2 * v for v in struct.unpack(">HH", self.data[loca + 2 * gid:loca + 2 * gid + 4]))
        glyf = self.tables["glyf"][0]
        return glyf + a, glyf + b

    def contours(self, gid, depth=0):
        """List of contours; each a list of (x, y, on_curve) in font units, y up."""
        start, end = self._glyph_range(gid)
        if start == end or depth > 8:
            return []
        d = self.data
        ncont = struct.unpack(">h", d[start:start + 2])[0]
        p = start + 10
        if ncont >= 0:
            ends = struct.unpack(f">{ncont}H", d[p:p + 2 * ncont])
            p += 2 * ncont
            ilen = struct.unpack(">H", d[p:p + 2])[0]
            p += 2 + ilen
            npts = ends[-1] + 1 if ncont else 0
            flags = []
            while len(flags) < npts:
                f = d[p]
                p += 1
                flags.append(f)
                if f & 8:
                    flags.extend([f] * d[p])
                    p += 1
            coords = []
            for short, same in ((2, 16), (4, 32)):
                v, vals = 0, []
                for f in flags:
                    if f & short:
                        delta = d[p]
                        p += 1
                        v += delta if f & same else -delta
                    elif not f & same:
                        v += struct.unpack(">h", d[p:p + 2])[0]
                        p += 2
                    vals.append(v)
                coords.append(vals)
            out, first = [], 0
            for e in ends:
                out.append([(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(first, e + 1)])
                first = e + 1
            return out
        out = []
        while True:
            flags, comp = struct.unpack(">HH", d[p:p + 4])
            p += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", d[p:p + 4])
                p += 4
            else:
                dx, dy = struct.unpack(">bb", d[p:p + 2])
                p += 2
            a, b, c, e = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = e = struct.unpack(">h", d[p:p + 2])[0] / 16384
                p += 2
            elif flags & 0x40:
                a, e = (v / 16384 for v in struct.unpack(">hh", d[p:p + 4]))
                p += 4
            elif flags & 0x80:
                a, b, c, e = (v / 16384 for v in struct.unpack(">hhhh", d[p:p + 8]))
                p += 8
            for contour in self.contours(comp, depth + 1):
                out.append([(a * x + c * y + dx, b * x + e * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return out


def _contour_path(pts, sx, ox, oy):
    def P(pt):
        return f"{ox + pt[0] * sx:.2f} {oy - pt[1] * sx:.2f}"
    n = len(pts)
    if n == 0:
        return ""
    # start on an on-curve point (or the midpoint of two off-curve ones)
    k = next((i for i, q in enumerate(pts) if q[2]), None)
    if k is None:
        a, b = pts[0], pts[1 % n]
        pts = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)] + pts[1:] + [pts[0]]
        k = 0
    pts = pts[k:] + pts[:k]
    s = [f"M{P(pts[0])}"]
    i, n = 1, len(pts)
    prev_off = None
    for i in range(1, n + 1):
        q = pts[i % n]
        if q[2]:
            s.append(f"Q{P(prev_off)} {P(q)}" if prev_off else f"L{P(q)}")
            prev_off = None
        else:
            if prev_off:
                mid = ((prev_off[0] + q[0]) / 2, (prev_off[1] + q[1]) / 2)
                s.append(f"Q{P(prev_off)} {P(mid)}")
            prev_off = q
    if prev_off:
        s.append(f"Q{P(prev_off)} {P(pts[0])}")
    return "".join(s) + "Z"


def text_width(font, text, size, tracking=0.0):
    sx = size / font.units
    return sum(font.advance(font.cmap.get(ord(ch), 0)) * sx + tracking for ch in text) - tracking


def text_path(font, text, size, x, y, anchor="middle", tracking=0.0):
    """Path data for text with its baseline at y; anchor 'start', 'middle' or 'end' at x."""
    sx = size / font.units
    width = text_width(font, text, size, tracking)
    pen = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for ch in text:
        gid = font.cmap.get(ord(ch), 0)
        for contour in font.contours(gid):
            parts.append(_contour_path(contour, sx, pen, y))
        pen += font.advance(gid) * sx + tracking
    return "".join(parts)
