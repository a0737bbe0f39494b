#pragma once

#include "core/app/RunTimeError.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core::gamedata {

using core::ErrorSink;

/** Caption of a map list that holds no titles. */
inline constexpr const char* MapNotFoundMarker = "~~MAP~NOT~FOUND~~";
/** Caption of a demo list that holds no demos. */
inline constexpr const char* DemosNotFoundMarker = "~~DEMOS~NOT~FOUND~~";
/** Title reader result for a map that is not a valid, playable map. */
inline constexpr const char* BspErrorMarker = "@@BSP_ERROR@@";

/** Counts and positions in a list are 16-bit signed: a list holds at most this many names. */
inline constexpr std::size_t MaxNames = 32767;

/** A caption and a list of names: the result of the map-title and demo readers. */
struct NameList {
    std::string Caption;
    std::vector<std::string> Names;
    /**
     * The map format of each name where it is not version 29 ("BSP2", "2PSB"), empty for a
     * version 29 map. Either empty (every name plain) or as long as `Names`.
     */
    std::vector<std::string> Formats{};

    /** True when the list holds no names: the marker list, or one left empty by a reported failure. */
    bool empty() const { return Names.empty(); }
};

/** A list with the caption `marker` and no names. */
NameList markerList(const char* marker);

/** Appends `name` (of map format `format`, empty for version 29); throws RunTimeError 6 (overflow) when the list is full. */
void appendName(NameList& list, std::string name, std::string format = {});

/** Appends all names of `more` (with their formats); throws RunTimeError 6 when the result would be too long. */
void appendNames(NameList& list, NameList&& more);

/** The map format of name `index` ("BSP2", "2PSB"), empty for version 29 and for other lists. */
std::string_view formatOf(const NameList& list, std::size_t index);

/**
 * The names of `a` followed by those of `b`; in mode 8 a name of `b` equal (ASCII case
 * ignored) to a name of `a` is left out (names of `b` are not compared with each other).
 * The caption is empty. Throws RunTimeError 6 when the result would hold more than
 * MaxNames names.
 */
NameList MergeNameLists(const NameList& a, const NameList& b, int mode);

} // namespace core::gamedata
