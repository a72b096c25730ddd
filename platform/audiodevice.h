// AudioDevice: the one SDL2_mixer output shared by the sound effects and the music.
#pragma once

namespace plendor {

class AudioDevice {
public:
    // The device of this process, opened on first use. When no output device can be opened the
    // game stays silent and runs on.
    static AudioDevice& instance();

    bool isOpen() const { return open_; }

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice();
    ~AudioDevice();
    bool open_ = false;
};

}  // namespace plendor
