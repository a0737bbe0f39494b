#pragma once

#include <string>
#include <string_view>

// The explorer's text editor shows lines with LF alone; a file is written back with the
// line ends it had, so editing a file made elsewhere does not change its other lines.
namespace core::explorer {

/** The line end a text file uses: the first one in it, CR LF when it has none. */
std::string_view DetectLineEnd(std::string_view text);

/** `text` with every CR LF and lone CR turned into LF, for the editor. */
std::string TextForEditor(std::string_view text);

/**
 * The bytes to write for the editor's `text` (lines ending in LF): every LF becomes
 * `lineEnd`, and one `lineEnd` follows the last line unless the text already ends with one.
 */
std::string TextForFile(std::string_view text, std::string_view lineEnd);

} // namespace core::explorer
