/*
 * Keeps the "Maps" menu in step with the three map lists. LoadMainMaps rebuilds lists 0 and 1 from
 * the base game directory and hides entry 2, and RefreshMaps rebuilds list 2 from the selected
 * patch. Each ends with updateNoMapsFound, so "No Maps Found" shows exactly when all three entries
 * are hidden. Failures are reported through the shared sink unless their number is one of the
 * silent ones.
 */
#include "core/gamedata/MapCatalogue.h"

#include "core/app/DirectoryListing.h"
#include "core/app/RunTimeError.h"
#include "core/gamedata/MapTitles.h"

#include <exception>
#include <utility>

namespace core::gamedata {

namespace {

constexpr const char* BaseGameDir = "id1";
constexpr const char* MapsDir = "maps";

// A list that holds titles is offered under its heading; any other (the marker list, or
// one left empty by a reported failure) is hidden.
void offer(MapCatalogue& catalogue, std::size_t index, NameList list, const std::string& prefix) {
    MapMenuEntry& entry = catalogue.menuEntries[index];
    if (list.empty()) {
        entry.visible = false;
    } else {
        // The list's own Caption is set as well; for example, prefix "Quake Maps" with 3 names
        // gives "Quake Maps (3 Maps)", and the menu entry reads "Quake Maps (3 Maps)...".
        list.Caption = mapListHeading(prefix, list.Names.size());
        entry.caption = list.Caption + "...";
        entry.visible = true;
    }
    // The list is stored even when its entry is hidden.
    catalogue.MapLists[index] = std::move(list);
}

void updateNoMapsFound(MapCatalogue& catalogue) {
    bool anyVisible = false;
    for (const MapMenuEntry& entry : catalogue.menuEntries) anyVisible = anyVisible || entry.visible;
    catalogue.noMapsFoundVisible = !anyVisible;
}

// Device unavailable and path not found mean that there is nothing to list, so they are not
// reported.
bool isSilentCatalogueFailure(std::int32_t number) {
    return number == ErrorNumber::DeviceUnavailable || number == ErrorNumber::PathNotFound;
}

void reportFailure(const ErrorSink& report, const std::exception& e, const std::string& context) {
    const auto* rte = dynamic_cast<const RunTimeError*>(&e);
    // An exception that is not a RunTimeError becomes number 0, which is never silent, so it is
    // always reported if a sink is set.
    RunTimeError error = rte != nullptr ? *rte : RunTimeError(0, e.what());
    // The sink may be empty, in which case failures are dropped.
    if (!isSilentCatalogueFailure(error.number()) && report) report(error, context);
}

} // namespace

std::string mapListHeading(const std::string& prefix, std::size_t count) {
    return prefix + " (" + std::to_string(count) + " Maps)";
}

void LoadMainMaps(MapCatalogue& catalogue, const std::string& quakeDir, const ErrorSink& report) {
    const std::string baseDir = joinPath(quakeDir, BaseGameDir);
    // All three lists are cleared, list 2 included.
    catalogue.MapLists = {};
    // List 2 is created anew as well; its entry would offer an empty list until RefreshMaps.
    catalogue.menuEntries[MapListIndex::Patch].visible = false;
    try {
        offer(catalogue, MapListIndex::BaseArchives, GetMapTitlesFromPaks(baseDir, report), "Quake Maps");
        offer(catalogue, MapListIndex::BaseLoose, GetMapTitlesFromDir(joinPath(baseDir, MapsDir), report),
              "id1 Maps Directory");
    } catch (const std::exception& e) {
        catalogue.menuEntries[MapListIndex::BaseArchives].visible = false;
        catalogue.menuEntries[MapListIndex::BaseLoose].visible = false;
        reportFailure(report, e, "<Trying to Load id1 Directory Maps>");
    }
    updateNoMapsFound(catalogue);
}

void RefreshMaps(MapCatalogue& catalogue, const std::string& quakeDir, const std::string& selectedPatch,
                 const ErrorSink& report) {
    MapMenuEntry& entry = catalogue.menuEntries[MapListIndex::Patch];
    // With no patch, only the entry is hidden; MapLists[2] keeps its previous contents.
    if (selectedPatch.empty()) {
        entry.visible = false;
    } else {
        try {
            const std::string patchDir = joinPath(quakeDir, selectedPatch);
            NameList archived = GetMapTitlesFromPaks(patchDir, report);
            NameList loose = GetMapTitlesFromDir(joinPath(patchDir, MapsDir), report);
            // When neither source has titles, the entry is hidden without replacing the stored
            // list.
            if (archived.empty() && loose.empty()) {
                entry.visible = false;
            } else if (loose.empty()) {
                offer(catalogue, MapListIndex::Patch, std::move(archived), selectedPatch);
            } else if (archived.empty()) {
                offer(catalogue, MapListIndex::Patch, std::move(loose), selectedPatch);
            } else {
                // This is the only case that merges; when one side is empty, the other is moved in
                // directly.
                offer(catalogue, MapListIndex::Patch, MergeNameLists(archived, loose, 0), selectedPatch);
            }
        } catch (const std::exception& e) {
            entry.visible = false;
            reportFailure(report, e, "<Trying to Load Patch Directory Maps>");
        }
    }
    updateNoMapsFound(catalogue);
}

} // namespace core::gamedata
