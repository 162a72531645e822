#!/usr/bin/env python3
"""Draws the demo game's pictures into a folder as BMP files.

Everything is computed here from simple shapes, so the demo carries no outside assets.
Usage: make_assets.py OUT_DIR
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT = 640, 480


def star_field(count, seed):
    """Star positions from a small linear congruential generator, the same on every build."""
    stars, state = {}, seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = state % WIDTH
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = state % (HEIGHT * 2 // 3)
        stars[(x, y)] = True
    return stars


STARS = star_field(180, 2026)


def write_bmp(path, width, height, pixel):
    """Writes a 24-bit bottom-up BMP; pixel(x, y) gives (r, g, b) with y from the top."""
    row_bytes = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - width * 3)
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def clamp(v):
    return max(0, min(255, int(v)))


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


def title(x, y):
    """Night sky with a moon and stars."""
    c = mix((8, 10, 40), (70, 40, 110), y / HEIGHT)
    if (x - 480) ** 2 + (y - 120) ** 2 < 60 ** 2:
        return (250, 240, 200)
    if STARS.get((x, y)):
        return (255, 255, 255)
    return c


def room(x, y):
    """A warm room: wall, window and floor."""
    if y > 340:
        return mix((120, 80, 50), (80, 50, 30), (y - 340) / 140)
    if 80 < x < 260 and 60 < y < 240:
        if abs(x - 170) < 3 or abs(y - 150) < 3:
            return (90, 60, 40)
        return mix((150, 200, 255), (230, 240, 255), (y - 60) / 180)
    return mix((230, 210, 170), (200, 175, 140), y / 340)


def sky(x, y):
    """Afternoon sky over green hills."""
    hill = 330 + 40 * math.sin(x / 90.0) + 20 * math.sin(x / 37.0)
    if y > hill:
        return mix((80, 160, 70), (40, 100, 40), (y - hill) / (HEIGHT - hill + 1))
    return mix((90, 150, 240), (200, 225, 255), y / hill)


def night(x, y):
    """The hills of the afternoon sky by night, for the snow layer."""
    hill = 330 + 40 * math.sin(x / 90.0) + 20 * math.sin(x / 37.0)
    if y > hill:
        return mix((20, 50, 40), (10, 25, 20), (y - hill) / (HEIGHT - hill + 1))
    return mix((5, 8, 30), (30, 30, 80), y / hill)


def rule(x, y):
    """The rule picture of the wipes: a diagonal ramp with ripples, dark parts change first."""
    v = (x + y) / (WIDTH + HEIGHT) * 220 + 30 * math.sin(x / 23.0) * math.sin(y / 17.0)
    return (clamp(v), clamp(v), clamp(v))


def character(x, y):
    """A simple standing figure over the key colour of its top-left pixel."""
    key = (0, 255, 0)
    cx = 100
    if (x - cx) ** 2 + (y - 70) ** 2 < 42 ** 2:
        return (255, 220, 190)
    if (x - cx) ** 2 + (y - 55) ** 2 < 48 ** 2 and y < 60:
        return (60, 40, 30)
    if 100 <= y < 125 and abs(x - cx) < 12:
        return (255, 220, 190)
    if 120 <= y < 380 and abs(x - cx) < 30 + (y - 120) * 0.25:
        return mix((200, 60, 90), (140, 30, 60), (y - 120) / 260)
    return key


def sparkle_colour(x, y):
    return (255, 240, 150)


def sparkle_mask(x, y):
    """A soft star: mask 0 is opaque, 255 transparent."""
    dx, dy = x - 32, y - 32
    r = math.hypot(dx, dy)
    star = max(0.0, 1 - r / 30) + max(0.0, 1 - abs(dx) / 3) * max(0.0, 1 - abs(dy) / 30) + \
        max(0.0, 1 - abs(dy) / 3) * max(0.0, 1 - abs(dx) / 30)
    v = 255 - clamp(255 * min(1.0, star))
    return (v, v, v)


def alpha_sprite(colour, mask, size):
    """Mode "a" pictures hold the colour picture on the left and its mask on the right."""
    return lambda x, y: colour(x, y) if x < size else mask(x - size, y)


WINDOW_W, WINDOW_H = 600, 140


def window_colour(x, y):
    """The text window: deep blue with a light frame two pixels wide."""
    if x < 2 or y < 2 or x >= WINDOW_W - 2 or y >= WINDOW_H - 2:
        return (200, 210, 255)
    return mix((20, 30, 80), (10, 10, 40), y / WINDOW_H)


def window_mask(x, y):
    """The frame is opaque; the inside lets a third of the picture through."""
    if x < 2 or y < 2 or x >= WINDOW_W - 2 or y >= WINDOW_H - 2:
        return (0, 0, 0)
    return (80, 80, 80)


def cursor(frames, shape):
    """A click cursor of `frames` cells of 16 x 16 side by side; key colour magenta."""
    def pixel(x, y):
        frame, cx = divmod(x, 16)
        return shape(frame, cx, y) or (255, 0, 255)
    return pixel


def wait_cursor(frame, x, y):
    if abs(x - 8) + abs(y - 6 - frame) < 5:
        return (255, 255, 255)
    return None


def page_cursor(frame, x, y):
    """A small triangle pointing down that bobs one pixel a frame: the page goes on."""
    row = y - (4 + frame)
    if 0 <= row < 7 and abs(x - 8) <= 6 - row:
        return (255, 230, 120)
    return None


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_bmp(os.path.join(out, "title.bmp"), WIDTH, HEIGHT, title)
    write_bmp(os.path.join(out, "room.bmp"), WIDTH, HEIGHT, room)
    write_bmp(os.path.join(out, "sky.bmp"), WIDTH, HEIGHT, sky)
    write_bmp(os.path.join(out, "night.bmp"), WIDTH, HEIGHT, night)
    write_bmp(os.path.join(out, "rule.bmp"), WIDTH, HEIGHT, rule)
    write_bmp(os.path.join(out, "yuki.bmp"), 200, 400, character)
    write_bmp(os.path.join(out, "sparkle.bmp"), 128, 64,
              alpha_sprite(sparkle_colour, sparkle_mask, 64))
    write_bmp(os.path.join(out, "window.bmp"), 2 * WINDOW_W, WINDOW_H,
              alpha_sprite(window_colour, window_mask, WINDOW_W))
    write_bmp(os.path.join(out, "cursor0.bmp"), 48, 16, cursor(3, wait_cursor))
    write_bmp(os.path.join(out, "cursor1.bmp"), 48, 16, cursor(3, page_cursor))


if __name__ == "__main__":
    main()
