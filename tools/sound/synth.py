#!/usr/bin/env python3
"""Renders one sound recipe (JSON) to a WAV file, or to MP3 through sox when the output says .mp3.

Two kinds of recipe:
  effect: {"kind": "effect", "length": s, "layers": [layer, ...]}
  music:  {"kind": "music", "bpm": n, "beats": n, "tracks": [track, ...]}   (loops seamlessly:
          the tails of notes that ring past the loop end are folded back onto its start)

A layer: {"src": "sine|tri|square|saw|noise|pulses", "at": s, "dur": s, "vol": 0..1,
          "freq": hz, "to": hz (glide over dur), "attack": s, "decay": s (exponential; otherwise
          flat with a 10 ms release), "filter": ["lowpass"|"highpass", hz(, hz at end)] or
          ["bandpass", hz, q], "vibrato": [rate hz, depth semitones],
          "partials": [[ratio, amp, decay factor], ...] (sine partials, for bells, metal, glass),
          "rate_jitter": 0..1 (pulses: irregular spacing, for creaks),
          "repeat": {"count": n, "every": s, "jitter": s, "pitch": factor per step, "vol": factor per step,
                     "pitch_jitter": 0..1}}
A track:  {"instrument": "pluck|bell|pad|bass|kick|hat|snare|organ", "vol": 0..1,
           "notes": "C4:1 E4:.5 r:.5 [C4,E4,G4]:2 ..."}  (durations in beats; r is a rest)
The result is normalised to the recipe's "peak" (default 0.89, about -1 dBFS).
Random parts use the recipe's "seed", so a render is always the same.
"""
import array
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

TWO_PI = 2 * math.pi


def note_freq(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = names[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        n += 1 if name[i] == "#" else -1
        i += 1
    octave = int(name[i:])
    return 440.0 * 2 ** ((n + (octave - 4) * 12) / 12)


class Filter:
    def __init__(self, spec, rate, n):
        self.kind = spec[0]
        self.rate = rate
        self.n = max(1, n)
        self.f0 = spec[1]
        self.f1 = spec[2] if len(spec) > 2 and self.kind != "bandpass" else spec[1]
        self.q = spec[2] if self.kind == "bandpass" and len(spec) > 2 else 1.0

    def run(self, xs):
        out = array.array("d", bytes(8 * len(xs)))
        if self.kind in ("lowpass", "highpass"):
            y = 0.0
            prev_x = 0.0
            for i, x in enumerate(xs):
                f = self.f0 + (self.f1 - self.f0) * i / self.n
                a = 1 - math.exp(-TWO_PI * f / self.rate)
                y += a * (x - y)
                out[i] = y if self.kind == "lowpass" else x - y
                prev_x = x
            return out
        # bandpass biquad (constant peak gain)
        w = TWO_PI * self.f0 / self.rate
        alpha = math.sin(w) / (2 * self.q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
        b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
        x1 = x2 = y1 = y2 = 0.0
        for i, x in enumerate(xs):
            y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
        return out


def render_layer(layer, rate, rnd, buf):
    reps = layer.get("repeat", {"count": 1, "every": 0})
    t0 = layer.get("at", 0.0)
    vol = layer.get("vol", 0.5)
    freq = layer.get("freq", 440.0)
    to = layer.get("to", freq)
    for k in range(reps.get("count", 1)):
        at = t0 + k * reps.get("every", 0) + rnd.uniform(0, reps.get("jitter", 0))
        pf = reps.get("pitch", 1.0) ** k * (1 + rnd.uniform(-1, 1) * reps.get("pitch_jitter", 0))
        v = vol * reps.get("vol", 1.0) ** k
        one(layer, rate, rnd, buf, at, freq * pf, to * pf, v)


def one(layer, rate, rnd, buf, at, f0, f1, vol):
    dur = layer.get("dur", 0.2)
    n = int(dur * rate)
    src = layer.get("src", "sine")
    attack = max(1e-4, layer.get("attack", 0.002))
    decay = layer.get("decay")
    vib = layer.get("vibrato")
    partials = layer.get("partials")
    xs = array.array("d", bytes(8 * n))
    phase = 0.0
    glide = math.log(f1 / f0) / max(1, n) if f0 > 0 and f1 > 0 else 0.0
    next_pulse = 0.0
    jitter = layer.get("rate_jitter", 0.0)
    if partials:
        for ratio, amp, dfac in partials:
            ph = rnd.uniform(0, TWO_PI)
            tau = (decay or dur) * dfac
            for i in range(n):
                f = f0 * math.exp(glide * i) * ratio
                ph += TWO_PI * f / rate
                xs[i] += amp * math.sin(ph) * math.exp(-i / (tau * rate))
    else:
        for i in range(n):
            f = f0 * math.exp(glide * i)
            if vib:
                f *= 2 ** (vib[1] * math.sin(TWO_PI * vib[0] * i / rate) / 12)
            phase += f / rate
            p = phase % 1.0
            if src == "sine":
                s = math.sin(TWO_PI * p)
            elif src == "tri":
                s = 4 * abs(p - 0.5) - 1
            elif src == "square":
                s = 1.0 if p < 0.5 else -1.0
            elif src == "saw":
                s = 2 * p - 1
            elif src == "noise":
                s = rnd.uniform(-1, 1)
            elif src == "pulses":
                s = 0.0
                if i >= next_pulse:
                    s = 1.0
                    next_pulse = i + rate / f * (1 + rnd.uniform(-jitter, jitter))
            else:
                raise ValueError(f"unknown source {src}")
            xs[i] = s
    if "filter" in layer:
        xs = Filter(layer["filter"], rate, n).run(xs)
    a_n = attack * rate
    start = int(at * rate)
    rel_n = 0.01 * rate
    for i in range(n):
        j = start + i
        if j >= len(buf):
            break
        e = min(1.0, i / a_n)
        if decay:
            e *= math.exp(-i / (decay * rate))
        else:
            e *= min(1.0, (n - i) / rel_n)
        buf[j] += vol * e * xs[i]


# ------------------------------------------------------------------ music instruments
def instrument(name, freq, dur, rate, rnd):
    """Samples of one note; may ring past dur."""
    specs = {
        "pluck": dict(partials=[[1, 1, 1], [2, 0.5, 0.6], [3, 0.25, 0.4], [4, 0.12, 0.3]], decay=0.35, ring=1.2),
        "bell": dict(partials=[[1, 1, 1], [2.76, 0.45, 0.5], [5.4, 0.2, 0.3], [8.9, 0.08, 0.2]], decay=0.8, ring=2.5),
        "pad": dict(partials=[[1, 1, 1], [1.005, 0.8, 1], [2, 0.3, 1], [3, 0.1, 1]], decay=None, ring=0.4, attack=0.25),
        "organ": dict(partials=[[1, 1, 1], [2, 0.5, 1], [4, 0.2, 1]], decay=None, ring=0.1, attack=0.02),
        "bass": dict(partials=[[1, 1, 1], [2, 0.35, 0.5], [3, 0.1, 0.3]], decay=0.5, ring=0.6),
    }
    if name in ("kick", "hat", "snare"):
        n = int({"kick": 0.35, "hat": 0.08, "snare": 0.2}[name] * rate)
        out = array.array("d", bytes(8 * n))
        ph = 0.0
        for i in range(n):
            t = i / rate
            if name == "kick":
                f = 45 + 90 * math.exp(-t * 30)
                ph += TWO_PI * f / rate
                out[i] = math.sin(ph) * math.exp(-t * 9)
            elif name == "hat":
                out[i] = rnd.uniform(-1, 1) * math.exp(-t * 60) * 0.5
            else:
                ph += TWO_PI * 190 / rate
                out[i] = (rnd.uniform(-1, 1) * 0.6 + 0.4 * math.sin(ph)) * math.exp(-t * 22)
        if name == "hat":
            prev = 0.0
            for i in range(n):  # crude high-pass
                x = out[i]
                out[i] = x - prev
                prev = x
        return out
    s = specs[name]
    total = dur + s["ring"]
    n = int(total * rate)
    out = array.array("d", bytes(8 * n))
    attack = s.get("attack", 0.004) * rate
    hold = dur * rate
    rel = s["ring"] * rate
    for ratio, amp, dfac in s["partials"]:
        step = TWO_PI * freq * ratio / rate
        if step > math.pi:
            continue
        ph = rnd.uniform(0, TWO_PI)
        tau = (s["decay"] or 1) * dfac * rate
        for i in range(n):
            e = min(1.0, i / attack)
            if s["decay"]:
                e *= math.exp(-i / tau)
            if i > hold:
                e *= max(0.0, 1 - (i - hold) / rel)
            ph += step
            out[i] += amp * e * math.sin(ph)
    return out


def parse_notes(text):
    for tok in text.split():
        name, _, beats = tok.partition(":")
        beats = float(beats or 1)
        if name == "r":
            yield [], beats
        elif name.startswith("["):
            yield [note_freq(x) for x in name.strip("[]").split(",")], beats
        else:
            yield [note_freq(name)], beats


def render_music(recipe, rate, rnd):
    spb = 60.0 / recipe["bpm"]
    length = recipe["beats"] * spb
    n = int(round(length * rate))
    buf = array.array("d", bytes(8 * n))
    for track in recipe["tracks"]:
        t = 0.0
        vol = track.get("vol", 0.5)
        swing = track.get("swing", 0.0)
        notes = list(parse_notes(track["notes"]))
        # a track shorter than the loop repeats until the loop is full
        while t < recipe["beats"] - 1e-9:
            for freqs, beats in notes:
                if t >= recipe["beats"] - 1e-9:
                    break
                off = swing * spb if (round(t * 2) % 2 == 1 and abs(t * 2 - round(t * 2)) < 1e-6) else 0.0
                for f in freqs:
                    samples = instrument(track["instrument"], f, beats * spb * track.get("legato", 0.9), rate, rnd)
                    start = int((t * spb + off) * rate)
                    v = vol / max(1, len(freqs)) ** 0.5
                    for i, x in enumerate(samples):
                        buf[(start + i) % n] += v * x  # fold tails onto the loop start
                if not freqs and track["instrument"] in ("kick", "hat", "snare"):
                    pass
                t += beats
    return buf


def render(recipe):
    rate = recipe.get("rate", 44100)
    rnd = random.Random(recipe.get("seed", 1))
    if recipe["kind"] == "music":
        buf = render_music(recipe, rate, rnd)
    else:
        buf = array.array("d", bytes(8 * int(recipe["length"] * rate)))
        for layer in recipe["layers"]:
            render_layer(layer, rate, rnd, buf)
        fade = int(0.005 * rate)
        for i in range(min(fade, len(buf))):
            buf[-1 - i] *= i / fade
    peak = max(1e-9, max(abs(x) for x in buf))
    g = recipe.get("peak", 0.89) / peak
    pcm = array.array("h", (int(max(-32767, min(32767, x * g * 32767))) for x in buf))
    return rate, pcm


def write_wav(path, rate, pcm):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        if sys.byteorder == "big":
            pcm.byteswap()
        w.writeframes(pcm.tobytes())


def main():
    args = sys.argv[1:]
    sox = "sox"
    if "--sox" in args:
        i = args.index("--sox")
        sox = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit("usage: synth.py recipe.json out.(wav|mp3) [--sox path]")
    with open(args[0], encoding="utf-8") as f:
        recipe = json.load(f)
    rate, pcm = render(recipe)
    out = args[1]
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    if out.endswith(".mp3"):
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "render.wav")
            write_wav(wav, rate, pcm)
            subprocess.run([sox, "-q", wav, "-C", "192", out + ".tmp.mp3"], check=True)
        os.replace(out + ".tmp.mp3", out)
    else:
        write_wav(out + ".tmp", rate, pcm)
        os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
