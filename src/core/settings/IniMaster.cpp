/*
 * Reads a settings file into memory once and splits it into named sections, each kept as one
 * string of NUL-ended entries that later lookups scan. readRegularFile loads the bytes, fromText
 * walks the lines and fills a map keyed by trimmed, lower-cased section names, and section or
 * ReadINISection returns a copy of one section's text for ReadINIValue to search. Lines before the
 * first header and every line of a repeated section are dropped.
 */
#include "core/settings/IniMaster.h"

#include "core/app/Utilities.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace core::settings {
namespace {

// A string of only spaces and tabs gives an empty view; " a b\t" gives "a b".
std::string_view trimmed(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Both the parser and the lookup go through this, so "[Main]" is found by "main " as well.
std::string sectionKey(std::string_view name) { return LowerCaseAscii(trimmed(name)); }

void appendEntry(std::string& section, std::string_view line) {
    // Only the first "=" splits, so "a = b=c" is stored as "a=b=c"; a line without "=" is kept
    // whole.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        section.append(line);
    } else {
        section.append(trimmed(line.substr(0, eq)));
        section += '=';
        section.append(trimmed(line.substr(eq + 1)));
    }
    section += '\0';
}

// The whole of a regular file; nothing when it is missing, not a regular file (a
// directory, a pipe, a device) or cannot be read to its end.
std::optional<std::string> readRegularFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; the S_ISREG test below then
    // turns it away.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    // The size is only a hint: the loop reads until read returns 0, whatever the file holds by
    // then.
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

} // namespace

IniDocument IniDocument::fromFile(const std::string& path) {
    std::optional<std::string> text = readRegularFile(path);
    return text ? fromText(*text) : IniDocument();
}

IniDocument IniDocument::fromText(std::string_view text) {
    IniDocument doc;
    std::string* current = nullptr; // null: outside any section, or inside a repeated one
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trimmed(text.substr(pos, end - pos));
        // "a\r\nb": end is 1, pos becomes 2 and then 3 here, so the LF is not read as an empty
        // line.
        pos = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++pos;

        // Only a ";" at the start of the trimmed line marks a comment; one later in the line stays
        // in the value.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // The name runs to the last "]", so a name holding "]" comes back whole.
            std::size_t close = line.rfind(']');
            // "[Main]" gives close 5 and the name "Main"; with no "]" the rest of the line is the
            // name, and text after the last "]" is ignored.
            std::string key = sectionKey(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            auto [it, inserted] = doc.m_sections.try_emplace(key);
            // A repeated header leaves current null, so the first section keeps its entries and
            // the repeat's are skipped.
            current = inserted ? &it->second : nullptr;
            continue;
        }
        if (current != nullptr) appendEntry(*current, line);
    }
    return doc;
}

std::string IniDocument::section(std::string_view name) const {
    auto it = m_sections.find(sectionKey(name));
    return it == m_sections.end() ? std::string() : it->second;
}

std::string ReadINISection(const IniDocument& doc, std::string_view name) { return doc.section(name); }

std::string ReadINIValue(std::string_view sectionText, std::string_view key, std::string_view defaultValue) {
    if (key.empty()) return std::string(defaultValue);
    std::size_t pos = 0;
    while (pos < sectionText.size()) {
        std::size_t end = sectionText.find('\0', pos);
        if (end == std::string_view::npos) end = sectionText.size();
        std::string_view entry = sectionText.substr(pos, end - pos);
        std::size_t eq = entry.find('=');
        // Entries without "=" never match; the value is returned untrimmed, as fromText already
        // trimmed it.
        if (eq != std::string_view::npos && trimmed(entry.substr(0, eq)) == key) {
            return std::string(entry.substr(eq + 1));
        }
        pos = end + 1;
    }
    return std::string(defaultValue);
}

} // namespace core::settings
