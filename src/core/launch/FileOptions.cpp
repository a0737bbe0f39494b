/*
 * Decides which file option boxes are enabled and what text a chosen file puts into them; the
 * record option enables its box but never receives file text.
 */
#include "core/launch/FileOptions.h"

namespace core::launch {

FileOptionControls FileOptionEnables(int index) {
    return {index == FileOption::SavedGame, index == FileOption::PlayDemo, index == FileOption::RecordDemo};
}

// When there is no dot, find gives npos and substr keeps the whole name; "demo1.dem" gives
// "demo1".
std::string NameBeforeFirstDot(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

FileOptionText FileOptionTextFor(int index, const std::optional<std::string>& fileName) {
    FileOptionText text;
    if (!fileName) return text;
    if (index == FileOption::SavedGame) text.savedGame = NameBeforeFirstDot(*fileName);
    if (index == FileOption::PlayDemo) text.playDemo = NameBeforeFirstDot(*fileName);
    return text;
}

} // namespace core::launch
