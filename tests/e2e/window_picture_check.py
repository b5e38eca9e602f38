#!/usr/bin/env python3
"""Checks that window screenshots were drawn: usage window_picture_check.py MENU.png [--world] MATCH.png.

A picture passes when it has many distinct colours (flat fills alone give a handful; text in
anti-aliased glyphs and flat-shaded faces give many) and, for a picture marked --world, when
most of it is not the window's clear colour (the world covers the background).
"""
import struct
import sys
import zlib

CLEAR = (31, 33, 41)
MIN_COLOURS = 64


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 2 or interlace != 0:
                raise SystemExit(f"{path}: expected 8-bit RGB without interlacing")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up = previous[i]
            corner = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def check(path, world):
    width, height, rows = read_png(path)
    colours, clear = set(), 0
    for row in rows:
        for x in range(0, width * 3, 3):
            pixel = (row[x], row[x + 1], row[x + 2])
            colours.add(pixel)
            clear += pixel == CLEAR
    share = clear / (width * height)
    print(f"{path}: {width}x{height}, {len(colours)} colours, {share:.0%} clear")
    if len(colours) < MIN_COLOURS:
        raise SystemExit(f"{path}: only {len(colours)} colours: nothing much was drawn")
    if world and share > 0.5:
        raise SystemExit(f"{path}: {share:.0%} of it is the clear colour: no world was drawn")


def main(argv):
    world = False
    for argument in argv[1:]:
        if argument == "--world":
            world = True
            continue
        check(argument, world)
        world = False


if __name__ == "__main__":
    main(sys.argv)
