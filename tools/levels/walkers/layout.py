"""The ground every walker stage stands on: the tabletop under the stage, which is the floor of its
pits, and the stage floor with its gaps."""

PIT = [("box", -9, 9, -2.25, -1.25)]  # the tabletop below the stage, the floor of its pits


def pit_floor(*spans):
    """A floor at 0 from -9 to 9 with gaps: `spans` are the (x0, x1) of each gap, in any order."""
    items, x = [], -9.0
    for a, b in sorted(spans):
        if a > x:
            items.append(("floor", x, a, 0))
        x = b
    if x < 9:
        items.append(("floor", x, 9, 0))
    return items
