// Sound synthesis: additive tones, filtered noise and damped resonances with soft envelopes.
#include "tools/artgen/sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/noise.h"

namespace plendor::artgen {

namespace {

constexpr double kTau = 6.283185307179586;

std::vector<double> silence(int rate, double seconds) {
    return std::vector<double>(size_t(std::lround(rate * seconds)), 0.0);
}

double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Raised-cosine fades at both ends, so the effect starts and stops at silence.
void fadeEdges(std::vector<double>& s, int rate, double in, double out) {
    const size_t a = std::min(s.size(), size_t(rate * in));
    const size_t r = std::min(s.size(), size_t(rate * out));
    for (size_t i = 0; i < a; ++i) {
        s[i] *= 0.5 - 0.5 * std::cos(M_PI * i / a);
    }
    for (size_t i = 0; i < r; ++i) {
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * i / r);
    }
}

// Scales the effect so its peak is `level` of full scale; the levels balance the effects'
// loudness against one another (the frequent ones are kept softer).
void normalise(std::vector<double>& s, double level) {
    double peak = 0;
    for (double v : s) {
        peak = std::max(peak, std::abs(v));
    }
    if (peak > 0) {
        for (double& v : s) {
            v *= level / peak;
        }
    }
}

// A brassy tone from band-limited harmonics whose brightness follows the envelope.
struct Voice {
    double hz;
    double start;    // seconds
    double length;   // seconds, until the release begins
    double release;  // seconds
    double loudness;
    double vibrato;  // depth as a fraction of the pitch
    int harmonics;
    double brightness;  // how fast the harmonics fall off (smaller is brighter)
    double bend = 0;    // semitones the pitch slides over `length`
    double decay = 0;   // exponential fade, per second
};

void addVoice(std::vector<double>& s, int rate, const Voice& v) {
    const size_t from = size_t(v.start * rate);
    const size_t to = std::min(s.size(), size_t((v.start + v.length + v.release) * rate));
    double phase = 0;
    for (size_t i = from; i < to; ++i) {
        const double t = double(i - from) / rate;
        const double attack = std::min(1.0, t / 0.02);
        const double release = t < v.length ? 1.0 : std::max(0.0, 1 - (t - v.length) / v.release);
        const double env =
            attack * release * (0.85 + 0.15 * std::exp(-t * 6)) * std::exp(-t * v.decay);
        const double vib = 1 + v.vibrato * std::min(1.0, t / 0.25) * std::sin(kTau * 5.5 * t);
        const double bend = std::pow(2.0, v.bend * std::min(1.0, t / v.length) / 12.0);
        phase += kTau * v.hz * vib * bend / rate;
        double sum = 0;
        for (int h = 1; h <= v.harmonics; ++h) {
            if (v.hz * h > rate * 0.45) {
                break;
            }
            sum += std::sin(phase * h) * std::pow(h, -v.brightness / (0.4 + env));
        }
        s[i] += sum * env * v.loudness;
    }
}

// Win: a rising bugle call that ends on a bright, held major chord.
std::vector<double> fanfare() {
    const int rate = 11025;
    std::vector<double> s = silence(rate, 2.30);
    const double notes[][3] = {// midi note, start, length
                               {67, 0.00, 0.10}, {72, 0.13, 0.10}, {76, 0.26, 0.10},
                               {79, 0.39, 0.22}, {76, 0.65, 0.10}, {79, 0.78, 0.40}};
    for (const auto& n : notes) {
        addVoice(s, rate, {midiHz(n[0]), n[1], n[2], 0.05, 0.5, 0.0, 10, 1.0});
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        addVoice(s, rate,
                 {midiHz(note), 1.25, 0.65, 0.38, note == 84 ? 0.42 : 0.3, 0.008, 10, 1.0});
    }
    fadeEdges(s, rate, 0.004, 0.05);
    normalise(s, 0.82);
    return s;
}

// Loss: four notes falling by semitones, the last one sagging and wobbling away.
std::vector<double> lossPhrase() {
    const int rate = 22050;
    std::vector<double> s = silence(rate, 1.88);
    const double notes[] = {67, 66, 65};
    for (int k = 0; k < 3; ++k) {
        addVoice(s, rate, {midiHz(notes[k]), 0.02 + 0.32 * k, 0.24, 0.05, 0.5, 0.0, 12, 1.4});
    }
    // The last note sags a whole tone, wobbling as it fades.
    addVoice(s, rate, {midiHz(64), 1.0, 0.75, 0.13, 0.5, 0.02, 12, 1.4, -2.0, 1.6});
    fadeEdges(s, rate, 0.004, 0.15);
    normalise(s, 0.75);
    return s;
}

// A two-pole resonant band-pass (state-variable filter), tuned per sample.
struct BandPass {
    double low = 0, band = 0;
    double step(double in, double hz, double q, int rate) {
        const double f = 2 * std::sin(M_PI * std::min(hz, rate * 0.2) / rate);
        low += f * band;
        const double high = in - low - band / q;
        band += f * high;
        return band;
    }
};

// Turn: a short breath of noise through two resonant filters sweeping up and falling back.
std::vector<double> swish() {
    const int rate = 22050;
    std::vector<double> s = silence(rate, 0.20);
    Rng rng(0x5015);
    BandPass first, second;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / s.size();
        const double hz = 500 + 2600 * std::sin(M_PI * std::pow(t, 0.7));
        const double env = std::pow(std::sin(M_PI * t), 1.5);
        s[i] = second.step(first.step(rng.range(-1, 1), hz, 3.0, rate), hz, 3.0, rate) * env;
    }
    fadeEdges(s, rate, 0.003, 0.01);
    normalise(s, 0.6);
    return s;
}

// Miss: a low, muffled buzz of two slightly detuned reedy tones that beat against each other.
std::vector<double> buzz() {
    const int rate = 22050;
    std::vector<double> s = silence(rate, 1.48);
    double p1 = 0, p2 = 0, smooth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double droop = 1 - 0.04 * t;
        p1 += kTau * 98 * droop / rate;
        p2 += kTau * 101.5 * droop / rate;
        const double reed = std::tanh(2.5 * std::sin(p1)) + std::tanh(2.5 * std::sin(p2));
        smooth += (reed - smooth) * 0.2;  // a gentle low-pass takes the edge off
        const double env = std::min(1.0, t / 0.03) * (0.8 + 0.2 * std::exp(-t * 3));
        s[i] = smooth * env;
    }
    fadeEdges(s, rate, 0.005, 0.30);
    normalise(s, 0.5);
    return s;
}

// Click: a dry knock of a few damped wooden resonances and a tick of noise.
std::vector<double> click() {
    const int rate = 11025;
    std::vector<double> s = silence(rate, 0.03);
    Rng rng(0xC11C);
    const double modes[][3] = {{720, 0.0045, 1.0}, {1480, 0.0030, 0.55}, {2650, 0.0018, 0.35}};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        double v = 0;
        for (const auto& m : modes) {
            v += std::sin(kTau * m[0] * t) * std::exp(-t / m[1]) * m[2];
        }
        v += rng.range(-1, 1) * std::exp(-t / 0.0008) * 0.6;
        s[i] = v;
    }
    fadeEdges(s, rate, 0.0006, 0.008);
    normalise(s, 0.8);
    return s;
}

// Refused: a springy boing, a pitch that drops into place and wobbles out.
std::vector<double> boing() {
    const int rate = 22050;
    std::vector<double> s = silence(rate, 0.47);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double wobble = 0.10 * std::exp(-t / 0.16) * std::sin(kTau * 13 * t);
        const double hz = 250 * (1 + 0.6 * std::exp(-t / 0.025)) * (1 + wobble);
        phase += kTau * hz / rate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.16);
        s[i] = (std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase)) * env;
    }
    fadeEdges(s, rate, 0.002, 0.04);
    normalise(s, 0.72);
    return s;
}

// Figure formed: two bell strokes a fifth apart, with the inharmonic partials of a small bell.
std::vector<double> chime() {
    const int rate = 22050;
    std::vector<double> s = silence(rate, 0.64);
    const double partials[][3] = {// ratio, decay seconds, level
                                  {0.5, 0.50, 0.25}, {1.0, 0.42, 1.0},  {1.19, 0.30, 0.35},
                                  {1.5, 0.26, 0.3},  {2.0, 0.20, 0.35}, {2.74, 0.12, 0.2},
                                  {3.76, 0.08, 0.12}};
    const double strikes[][2] = {{0.0, midiHz(81)}, {0.09, midiHz(88)}};
    for (const auto& strike : strikes) {
        for (size_t i = size_t(strike[0] * rate); i < s.size(); ++i) {
            const double t = double(i) / rate - strike[0];
            const double attack = std::min(1.0, t / 0.0015);
            double v = 0;
            for (const auto& p : partials) {
                const double hz = strike[1] * p[0];
                if (hz < rate * 0.45) {
                    v += std::sin(kTau * hz * t) * std::exp(-t / p[1]) * p[2];
                }
            }
            s[i] += v * attack * 0.5;
        }
    }
    fadeEdges(s, rate, 0.001, 0.06);
    normalise(s, 0.7);
    return s;
}

}  // namespace

Effect synthesiseEffect(int k) {
    switch (k) {
        case 0:
            return {11025, fanfare(), "win fanfare"};
        case 1:
            return {22050, lossPhrase(), "loss phrase"};
        case 2:
            return {22050, swish(), "turn swish"};
        case 3:
            return {22050, buzz(), "miss buzz"};
        case 4:
            return {11025, click(), "wooden click"};
        case 5:
            return {22050, boing(), "refusal boing"};
        default:
            return {22050, chime(), "figure chime"};
    }
}

}  // namespace plendor::artgen
