"""The steps from SVG text to atlas pages: collect, rasterise, trim, pack."""
