/*
 * Builds and combines caption-and-names lists, keeping the optional per-name format vector aligned
 * with the names. Formats stays empty until some name has a non-empty format; from then on,
 * appendName and appendNames pad it with empty strings so that entry i belongs to name i, and
 * formatOf gives an empty view past its end. Each append checks MaxNames before changing anything.
 * MergeNameLists builds on these appends, either concatenating two lists or skipping names of the
 * second that occur in the first.
 */
#include "core/gamedata/NameList.h"

#include "core/app/Utilities.h"

#include <unordered_set>
#include <utility>

namespace core::gamedata {

namespace {

constexpr int SkipDuplicatesMode = 8;

RunTimeError listFull() {
    return RunTimeError(ErrorNumber::Overflow, "a list holds at most " + std::to_string(MaxNames) + " names");
}

} // namespace

NameList markerList(const char* marker) {
    NameList list;
    list.Caption = marker;
    return list;
}

void appendName(NameList& list, std::string name, std::string format) {
    if (list.Names.size() >= MaxNames) throw listFull();
    // Formats is only touched once some name carries a format, and the resize first pads earlier
    // plain names. For example, three plain names followed by "BSP2" give {"", "", "", "BSP2"}.
    if (!format.empty() || !list.Formats.empty()) {
        list.Formats.resize(list.Names.size());
        list.Formats.push_back(std::move(format));
    }
    list.Names.push_back(std::move(name));
}

void appendNames(NameList& list, NameList&& more) {
    // The check comes before anything is moved, so a throw leaves both lists as they were.
    if (list.Names.size() + more.Names.size() > MaxNames) throw listFull();
    if (!more.Formats.empty() || !list.Formats.empty()) {
        list.Formats.resize(list.Names.size());
        // Padding more's formats to its own length keeps the appended formats aligned, including
        // when more has no formats at all.
        more.Formats.resize(more.Names.size());
        list.Formats.insert(list.Formats.end(), std::make_move_iterator(more.Formats.begin()),
                            std::make_move_iterator(more.Formats.end()));
    }
    list.Names.insert(list.Names.end(), std::make_move_iterator(more.Names.begin()),
                      std::make_move_iterator(more.Names.end()));
}

std::string_view formatOf(const NameList& list, std::size_t index) {
    return index < list.Formats.size() ? std::string_view(list.Formats[index]) : std::string_view();
}

NameList MergeNameLists(const NameList& a, const NameList& b, int mode) {
    NameList result;
    if (mode != SkipDuplicatesMode) {
        if (a.Names.size() + b.Names.size() > MaxNames) throw listFull();
        result.Names.reserve(a.Names.size() + b.Names.size());
        result.Names.assign(a.Names.begin(), a.Names.end());
        result.Formats = a.Formats;
        // appendNames takes an rvalue, so b is copied here rather than moved from.
        appendNames(result, NameList(b));
        return result;
    }
    result.Names = a.Names;
    result.Formats = a.Formats;
    std::unordered_set<std::string> seen;
    seen.reserve(a.Names.size());
    // Only a's names go into seen, never b's, so two equal names in b are both kept.
    for (const std::string& name : a.Names) seen.insert(LowerCaseAscii(name));
    for (std::size_t i = 0; i < b.Names.size(); ++i) {
        // appendName still enforces MaxNames for each name that is kept.
        if (seen.count(LowerCaseAscii(b.Names[i])) == 0) appendName(result, b.Names[i], std::string(formatOf(b, i)));
    }
    return result;
}

} // namespace core::gamedata
