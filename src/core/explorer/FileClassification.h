#pragma once

#include "core/app/Utilities.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the patch explorer decides without a window: the type of a file, the view mode it
// opens in, the texts of the status line and the questions, and the requests it refuses.
namespace core::explorer {

/** The view modes of the explorer. */
namespace ViewMode {
constexpr std::int16_t Pak = 0;
constexpr std::int16_t Text = 1;
constexpr std::int16_t Unknown = 2;
constexpr std::int16_t SavedGame = 3;
constexpr std::int16_t Demo = 4;
constexpr std::int16_t Sound = 5;
} // namespace ViewMode

/** Bytes read from the start of a file to tell text from binary, and shown as text. */
inline constexpr std::size_t TextSampleSize = 32768;

/** The requested file name that opens the explorer on a new, empty text. */
inline constexpr const char* NewFileRequest = "zippyfloo";
/** The name of a new text that has no file yet. */
inline constexpr const char* UntitledName = "untitled";
/** The base game's directory, whose two original archives are never deleted. */
inline constexpr const char* BaseGameDir = "id1";

/** Everything after the first "." of `name`; the whole name when it has none. */
std::string FileExtension(std::string_view name);

/** The type caption of an extension ("Sound File" for wav in any case; "PAK file" for PAK). */
std::string FileTypeCaption(std::string_view extension);

/** The part of an archive entry's name after its last "/". */
std::string EntryShortName(std::string_view entryName);

/**
 * The mode of a file that is not an archive, from its first bytes (at most TextSampleSize)
 * and its extension: no NUL byte is text (a saved game for "sav"), else a demo for "dem",
 * a sound for "wav", unknown for the rest (extensions compared ignoring ASCII case).
 */
std::int16_t ModeOfFile(std::string_view sample, std::string_view extension);

/** Which controls a mode shows and enables. */
struct ModeControls {
    bool lstPak = false;         // shown; btnExtractFile enabled
    bool txtInfo = false;        // shown; btnSave, btnSaveAs enabled
    bool lblNoLuck = false;      // shown
    bool btnUse = false;         // enabled
    bool btnPlaySound = false;   // enabled
};
ModeControls ControlsOfMode(std::int16_t mode);

/** The info label's text for modes 2, 4 and 5 (mode 3 shows the saved game's summary); empty otherwise. */
std::string NoLuckCaption(std::int16_t mode);
/** True when the info label is centred in `mode` (every info mode but the saved game). */
bool NoLuckCentred(std::int16_t mode);
/** The Use button's tooltip in `mode`, or empty when the mode leaves it unchanged. */
std::string UseTooltip(std::int16_t mode, std::string_view currentFile);

/** `file` " (" `type` ", " size ")". */
std::string StatusText(std::string_view file, std::string_view type, std::int64_t size);
/** The status label: " " StatusText, then "  - File Modified" when modified. */
std::string StatusLine(std::string_view statusText, bool modified);
/** The status label for an archive entry: two spaces, archive ": " short name " (" type ", " size ")". */
std::string EntryStatusLine(std::string_view archive, std::string_view entryName, std::int64_t length);
/** "Extract " short name " from " archive. */
std::string ExtractTooltip(std::string_view archive, std::string_view entryName);
/** The extension offered when saving an entry: the last three characters of its name (all of a shorter one). */
std::string EntryDefaultExtension(std::string_view entryName);
/** FormatFileSize for sizes beyond 32 bits as well. */
std::string FileSizeText(std::int64_t size);

/** True when the double-click on an archive entry plays it: its name holds ".wav" (case counts). */
bool EntryPlaysOnDoubleClick(std::string_view entryName);

/** "Save changes to " file "?" */
std::string SaveChangesQuestion(std::string_view file);
/** The overwrite question for a chosen file (its name without directory); CR between the lines. */
std::string OverwriteQuestion(std::string_view chosenName);
/** The delete question for `patchPath`/`file`; CR between the lines. */
std::string DeleteQuestion(std::string_view patchPath, std::string_view file);

inline constexpr const char* MissingFileRefusal = "Oooh... I can't find that file.";
inline constexpr const char* EmptyDirectoryRefusal = "Sorry... this directoy has nothing for me to explore.";
inline constexpr const char* DeleteNewFileRefusal =
    "Why in the name of Zorblax would you try to delete a file that doesn't even exist yet?";
inline constexpr const char* DeleteGameArchiveRefusal =
    "I'm sorry, but the theory of self-preservation will not allow me to remove an original id pak file.  "
    "Get some other stooge to do your dirty work!";
inline constexpr const char* RefusalScript = "08 gfahihaf";

/** True for id1's pak0.pak and pak1.pak, in any letter case. */
bool IsProtectedGameArchive(std::string_view patch, std::string_view file);

/** The name up to, not including, its first "." (the whole name without one). */
std::string NameBeforeFirstDot(std::string_view name);

/**
 * True when deleting `currentFile` empties a main window box holding `boxText` (a saved game
 * or demo name): the box equals the file's name ignoring case, or its name before the
 * first "." when the box holds no ".".
 */
bool DeleteDetachesBox(std::string_view currentFile, std::string_view boxText);

/** The saved game file the summary button asks for: `text`, with ".sav" appended unless it ends so in any case. */
std::string SavedGameFileName(std::string_view text);

/** Why the explorer does not open for a request, if it does not. */
enum class ExplorerRefusal { None, MissingFile, EmptyDirectory };

/**
 * The entry check: with `mustExist`, a file named `file` (ignoring ASCII case) must be in
 * `dir`; without, `dir` must hold some file.
 */
ExplorerRefusal CheckExplorerRequest(const std::string& dir, std::string_view file, bool mustExist);

/** The index of the file named `name` ignoring ASCII case, or -1 (first such one). */
int FindFileIgnoringCase(const StringList& files, std::string_view name);

} // namespace core::explorer
