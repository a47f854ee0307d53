"""Checks of our art and sound tools: size rules, font outlines, sound rendering and looping."""
import array
import os
import struct
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
sys.path.insert(0, os.path.join(ROOT, "tools", "sound"))

import check_sizes  # noqa: E402
import synth  # noqa: E402
from imagesize import image_size  # noqa: E402


def write_png(path, w, h):
    raw = b"".join(b"\x00" + b"\x00\x00\x00\x00" * w for _ in range(h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class SizeRules(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.res = self.tmp.name
        for name, (w, h) in {"a.png": (682, 384), "b.png": (682, 384), "c.png": (90, 30), "strip.png": (100, 20)}.items():
            write_png(os.path.join(self.res, name), w, h)

    def tearDown(self):
        self.tmp.cleanup()

    def test_rules(self):
        cases = [
            ("a.png", "682x384", True), ("a.png", "682x385", False),
            ("a.png", "aspect 682:384", True), ("c.png", "aspect 682:384", False),
            ("a.png", "same-as b.png", True), ("c.png", "same-as a.png", False),
            ("strip.png", "cells 10", True), ("strip.png", "cells 3", False),
            ("strip.png", "rows 4", True), ("strip.png", "rows 3", False),
            ("c.png", "height-max 30", True), ("c.png", "height-max 29", False),
            ("a.png", "roughly big", False),
        ]
        for path, rule, ok in cases:
            with self.subTest(path=path, rule=rule):
                self.assertEqual(check_sizes.check_rule(self.res, path, rule) is None, ok)

    def test_atlas_page_size_must_match_its_text(self):
        for declared, ok in (("100,20", True), ("128,32", False)):
            with self.subTest(declared=declared):
                with open(os.path.join(self.res, "c.atlas"), "w") as f:
                    f.write(f"\nstrip.png\nsize: {declared}\nformat: RGBA8888\n")
                self.assertEqual(check_sizes.check_rule(self.res, "c.atlas", "atlas") is None, ok)

    def test_missing_picture_is_an_error(self):
        with self.assertRaises(OSError):
            check_sizes.check_rule(self.res, "nothere.png", "1x1")

    def test_svg_size_needs_pixel_width_and_height(self):
        svg = os.path.join(self.res, "x.svg")
        with open(svg, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>')
        self.assertEqual(check_sizes.svg_size(svg), (200, 100))
        with open(svg, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"></svg>')
        with self.assertRaises(ValueError):
            check_sizes.svg_size(svg)

    def test_output_names(self):
        self.assertEqual(check_sizes.output_name("images/UI/pause.svg"), "images/UI/pause.png")
        self.assertEqual(check_sizes.output_name("images/UI/menu/tlo.jpg.svg"), "images/UI/menu/tlo.jpg")

    def test_jpeg_header_size(self):
        # a minimal baseline JPEG header: SOI, APP0, SOF0 with 384 x 682
        data = (b"\xff\xd8" + b"\xff\xe0" + struct.pack(">H", 16) + b"JFIF\x00" + b"\x00" * 9
                + b"\xff\xc0" + struct.pack(">HBHH", 11, 8, 384, 682) + b"\x01\x01\x11\x00")
        path = os.path.join(self.res, "t.jpg")
        with open(path, "wb") as f:
            f.write(data)
        self.assertEqual(image_size(path), (682, 384))


class FontOutlines(unittest.TestCase):
    FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"

    @unittest.skipUnless(os.path.exists(FONT), "title font package not installed")
    def test_polish_letters_have_outlines(self):
        from ttfpath import Font, text_path
        f = Font(self.FONT)
        for ch in "ĄĆĘŁŃÓŚŹŻąćęłńóśźż":
            with self.subTest(ch=ch):
                self.assertIn(ord(ch), f.cmap)
                self.assertTrue(text_path(f, ch, 50, 0, 0))
        # a composite accented letter carries more outline than its base letter
        self.assertGreater(len(text_path(f, "Ó", 50, 0, 0)), len(text_path(f, "O", 50, 0, 0)))


class SoundRendering(unittest.TestCase):
    def test_effect_is_normalised_and_deterministic(self):
        recipe = {"kind": "effect", "length": 0.2, "seed": 5, "peak": 0.5,
                  "layers": [{"src": "noise", "dur": 0.1, "vol": 0.3, "decay": 0.02, "filter": ["bandpass", 1000, 2]},
                             {"src": "sine", "freq": 300, "to": 600, "dur": 0.15, "vol": 0.5, "decay": 0.05}]}
        rate, a = synth.render(recipe)
        _, b = synth.render(recipe)
        self.assertEqual(a, b)
        self.assertEqual(len(a), int(0.2 * rate))
        self.assertAlmostEqual(max(abs(x) for x in a) / 32767, 0.5, places=2)

    def test_music_loop_is_seamless(self):
        # a ringing note at the end must carry on at the loop start rather than be cut off
        recipe = {"kind": "music", "rate": 8000, "bpm": 120, "beats": 4, "seed": 1,
                  "tracks": [{"instrument": "bell", "vol": 0.5, "notes": "r:3 C5:1"}]}
        rate, pcm = synth.render(recipe)
        self.assertEqual(len(pcm), 2 * rate)
        head = max(abs(x) for x in pcm[: rate // 10])
        self.assertGreater(head, 1000, "the last note's tail does not wrap onto the loop start")
        steps = max(abs(pcm[i + 1] - pcm[i]) for i in range(len(pcm) - 1))
        self.assertLessEqual(abs(pcm[0] - pcm[-1]), steps)

    def test_note_names(self):
        for name, hz in (("A4", 440.0), ("A5", 880.0), ("C4", 261.63), ("F#3", 185.0), ("Bb1", 58.27)):
            with self.subTest(name=name):
                self.assertAlmostEqual(synth.note_freq(name), hz, delta=0.02)


if __name__ == "__main__":
    unittest.main()
