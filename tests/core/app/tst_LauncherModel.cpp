#include "core/app/LauncherModel.h"

#include "core/gamedata/PatchCatalogue.h"
#include "support/GameTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using core::app::LauncherModel;
using core::app::LocationEntry;
using core::app::Notice;
using core::settings::QuakeSet;
using core::settings::SettingsData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Action = LauncherModel::Action;

QuakeSet quakeSet(std::string name, std::string dir, std::string app = "quakespasm") {
    QuakeSet r = core::settings::DefaultQuakeSetRecord(std::move(name));
    r.QuakeDir = std::move(dir);
    r.QuakeApp = std::move(app);
    return r;
}

SettingsData settings(std::vector<QuakeSet> sets) {
    SettingsData data;
    for (const QuakeSet& r : sets) data.quakeSets.push_back(r.Name);
    data.table = std::move(sets);
    return data;
}

// A game with the patches CTF (maps only) and "My Patch" (an archive).
void addPatches(support::GameTree& game) {
    game.add("id1/pak0.pak", "PACK").addMap("CTF/maps/ctf1.bsp", "Capture").add("My Patch/pak0.pak", "PACK");
}

} // namespace

// Selecting applies the location the way the location box does, so a QuakeApp with a
// directory part and a QuakeDir ending in "/" come out as the box would split them.
TEST(LauncherModel, SelectionAppliesOddLocations) {
    support::GameTree game;
    addPatches(game);
    std::filesystem::create_directories(game.file("bin"));
    QuakeSet withBin = quakeSet("Bin", game.path(), "bin/glquake");
    withBin.SelectedPatch = "ctf";
    const QuakeSet trailing = quakeSet("Trailing", game.path() + "/", "quakespasm");

    LauncherModel m;
    m.load(settings({withBin, trailing}));
    m.app().DefaultQuakeSet = "bin";
    m.start();
    ASSERT_EQ(m.currentIndex(), 0);
    EXPECT_EQ(m.app().DefaultQuakeSet, "Bin");
    EXPECT_EQ(m.caption(), "Ignite [Bin]");
    EXPECT_EQ(m.current()->QuakeDir, game.path() + "/bin");
    EXPECT_EQ(m.current()->QuakeApp, "glquake");
    EXPECT_EQ(m.currentQuakeDir(), game.path() + "/bin");
    // The patch list is the one of the applied directory, which has none.
    EXPECT_THAT(m.patches(), ElementsAre(core::gamedata::NoPatchEntry));
    EXPECT_THAT(m.commandLine().Preview, HasSubstr("glquake"));

    m.select(1);
    EXPECT_EQ(m.current()->QuakeDir, game.path());
    EXPECT_EQ(m.current()->QuakeApp, "quakespasm");
    EXPECT_EQ(m.locationText(), game.path() + "/quakespasm");
    EXPECT_THAT(m.patches(), ElementsAre(core::gamedata::NoPatchEntry, "CTF", "My Patch"));
    EXPECT_EQ(m.patchIndex(), -1);
    EXPECT_THAT(m.settingsData().quakeLocations, ElementsAre(game.path() + "/quakespasm", game.path() + "/bin/glquake"));
}

// The patch of the QuakeSet is found ignoring case and named on the command line as the disk has it.
TEST(LauncherModel, SelectedPatchFollowsTheDisk) {
    support::GameTree game;
    addPatches(game);
    QuakeSet r = quakeSet("Capture", game.path());
    r.SelectedPatch = "ctf";
    r.FileOption = 2;
    r.PlayDemo = "demo1";
    LauncherModel m;
    m.load(settings({r}));
    m.start();
    ASSERT_EQ(m.patchIndex(), 1);
    EXPECT_EQ(m.current()->SelectedPatch, "CTF");
    EXPECT_EQ(m.currentPatch(), "CTF");
    // Selecting a QuakeSet never resets its file option.
    EXPECT_EQ(m.current()->FileOption, 2);
    EXPECT_THAT(m.commandLine().QuakeCommandLine, HasSubstr("-game CTF"));
    EXPECT_THAT(m.commandLine().Preview, HasSubstr("playdemo demo1"));

    // A player's pick of another patch drops the saved game or demo; picking it again changes nothing.
    m.takeChanges();
    m.selectPatch(2);
    EXPECT_EQ(m.current()->SelectedPatch, "My Patch");
    EXPECT_EQ(m.current()->FileOption, 0);
    EXPECT_EQ(m.options().opFiles, 0);
    EXPECT_TRUE(m.takeChanges() & LauncherModel::Options);
    m.optionChanged("opFiles_2", [&] {
        auto s = m.options();
        s.opFiles = 2;
        return s;
    }());
    m.selectPatch(2);
    EXPECT_EQ(m.current()->FileOption, 2);

    m.selectPatch(0);
    EXPECT_EQ(m.current()->SelectedPatch, "");
    EXPECT_EQ(m.currentPatch(), "ID1");
    EXPECT_THAT(m.commandLine().QuakeCommandLine, Not(HasSubstr("-game")));
}

// Another game directory is catalogued again; the same one is not, and letter case makes another one.
TEST(LauncherModel, OnlyAnotherGameDirectoryIsCatalogued) {
    support::GameTree game;
    addPatches(game);
    const support::GameTree other;
    LauncherModel m;
    m.load(settings({quakeSet("A", game.path()), quakeSet("B", game.path(), "bin/darkplaces"), quakeSet("C", other.path())}));
    m.select(0);
    m.select(1);
    // Same directory: the location is only shown, not applied.
    EXPECT_EQ(m.current()->QuakeApp, "bin/darkplaces");
    EXPECT_EQ(m.locationText(), game.path() + "/bin/darkplaces");
    EXPECT_EQ(m.patches().size(), 3u);
    m.select(2);
    EXPECT_THAT(m.patches(), ElementsAre(core::gamedata::NoPatchEntry));
    EXPECT_EQ(m.currentQuakeDir(), other.path());
}

TEST(LauncherModel, LocationHistory) {
    const support::GameTree game;
    LauncherModel m;
    m.load(settings({quakeSet("A", game.path())}));
    m.start();
    for (const char* app : {"q1", "q2", "q3", "q4", "q5"}) {
        m.setLocationText(game.path() + "/" + app);
        m.applyLocation();
    }
    auto history = [&] {
        std::vector<std::string> names;
        for (const LocationEntry& e : m.locations()) names.push_back(e.location.substr(game.path().size()));
        return names;
    };
    EXPECT_THAT(history(), ElementsAre("/q5", "/q4", "/q3", "/q2", "/q1"));
    // Already there in another letter case: nothing is added.
    m.setLocationText(game.path() + "/Q3");
    m.applyLocation();
    EXPECT_THAT(history(), ElementsAre("/q5", "/q4", "/q3", "/q2", "/q1"));
    EXPECT_EQ(m.current()->QuakeApp, "Q3");
    // A sixth drops the oldest; doubled "/" are one.
    m.setLocationText(game.path() + "//q6");
    m.applyLocation();
    EXPECT_THAT(history(), ElementsAre("/q6", "/q5", "/q4", "/q3", "/q2"));
    EXPECT_EQ(m.locationText(), game.path() + "/q6");

    // No "/": no directory at all.
    m.setLocationText("quake.exe");
    m.applyLocation();
    EXPECT_EQ(m.locationText(), "/");
    EXPECT_EQ(m.current()->QuakeDir, "");
    EXPECT_EQ(m.current()->QuakeApp, "");

    // Found locations follow the history, are never saved, and a used one becomes history.
    m.addFoundLocations({{"/usr/share/games/quake", "quakespasm", false}}, false);
    EXPECT_EQ(m.locations().back(), (LocationEntry{"/usr/share/games/quake/quakespasm", true}));
    EXPECT_EQ(m.settingsData().quakeLocations.size(), 5u);
    m.setLocationText("/usr/share/games/quake/quakespasm");
    m.applyLocation();
    EXPECT_EQ(m.locations().front(), (LocationEntry{"/usr/share/games/quake/quakespasm", false}));
    EXPECT_EQ(m.locations().size(), 5u);
}

TEST(LauncherModel, FirstStartTakesTheBestFoundLocation) {
    LauncherModel m;
    m.load(settings({quakeSet("Default", "/nowhere", "quake")}));
    m.addFoundLocations({{"/usr/share/games/quake", "quakespasm", false}, {"/opt/quake", "darkplaces", true}}, true);
    m.start();
    EXPECT_EQ(m.current()->QuakeDir, "/usr/share/games/quake");
    EXPECT_EQ(m.current()->QuakeApp, "quakespasm");
}

TEST(LauncherModel, NewCopyRenameAndDelete) {
    const support::GameTree game;
    LauncherModel m;
    m.load(settings({quakeSet("Deathmatch", game.path()), quakeSet("Team (2)", game.path())}));
    m.start();
    const auto names = [&] { return m.names(); };

    // New with the name field unchanged and no base: "New", then "New (2)".
    EXPECT_EQ(m.quakeSetChange(Action::New, "Deathmatch"), std::nullopt);
    EXPECT_EQ(m.current()->Name, "New");
    EXPECT_EQ(m.current()->ServerName, "0Host");
    EXPECT_EQ(m.quakeSetChange(Action::New, "New"), std::nullopt);
    EXPECT_THAT(names(), ElementsAre("Deathmatch", "New", "New (2)", "Team (2)"));
    ASSERT_EQ(m.table().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(m.table()[i].Name, m.names()[i]);

    // New from a base QuakeSet keeps its name, with a counter.
    m.app().BaseQuakeSet = "deathmatch";
    EXPECT_EQ(m.quakeSetChange(Action::New, "New (2)"), std::nullopt);
    EXPECT_EQ(m.current()->Name, "Deathmatch (2)");

    // Copy of "Team (2)" with the field unchanged; rename to the same name in another case.
    m.select(static_cast<int>(core::FindListItem(m.names(), "Team (2)")));
    EXPECT_EQ(m.quakeSetChange(Action::Copy, "Team (2)"), std::nullopt);
    EXPECT_EQ(m.current()->Name, "Team (2) (2)");
    EXPECT_EQ(m.quakeSetChange(Action::Rename, "team (2) (2)"), std::nullopt);
    EXPECT_EQ(m.current()->Name, "team (2) (2) (2)");
    EXPECT_THAT(names(), ElementsAre("Deathmatch", "Deathmatch (2)", "New", "New (2)", "Team (2)", "team (2) (2) (2)"));
    EXPECT_EQ(m.app().DefaultQuakeSet, "team (2) (2) (2)");

    // Names that cannot come back from the settings file are refused, and nothing changes.
    const std::optional<Notice> empty = m.quakeSetChange(Action::Copy, "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "QuakeSet must have a name!");
    EXPECT_TRUE(empty->focusName);
    EXPECT_FALSE(empty->selectName);
    const std::optional<Notice> comma = m.quakeSetChange(Action::Rename, "a,b");
    ASSERT_TRUE(comma);
    EXPECT_EQ(comma->text, "A QuakeSet may not contain a comma in its name.");
    EXPECT_TRUE(comma->selectName);
    EXPECT_EQ(m.names().size(), 6u);

    // Deleting the last entry selects the new last; another, the one that moved up.
    EXPECT_EQ(m.quakeSetChange(Action::Delete, ""), std::nullopt);
    EXPECT_EQ(m.current()->Name, "Team (2)");
    m.select(1);
    EXPECT_EQ(m.removeQuakeSet(1), std::nullopt);
    EXPECT_EQ(m.current()->Name, "New");
    while (m.names().size() > 1) m.removeQuakeSet(0);
    const std::optional<Notice> last = m.removeQuakeSet(0);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, "You must have at least one QuakeSet.");
    EXPECT_EQ(m.names().size(), 1u);
    EXPECT_EQ(m.table().size(), 1u);
}

// A list loaded in another order keeps it; a new entry goes before the first that sorts after it.
TEST(LauncherModel, InsertKeepsTheLoadedOrder) {
    LauncherModel m;
    m.load(settings({quakeSet("b", ""), quakeSet("Z", ""), quakeSet("a", "")}));
    m.start();
    EXPECT_EQ(m.insertQuakeSet(quakeSet("C", "")), 1);
    EXPECT_THAT(m.names(), ElementsAre("b", "C", "Z", "a"));
    EXPECT_EQ(m.currentIndex(), 0);
    m.select(3);
    EXPECT_EQ(m.insertQuakeSet(quakeSet("0", "")), 0);
    EXPECT_EQ(m.currentIndex(), 4);
    EXPECT_EQ(m.current()->Name, "a");
}

// Every option control writes its field by its own rule, and the preview follows.
TEST(LauncherModel, OptionChangesRewriteTheCurrentQuakeSet) {
    LauncherModel m;
    m.load(settings({quakeSet("A", "")}));
    m.start();
    m.takeChanges();
    auto s = m.options();
    s.chkOpsX[0] = 0;
    s.txtOps[0] = "16";
    m.optionChanged("chkOpsX_0", s);
    EXPECT_EQ(m.current()->OpsX[0], -17);
    EXPECT_TRUE(m.takeChanges() & LauncherModel::Preview);
    s.chkOpsX[0] = 1;
    m.optionChanged("chkOpsX_0", s);
    EXPECT_EQ(m.current()->OpsX[0], 16);
    EXPECT_THAT(m.commandLine().QuakeCommandLine, HasSubstr("-winmem 16"));
    m.setMap("e1m1");
    EXPECT_EQ(m.current()->SelectedMap, "e1m1");
    // The map is not one of the panels' controls: a panel change keeps it.
    m.optionChanged("chkMlook", s);
    EXPECT_EQ(m.options().txtMap, "e1m1");
    EXPECT_THAT(m.commandLine().Preview, HasSubstr("map e1m1"));
}

TEST(LauncherModel, RefreshesAndPatchRemoval) {
    support::GameTree game;
    addPatches(game);
    game.add("CTF/~ignite.tmp", "exec x");
    QuakeSet r = quakeSet("A", game.path());
    r.SelectedPatch = "My Patch";
    LauncherModel m;
    m.setReadMaps(false);
    m.setHousekeeping(false);
    m.load(settings({r}));
    m.start();
    EXPECT_TRUE(std::filesystem::exists(game.file("CTF/~ignite.tmp")));
    m.setHousekeeping(true);
    game.add("New/progs.dat");
    m.refreshAll();
    EXPECT_FALSE(std::filesystem::exists(game.file("CTF/~ignite.tmp")));
    EXPECT_THAT(m.patches(), ElementsAre(core::gamedata::NoPatchEntry, "CTF", "My Patch", "New"));
    EXPECT_EQ(m.patchIndex(), 2);

    std::filesystem::remove_all(game.file("My Patch"));
    m.patchRemoved();
    EXPECT_EQ(m.current()->SelectedPatch, "");
    EXPECT_EQ(m.currentPatch(), "ID1");
    EXPECT_EQ(m.patchIndex(), 0);
    EXPECT_THAT(m.patches(), ElementsAre(core::gamedata::NoPatchEntry, "CTF", "New"));
}
