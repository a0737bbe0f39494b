#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace core::settings {

/** The most text one section read returns; longer sections are cut. */
inline constexpr std::size_t SectionTextLimit = 32766;

/**
 * A settings file read once into memory, its sections ready to be taken out.
 * Lines end at CR LF, LF or a lone CR. Keys and values are trimmed of spaces and
 * tabs, comment lines (";") and empty lines are dropped, as a profile reader does.
 */
class IniDocument {
public:
    IniDocument() = default;

    /** Reads `path`; a missing or unreadable file gives an empty document. */
    static IniDocument fromFile(const std::string& path);
    static IniDocument fromText(std::string_view text);

    /**
     * The section's entries ("key=value" or a bare line), each ended by NUL, in file
     * order, cut at SectionTextLimit characters; "" when there is no such section.
     * Names match ignoring ASCII letter case; the first of duplicate sections wins.
     */
    std::string section(std::string_view name) const;

private:
    std::unordered_map<std::string, std::string> m_sections;
};

/** The whole section `name` of `doc` (the document is the one read of the file). */
std::string ReadINISection(const IniDocument& doc, std::string_view name);

/**
 * The value of `key` in a section text: the first plain, case-sensitive occurrence of
 * the key's characters anywhere in the text, then everything after the first "=" up
 * to the next NUL. No occurrence, or no "=" before the NUL, gives `defaultValue`.
 */
std::string ReadINIValue(std::string_view sectionText, std::string_view key, std::string_view defaultValue);

} // namespace core::settings
