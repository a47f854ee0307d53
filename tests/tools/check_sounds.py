#!/usr/bin/env python3
"""Every sound the game loads (music and sound rows of the asset list) exists in the built
resource folder, decodes, and is not silent: its peak level must reach -20 dBFS."""
import array
import os
import subprocess
import sys
import tempfile
import wave

MIN_PEAK = 0.1  # -20 dBFS


def peak_of(path, sox):
    with tempfile.TemporaryDirectory() as tmp:
        wav = path
        if not path.endswith(".wav"):
            wav = os.path.join(tmp, "decoded.wav")
            subprocess.run([sox, "-q", path, "-b", "16", "-c", "1", wav], check=True)
        with wave.open(wav) as w:
            if w.getsampwidth() != 2:
                raise ValueError("not 16-bit PCM")
            frames = w.readframes(w.getnframes())
    pcm = array.array("h", frames)
    if sys.byteorder == "big":
        pcm.byteswap()
    if not pcm:
        return 0.0
    return max(abs(x) for x in pcm) / 32768


def main():
    assets, res, sox = sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "sox"
    failures, checked = [], 0
    with open(assets, encoding="utf-8") as f:
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if len(cols) < 2 or cols[0] not in ("music", "sound"):
                continue
            path = os.path.join(res, cols[1])
            checked += 1
            if not os.path.exists(path):
                failures.append(f"{cols[1]}: missing")
                continue
            try:
                peak = peak_of(path, sox)
            except (OSError, ValueError, subprocess.CalledProcessError, wave.Error) as e:
                failures.append(f"{cols[1]}: does not decode ({e})")
                continue
            if peak < MIN_PEAK:
                failures.append(f"{cols[1]}: peak {peak:.4f} is below {MIN_PEAK}")
    if checked == 0:
        failures.append("the asset list names no sound")
    for msg in failures:
        print("sound check:", msg, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
