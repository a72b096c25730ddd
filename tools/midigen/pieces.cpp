// The game's background pieces: three calm, looping pieces for General MIDI instruments.
#include "tools/midigen/pieces.h"

namespace midigen {

namespace {

// General MIDI programs, counted from 0.
enum Program {
    kGrandPiano = 0,
    kElectricPiano = 4,
    kVibraphone = 11,
    kMarimba = 12,
    kNylonGuitar = 24,
    kAcousticBass = 32,
    kCello = 42,
    kPizzicato = 45,
    kStrings = 48,
    kSlowStrings = 49,
    kFlute = 73,
    kWarmPad = 89,
};

// Percussion key numbers; drum() plays them on channel kDrums, which is General MIDI's channel 10.
enum DrumKey { kSideStick = 37, kOpenTriangle = 81 };

// F major, 4/4: electric piano and strings under a vibraphone tune, a flute in the middle.
Score morningLattice() {
    // 76 beats per minute at four beats a bar, so each bar is 1920 ticks.
    Score s("Morning Lattice", 76, 4);
    // These values are the MIDI channels. Because instrument() is called in this order, they are
    // also the order of the tracks after the conductor.
    enum { kKeys, kVibes, kPad, kBass, kFlutes };
    // The arguments after the program are volume, pan and reverb send, each 0 to 127. Pan 64 is
    // centre, so the keys sit a little left and the vibraphone right.
    s.instrument(kKeys, kElectricPiano, 100, 50, 70);
    s.instrument(kVibes, kVibraphone, 120, 72, 80);
    s.instrument(kPad, kSlowStrings, 78, 64, 90);
    s.instrument(kBass, kAcousticBass, 105, 64, 30);
    s.instrument(kFlutes, kFlute, 98, 82, 80);

    const char* intro = "F | Bbmaj7 | F | C7sus";
    const char* a = "F | C/E | Dm7 | Bbmaj7 | Gm7 | C7sus | F | C";
    const char* b = "Bbmaj7 | Am7 | Gm7 | F/A | Bbmaj7 | Am7 | Gm7 | C7sus";
    const char* c = "Dm7 | Am7 | Bbmaj7 | F | Gm7 | Dm7 | Bbmaj7 | C7sus";
    const char* outro = "F | Bbmaj7 | Gm7 C7sus | F";
    // Each group of notes between double spaces adds up to eight eighths, one 4/4 bar, so the tune
    // fills an eight-bar section exactly.
    const char* tuneA =
        "A4:2 C5:2 F5:3 E5:1  G5:2 E5:2 C5:4  D5:2 F5:2 A5:3 G5:1  F5:6 D5:2 "
        "Bb4:2 D5:2 G5:3 F5:1  G5:2 F5:1 E5:1 C5:4  A5:3 G5:1 F5:2 C5:2  D5:2 E5:6";
    const char* tuneB =
        "D5:3 C5:1 D5:2 F5:2  E5:6 C5:2  Bb4:2 D5:2 F5:2 G5:2  A5:6 r:2 "
        "Bb5:3 A5:1 F5:2 D5:2  C5:2 E5:2 G5:4  F5:2 E5:2 D5:2 Bb4:2  C5:8";
    const char* tuneC =
        "F5:4 E5:4  C5:8  D5:4 F5:4  A5:8  Bb5:4 A5:2 G5:2  F5:8  D5:4 E5:2 F5:2  G5:8";

    // The start bar of each progression: the four-bar intro at 0, eight-bar sections from 4, and
    // the four-bar outro at 44, so the piece ends at bar 48.
    const int sections[] = {0, 4, 12, 20, 28, 36, 44};
    const char* progressions[] = {intro, a, b, a, c, a, outro};
    for (int i = 0; i < 7; ++i) {
        const int bar = sections[i];
        // The pattern is eight eighths long, one bar per chord. Where a bar holds two chords, as
        // "Gm7 C7sus" in the outro, each chord gets 960 ticks and only the first four steps sound.
        // Ring 3 holds each note three eighths, clipped at the chord's end.
        s.arpeggio(kKeys, bar, progressions[i], "0:1 1:1 2:1 3:1 2:1 1:1 2:1 1:1", 42, 53, 3);
        // The intro pad is softer (28 against 36), and the bass is left out below, so the full
        // texture arrives with the first A section.
        s.pad(kPad, bar, progressions[i], i == 0 ? 28 : 36, 55);
        if (i > 0) {
            // The bass note is held six eighths, then its fifth for two: F from 36 upward gives F2
            // (41), then C3 (48).
            s.bass(kBass, bar, progressions[i], "0:6 1:2", 50, 36);
        }
    }
    s.line(kVibes, 4, tuneA, 66);
    s.line(kFlutes, 12, tuneB, 60);
    s.line(kVibes, 20, tuneA, 62);
    // The flute doubles the vibraphone's tune more softly in the third section.
    s.line(kFlutes, 20, tuneA, 44);
    s.line(kFlutes, 28, tuneC, 58);
    s.line(kVibes, 36, tuneA, 64);
    // Four bars ending at bar 48; the rest leaves a silent bar before the closing F.
    s.line(kVibes, 44, "A5:3 G5:1 F5:2 C5:2  D5:8  r:8  F5:8", 56);
    // Lowers expression over bars 46 to 48, the last two of the outro. It is called last so that
    // every channel track made above gets the fade.
    s.fadeOut(46, 48);
    return s;
}

// A minor, 3/4: a nylon guitar waltz with flute, marimba and a warm pad.
Score paleGarden() {
    // 3/4 at 63 beats per minute: 1440 ticks a bar, and six eighths a bar in the tunes below.
    Score s("Pale Garden", 63, 3);
    enum { kGuitar, kFlutes, kPad, kLow, kMallets };
    s.instrument(kGuitar, kNylonGuitar, 120, 54, 60);
    s.instrument(kFlutes, kFlute, 108, 76, 80);
    s.instrument(kPad, kWarmPad, 68, 64, 90);
    s.instrument(kLow, kCello, 78, 60, 70);
    s.instrument(kMallets, kMarimba, 105, 40, 70);

    const char* intro = "Am | F | Am | Esus4 E";
    const char* a = "Am | F | C | G | Am | Dm7 | Esus4 E | Am";
    const char* b = "C | G/B | Am7 | Em7 | F | C/E | Dm7 | G";
    const char* outro = "Am | F | Esus4 E | Am";
    const char* tuneA =
        "E5:4 C5:2  A4:2 C5:2 F5:2  E5:4 D5:2  D5:4 B4:2 "
        "C5:2 E5:2 A5:2  F5:4 D5:2  E5:3 D5:1 B4:2  A4:6";
    const char* tuneB =
        "G5:4 E5:2  D5:4 B4:2  C5:2 E5:2 G5:2  G5:4 E5:2 "
        "A5:4 F5:2  G5:2 E5:2 C5:2  D5:2 F5:2 A5:2  G5:6";

    const int sections[] = {0, 4, 12, 20, 28, 36, 44};
    const char* progressions[] = {intro, a, a, b, b, a, outro};
    for (int i = 0; i < 7; ++i) {
        const int bar = sections[i];
        // Six eighths is one 3/4 bar per chord. Index 3 of a triad is its lowest tone an octave up
        // and index 4 its second tone an octave up, because arpeggio extends the tones upward. In
        // "Esus4 E" each chord gets three eighths, and the pattern restarts on each chord.
        s.arpeggio(kGuitar, bar, progressions[i], "0:1 2:1 3:1 4:1 3:1 2:1", 46, 45, 3);
        s.pad(kPad, bar, progressions[i], 34, 57);
        // "0:6" holds the bass note for the whole bar; the intro bass is softer.
        s.bass(kLow, bar, progressions[i], "0:6", i == 0 ? 30 : 40, 36);
    }
    s.line(kFlutes, 4, tuneA, 62);
    s.line(kMallets, 12, tuneA, 58);
    s.line(kFlutes, 20, tuneB, 60);
    s.line(kFlutes, 28, tuneB, 56);
    // The marimba doubles the flute an octave lower.
    s.line(kMallets, 28, tuneB, 44, -12);
    s.line(kFlutes, 36, tuneA, 60);
    s.line(kFlutes, 44, "E5:4 C5:2  C5:4 A4:2  B4:3 G#4:3  A4:6", 54);
    // A triangle on the downbeat of each B section. Channel kDrums gets no instrument() call here,
    // so its track is created by the first drum() call and carries notes only.
    for (int bar : {20, 28}) {
        s.drum(bar, 0, kOpenTriangle, 28);
    }
    s.fadeOut(46, 48);
    return s;
}

// D major, 4/4: a piano tune over broken chords, pizzicato bass and strings.
Score fiveLines() {
    // 4/4 at 70 beats per minute. The intro is only two bars, so the sections start at 2 and the
    // piece ends at bar 46.
    Score s("Five Lines", 70, 4);
    enum { kTune, kChords, kPad, kBass, kVibes };
    s.instrument(kTune, kGrandPiano, 115, 60, 70);
    // A second piano on its own channel, so the chords can take their own volume and pan.
    s.instrument(kChords, kGrandPiano, 92, 56, 70);
    s.instrument(kPad, kStrings, 72, 70, 90);
    s.instrument(kBass, kPizzicato, 110, 64, 50);
    s.instrument(kVibes, kVibraphone, 90, 80, 80);
    // Channel kDrums gets program 0 and its mix here, with no bank set; the side sticks below play
    // on it.
    s.instrument(kDrums, 0, 75, 64, 40);

    const char* intro = "D | Gmaj7";
    const char* a = "D | F#m7 | Gmaj7 | A | Bm7 | Em7 | A7sus | D";
    const char* b = "Gmaj7 | A | F#m7 | Bm7 | Em7 | F#m7 | Gmaj7 | A7sus";
    const char* outro = "Gmaj7 | A7sus | D | D";
    const char* tuneA =
        "A4:2 D5:2 F#5:3 E5:1  E5:2 C#5:2 A4:4  B4:2 D5:2 F#5:2 G5:2  E5:6 r:2 "
        "D5:2 F#5:2 A5:3 F#5:1  G5:4 E5:2 D5:2  D5:3 E5:1 B4:2 A4:2  D5:8";
    const char* tuneB =
        "B5:4 A5:2 F#5:2  E5:4 C#5:2 E5:2  A5:3 F#5:1 E5:2 C#5:2  D5:6 r:2 "
        "G5:3 F#5:1 E5:2 B4:2  C#5:2 E5:2 A5:4  B5:3 A5:1 G5:2 F#5:2  E5:8";

    // A two-bar intro, then eight-bar sections from bar 2, and the four-bar outro at 42.
    const int sections[] = {0, 2, 10, 18, 26, 34, 42};
    const char* progressions[] = {intro, a, b, a, b, a, outro};
    for (int i = 0; i < 7; ++i) {
        const int bar = sections[i];
        // One bar per chord; index 3 of a triad is its lowest tone an octave up. Ring 4 holds each
        // note half a bar unless the chord ends sooner.
        s.arpeggio(kChords, bar, progressions[i], "0:1 1:1 2:1 3:1 2:1 1:1 0:2", 40, 50, 4);
        // The strings enter only with the first B section at bar 10.
        if (i >= 2) {
            s.pad(kPad, bar, progressions[i], 34, 57);
        }
        if (i > 0 && i < 6) {
            // Quarter notes walking bass note, fifth, octave, fifth; the intro and outro have no
            // bass.
            s.bass(kBass, bar, progressions[i], "0:2 1:2 2:2 1:2", 48, 38);
        }
    }
    for (int section : {10, 26}) {
        for (int bar = section; bar < section + 8; ++bar) {
            // Eighth 4 is beat three, tick 960 in the bar, for each bar of both B sections.
            s.drum(bar, 4, kSideStick, 22);
        }
    }
    s.line(kTune, 2, tuneA, 64);
    s.line(kTune, 10, tuneB, 62);
    s.line(kTune, 18, tuneA, 60);
    s.line(kTune, 26, tuneB, 64);
    // The vibraphone doubles the B tune softly at bar 26.
    s.line(kVibes, 26, tuneB, 40);
    s.line(kTune, 34, tuneA, 60);
    s.line(kTune, 42, "B4:2 D5:2 F#5:4  E5:4 A4:4  D5:8  r:8", 54);
    // Fades the last two bars, 44 to 46.
    s.fadeOut(44, 46);
    return s;
}

}  // namespace

std::vector<Piece> composePieces() {
    std::vector<Piece> pieces;
    // Each score is built when its function runs, in this order.
    pieces.push_back({"01-morning-lattice.mid", morningLattice()});
    pieces.push_back({"02-pale-garden.mid", paleGarden()});
    pieces.push_back({"03-five-lines.mid", fiveLines()});
    return pieces;
}

}  // namespace midigen
