#!/usr/bin/env python3
"""Writes the demo's script as Shift-JIS 0.txt from the UTF-8 source script.txt.

Lines that start with "EN " are the English line under each Japanese page: the text engine
lays text out in full-width cells and skips blanks, so these are turned into full-width
characters (a blank becomes the ideographic space). Everything else is copied as written.
Usage: make_script.py SOURCE OUT
"""
import sys


def full_width(text):
    out = []
    for ch in text:
        if ch == " ":
            out.append("\u3000")
        elif "!" <= ch <= "~" and ch not in "@\\":
            out.append(chr(ord(ch) - 0x21 + 0xFF01))
        else:
            out.append(ch)
    return "".join(out)


def main():
    source, out = sys.argv[1], sys.argv[2]
    lines = []
    with open(source, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("EN "):
                line = full_width(line[3:])
            lines.append(line)
    with open(out, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
