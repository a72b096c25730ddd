// MusicBox: the background music of the game: finding the pieces, keeping one going, the toggle.
#include "platform/musicbox.h"

#include <algorithm>

namespace plendor {

namespace {

bool isMusicName(const std::string& name) {
    static const std::string kExtension = ".mid";
    if (name.size() < kExtension.size()) {
        return false;
    }
    return std::equal(
        kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
        [](char wanted, char c) { return wanted == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
}

}  // namespace

void MusicBox::scan() {
    files_.clear();
    current_ = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(programDir_, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (isMusicName(name) && !it->is_directory(error)) {
            files_.push_back(std::move(name));
        }
    }
    // Byte order of the names, so the pieces come in the same order on every machine.
    std::sort(files_.begin(), files_.end());
}

MediaError MusicBox::discover(const std::filesystem::path& programDir) {
    programDir_ = programDir;
    scan();
    if (files_.empty()) {
        return std::nullopt;
    }
    player_.setFileName((programDir_ / files_[current_]).string());
    if (auto error = player_.open()) {
        return error;
    }
    musicFound_ = true;
    return std::nullopt;
}

MediaError MusicBox::timerTick() {
    if (!musicFound_ || !musicOn_ || player_.playing()) {
        return std::nullopt;
    }
    return failed(player_.play());
}

MediaError MusicBox::toggle() {
    if (!musicFound_) {
        return std::nullopt;
    }
    if (musicOn_) {
        player_.stop();
        player_.close();
        musicOn_ = false;
        return std::nullopt;
    }
    if (++current_ >= files_.size()) {
        // Past the last piece: list the folder again, which also sees pieces added meanwhile.
        scan();
    }
    musicOn_ = !files_.empty();
    if (!musicOn_) {
        return std::nullopt;
    }
    player_.setFileName((programDir_ / files_[current_]).string());
    if (auto error = failed(player_.open())) {
        return error;
    }
    return failed(player_.play());
}

MediaError MusicBox::failed(MediaError error) {
    if (error) {
        // Asking again on every tick would only fail again: off until the player turns it on.
        player_.close();
        musicOn_ = false;
    }
    return error;
}

std::string MusicBox::currentFileName() const {
    return current_ < files_.size() ? files_[current_] : std::string();
}

}  // namespace plendor
