/*
 * Writes padded WAV bytes to a temporary file and plays that file with a QSoundEffect. stop
 * removes both the effect and the file, and play stops the previous sound before doing anything
 * else. A static observer sees, for each request, whether the bytes could be padded into a
 * playable sound.
 */
#include "gui/explorer/SoundPlayer.h"

#include "core/explorer/WaveSound.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

namespace ui {

namespace {
// A single observer serves all players and is kept in a function-local static.
std::function<void(bool)>& observer() {
    static std::function<void(bool)> o;
    return o;
}
} // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() { stop(); }

void SoundPlayer::setObserver(std::function<void(bool playable)> o) { observer() = std::move(o); }

void SoundPlayer::stop() {
    if (m_effect != nullptr) {
        // The effect is deleted before the file it plays from is released.
        m_effect->stop();
        delete m_effect;
        m_effect = nullptr;
    }
    m_file.reset();
}

void SoundPlayer::play(const QByteArray& wave) {
    stop();
    const std::optional<std::string> padded =
        core::explorer::PaddedWave(std::string_view(wave.constData(), static_cast<std::size_t>(wave.size())));
    // The observer is told before the audio-output check, so tests get the answer even on machines
    // without audio.
    if (observer()) observer()(padded.has_value());
    if (!padded || QMediaDevices::audioOutputs().isEmpty()) return;
    m_file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("ignite-sound-XXXXXX.wav")));
    // A failed or short write drops the file and plays nothing.
    if (!m_file->open() || m_file->write(padded->data(), static_cast<qint64>(padded->size())) !=
                               static_cast<qint64>(padded->size())) {
        m_file.reset();
        return;
    }
    // The file is flushed so that the effect reads every byte written.
    m_file->flush();
    m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(m_file->fileName()));
    // Loading is asynchronous; a sound the back end cannot take ends in the Error status, silently.
    connect(m_effect, &QSoundEffect::statusChanged, this, [effect = m_effect] {
        if (effect->status() == QSoundEffect::Ready) effect->play();
    });
    // An effect that is already Ready may not report a status change, so playback starts here.
    if (m_effect->status() == QSoundEffect::Ready) m_effect->play();
}

} // namespace ui
