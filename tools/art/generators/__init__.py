"""Pictures that follow from other drawings.

Each module here whose name does not begin with `_` has `generate(art_dir)`, which yields pairs of
sprite key and SVG text.
"""
