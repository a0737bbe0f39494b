/*
 * Builds the game's command line and the console text of its temporary config file from a snapshot
 * of the launcher's option controls. configText runs first, and BuildCommandLine tells commandLine
 * whether that text came out non-empty, which decides whether a "+exec" of the temp file ends the
 * line. ConsoleValue quotes values for the game's console and CommandLineArgument for the
 * launcher's argument splitting. The preview joins both texts with CR LF.
 */
#include "core/launch/CommandLine.h"

#include "core/settings/QuakeSet.h"

namespace core::launch {
namespace {

// A control counts as checked only at value 1; any other value, such as 2, counts as unchecked.
bool isChecked(int value) { return value == 1; }

// Only spaces: the trimming the port and winmem values get leaves tabs alone.
std::string_view trimSpaces(std::string_view text) {
    // Example: "  27960 " gives "27960", and a value of only spaces gives an empty string.
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

class ConfigText {
public:
    // Every line ends in CrLf, so the last config command is always separated from the start
    // command that follows it.
    void line(std::string_view text) {
        m_text.append(text);
        m_text.append(CrLf);
    }
    void line(std::string_view a, std::string_view b) {
        m_text.append(a);
        line(b);
    }
    /** Text with no line break after it (the start command and the closing skill line). */
    void append(std::string_view text) { m_text.append(text); }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

std::string startCommand(const OptionSnapshot& s) {
    // A chosen file option whose box is empty falls through to the next test. Example: opFiles 1
    // with no saved game and map "e1m1" gives "map e1m1"; no map at all gives an empty command.
    if (s.opFiles == 1 && !s.txtSavedGame.empty()) return "load " + s.txtSavedGame;
    if (s.opFiles == 2 && !s.txtPlayDemo.empty()) return "playdemo " + s.txtPlayDemo;
    if (s.opFiles == 3 && !s.txtRecordDemo.empty()) return "record " + s.txtRecordDemo + " " + s.txtMap;
    if (!s.txtMap.empty()) return "map " + s.txtMap;
    return {};
}

std::string configText(const OptionSnapshot& s) {
    using settings::PlusOpKeys;
    ConfigText cfg;
    for (const std::string& file : s.lstCfgFiles) cfg.line("exec ", ConsoleValue(file));
    // chkPlusOp and txtPlusOp are indexed in step with PlusOpKeys, so both need at least as many
    // entries as it has.
    for (std::size_t i = 0; i < PlusOpKeys.size(); ++i) {
        if (isChecked(s.chkPlusOp[i])) cfg.line(std::string(PlusOpKeys[i]) + " ", s.txtPlusOp[i]);
    }
    if (isChecked(s.chkMlook)) cfg.line("+mlook");
    if (!s.txtAddCfg.empty()) cfg.line(s.txtAddCfg);
    if (isChecked(s.chkServerName)) cfg.line("hostname ", ConsoleValue(s.txtServerName));
    // The game's "name" command takes the rest of its line, so the player name needs no quotes.
    if (isChecked(s.chkPlayerName)) cfg.line("name ", s.txtPlayerName);
    if (isChecked(s.chkPickColors)) cfg.line("color " + s.lblShirtColorNum + " ", s.lblPantsColorNum);
    if (isChecked(s.chkGLPlayerMip)) cfg.line("gl_playermip \"" + s.txtGLPlayerMip + "\"");
    if (isChecked(s.chkGLnovis)) cfg.line("r_novis 1");
    if (isChecked(s.chkGLshadows)) cfg.line("r_shadows 1");
    if (isChecked(s.chkGLwater)) cfg.line("r_wateralpha ", s.txtGLwater);
    if (isChecked(s.chkGLmirror)) cfg.line("r_mirroralpha ", s.txtGLmirror);
    if (isChecked(s.chkGLflashblend)) cfg.line("gl_flashblend 0");
    if (isChecked(s.chkGLpolyblend)) cfg.line("gl_polyblend 0");
    if (isChecked(s.chkGLWindowed)) cfg.line("_windowed_mouse 1");

    cfg.append(startCommand(s));
    // A checked first plus option also adds a "skill" line with its text after the start command,
    // with no line break after it, on top of the line the loop above already wrote for it.
    if (isChecked(s.chkPlusOp[0])) {
        cfg.append(CrLf);
        cfg.append("skill " + s.txtPlusOp[0]);
    }
    return cfg.take();
}

std::string commandLine(const OptionSnapshot& s, bool withConfig) {
    using settings::OpsXKeys;
    using settings::OptionKeys;
    constexpr std::size_t NoNet = 4;
    constexpr std::size_t NoUdp = 5;
    constexpr std::size_t NoIpx = 6;
    constexpr std::size_t NoSerial = 7;

    std::string cl = s.QuakeApp;
    if (s.cboMissionPack == 1) cl += " -hipnotic";
    else if (s.cboMissionPack == 2) cl += " -rogue";

    // Index 0 of lstPatches adds no -game switch, and an index past the end of the list is
    // ignored.
    if (s.lstPatchesIndex > 0 && static_cast<std::size_t>(s.lstPatchesIndex) < s.lstPatches.size()) {
        // Engines on this platform look names up exactly: the name keeps the case found on disk.
        cl += " -game " + CommandLineArgument(s.lstPatches[static_cast<std::size_t>(s.lstPatchesIndex)]);
    }
    if (isChecked(s.chkGLWindowed)) cl += " -window";
    if (isChecked(s.chkGLVideo)) {
        cl += " -width " + s.txtGLWidth + " -height " + s.txtGLHeight + " -bpp " + s.txtGLbpp;
    }

    // With the no-net option checked, the UDP, IPX and serial switches are left out, and so are
    // the two valued network switches below.
    const bool noNet = isChecked(s.chkOptions[NoNet]);
    for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
        if (!isChecked(s.chkOptions[i])) continue;
        if (noNet && (i == NoUdp || i == NoIpx || i == NoSerial)) continue;
        cl += " -" + std::string(OptionKeys[i]);
    }

    // Each valued switch is written as " -key value", with the value trimmed of spaces only.
    auto valued = [&](std::size_t i) {
        cl += " -" + std::string(OpsXKeys[i]) + " ";
        cl += trimSpaces(s.txtOps[i]);
    };
    if (isChecked(s.chkOpsX[0])) {
        valued(0);
        // The lock switches follow the first valued switch and are written only when its box is
        // checked.
        if (s.muMemOps == 1) cl += " -winlock";
        else if (s.muMemOps == 2) cl += " -winlockunlock";
    }
    if (isChecked(s.chkOpsX[1]) && !noNet && !isChecked(s.chkOptions[NoUdp])) valued(1);
    if (isChecked(s.chkOpsX[2]) && !noNet && !isChecked(s.chkOptions[NoIpx])) valued(2);

    if (s.muServerOps == 1) cl += " -listen";
    else if (s.muServerOps == 2) cl += " -dedicated";
    // The max players count is appended bare after -listen or -dedicated, and only when one of
    // them is chosen.
    if (s.muServerOps != 0 && isChecked(s.chkMaxPlayers)) cl += " " + s.txtMaxPlayers;

    if (!s.txtAdditionalArgs.empty()) cl += " " + s.txtAdditionalArgs;
    // withConfig is true only when the config text is non-empty, as BuildCommandLine passes it.
    if (withConfig) {
        cl += " +exec ";
        cl += TempConfigFileName;
    }
    return cl;
}

} // namespace

std::string ConsoleValue(std::string_view text) {
    bool blank = text.find_first_of(" \t") != std::string_view::npos;
    // A value with no blank, or one already holding a double quote, is returned as is; "my server"
    // becomes "\"my server\"".
    if (!blank || text.find('"') != std::string_view::npos) return std::string(text);
    return "\"" + std::string(text) + "\"";
}

std::string CommandLineArgument(std::string_view text) {
    bool plain = true;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // Bytes above 127 may decode to a character the splitter counts as a space.
        if (u <= 0x20 || u >= 0x7F || c == '"') plain = false;
    }
    if (plain) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // Each inner double quote becomes three, which SplitCommand turns back into one literal
        // quote inside the quoted argument.
        if (c == '"') out += "\"\"\"";
        else out += c;
    }
    out += '"';
    return out;
}

BuiltCommandLine BuildCommandLine(const OptionSnapshot& options) {
    BuiltCommandLine b;
    b.TempConfigText = configText(options);
    // configText must run first, since its emptiness decides whether the command line ends with
    // "+exec".
    b.QuakeCommandLine = commandLine(options, !b.TempConfigText.empty());
    b.Preview = "Command Line:";
    b.Preview.append(CrLf);
    b.Preview += b.QuakeCommandLine;
    if (!b.TempConfigText.empty()) {
        b.Preview.append(CrLf).append(CrLf);
        b.Preview += "Config File:";
        b.Preview.append(CrLf);
        b.Preview += b.TempConfigText;
    }
    return b;
}

} // namespace core::launch
