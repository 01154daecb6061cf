"""What the ground, scenery and prop generators draw with. Lengths are pixels at 1280 by 720."""
