#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

class QSoundEffect;
class QTemporaryFile;

namespace ui {

/**
 * Plays WAV sounds without blocking: the bytes, padded with silence, go to a temporary
 * file that a QSoundEffect plays and that lives until the next sound or the player's end.
 * Bytes that are not a playable sound, and any sound on a machine with no audio output,
 * play nothing and say nothing.
 */
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(const QByteArray& wave);
    void stop();

    /** Tests see each request: whether the bytes were a playable sound. */
    static void setObserver(std::function<void(bool playable)> observer);

private:
    std::unique_ptr<QTemporaryFile> m_file;
    QSoundEffect* m_effect = nullptr;
};

} // namespace ui
