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

void appendName(NameList& list, std::string name) {
    if (list.Names.size() >= MaxNames) throw listFull();
    list.Names.push_back(std::move(name));
}

NameList MergeNameLists(const NameList& a, const NameList& b, int mode) {
    NameList result;
    if (mode != SkipDuplicatesMode) {
        if (a.Names.size() + b.Names.size() > MaxNames) throw listFull();
        result.Names.reserve(a.Names.size() + b.Names.size());
        result.Names.assign(a.Names.begin(), a.Names.end());
        result.Names.insert(result.Names.end(), b.Names.begin(), b.Names.end());
        return result;
    }
    result.Names = a.Names;
    std::unordered_set<std::string> seen;
    seen.reserve(a.Names.size());
    for (const std::string& name : a.Names) seen.insert(LowerCaseAscii(name));
    for (const std::string& name : b.Names) {
        if (seen.count(LowerCaseAscii(name)) == 0) appendName(result, name);
    }
    return result;
}

} // namespace core::gamedata
