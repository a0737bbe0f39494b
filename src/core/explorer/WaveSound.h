#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// WAV data made ready for playback: the sound back ends stop a sound a little before its
// end, so the samples are followed by silence.
namespace core::explorer {

/** Silence added after a sound's samples. */
inline constexpr int SoundPaddingMilliseconds = 120;
/** A sound file larger than this is not played (the game's sounds are far smaller). */
inline constexpr std::size_t MaxSoundBytes = 64 * 1024 * 1024;

/**
 * A RIFF WAVE file holding the PCM samples of `wave` (8 or 16 bits, 1 or 2 channels)
 * followed by `paddingMs` of silence, with a plain "fmt " and "data" chunk. Nothing for
 * bytes that are not such a sound (every chunk is checked against the bytes there are).
 */
std::optional<std::string> PaddedWave(std::string_view wave, int paddingMs = SoundPaddingMilliseconds);

} // namespace core::explorer
