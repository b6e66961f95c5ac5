"""A small Standard MIDI File writer: enough for the game's scores (notes, programs, tempo, volume)."""

import struct

TICKS = 480  # per quarter note


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, channel, program=None, volume=100, pan=64, reverb=40):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        self.events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
        self.events.append((0, 0, bytes([0xB0 | channel, 10, pan])))
        self.events.append((0, 0, bytes([0xB0 | channel, 91, reverb])))

    def note(self, beat, length, pitch, velocity=90):
        """A note at `beat` (quarter notes from the start) lasting `length` beats."""
        on = int(round(beat * TICKS))
        off = int(round((beat + length) * TICKS)) - 1
        pitch = max(0, min(127, int(pitch)))
        velocity = max(1, min(127, int(velocity)))
        self.events.append((on, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((max(on + 1, off), 1, bytes([0x80 | self.channel, pitch, 0])))

    def encode(self):
        data = b""
        last = 0
        for tick, _, ev in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += _varlen(tick - last) + ev
            last = tick
        data += _varlen(0) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data


def write(path, tracks, bpm):
    tempo = Track.__new__(Track)
    tempo.channel = 0
    tempo.events = [(0, 0, b"\xFF\x51\x03" + struct.pack(">I", int(60_000_000 / bpm))[1:])]
    chunks = [tempo.encode()] + [t.encode() for t in tracks]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS)
    with open(path, "wb") as f:
        f.write(header + b"".join(chunks))
