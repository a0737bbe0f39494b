#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace core::settings {

/**
 * A settings file read once into memory, its sections ready to be taken out.
 * Lines end at CR LF, LF or a lone CR. Keys and values are trimmed of spaces and
 * tabs, comment lines (";") and empty lines are dropped, as a profile reader does.
 */
class IniDocument {
public:
    IniDocument() = default;

    /**
     * Reads `path`; a missing or unreadable file, or one that is not a regular file (a
     * directory, say), gives an empty document: the program then starts with defaults.
     */
    static IniDocument fromFile(const std::string& path);
    static IniDocument fromText(std::string_view text);

    /**
     * The section's entries ("key=value" or a bare line), each ended by NUL, in file
     * order, however long; "" when there is no such section. A section's name runs to the
     * last "]" of its header line. Names match ignoring ASCII letter case; the first of
     * duplicate sections wins.
     */
    std::string section(std::string_view name) const;

private:
    std::unordered_map<std::string, std::string> m_sections;
};

/** The whole section `name` of `doc` (the document is the one read of the file). */
std::string ReadINISection(const IniDocument& doc, std::string_view name);

/**
 * The value of `key` in a section text: everything after the first "=" of the first entry
 * whose key (the text before that "=", spaces and tabs trimmed) equals `key` exactly,
 * letter case included. No such entry gives `defaultValue`; an empty value is "".
 */
std::string ReadINIValue(std::string_view sectionText, std::string_view key, std::string_view defaultValue);

} // namespace core::settings
