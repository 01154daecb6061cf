"""Run with: python3 -m unittest discover tools/art"""

import unittest

from generators import card_marks
from pipeline.raster import rasterise
from pipeline.sources import ART_DIR, parse


class CardMarksTest(unittest.TestCase):
    def test_a_cards_mark_is_the_minimaps_drawing_at_the_cards_size(self):
        for key, svg in card_marks.generate(ART_DIR):
            with self.subTest(key):
                copy = parse(key, svg)
                self.assertIsNone(copy.unit, "drawn in canvas units")
                self.assertEqual(copy.pixels[1], card_marks.CARD_FIGURE)
                mark = (ART_DIR / "markers" / f"{key.split('/')[1]}.svg").read_text("utf-8")
                width, height = copy.pixels
                self.assertEqual(
                    rasterise(key, svg, width, height).read_bytes(),
                    rasterise("mark", mark, width, height).read_bytes(),
                    "the same pixels as the minimap's mark drawn that large",
                )


if __name__ == "__main__":
    unittest.main()
