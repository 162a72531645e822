#!/usr/bin/env python3
"""Makes the demo game's sounds, music and movie into a folder.

Tones and chords are computed here; the `ffmpeg` program only encodes them (OGG Vorbis for
the night music, MPEG-1 for the movie), so the demo carries no outside recordings.
Usage: make_sounds.py FFMPEG OUT_DIR
"""
import math
import os
import struct
import subprocess
import sys
import wave

RATE = 22050


def write_wav(path, samples):
    """16-bit mono PCM from floats in -1 … 1."""
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))


def tone(freqs, seconds, volume=0.3, decay=0.0):
    """A chord of sine waves with a short fade at both ends (and an optional decay)."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        edge = min(1.0, i / 200, (n - i) / 200)
        env = edge * math.exp(-decay * t)
        out.append(volume * env * sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs))
    return out


def melody(notes, beat):
    out = []
    for freqs in notes:
        out += tone(freqs, beat, 0.25, 2.0)
    return out


C, D, E, F, G, A, B, C2 = 262, 294, 330, 349, 392, 440, 494, 523


def write_midi(path):
    """A type-0 MIDI file: a slow arpeggio on the piano, one track."""
    events = bytearray([0x00, 0xC0, 0x00])  # program: acoustic grand
    for note in [60, 64, 67, 72, 67, 64] * 4:
        events += bytes([0x00, 0x90, note, 80, 0x83, 0x60, 0x80, note, 0])  # 480 ticks each
    events += bytes([0x00, 0xFF, 0x2F, 0x00])
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480)
    with open(path, "wb") as f:
        f.write(header + b"MTrk" + struct.pack(">I", len(events)) + events)


def movie_frames(width, height, count):
    """A sunrise: the sky brightens while a sun climbs over the hills."""
    for k in range(count):
        t = k / (count - 1)
        sun_y = height * (0.9 - 0.6 * t)
        rows = bytearray()
        for y in range(height):
            for x in range(width):
                if y > height * 0.7 + 12 * math.sin(x / 25.0):
                    rows += bytes((30, int(80 + 60 * t), 40))
                elif (x - width * 0.6) ** 2 + (y - sun_y) ** 2 < (height * 0.1) ** 2:
                    rows += bytes((255, 220, 120))
                else:
                    rows += bytes((int(20 + 150 * t), int(30 + 150 * t), int(80 + 160 * t)))
        yield bytes(rows)


def main():
    ffmpeg, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)
    write_wav(path("intro.wav"), melody([[C, E], [D, F], [E, G], [F, A]], 0.4))
    write_wav(path("loop.wav"), melody([[C, E, G], [A, C2], [F, A], [G, B]], 0.5))
    write_wav(path("click.wav"), tone([1200], 0.06, 0.4, 40))
    write_wav(path("chime.wav"), tone([880, 1320], 0.8, 0.4, 4))
    for i, freqs in enumerate([[330, 392], [392, 494], [294, 370]], start=1):
        write_voice = tone(freqs, 0.35, 0.3, 3) + tone([f * 1.2 for f in freqs], 0.35, 0.3, 3)
        write_wav(path("voice%d.wav" % i), write_voice)
    write_midi(path("theme.mid"))

    night = path("night-source.wav")
    write_wav(night, melody([[A / 2, C, E], [F / 2, A, C], [C, E, G], [G / 2, B, D]] * 2, 0.9))
    quiet = ["-hide_banner", "-loglevel", "error", "-y"]
    subprocess.run([ffmpeg, *quiet, "-i", night, "-c:a", "libvorbis", "-q:a", "2",
                    path("night.ogg")], check=True)
    os.remove(night)

    width, height, fps, count = 320, 240, 25, 40
    sound = path("movie-source.wav")
    write_wav(sound, tone([C, E, G], count / fps, 0.3))
    encoder = subprocess.Popen(
        [ffmpeg, *quiet, "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "%dx%d" % (width, height),
         "-r", str(fps), "-i", "-", "-i", sound, "-c:v", "mpeg1video", "-q:v", "4",
         "-c:a", "mp2", "-shortest", path("sunrise.mpg")], stdin=subprocess.PIPE)
    for frame in movie_frames(width, height, count):
        encoder.stdin.write(frame)
    encoder.stdin.close()
    if encoder.wait() != 0:
        sys.exit("ffmpeg could not encode the movie")
    os.remove(sound)


if __name__ == "__main__":
    main()
