// Writing the sound effects as 8-bit mono PCM WAVE files and measuring them afterwards.
#pragma once

#include <QString>
#include <vector>

namespace plendor::artgen {

// Writes samples (-1..1) as RIFF WAVE, PCM, one channel, 8 bits unsigned, with light
// triangular dither. Values beyond +-1 are clipped, but the synthesis keeps its peaks lower.
void saveWave(const std::vector<double>& samples, int rate, const QString& path);

// What a written WAVE file holds, read back from the file itself.
struct WaveInfo {
    bool valid = false;
    int format = 0;  // 1 is PCM
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    int frames = 0;
    int peak = 0;  // largest distance of a sample from the 128 midpoint
    int firstSample = 0;
    int lastSample = 0;
};

WaveInfo readWave(const QString& path);

}  // namespace plendor::artgen
