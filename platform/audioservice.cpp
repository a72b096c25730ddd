// AudioService: the game's sound module, loaded and driven on a thread of its own.
#include "platform/audioservice.h"

#include <QLibrary>
#include <QMetaObject>

#include "platform/audiomodule.h"

namespace plendor {

namespace {

// Size of every error buffer handed to the module, passed along as its size argument.
constexpr int kErrorSize = 512;

}  // namespace

AudioService::AudioService(QString modulePath, std::vector<QByteArray> waves,
                           std::vector<std::string> soundFonts)
    : context_(new QObject),
      modulePath_(std::move(modulePath)),
      waves_(std::move(waves)),
      soundFonts_(std::move(soundFonts)) {
    thread_.setObjectName("plendor-sound");
    // Every lambda posted to context_ runs on the sound thread, and deleteLater frees context_ on
    // that thread once its loop has finished.
    context_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
}

AudioService::~AudioService() {
    // The closing job is queued behind any requests already posted, so they run first; wait()
    // blocks until the thread has quit. A thread that never started has no loop to run
    // deleteLater, so context_ is deleted directly.
    if (thread_.isRunning()) {
        post([this] {
            if (api_ != nullptr) {
                api_->setPieceEnded(nullptr, nullptr);
                api_->close();
            }
            thread_.quit();
        });
        thread_.wait();
    } else {
        delete context_;
    }
    // The module stays loaded: the mixer's libraries keep threads and handlers of their own that
    // do not survive being unloaded.
}

template <class Fn>
void AudioService::post(Fn fn) {
    QMetaObject::invokeMethod(context_, std::move(fn), Qt::QueuedConnection);
}

void AudioService::start(bool openDevice) {
    if (thread_.isRunning()) {
        return;
    }
    thread_.start();
    // preparing_ keeps the interface thread from posting more than one prepare; playEffect checks
    // and sets the same flag.
    if (openDevice && !preparing_) {
        preparing_ = true;
        post([this] { prepare(); });
    }
}

// The module is loaded at most once (tried_), and a failed load makes every later call return
// false. Opening the device, by contrast, is tried again on each call until it succeeds.
bool AudioService::prepare() {
    if (api_ == nullptr) {
        if (tried_) {
            return false;
        }
        tried_ = true;
        QLibrary library(modulePath_);
        using Entry = const PlendorAudioApi* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(kPlendorAudioEntry));
        const PlendorAudioApi* api = entry != nullptr ? entry() : nullptr;
        // A missing entry point and a module of another version both count as NoModule. The detail
        // is the loader's text when the symbol was not found, and the module path otherwise.
        if (api == nullptr || api->version != kPlendorAudioVersion) {
            failure_ = SoundFault::NoModule;
            failureDetail_ = entry == nullptr ? library.errorString() : modulePath_;
            return false;
        }
        api_ = api;
        // Passing this as the context lets the static onPieceEnded reach this service from the
        // mixer's thread.
        api_->setPieceEnded(&AudioService::onPieceEnded, this);
    }
    if (ready_.load()) {
        return true;
    }
    char error[kErrorSize] = "";
    if (api_->open(kRate, error, kErrorSize) != 0) {
        failure_ = SoundFault::NoDevice;
        failureDetail_ = QString::fromUtf8(error);
        return false;
    }
    // Effects are loaded again after each successful open. A wave the mixer cannot read keeps the
    // handle -1, which playEffect later passes to the module as it is.
    effects_.clear();
    for (const QByteArray& wave : waves_) {
        effects_.push_back(api_->loadEffect(wave.constData(), static_cast<int>(wave.size())));
    }
    // ready_ is set only after effects_ is filled. It is atomic because the interface thread reads
    // it.
    ready_.store(true);
    return true;
}

bool AudioService::loadSynth() {
    char error[kErrorSize] = "";
    for (const std::string& soundFont : soundFonts_) {
        // Once one has loaded, the module keeps it and returns at once.
        if (api_->loadSynth(soundFont.c_str(), error, kErrorSize) == 0) {
            return true;
        }
    }
    return false;
}

void AudioService::onPieceEnded(void* self) {
    // On the mixer's thread: the signal is queued to the receivers' threads.
    emit static_cast<AudioService*>(self)->pieceEnded();
}

void AudioService::failMusic(SoundFault fault, const QString& detail) {
    emit musicFailed(fault, detail);
}

void AudioService::playEffect(int index) {
    if (!ready_.load()) {
        // Dropped, never waited for; the first request also opens the device when the game
        // started with sound and music off.
        if (!preparing_ && thread_.isRunning()) {
            preparing_ = true;
            post([this] { prepare(); });
        }
        return;
    }
    // The range check runs on the sound thread against effects_, so an index beyond the wave list
    // is dropped.
    post([this, index] {
        if (index >= 0 && index < static_cast<int>(effects_.size())) {
            api_->playEffect(effects_[static_cast<std::size_t>(index)]);
        }
    });
}

void AudioService::playPiece(const std::string& fileName) {
    post([this, fileName] {
        // The music button tries the device again: one plugged in later plays.
        if (!prepare()) {
            failMusic(failure_, failureDetail_);
            return;
        }
        char error[kErrorSize] = "";
        if (!loadSynth()) {
            failMusic(SoundFault::NoSoundFont,
                      soundFonts_.empty() ? QString() : QString::fromStdString(soundFonts_.back()));
            return;
        }
        // A file already loaded is not read again, so a repeated request resumes or restarts it. A
        // failed load clears piece_, so the next request reads the file anew.
        if (fileName != piece_) {
            if (api_->loadPiece(fileName.c_str(), error, kErrorSize) != 0) {
                piece_.clear();
                failMusic(SoundFault::BadPiece, QString::fromUtf8(error));
                return;
            }
            piece_ = fileName;
        }
        if (api_->playPiece(error, kErrorSize) != 0) {
            failMusic(SoundFault::BadPiece, QString::fromUtf8(error));
        }
    });
}

void AudioService::pausePiece() {
    post([this] {
        if (api_ != nullptr) {
            api_->pausePiece();
        }
    });
}

void AudioService::closePiece() {
    post([this] {
        if (api_ != nullptr) {
            api_->closePiece();
        }
        // piece_ is cleared even without a module, so the next playPiece reads its file again.
        piece_.clear();
    });
}

PlendorAudioStats AudioService::statsForTest() {
    PlendorAudioStats stats{};
    // A thread that is not running would never answer the blocking call, so zeros are returned
    // instead.
    if (!thread_.isRunning()) {
        return stats;
    }
    // BlockingQueuedConnection waits until the lambda has run, which is why stats can be captured
    // by reference. Called from the sound thread itself, it would deadlock.
    QMetaObject::invokeMethod(
        context_,
        [this, &stats] {
            if (api_ != nullptr) {
                api_->stats(&stats);
            }
        },
        Qt::BlockingQueuedConnection);
    return stats;
}

}  // namespace plendor
