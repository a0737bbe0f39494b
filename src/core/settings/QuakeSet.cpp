/*
 * Holds the one table, Keys, that ties each settings-file key to its QuakeSet field, the way it is
 * stored and its default. The field and element templates turn a member, or one element of an
 * array member, into a plain function returning a reference, so every table entry can hold a
 * function pointer of the type its kind needs. The constructor writes every default through those
 * pointers; DefaultQuakeSetRecord then adds QuakeDir from HOME, and BlankQuakeSet changes a few
 * fields for a record built from scratch.
 */
#include "core/settings/QuakeSet.h"

#include <cstdlib>

namespace core::settings {
namespace {

// Each member gives its own instantiation, so &field<&Q::X> is an ordinary function pointer usable
// in the constexpr table.
template <auto Member>
auto& field(QuakeSet& r) {
    return r.*Member;
}
template <auto Member, std::size_t I>
auto& element(QuakeSet& r) {
    return (r.*Member)[I];
}

// Text, GameDir and Commands share the text accessor; only the pointer matching value is set, the
// others stay null.
constexpr QuakeSetKey textKey(std::string_view key, std::string& (*at)(QuakeSet&), std::string_view def,
                              QuakeSetValue value = QuakeSetValue::Text) {
    QuakeSetKey k;
    k.key = key;
    k.value = value;
    k.text = at;
    k.textDefault = def;
    return k;
}
constexpr QuakeSetKey flagKey(std::string_view key, bool& (*at)(QuakeSet&), bool def) {
    QuakeSetKey k;
    k.key = key;
    k.value = QuakeSetValue::Flag;
    k.flag = at;
    k.flagDefault = def;
    return k;
}
constexpr QuakeSetKey int16Key(std::string_view key, std::int16_t& (*at)(QuakeSet&), std::int16_t def) {
    QuakeSetKey k;
    k.key = key;
    k.value = QuakeSetValue::Int16;
    k.int16 = at;
    k.int16Default = def;
    return k;
}
constexpr QuakeSetKey realKey(std::string_view key, double& (*at)(QuakeSet&), double def) {
    QuakeSetKey k;
    k.key = key;
    k.value = QuakeSetValue::Real;
    k.real = at;
    k.realDefault = def;
    return k;
}

using Q = QuakeSet;

// The order of this array is the order the file is written in. Under the sign encoding -1 means
// off with value 0, so every OpsX and PlusOps entry starts off; the first character of the
// ServerName and PlayerName defaults is the enable flag, "0" here.
constexpr QuakeSetKey Keys[] = {
    textKey("QuakeDir", &field<&Q::QuakeDir>, "", QuakeSetValue::GameDir),
    textKey("QuakeApp", &field<&Q::QuakeApp>, "quake"),
    int16Key(OptionKeys[0], &element<&Q::Options, 0>, 0),
    int16Key(OptionKeys[1], &element<&Q::Options, 1>, 0),
    int16Key(OptionKeys[2], &element<&Q::Options, 2>, 0),
    int16Key(OptionKeys[3], &element<&Q::Options, 3>, 0),
    int16Key(OptionKeys[4], &element<&Q::Options, 4>, 0),
    int16Key(OptionKeys[5], &element<&Q::Options, 5>, 0),
    int16Key(OptionKeys[6], &element<&Q::Options, 6>, 0),
    int16Key(OptionKeys[7], &element<&Q::Options, 7>, 0),
    int16Key(OpsXKeys[0], &element<&Q::OpsX, 0>, -1),
    int16Key(OpsXKeys[1], &element<&Q::OpsX, 1>, -1),
    int16Key(OpsXKeys[2], &element<&Q::OpsX, 2>, -1),
    realKey(PlusOpKeys[0], &element<&Q::PlusOps, 0>, -1),
    realKey(PlusOpKeys[1], &element<&Q::PlusOps, 1>, -1),
    realKey(PlusOpKeys[2], &element<&Q::PlusOps, 2>, -1),
    realKey(PlusOpKeys[3], &element<&Q::PlusOps, 3>, -1),
    realKey(PlusOpKeys[4], &element<&Q::PlusOps, 4>, -1),
    int16Key("MouseLook", &field<&Q::MouseLook>, 0),
    int16Key("MemoryType", &field<&Q::MemoryType>, 0),
    int16Key("ServerType", &field<&Q::ServerType>, 0),
    int16Key("MaxPlayers", &field<&Q::MaxPlayers>, -1),
    int16Key("FileOption", &field<&Q::FileOption>, 0),
    textKey("SavedGame", &field<&Q::SavedGame>, ""),
    textKey("PlayDemo", &field<&Q::PlayDemo>, ""),
    textKey("RecordDemo", &field<&Q::RecordDemo>, ""),
    textKey("AdditionalArguments", &field<&Q::AdditionalArguments>, ""),
    textKey("AdditionalCommands", &field<&Q::AdditionalCommands>, "", QuakeSetValue::Commands),
    textKey("SelectedMap", &field<&Q::SelectedMap>, ""),
    textKey("SelectedPatch", &field<&Q::SelectedPatch>, ""),
    textKey("ConfigFiles", &field<&Q::ConfigFiles>, ""),
    int16Key("MissionPackSupport", &field<&Q::MissionPackSupport>, 0),
    textKey("ServerName", &field<&Q::ServerName>, "0IgniteServer"),
    textKey("PlayerName", &field<&Q::PlayerName>, "0IgniteUser"),
    flagKey("SpecifyColors", &field<&Q::SpecifyColors>, false),
    textKey("ShirtColor", &field<&Q::ShirtColor>, "0"),
    textKey("PantsColor", &field<&Q::PantsColor>, "0"),
    int16Key("GLPlayerMip", &field<&Q::GLPlayerMip>, -3),
    int16Key("GLWidth", &field<&Q::GLWidth>, 640),
    int16Key("GLHeight", &field<&Q::GLHeight>, 480),
    int16Key("GLBPP", &field<&Q::GLBPP>, -17),
    int16Key("GLShadows", &field<&Q::GLShadows>, 0),
    int16Key("GLNoVis", &field<&Q::GLNoVis>, 0),
    realKey("GLWaterAlpha", &field<&Q::GLWaterAlpha>, -1.4),
    realKey("GLMirrorAlpha", &field<&Q::GLMirrorAlpha>, -1.3),
    int16Key("GLWindowed", &field<&Q::GLWindowed>, 0),
    int16Key("GLPolyblend", &field<&Q::GLPolyblend>, 0),
    int16Key("GLFlashblend", &field<&Q::GLFlashblend>, 0),
};

} // namespace

// The span refers to a static array and stays valid for the life of the program.
std::span<const QuakeSetKey> QuakeSetKeys() { return Keys; }

QuakeSet::QuakeSet() {
    // The member initializers have already zeroed the fields; this loop then sets each one the
    // table names to its default.
    for (const QuakeSetKey& k : Keys) {
        switch (k.value) {
        // QuakeDir stays empty here, so a default-built QuakeSet has no game directory until one
        // is assigned.
        case QuakeSetValue::GameDir: break; // DefaultQuakeSetRecord asks the environment
        case QuakeSetValue::Text:
        case QuakeSetValue::Commands: k.text(*this) = k.textDefault; break;
        case QuakeSetValue::Flag: k.flag(*this) = k.flagDefault; break;
        case QuakeSetValue::Int16: k.int16(*this) = k.int16Default; break;
        case QuakeSetValue::Real: k.real(*this) = k.realDefault; break;
        }
    }
}

std::string DefaultQuakeDir() {
    const char* home = std::getenv("HOME");
    // No HOME, or an empty one, gives "/quake".
    if (home == nullptr || *home == '\0') return "/quake";
    std::string dir = home;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir == "/" ? "/quake" : dir + "/quake";
}

QuakeSet DefaultQuakeSetRecord(std::string name) {
    QuakeSet r;
    r.Name = std::move(name);
    r.QuakeDir = DefaultQuakeDir();
    return r;
}

// Starts from the table defaults, then takes QuakeDir from the argument rather than HOME and sets
// MouseLook to 1, the names "0Host" and "0Player" (flag off) and PantsColor "1".
QuakeSet BlankQuakeSet(const std::string& firstQuakeDir) {
    QuakeSet r;
    r.Name = "New";
    r.QuakeDir = firstQuakeDir;
    r.MouseLook = 1;
    r.ServerName = "0Host";
    r.PlayerName = "0Player";
    r.ShirtColor = "0";
    r.PantsColor = "1";
    return r;
}

} // namespace core::settings
