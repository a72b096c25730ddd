// ProgramValues: the program-wide settings and findings that live for the whole run.
#pragma once

#include <QString>
#include <cstdint>

namespace plendor {

// Language: -1 not chosen yet, 0 English, 1 German. German exactly when 1.
inline constexpr int32_t kTongueUnset = -1;
inline constexpr int32_t kTongueGerman = 1;

struct ProgramValues {
    QString ProgramDir;  // the program's folder, ending in a separator
    int32_t Tongue = kTongueUnset;
    bool SoundOn = true;
    bool MusicOn = true;
    bool MusicFound = false;

    bool german() const { return Tongue == kTongueGerman; }
};

}  // namespace plendor
