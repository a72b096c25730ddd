// AudioService: the game's sound module, loaded and driven on a thread of its own.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

struct PlendorAudioApi;
struct PlendorAudioStats;

namespace plendor {

// Why the music could not be played.
enum class SoundFault { NoModule, NoDevice, NoSoundFont, BadPiece };

// The interface thread only posts requests here and never waits for the sound thread: loading the
// module, opening the device, setting up the synthesiser and (re)starting pieces all happen there.
// The thread and the module start with start(), which the game calls after its first frame.
class AudioService : public QObject {
    Q_OBJECT
public:
    // The game's sound module file name, as it lies beside the program.
    static constexpr const char* kModuleName = "libplendor_audio.so";
    // The system's General MIDI soundfont, and the build's cut-down copy of it beside the game that
    // holds only what the pieces play (a tenth of the size, so a tenth of the synthesiser's
    // memory).
    static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    static constexpr const char* kOwnSoundFont = "plen.sf2";
    // The output rate: the effects are recorded at 22050 and 11025 Hz, and the music synthesised
    // at this rate costs half of what it does at 44100 Hz.
    static constexpr int kRate = 22050;

    // waves: the effects' RIFF WAVE files, effect index i being waves[i]. soundFonts: tried in
    // this order until one loads; the last one is named when none does.
    AudioService(QString modulePath, std::vector<QByteArray> waves,
                 std::vector<std::string> soundFonts = {kSoundFont});
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Starts the sound thread; with openDevice it loads the module and opens the device at once,
    // otherwise at the first request.
    void start(bool openDevice);
    // The device is open, so effects can sound.
    bool ready() const { return ready_.load(); }

    // Plays effect index i when the device is ready; an effect asked for earlier is dropped.
    void playEffect(int index);
    // Plays the piece (set up once, kept while the same file is asked for): starts it, resumes
    // it after a pause, or starts it again from its beginning once it has ended.
    void playPiece(const std::string& fileName);
    void pausePiece();
    void closePiece();

    // The module's counts, read on the sound thread; zeros before the module has loaded. Blocks
    // until the sound thread answers, so it is for tests and measurements only.
    PlendorAudioStats statsForTest();

signals:
    // A piece has reached its end (once per start).
    void pieceEnded();
    // The music cannot be played; detail is the system's text.
    void musicFailed(plendor::SoundFault fault, QString detail);

private:
    // Runs fn on the sound thread.
    template <class Fn>
    void post(Fn fn);
    // On the sound thread: loads the module and opens the device once; false when either fails
    // (then failure_ and failureDetail_ say why).
    bool prepare();
    // On the sound thread: sets up the synthesiser with the first soundfont that loads.
    bool loadSynth();
    void failMusic(SoundFault fault, const QString& detail);
    static void onPieceEnded(void* self);

    QThread thread_;
    QObject* context_;  // lives on the sound thread; requests are posted to it
    std::atomic<bool> ready_{false};
    bool preparing_ = false;  // interface thread: a prepare has been posted

    // Sound thread only.
    QString modulePath_;
    std::vector<QByteArray> waves_;
    std::vector<int> effects_;
    std::vector<std::string> soundFonts_;
    std::string piece_;
    const PlendorAudioApi* api_ = nullptr;
    bool tried_ = false;
    SoundFault failure_ = SoundFault::NoDevice;
    QString failureDetail_;
};

}  // namespace plendor
