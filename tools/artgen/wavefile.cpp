// WAVE output for the generator: 8-bit unsigned mono PCM, and reading a file back to check it.
#include "tools/artgen/wavefile.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "tools/artgen/littleendian.h"
#include "tools/artgen/noise.h"

namespace plendor::artgen {

namespace {}  // namespace

void saveWave(const std::vector<double>& samples, int rate, const QString& path) {
    QByteArray pcm;
    pcm.reserve(int(samples.size()));
    // The seed comes from the rate and length, so the same effect gives the same bytes on every
    // run.
    Rng dither(uint32_t(rate) ^ uint32_t(samples.size()));
    for (double s : samples) {
        // The difference of two uniform 0..1 values is triangular over -1..1; halving it gives
        // plus or minus half a step.
        const double d = (dither.next() - dither.next()) * 0.5;  // triangular, +-half a step
        // -1, 0 and +1 map to 1, 128 and 255 before dither, symmetric about 128.
        const double v = std::clamp(s, -1.0, 1.0) * 127.0 + 128.0 + d;
        // The clamp to 1..255 keeps the range symmetric about 128, so byte 0 never occurs.
        pcm.append(char(std::clamp(int(std::lround(v)), 1, 255)));
    }
    QByteArray out("RIFF");
    // The RIFF size counts "WAVE" (4), the fmt chunk (8+16), the data header (8), the samples and
    // the pad. For example, 2205 samples give 36+2205+1 = 2242.
    put32(out, quint32(36 + pcm.size() + (pcm.size() & 1)));
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, quint32(rate));
    // For 8-bit mono, each frame is one byte, so the byte rate equals the sample rate.
    put32(out, quint32(rate));  // bytes per second
    put16(out, 1);              // block align
    put16(out, 8);              // bits per sample
    out.append("data");
    put32(out, quint32(pcm.size()));
    out.append(pcm);
    if (pcm.size() & 1) {
        out.append(char(0));  // chunks are padded to an even length
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// Chunks are walked from offset 12. Any failure returns what was read so far; valid stays false
// unless a data chunk followed a fmt chunk.
WaveInfo readWave(const QString& path) {
    WaveInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return info;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return info;
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(data + at + 4);
        const qsizetype body = at + 8;
        // A chunk claiming to run past the file ends the walk, keeping anything already filled in.
        if (body + size > bytes.size()) {
            return info;
        }
        // A fmt chunk counts only if it has at least 16 bytes. A data chunk seen before it is
        // ignored.
        if (id == "fmt " && size >= 16) {
            info.format = qFromLittleEndian<quint16>(data + body);
            info.channels = qFromLittleEndian<quint16>(data + body + 2);
            info.rate = int(qFromLittleEndian<quint32>(data + body + 4));
            info.bitsPerSample = qFromLittleEndian<quint16>(data + body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat && size > 0) {
            info.frames = int(size);
            for (qsizetype i = 0; i < size; ++i) {
                info.peak = std::max(info.peak, std::abs(int(data[body + i]) - 128));
            }
            info.firstSample = data[body];
            info.lastSample = data[body + size - 1];
            info.valid = true;
        }
        // Odd-sized chunks are followed by one pad byte.
        at = body + size + (size & 1);
    }
    return info;
}

}  // namespace plendor::artgen
