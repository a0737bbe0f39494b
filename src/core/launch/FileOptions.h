#pragma once

#include <optional>
#include <string>

// The file option of a QuakeSet: 0 no saved game or demo, 1 load a saved game, 2 play a
// demo, 3 record a demo. Each choice enables only its own boxes; the others keep their text.
namespace core::launch {

namespace FileOption {
inline constexpr int None = 0;
inline constexpr int SavedGame = 1;
inline constexpr int PlayDemo = 2;
inline constexpr int RecordDemo = 3;
} // namespace FileOption

/** Which of the file option's controls are enabled for option `index`. */
struct FileOptionControls {
    bool savedGame = false;  // txtSavedGame, btnSelectSavedGame, btnSavedGameInfo
    bool playDemo = false;   // txtPlayDemo, btnSelectDemo
    bool recordDemo = false; // txtRecordDemo

    bool operator==(const FileOptionControls&) const = default;
};

FileOptionControls FileOptionEnables(int index);

/** `fileName` cut at its first "." (the whole name when it has none). */
std::string NameBeforeFirstDot(const std::string& fileName);

/** A file handed to the file options: the text a box receives, by option. */
struct FileOptionText {
    std::optional<std::string> savedGame;
    std::optional<std::string> playDemo;
};

/**
 * What handing `fileName` to option `index` writes: option 1 puts the name before its first
 * "." into the saved game box, option 2 into the demo box; other options (and no name) write
 * nothing.
 */
FileOptionText FileOptionTextFor(int index, const std::optional<std::string>& fileName);

} // namespace core::launch
