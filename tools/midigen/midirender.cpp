// midirender plays a MIDI file through the game's own player into a WAV file and prints its
// levels (peak, RMS, clipped samples), to check a piece by numbers:
// `midirender in.mid out.wav [soundfont.sf2]` (by default the system's General MIDI soundfont).
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "platform/audioservice.h"
#include "platform/tmediaplayer.h"

namespace {

void putNumber(std::ofstream& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

constexpr int kRate = plendor::AudioService::kRate;

// Stereo 16-bit at the rate the sound module opens the device with.
void writeWave(const std::string& path, const std::vector<char>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto size = static_cast<std::uint32_t>(samples.size());
    out.write("RIFF", 4);
    putNumber(out, 36 + size, 4);
    out.write("WAVEfmt ", 8);
    putNumber(out, 16, 4);
    putNumber(out, 1, 2);
    putNumber(out, 2, 2);
    putNumber(out, kRate, 4);
    putNumber(out, kRate * 4, 4);
    putNumber(out, 4, 2);
    putNumber(out, 16, 2);
    out.write("data", 4);
    putNumber(out, size, 4);
    out.write(samples.data(), static_cast<std::streamsize>(samples.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: midirender <piece.mid> <out.wav> [soundfont.sf2]\n";
        return 2;
    }
    const std::string raw = std::string(argv[2]) + ".raw";
    // The disk driver writes the mix to a file; without its delay it runs faster than real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    QCoreApplication app(argc, argv);
    std::uintmax_t rendered = 0;
    {
        plendor::AudioService sound(PLENDOR_AUDIO_MODULE, {},
                                    {argc == 4 ? argv[3] : plendor::AudioService::kSoundFont});
        plendor::TMediaPlayer player(sound, [] { return false; });
        bool failed = false;
        QObject::connect(&sound, &plendor::AudioService::musicFailed, [&] { failed = true; });
        sound.start(true);
        player.setFileName(argv[1]);
        auto error = player.open();
        if (!error) {
            error = player.play();
        }
        // The player learns of the piece's end, or of a failure, through the event queue.
        while (!error && player.playing()) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (failed) {
            error = player.play();  // returns the failure's text
        }
        if (error) {
            std::cerr << "midirender: " << *error << "\n";
            return 1;
        }
        // The device goes on writing silence until the program ends: take what is there now.
        rendered = std::filesystem::file_size(raw);
    }
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes(rendered & ~std::uintmax_t{3});
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::remove(raw.c_str());
    writeWave(argv[2], bytes);

    const auto count = bytes.size() / 2;
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    int peak = 0;
    std::size_t clipped = 0, first = count, last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int value = std::abs(static_cast<int>(samples[i]));
        peak = std::max(peak, value);
        clipped += value >= 32767 ? 1 : 0;
        if (value > 32) {
            first = std::min(first, i);
            last = i;
        }
    }
    // RMS over the sounding part only, without the silence before and after the piece.
    double sum = 0;
    for (std::size_t i = first; i <= last && last > 0; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    const double rms =
        std::sqrt(sum / static_cast<double>(std::max<std::size_t>(last - first + 1, 1)));
    std::cout << argv[1] << ": " << count / 2.0 / kRate << " s rendered, sound from "
              << first / 2.0 / kRate << " s to " << last / 2.0 / kRate << " s, peak " << peak
              << " (" << 20 * std::log10(std::max(peak, 1) / 32768.0) << " dBFS), RMS " << rms
              << " (" << 20 * std::log10(std::max(rms, 1.0) / 32768.0) << " dBFS), clipped samples "
              << clipped << "\n";
    return 0;
}
