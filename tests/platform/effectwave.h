// Test helper: a RIFF WAVE file of 8-bit mono PCM holding one constant level.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace plendor::test {

// seconds of the unsigned 8-bit sample value level at rate Hz. A constant level comes out of the
// mixer as a constant signed 16-bit value of (level - 128) * 256 on both channels.
inline QByteArray ConstantWave(std::uint8_t level, double seconds, std::uint32_t rate = 22050) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    QByteArray wave;
    const auto u32 = [&](std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        wave.append(b, 4);
    };
    const auto u16 = [&](std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        wave.append(b, 2);
    };
    wave.append("RIFF");
    u32(36 + samples);
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block align
    u16(8);     // bits per sample
    wave.append("data");
    u32(samples);
    wave.append(QByteArray(static_cast<qsizetype>(samples), static_cast<char>(level)));
    return wave;
}

}  // namespace plendor::test
