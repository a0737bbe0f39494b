/*
 * Makes the patch explorer's decisions that need no window: a file's extension and type caption,
 * the view mode chosen from a sample of its bytes, which controls each mode shows, and the texts
 * of status lines, tooltips and questions. The only directory access is in CheckExplorerRequest,
 * through listFiles or hasMatchingFile. The result of ModeOfFile is the mode that ControlsOfMode,
 * NoLuckCaption, NoLuckCentred and UseTooltip take. Names are compared ignoring ASCII case, except
 * in EntryPlaysOnDoubleClick.
 */
#include "core/explorer/FileClassification.h"

#include "core/app/DirectoryListing.h"
#include "core/app/RunTimeError.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace core::explorer {

std::string FileExtension(std::string_view name) {
    // The first dot counts, so "demo.tar.gz" gives "tar.gz".
    const std::size_t dot = name.find('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

std::string FileTypeCaption(std::string_view extension) {
    static constexpr std::pair<std::string_view, std::string_view> Captions[] = {
        {"txt", "Text File"},    {"bsp", "Level"},       {"qc", "Quake C"},          {"src", "Quake C"},
        {"h", "Quake C"},        {"wad", "Texture File"}, {"dat", "Compiled Quake C"}, {"mdl", "Model"},
        {"wav", "Sound File"},   {"cfg", "Config File"}, {"gif", "Image File"},      {"pcx", "Image File"},
        {"bmp", "Image File"},   {"jpg", "Image File"},  {"tmp", "Temporary File"},  {"dem", "Demo File"},
        {"sav", "Saved Game"},
    };
    // The lookup is done in lower case, but an unknown extension keeps its own case in the
    // fallback, so "PAK" gives "PAK file".
    const std::string lower = LowerCaseAscii(extension);
    for (const auto& [ext, caption] : Captions) {
        if (lower == ext) return std::string(caption);
    }
    return std::string(extension) + " file";
}

std::string EntryShortName(std::string_view entryName) { return TextAfterLast(entryName, '/'); }

std::int16_t ModeOfFile(std::string_view sample, std::string_view extension) {
    const std::string ext = LowerCaseAscii(extension);
    // Any NUL byte in the sample marks binary data. Without one, the file opens as text, or as a
    // saved game for "sav".
    if (sample.find('\0') == std::string_view::npos) return ext == "sav" ? ViewMode::SavedGame : ViewMode::Text;
    if (ext == "dem") return ViewMode::Demo;
    if (ext == "wav") return ViewMode::Sound;
    return ViewMode::Unknown;
}

ModeControls ControlsOfMode(std::int16_t mode) {
    ModeControls c;
    // Modes 2 to 5 show the info label. Pak shows the list and enables Play Sound. Text shows the
    // text box and enables Use. Unknown, SavedGame and Demo show the label and enable Use. Sound
    // shows the label and enables only Play Sound.
    const bool info = mode >= ViewMode::Unknown && mode <= ViewMode::Sound;
    const bool sound = mode == ViewMode::Sound;
    c.lstPak = mode == ViewMode::Pak;
    c.txtInfo = mode == ViewMode::Text;
    c.lblNoLuck = info;
    c.btnUse = (info || c.txtInfo) && !sound;
    c.btnPlaySound = sound || c.lstPak;
    return c;
}

std::string NoLuckCaption(std::int16_t mode) {
    switch (mode) {
    case ViewMode::Unknown: return "You have selected a file that I cannot help you with.  Sorry.";
    case ViewMode::Demo:
        return "You have selected a Demo.  Click the Use button to play this demo with the current QuakeSet.";
    case ViewMode::Sound: return "Click the Play Sound button to hear this sound.";
    // SavedGame falls here as well, since its label shows the summary instead.
    default: return {};
    }
}

bool NoLuckCentred(std::int16_t mode) { return mode != ViewMode::SavedGame; }

std::string UseTooltip(std::int16_t mode, std::string_view currentFile) {
    const std::string file(currentFile);
    switch (mode) {
    case ViewMode::Text: return "Add " + file + " to Execute List";
    case ViewMode::SavedGame: return "Load " + file + " with current QuakeSet";
    case ViewMode::Demo: return "Play " + file + " with current QuakeSet";
    default: return {};
    }
}

std::string FileSizeText(std::int64_t size) {
    // Sizes of a megabyte or more take the M path; smaller sizes always fit in 32 bits.
    if (size >= 1000000) {
        // FormatFileSize takes 32 bits; above that the megabyte figure is built the same way.
        if (size <= std::numeric_limits<std::int32_t>::max()) return FormatFileSize(static_cast<std::int32_t>(size));
        // Adding half of 100000 rounds to the nearest tenth of a megabyte. For example, 3000050000
        // bytes gives 30001 tenths, printed "3,000.1M".
        const std::int64_t tenths = (size + 50000) / 100000;
        std::string whole = std::to_string(tenths / 10);
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), ",");
        return whole + "." + std::to_string(tenths % 10) + "M";
    }
    // A negative size is clamped to 0 and shown as "0 bytes".
    return FormatFileSize(static_cast<std::int32_t>(std::max<std::int64_t>(size, 0)));
}

std::string StatusText(std::string_view file, std::string_view type, std::int64_t size) {
    return std::string(file) + " (" + std::string(type) + ", " + FileSizeText(size) + ")";
}

std::string StatusLine(std::string_view statusText, bool modified) {
    std::string line = " " + std::string(statusText);
    if (modified) line += "  - File Modified";
    return line;
}

std::string EntryStatusLine(std::string_view archive, std::string_view entryName, std::int64_t length) {
    const std::string shortName = EntryShortName(entryName);
    // The type is taken from the short name, so a dot in a directory part of the entry's path does
    // not affect it.
    return "  " + std::string(archive) + ": " + shortName + " (" + FileTypeCaption(FileExtension(shortName)) + ", " +
           FileSizeText(length) + ")";
}

std::string ExtractTooltip(std::string_view archive, std::string_view entryName) {
    return "Extract " + EntryShortName(entryName) + " from " + std::string(archive);
}

std::string EntryDefaultExtension(std::string_view entryName) {
    // "maps/e1m1.bsp" gives "bsp"; a name of three characters or fewer is returned whole.
    return std::string(entryName.size() <= 3 ? entryName : entryName.substr(entryName.size() - 3));
}

// The search is case-sensitive and matches anywhere in the name, unlike the other comparisons
// here.
bool EntryPlaysOnDoubleClick(std::string_view entryName) { return entryName.find(".wav") != std::string_view::npos; }

std::string SaveChangesQuestion(std::string_view file) { return "Save changes to " + std::string(file) + "?"; }

std::string OverwriteQuestion(std::string_view chosenName) {
    return std::string(chosenName) + " already exists in this location.\rDo you want to overwrite it?";
}

std::string DeleteQuestion(std::string_view patchPath, std::string_view file) {
    return "Are you absolutely sure you want to delete the following file:\r" + std::string(patchPath) + "/" +
           std::string(file) + "?\rThis action is COMPLETELY IRREVERSIBLE.";
}

bool IsProtectedGameArchive(std::string_view patch, std::string_view file) {
    // Patch and file are joined and lower-cased before the comparison, so "ID1" with "Pak0.PAK"
    // still matches.
    const std::string path = LowerCaseAscii(std::string(patch) + "/" + std::string(file));
    return path == "id1/pak0.pak" || path == "id1/pak1.pak";
}

std::string NameBeforeFirstDot(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

bool DeleteDetachesBox(std::string_view currentFile, std::string_view boxText) {
    std::string base(currentFile);
    // The file's extension is dropped only when the box holds no dot. With "s0.sav" current, a box
    // holding "S0" or "s0.SAV" matches either way.
    if (boxText.find('.') == std::string_view::npos && currentFile.find('.') != std::string_view::npos) {
        base = NameBeforeFirstDot(currentFile);
    }
    return EqualsIgnoreAsciiCase(boxText, base);
}

std::string SavedGameFileName(std::string_view text) {
    // The suffix test ignores case, so "quick.SAV" is kept and "quick" becomes "quick.sav". A text
    // shorter than four characters always gets the suffix.
    const bool hasSuffix = text.size() >= 4 && LowerCaseAscii(text.substr(text.size() - 4)) == ".sav";
    return hasSuffix ? std::string(text) : std::string(text) + ".sav";
}

int FindFileIgnoringCase(const StringList& files, std::string_view name) {
    // This is a linear scan, so the first match wins when several names differ only in case.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (EqualsIgnoreAsciiCase(files[i], name)) return static_cast<int>(i);
    }
    return -1;
}

ExplorerRefusal CheckExplorerRequest(const std::string& dir, std::string_view file, bool mustExist) {
    if (mustExist) {
        // The name is matched as a pattern with no wildcards would be: by bytes, ignoring case.
        StringList files;
        try {
            files = listFiles(dir, "*");
        } catch (const RunTimeError&) {
            return ExplorerRefusal::MissingFile;
        }
        return FindFileIgnoringCase(files, file) >= 0 ? ExplorerRefusal::None : ExplorerRefusal::MissingFile;
    }
    // Without mustExist, any file at all in dir lets the explorer open.
    return hasMatchingFile(dir, "*") ? ExplorerRefusal::None : ExplorerRefusal::EmptyDirectory;
}

} // namespace core::explorer
