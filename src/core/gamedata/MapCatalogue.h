#pragma once

#include "core/gamedata/NameList.h"

#include <array>
#include <string>

// The map catalogue of a QuakeSet: the base game's archive and loose maps and the maps of
// the selected patch, with what the "Maps" menu shows for them.
namespace core::gamedata {

/** Indexes of the three map lists. */
namespace MapListIndex {
inline constexpr std::size_t BaseArchives = 0;
inline constexpr std::size_t BaseLoose = 1;
inline constexpr std::size_t Patch = 2;
} // namespace MapListIndex

/** Caption of the menu entry shown when no map list is offered. */
inline constexpr const char* NoMapsFoundCaption = "No Maps Found";

/** One submenu entry of the "Maps" menu: its caption (heading and "...") and visibility. */
struct MapMenuEntry {
    std::string caption;
    bool visible = false;
};

/** The three map lists and the state of the "Maps" menu entries that offer them. */
struct MapCatalogue {
    /** 0: base game archives; 1: base game maps directory; 2: selected patch. */
    std::array<NameList, 3> MapLists;
    /** The submenu entries for the lists, in list order. */
    std::array<MapMenuEntry, 3> menuEntries;
    /** Whether "No Maps Found" is shown. */
    bool noMapsFoundVisible = true;
};

/** The heading of a list with `count` titles: PREFIX + " (" + count + " Maps)". */
std::string mapListHeading(const std::string& prefix, std::size_t count);

/**
 * Rebuilds lists 0 ("Quake Maps (N Maps)", the archives of QUAKEDIR/id1) and 1
 * ("id1 Maps Directory (N Maps)", QUAKEDIR/id1/maps) and shows their menu entries when
 * they hold titles. List 2 is reset and its entry hidden until RefreshMaps. "No Maps Found" is updated as RefreshMaps
 * does. Reader failures go to `report` with the readers' contexts.
 */
void LoadMainMaps(MapCatalogue& catalogue, const std::string& quakeDir, const ErrorSink& report);

/**
 * Rebuilds list 2 from QUAKEDIR/SELECTEDPATCH: archive titles, then loose titles of its
 * "maps", duplicates kept, headed "PATCH (N Maps)". With no patch selected (empty name)
 * the entry is hidden and the list left as it was. Then shows "No Maps Found" exactly
 * when no entry is visible. A failure is reported with "<Trying to Load Patch Directory
 * Maps>" (68 and 76 silently) and hides entry 2.
 */
void RefreshMaps(MapCatalogue& catalogue, const std::string& quakeDir, const std::string& selectedPatch,
                 const ErrorSink& report);

} // namespace core::gamedata
