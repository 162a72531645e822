#!/usr/bin/env python3
"""Writes the demo's script as Shift-JIS 0.txt from the UTF-8 source script.txt.

Lines that start with "EN " are the English line under each Japanese page: the text engine
lays text out in full-width cells and skips blanks, so these are turned into full-width
characters (a blank becomes the ideographic space) and wrapped at word boundaries into lines
that fit the text window. Everything else is copied as written.
Usage: make_script.py SOURCE OUT
"""
import sys

CELLS_PER_LINE = 25  # the demo's text window (setwindow) holds 25 cells a line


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


def wrap(text, width):
    """Greedy word wrap; the last line keeps the text's ending (its "@" or "\\")."""
    lines, line = [], ""
    for word in text.split(" "):
        candidate = word if not line else line + " " + word
        if len(candidate) <= width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    lines.append(line)
    return lines


def main():
    source, out = sys.argv[1], sys.argv[2]
    lines = []
    with open(source, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("EN "):
                text = line[3:]
                ending = text[-1] if text[-1] in "@\\" else ""
                body = text[: len(text) - len(ending)]
                wrapped = wrap(body, CELLS_PER_LINE)
                wrapped[-1] += ending
                lines.extend(full_width(part) for part in wrapped)
                continue
            lines.append(line)
    with open(out, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
