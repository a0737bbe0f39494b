/*
 * Checks how the map menu is built from a game directory. LoadMainMaps fills the base game's
 * archive list and loose-map list, then RefreshMaps fills the patch list and decides which menu
 * entries show. The Catalogue helper runs the two in that order and collects each reported error
 * with its context. Its menu() reduces the result to the captions a player would see. GameTree and
 * the archive writers build every game directory on disk, so each case reads real files.
 */
#include "core/app/RunTimeError.h"
#include "core/gamedata/MapCatalogue.h"
#include "core/gamedata/NameList.h"

#include "support/BspWriter.h"
#include "support/GameTree.h"
#include "support/PakWriter.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::gamedata::LoadMainMaps;
using core::gamedata::MapCatalogue;
using core::gamedata::RefreshMaps;
using support::GameTree;
using support::makeBsp;
using support::playableEntities;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Report {
    std::int32_t number;
    std::string context;
};

// The sink captures this, so a Catalogue must stay in place while any sink it handed out can still
// be called.
struct Catalogue {
    MapCatalogue catalogue;
    std::vector<Report> reports;

    core::gamedata::ErrorSink sink() {
        return [this](const core::RunTimeError& e, const std::string& context) {
            reports.push_back({e.number(), context});
        };
    }
    void load(const std::string& quakeDir, const std::string& patch) {
        LoadMainMaps(catalogue, quakeDir, sink());
        RefreshMaps(catalogue, quakeDir, patch, sink());
    }
    // The visible entries' captions, then "No Maps Found" when it shows: what the menu offers.
    std::vector<std::string> menu() const {
        std::vector<std::string> shown;
        for (const auto& entry : catalogue.menuEntries) {
            if (entry.visible) shown.push_back(entry.caption);
        }
        if (catalogue.noMapsFoundVisible) shown.push_back(core::gamedata::NoMapsFoundCaption);
        return shown;
    }
};

// Builds a pak entry under maps/ holding a map with a player start; an empty message leaves the
// map listed by its name alone.
support::PakFileSpec mapEntry(const std::string& name, const std::string& message) {
    return {"maps/" + name + ".bsp", makeBsp(playableEntities(message))};
}

} // namespace

TEST(MapCatalogue, BaseGameListsAndHeadings) {
    GameTree tree;
    tree.addPak("id1/pak0.pak", {mapEntry("e1m1", "Level One"), mapEntry("start", "")})
        .addPak("id1/pak1.pak", {mapEntry("e1m2", "Level Two")})
        .addMap("id1/maps/dm1.bsp", "Arena")
        .addMap("id1/maps/dm2.bsp");
    Catalogue c;
    c.load(tree.path(), "");
    // Menu captions add "..." to the list captions. The archive list counts the maps of pak0 and
    // pak1 together, in archive order.
    EXPECT_THAT(c.menu(), ElementsAre("Quake Maps (3 Maps)...", "id1 Maps Directory (2 Maps)..."));
    EXPECT_EQ(c.catalogue.MapLists[0].Caption, "Quake Maps (3 Maps)");
    EXPECT_THAT(c.catalogue.MapLists[0].Names, ElementsAre("e1m1: Level One", "start", "e1m2: Level Two"));
    EXPECT_EQ(c.catalogue.MapLists[1].Caption, "id1 Maps Directory (2 Maps)");
    EXPECT_THAT(c.catalogue.MapLists[1].Names, ElementsAre("dm1: Arena", "dm2"));
    EXPECT_THAT(c.reports, IsEmpty());
}

TEST(MapCatalogue, WhichEntriesShow) {
    struct Case {
        const char* name;
        std::vector<std::string> maps; // relative paths of playable loose maps
        bool basePak;
        std::string patch;
        std::vector<std::string> menu;
    };
    // Each list's entry shows only when that list has maps, and "No Maps Found" shows only when
    // none does. A patch named in another letter case finds nothing here.
    const Case cases[] = {
        {"archives only", {}, true, "", {"Quake Maps (1 Maps)..."}},
        {"loose only", {"id1/maps/a.bsp"}, false, "", {"id1 Maps Directory (1 Maps)..."}},
        {"nothing", {}, false, "", {"No Maps Found"}},
        {"patch maps only", {"ctf/maps/ctf1.bsp", "ctf/maps/ctf2.bsp"}, false, "ctf", {"ctf (2 Maps)..."}},
        {"patch without maps", {}, true, "ctf", {"Quake Maps (1 Maps)..."}},
        {"patch directory missing", {}, false, "gone", {"No Maps Found"}},
        {"patch named in other case", {"ctf/maps/ctf1.bsp"}, false, "CTF", {"No Maps Found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTree tree;
        tree.addDir("id1").addDir("ctf");
        for (const std::string& map : c.maps) tree.addMap(map);
        if (c.basePak) tree.addPak("id1/pak0.pak", {mapEntry("e1m1", "One")});
        Catalogue cat;
        cat.load(tree.path(), c.patch);
        EXPECT_EQ(cat.menu(), c.menu);
        EXPECT_THAT(cat.reports, IsEmpty());
    }
}

TEST(MapCatalogue, InvalidGameLocationShowsOnlyNoMapsFound) {
    Catalogue c;
    // A missing game directory reports nothing; only "No Maps Found" shows.
    c.load("/nonexistent/quake", "");
    EXPECT_THAT(c.menu(), ElementsAre("No Maps Found"));
    EXPECT_THAT(c.reports, IsEmpty());
}

TEST(MapCatalogue, PatchListHasArchiveTitlesFirstAndKeepsDuplicates) {
    GameTree tree;
    tree.addPak("ctf/pak0.pak", {mapEntry("ctf1", "Capture"), mapEntry("ctf2", "")})
        .addMap("ctf/maps/ctf1.bsp", "Capture");
    Catalogue c;
    c.load(tree.path(), "ctf");
    EXPECT_THAT(c.menu(), ElementsAre("ctf (3 Maps)..."));
    EXPECT_EQ(c.catalogue.MapLists[2].Caption, "ctf (3 Maps)");
    // Archive titles come before loose titles, and a loose map whose title repeats an archive's is
    // kept, giving 3 entries for two distinct maps.
    EXPECT_THAT(c.catalogue.MapLists[2].Names, ElementsAre("ctf1: Capture", "ctf2", "ctf1: Capture"));
}

TEST(MapCatalogue, NoPatchHidesThePatchEntryButKeepsItsList) {
    GameTree tree;
    tree.addMap("id1/maps/a.bsp").addMap("ctf/maps/ctf1.bsp", "Capture");
    Catalogue c;
    c.load(tree.path(), "ctf");
    ASSERT_TRUE(c.catalogue.menuEntries[2].visible);

    // RefreshMaps with an empty patch only hides entry 2. The names read for "ctf" stay in list 2,
    // and the menu falls back to the id1 entry.
    RefreshMaps(c.catalogue, tree.path(), "", c.sink());
    EXPECT_FALSE(c.catalogue.menuEntries[2].visible);
    EXPECT_THAT(c.catalogue.MapLists[2].Names, ElementsAre("ctf1: Capture"));
    EXPECT_THAT(c.menu(), ElementsAre("id1 Maps Directory (1 Maps)..."));

    // A patch whose maps are gone hides its entry too, again without touching the old list.
    RefreshMaps(c.catalogue, tree.path(), "empty", c.sink());
    EXPECT_FALSE(c.catalogue.menuEntries[2].visible);

    // Reloading the base lists starts list 2 afresh; its entry waits for RefreshMaps.
    RefreshMaps(c.catalogue, tree.path(), "ctf", c.sink());
    LoadMainMaps(c.catalogue, tree.path(), c.sink());
    EXPECT_FALSE(c.catalogue.menuEntries[2].visible);
    EXPECT_THAT(c.catalogue.MapLists[2].Names, IsEmpty());
}

TEST(MapCatalogue, ReaderFailuresHideOnlyTheirList) {
    GameTree tree;
    // Directory claims 1 entry; the file ends after the header.
    tree.add("id1/pak0.pak", support::pakHeader(12, 64)).addMap("id1/maps/a.bsp", "A");
    Catalogue c;
    c.load(tree.path(), "");
    EXPECT_THAT(c.menu(), ElementsAre("id1 Maps Directory (1 Maps)..."));
    ASSERT_EQ(c.reports.size(), 1u);
    // The broken archive is reported once, with the reader's error number and the archive context,
    // while the loose list still shows.
    EXPECT_EQ(c.reports[0].number, core::ErrorNumber::InputPastEndOfFile);
    EXPECT_EQ(c.reports[0].context, "<Getting Map Names from a Pak File>");
}

TEST(MapCatalogue, PatchListPastTheLimitIsReported) {
    // 32767 archive entries naming one map, and one loose map: the merge cannot hold them.
    const std::string map = makeBsp(playableEntities("Same"));
    std::string directory;
    // Each of the 32767 directory entries points at the same map data at offset 12, just past the
    // header. The archive therefore adds 32767 titles and the loose map one more, 32768 in all.
    for (std::int32_t i = 0; i < 32767; ++i)
        directory += support::pakEntry("maps/m.bsp", 12, static_cast<std::int32_t>(map.size()));
    GameTree tree;
    tree.add("big/pak0.pak",
             support::pakHeader(12 + static_cast<std::int32_t>(map.size()), 32767 * 64) + map + directory)
        .addMap("big/maps/extra.bsp");
    Catalogue c;
    c.load(tree.path(), "big");
    // The overflow hides the patch entry and is reported under the patch context. With no base
    // maps, only "No Maps Found" is left.
    EXPECT_FALSE(c.catalogue.menuEntries[2].visible);
    EXPECT_THAT(c.menu(), ElementsAre("No Maps Found"));
    ASSERT_EQ(c.reports.size(), 1u);
    EXPECT_EQ(c.reports[0].number, core::ErrorNumber::Overflow);
    EXPECT_EQ(c.reports[0].context, "<Trying to Load Patch Directory Maps>");
}

TEST(MapCatalogue, RealGameDirectory) {
    IGNITE_NEED_REALDATA();
    Catalogue c;
    c.load(std::string(IGNITE_REALDATA_DIR) + "/librequake-game", "");
    // id1/maps holds start, e1m1 ("Rats behind bars"), lqdm1, lqdm2 and brush models without a player start.
    EXPECT_THAT(c.menu(), ElementsAre("id1 Maps Directory (4 Maps)..."));
    // The four playable maps come out sorted by file name, with e1m1's message as its title.
    const auto& names = c.catalogue.MapLists[1].Names;
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "e1m1: Rats behind bars");
    EXPECT_THAT(names[1], testing::StartsWith("lqdm1"));
    EXPECT_THAT(names[2], testing::StartsWith("lqdm2"));
    EXPECT_EQ(names[3], "start");
    EXPECT_THAT(c.reports, IsEmpty());
}
