#!/usr/bin/env python3
"""Checks that a screenshot (PNG, 8-bit RGB or RGBA) shows a drawn scene.

usage: frame_check.py FILE.png

A blank canvas, a cleared frame or a flat menu fails; a frame of the arena
passes: shaded platforms, characters and the interface give thousands of
colours, no colour covers most of the frame, and the middle of the frame (where
the platforms are) is as varied as the rest. Prints what it measured.
"""
import struct
import sys
import zlib

MIN_COLOURS = 2000
MAX_SHARE_OF_ONE_COLOUR = 0.5
MIN_MIDDLE_COLOURS = 500


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB or RGBA PNGs without interlacing are read")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - up_left
                a, b, c = abs(guess - left), abs(guess - up), abs(guess - up_left)
                line[i] = (line[i] + (left if a <= b and a <= c else up if b <= c else up_left)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def colours(rows, channels, width):
    counts = {}
    for row in rows:
        for x in range(0, width * channels, channels):
            key = row[x : x + 3]
            counts[key] = counts.get(key, 0) + 1
    return counts


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        width, height, channels, rows = read_png(sys.argv[1])
    except (OSError, ValueError, zlib.error, TypeError, struct.error) as error:
        print(f"frame_check: {sys.argv[1]}: {error}")
        return 1
    whole = colours(rows, channels, width)
    middle = colours(rows[height // 4 : 3 * height // 4], channels, width)
    share = max(whole.values()) / (width * height)
    print(f"frame_check: {width}x{height}, {len(whole)} colours, {len(middle)} in the middle half, "
          f"the commonest covers {share:.0%}")
    problems = []
    if len(whole) < MIN_COLOURS:
        problems.append(f"fewer than {MIN_COLOURS} colours")
    if share > MAX_SHARE_OF_ONE_COLOUR:
        problems.append(f"one colour covers more than {MAX_SHARE_OF_ONE_COLOUR:.0%}")
    if len(middle) < MIN_MIDDLE_COLOURS:
        problems.append(f"fewer than {MIN_MIDDLE_COLOURS} colours in the middle half")
    for problem in problems:
        print(f"frame_check: FAIL: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
