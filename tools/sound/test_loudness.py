#!/usr/bin/env python3
"""The loudness measure against figures known from its definition: the K-weighting's
published coefficients at 48 kHz, a tone's loudness, both gates and the peak between samples."""
import math
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import loudness  # noqa: E402


def tone(db: float, seconds: float, rate: int, freq: float = 997.0, phase: float = 0.0) -> list[float]:
    amp = 10 ** (db / 20)
    return [amp * math.sin(2 * math.pi * freq * i / rate + phase) for i in range(int(seconds * rate))]


class LoudnessTest(unittest.TestCase):
    def test_k_weighting_at_48_khz_is_the_published_filter(self) -> None:
        (shelf_b, shelf_a), (pass_b, pass_a) = loudness.k_weighting(48000)
        published = [(shelf_b, (1.53512485958697, -2.69169618940638, 1.19839281085285)),
                     (shelf_a, (1.0, -1.69065929318241, 0.73248077421585)),
                     (pass_b, (1.0, -2.0, 1.0)),
                     (pass_a, (1.0, -1.99004745483398, 0.99007225036621))]
        for got, want in published:
            for g, w in zip(got, want):
                self.assertAlmostEqual(g, w, places=9)

    def test_a_tone_on_both_speakers_reads_its_level(self) -> None:
        # A 1 kHz tone at -23 dBFS on both channels is -23 LUFS; so is one channel played twice.
        for rate in (32000, 48000):
            with self.subTest(rate=rate):
                self.assertAlmostEqual(loudness.Loudness(tone(-23, 3, rate), rate).integrated, -23.0, delta=0.05)

    def test_gates_leave_out_silence_and_what_lies_far_under_the_rest(self) -> None:
        rate = 32000
        # Long stretches, so that the few blocks across the change weigh little.
        cases = [
            ("silence after", tone(-20, 10, rate) + [0.0] * 20 * rate, -20.0),
            ("20 dB quieter after", tone(-20, 10, rate) + tone(-40, 10, rate), -20.0),
            # 6 dB under is inside the relative gate: both halves count.
            ("6 dB quieter after", tone(-20, 4, rate) + tone(-26, 4, rate),
             -0.691 + 10 * math.log10((10 ** -2 + 10 ** -2.6) / 2) + 0.691),
        ]
        for name, signal, want in cases:
            with self.subTest(name):
                self.assertAlmostEqual(loudness.Loudness(signal, rate).integrated, want, delta=0.1)
        self.assertEqual(loudness.Loudness([0.0] * rate, rate).integrated, float("-inf"))

    def test_true_peak_finds_the_peak_between_samples(self) -> None:
        # A quarter-rate tone sampled 45 degrees off its crests: every sample at -3 dB.
        signal = tone(0, 0.2, 32000, freq=8000, phase=math.pi / 4)
        self.assertAlmostEqual(20 * math.log10(max(abs(x) for x in signal)), -3.01, delta=0.01)
        self.assertAlmostEqual(loudness.Loudness(signal, 32000).true_peak, 0.0, delta=0.1)


if __name__ == "__main__":
    unittest.main()
