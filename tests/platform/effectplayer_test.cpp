// Tests of EffectPlayer on SDL's disk audio driver: what the mixer puts out is read back from the
// driver's file (signed 16-bit stereo at the rate the sound module opens the device with).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audioservice.h"
#include "platform/effectplayer.h"
#include "tests/platform/effectwave.h"
#include "tests/platform/soundfixture.h"

namespace plendor {
namespace {

constexpr int kFrameRate = AudioService::kRate;
// Output levels of the test waves: (level - 128) * 256.
constexpr int kLoud = 16384;  // sample value 0xC0
constexpr int kQuiet = 8192;  // sample value 0xA0
constexpr int kOther = 4096;  // sample value 0x90
// A level passed on the way between two others lasts no longer than this.
constexpr double kEdge = 0.002;

std::filesystem::path OutputFile() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::filesystem::path(runtime ? runtime : "/tmp") / "effects_test.raw";
}

void Wait(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The output written since a mark, as left-channel samples.
class Output {
public:
    Output() : start_(std::filesystem::file_size(OutputFile())) {}

    std::vector<int> samples() const {
        std::ifstream in(OutputFile(), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(start_));
        std::vector<int> left;
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            left.push_back(frame[0]);
        }
        return left;
    }

    // Seconds of output near level (within a tenth of the loud level).
    double secondsAt(int level) const {
        int count = 0;
        for (const int s : samples()) {
            count += std::abs(s - level) < kLoud / 10;
        }
        return static_cast<double>(count) / kFrameRate;
    }

    double secondsSounding() const {
        int count = 0;
        for (const int s : samples()) {
            count += std::abs(s) > 256;
        }
        return static_cast<double>(count) / kFrameRate;
    }

private:
    std::uintmax_t start_;
};

class EffectPlayerTest : public ::testing::Test {
protected:
    // One sound thread for the suite: the module holds one device for the whole process.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", OutputFile().c_str(), 1);
        test::application();
        sound_ = new AudioService(
            test::audioModule(),
            {test::ConstantWave(0xC0, 1.0), test::ConstantWave(0xA0, 0.3),
             test::ConstantWave(0x90, 0.3), QByteArray(), QByteArray("not a wave")});
        sound_->start(true);
        ASSERT_TRUE(test::waitFor([] { return sound_->ready(); }))
            << "the disk audio driver did not open";
    }
    static void TearDownTestSuite() { delete sound_; }

    // Each test ends once its effects have sounded; a short pause keeps the next one apart.
    void SetUp() override { Wait(100); }

    static inline AudioService* sound_ = nullptr;
    bool soundOn_ = true;
    EffectPlayer player_{*sound_, 5, [this] { return soundOn_; }};
};

TEST_F(EffectPlayerTest, AnEffectSoundsAndReturnsAtOnce) {
    const Output output;
    const auto start = std::chrono::steady_clock::now();
    player_.PlayEffect(2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    Wait(600);
    EXPECT_NEAR(output.secondsAt(kQuiet), 0.3, 0.05);
    // Played twice, the kept chunk sounds again.
    const Output again;
    player_.PlayEffect(2);
    Wait(600);
    EXPECT_NEAR(again.secondsAt(kQuiet), 0.3, 0.05);
}

TEST_F(EffectPlayerTest, NothingSoundsWithSoundOff) {
    soundOn_ = false;
    const Output output;
    player_.PlayEffect(2);
    Wait(500);
    EXPECT_EQ(output.secondsSounding(), 0.0);
}

TEST_F(EffectPlayerTest, SoundOffDoesNotCutOffASoundingEffect) {
    const Output output;
    player_.PlayEffect(1);
    Wait(150);
    soundOn_ = false;
    player_.PlayEffect(2);
    Wait(1200);
    EXPECT_NEAR(output.secondsAt(kLoud), 1.0, 0.05);
    EXPECT_LT(output.secondsAt(kQuiet), kEdge);
}

TEST_F(EffectPlayerTest, ASecondEffectCutsOffTheFirst) {
    const Output output;
    player_.PlayEffect(1);
    Wait(200);
    player_.PlayEffect(3);
    Wait(1200);
    // Had the first played on, the two would add up, and the loud level would last 1 s.
    EXPECT_LT(output.secondsAt(kLoud + kOther), kEdge);
    EXPECT_GT(output.secondsAt(kLoud), 0.1);
    EXPECT_LT(output.secondsAt(kLoud), 0.5);
    EXPECT_NEAR(output.secondsAt(kOther), 0.3, 0.05);
}

TEST_F(EffectPlayerTest, NumbersWithoutAReadableWaveDoNothing) {
    const Output output;
    player_.PlayEffect(1);
    Wait(100);
    // Out of range, an empty item, data that is no wave: none of them cuts off the first.
    for (const int n : {0, 4, 5, 6, 8, -1}) {
        player_.PlayEffect(n);
    }
    Wait(1400);  // room for a late start of the effect on a busy machine
    EXPECT_NEAR(output.secondsAt(kLoud), 1.0, 0.05);
}

}  // namespace
}  // namespace plendor
