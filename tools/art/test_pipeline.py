"""Run with: python3 -m unittest discover tools/art"""

import unittest
from concurrent.futures import ThreadPoolExecutor

from pipeline import atlas
from pipeline.sources import ArtError, parse
from pipeline.trim import RGBA


def picture(key: str, root: str, body: str):
    return parse(key, f'<svg xmlns="http://www.w3.org/2000/svg" {root}>{body}</svg>')


def build(*pictures):
    with ThreadPoolExecutor(2) as pool:
        index, pages = atlas.build(list(pictures), pool)
    return index["sprites"], pages


class PipelineTest(unittest.TestCase):
    def test_margins_are_trimmed_unless_the_picture_is_sliced(self):
        spot = '<rect x="11" y="5" width="8" height="4"/>'
        sprites, _ = build(
            picture("a/spot", 'viewBox="0 0 40 20" data-unit="28" data-pivot="10 5"', spot),
            picture("a/sliced", 'viewBox="0 0 40 20" data-border="1 2 3 4"', spot),
        )
        self.assertEqual(sprites["a/spot"]["content"], [0.25, 0.5, 0.5, 0.8])
        self.assertEqual(sprites["a/spot"]["pivot"], [0.25, 0.75])
        self.assertEqual(sprites["a/spot"]["frames"][2]["rect"][2:], (30, 18))
        self.assertEqual(sprites["a/sliced"]["content"], [0, 0, 1, 1])
        self.assertEqual(sprites["a/sliced"]["border"], [1, 4, 3, 2])

    def test_a_tile_has_its_edges_repeated_all_around(self):
        tile = picture("a/tile", 'viewBox="0 0 9 9"', '<rect width="9" height="9" fill="red"/>')
        _, pages = build(tile)
        colour_type = pages["a.2.0.png"].read_bytes()[25]
        self.assertNotEqual(colour_type, RGBA, "some pixel of the page is not opaque")

    def test_a_broken_picture_is_named(self):
        for root, body in (('viewBox="0 0 9 9"', "<g>"), ("", ""), ('viewBox="0 0 9"', "")):
            with self.subTest(root), self.assertRaisesRegex(ArtError, "^a/broken: "):
                picture("a/broken", root, body)
