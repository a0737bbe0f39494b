#pragma once

#include "core/launch/OptionSnapshot.h"

#include <string>
#include <string_view>

namespace core::launch {

/** The temporary config file the game is told to execute. */
inline constexpr std::string_view TempConfigFileName = "~ignite.tmp";

/** What one build gives: the game's command line, the config text and the preview. */
struct BuiltCommandLine {
    /** Executable name and switches, each switch after one space. */
    std::string QuakeCommandLine;
    /** Console commands joined by CR LF; empty when the game needs none. */
    std::string TempConfigText;
    /** The text of lblCommandLine. */
    std::string Preview;

    bool operator==(const BuiltCommandLine&) const = default;
};

/**
 * Builds the command line, the temporary config text and the preview from the option
 * controls. Texts go in as typed (only the port and winmem values are trimmed of spaces);
 * a host name or config file name holding a space or tab is put in double quotes for the
 * game's console, and a patch name that the launcher's argument splitting would break up
 * is quoted for it. Pure: no file access.
 */
BuiltCommandLine BuildCommandLine(const OptionSnapshot& options);

/**
 * A console argument as the game's console reads it: wrapped in double quotes when it
 * holds a space or a tab and no double quote (an unquoted value keeps only its first word).
 */
std::string ConsoleValue(std::string_view text);

/**
 * One command-line argument that survives the launcher's splitting (QProcess::splitCommand
 * rules) as a single argument: returned as is when it holds only printable ASCII other
 * than space and double quote, else wrapped in double quotes with each double quote
 * written as three.
 */
std::string CommandLineArgument(std::string_view text);

} // namespace core::launch
