"""The runner's motion as the game steps it, for planning presses: fixed steps of 1/60 s, the
forward speed set before every step, gravity and impulses added to the vertical speed, then the
body's drag, then the move. The capsule (radius 0.5, 2 high, feet at the object's origin) is tested
against boxes in the plane of the run (x does not matter: every prop spans the track)."""
import math

DT = 1.0 / 60.0
GRAVITY = -50.0
DRAG = 1.0 / (1.0 + DT)  # the body's drag of 1, per step
RADIUS = 0.5
HEIGHT = 2.0


class Tuning:
    def __init__(self, d):
        self.run = d["runSpeed"] * DRAG
        self.boost = d["boostSpeed"] * DRAG
        self.boost_time = d["boostDuration"]
        self.impulse = d["impulseStrength"]
        self.interval = d["impulseInterval"]
        self.cost = d["impulseCost"]


def capsule_hits_box(z, feet, box, margin=0.06):
    """box = (z0, z1, y0, y1). True when the capsule at (z, feet) comes within margin of it."""
    z0, z1, y0, y1 = box
    r = RADIUS + margin
    # The capsule's core segment runs from feet + r0 to feet + HEIGHT - r0 at z.
    lo, hi = feet + RADIUS, feet + HEIGHT - RADIUS
    dz = max(z0 - z, 0.0, z - z1)
    # Nearest distance in y between the segment [lo, hi] and [y0, y1].
    dy = max(y0 - hi, 0.0, lo - y1)
    return dz * dz + dy * dy < r * r


def flight(t_impulses, tuning, ground=0.0, steps=90):
    """Feet height per step after a press, with impulses at the given step offsets; stops on landing."""
    ys, y, v = [], ground, 0.0
    kicks = set(t_impulses)
    for k in range(steps):
        v += GRAVITY * DT
        if k in kicks:
            v += tuning.impulse
        v *= DRAG
        y += v * DT
        if y <= ground and k > max(kicks):
            ys.append(ground)
            break
        ys.append(max(y, ground))
    return ys


def hold_steps(n, tuning):
    """The step offsets of the impulses of a press held for n impulses."""
    per = int(math.ceil(tuning.interval / DT - 1e-6))
    return [i * per for i in range(n)]
