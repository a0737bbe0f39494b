#include "core/settings/IniMaster.h"

#include "core/app/Utilities.h"

#include <fstream>
#include <iterator>

namespace core::settings {
namespace {

std::string_view trimmed(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::string sectionKey(std::string_view name) { return LowerCaseAscii(trimmed(name)); }

void appendEntry(std::string& section, std::string_view line) {
    if (section.size() >= SectionTextLimit) return;
    std::string entry;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        entry = line;
    } else {
        entry.append(trimmed(line.substr(0, eq)));
        entry += '=';
        entry.append(trimmed(line.substr(eq + 1)));
    }
    entry += '\0';
    std::size_t room = SectionTextLimit - section.size();
    section.append(entry, 0, std::min(room, entry.size()));
}

} // namespace

IniDocument IniDocument::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fromText(text);
}

IniDocument IniDocument::fromText(std::string_view text) {
    IniDocument doc;
    std::string* current = nullptr; // null: outside any section, or inside a repeated one
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++pos;

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            std::string key = sectionKey(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            auto [it, inserted] = doc.m_sections.try_emplace(key);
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
    std::size_t at = sectionText.find(key);
    if (key.empty() || at == std::string_view::npos) return std::string(defaultValue);
    std::string_view rest = sectionText.substr(at);
    rest = rest.substr(0, rest.find('\0'));
    std::size_t eq = rest.find('=');
    if (eq == std::string_view::npos) return std::string(defaultValue);
    return std::string(rest.substr(eq + 1));
}

} // namespace core::settings
