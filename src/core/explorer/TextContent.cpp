#include "core/explorer/TextContent.h"

namespace core::explorer {

std::string_view DetectLineEnd(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    if (text[at] == '\n') return "\n";
    // A CR as the last byte of a cut-off sample may still be followed by LF: call it CR LF.
    if (at + 1 == text.size() || text[at + 1] == '\n') return "\r\n";
    return "\r";
}

std::string TextForEditor(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string TextForFile(std::string_view text, std::string_view lineEnd) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + lineEnd.size());
    for (char c : text) {
        if (c == '\n') out += lineEnd;
        else out += c;
    }
    if (text.empty() || text.back() != '\n') out += lineEnd;
    return out;
}

} // namespace core::explorer
