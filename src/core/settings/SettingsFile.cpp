#include "core/settings/SettingsFile.h"

#include "core/app/Numbers.h"
#include "core/settings/SettingsRules.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace core::settings {
namespace {

// Spoilt entries are named in the order the fields were always read: the file's order,
// except that the GL fields came in this order.
constexpr std::string_view GLReadOrder[] = {
    "GLWidth", "GLHeight", "GLBPP", "GLMirrorAlpha", "GLWaterAlpha", "GLShadows",
    "GLNoVis", "GLPlayerMip", "GLWindowed", "GLPolyblend", "GLFlashblend"};

std::size_t reportRank(std::size_t keyIndex, std::string_view key) {
    for (std::size_t i = 0; i < std::size(GLReadOrder); ++i) {
        if (GLReadOrder[i] == key) return QuakeSetKeys().size() + i;
    }
    return keyIndex;
}

// Reads the fields one by one. A number that does not fit its field spoils only that
// field: it keeps its default and the reading goes on; the bad entries are kept for one
// report per QuakeSet.
class SectionReader {
public:
    // The entries are split once; each field then finds its key as ReadINIValue does.
    explicit SectionReader(std::string text) : m_text(std::move(text)) {
        std::string_view all = m_text;
        std::size_t pos = 0;
        while (pos < all.size()) {
            std::size_t end = all.find('\0', pos);
            if (end == std::string_view::npos) end = all.size();
            std::string_view entry = all.substr(pos, end - pos);
            if (std::size_t eq = entry.find('='); eq != std::string_view::npos) {
                m_entries.push_back({trimmedKey(entry.substr(0, eq)), entry.substr(eq + 1)});
            }
            pos = end + 1;
        }
    }
    SectionReader(const SectionReader&) = delete;
    SectionReader& operator=(const SectionReader&) = delete;

    /** The first entry's value for `key`; nothing when the section lacks it. */
    std::optional<std::string_view> find(std::string_view key) const {
        if (key.empty()) return std::nullopt;
        for (const auto& [k, v] : m_entries) {
            if (k == key) return v;
        }
        return std::nullopt;
    }

    /** Reads the field of `keys[index]` into `r`, which holds the defaults; a missing key keeps it. */
    void read(std::size_t index, const QuakeSetKey& k, QuakeSet& r) {
        const std::optional<std::string_view> v = find(k.key);
        if (!v) return;
        switch (k.value) {
        case QuakeSetValue::Text:
        case QuakeSetValue::GameDir: k.text(r).assign(*v); break;
        case QuakeSetValue::Commands: k.text(r) = ReplaceText(*v, "&&", CrLf); break;
        case QuakeSetValue::Flag: k.flag(r) = *v == "true"; break;
        case QuakeSetValue::Int16:
            try {
                k.int16(r) = ToInt16(LenientNumber(*v));
            } catch (const RunTimeError& e) {
                spoilt(e, reportRank(index, k.key), k.key, *v);
                k.int16(r) = k.int16Default;
            }
            break;
        case QuakeSetValue::Real:
            try {
                k.real(r) = LenientNumber(*v);
            } catch (const RunTimeError& e) {
                spoilt(e, reportRank(index, k.key), k.key, *v);
                k.real(r) = k.realDefault;
            }
            break;
        }
    }

    /** The first failure, its description naming every spoilt entry; nothing when none. */
    std::optional<RunTimeError> failure() {
        if (m_spoilt.empty()) return std::nullopt;
        std::stable_sort(m_spoilt.begin(), m_spoilt.end(),
                         [](const Spoilt& a, const Spoilt& b) { return a.rank < b.rank; });
        std::string named;
        for (const Spoilt& s : m_spoilt) {
            if (!named.empty()) named += ", ";
            named += s.entry;
        }
        const Spoilt& first = m_spoilt.front();
        return RunTimeError(first.number, first.description + " (" + named + ")");
    }

private:
    struct Spoilt {
        std::size_t rank;
        std::int32_t number;
        std::string description;
        std::string entry;
    };

    void spoilt(const RunTimeError& e, std::size_t rank, std::string_view key, std::string_view value) {
        std::string entry;
        entry.append(key).append("=").append(value);
        m_spoilt.push_back({rank, e.number(), e.description(), std::move(entry)});
    }

    static std::string_view trimmedKey(std::string_view k) {
        std::size_t b = k.find_first_not_of(" \t");
        if (b == std::string_view::npos) return {};
        return k.substr(b, k.find_last_not_of(" \t") - b + 1);
    }

    std::string m_text;
    std::vector<std::pair<std::string_view, std::string_view>> m_entries;
    std::vector<Spoilt> m_spoilt;
};

std::int16_t mainLenient(const std::string& section, std::string_view key, std::string_view def) {
    try {
        if (auto v = TryInt16(LenientNumber(ReadINIValue(section, key, def)))) return *v;
    } catch (const RunTimeError&) {
    }
    try {
        if (auto v = TryInt16(LenientNumber(def))) return *v;
    } catch (const RunTimeError&) {
    }
    return 0;
}

// A centred position whose text form is that of a single-precision value; a screen too
// large for the 16-bit field is kept at the largest position it can hold.
std::string centredText(double screen, double window) {
    float v = static_cast<float>((screen - window) / 2.0);
    if (v > 32767.0f) v = 32767.0f;
    if (v < -32768.0f) v = -32768.0f;
    return DoubleText(static_cast<double>(v));
}

std::string boolText(bool b) { return b ? "true" : "false"; }

// Config lines joined by "&&"; a lone CR or LF counts as a line break too.
std::string additionalCommandsText(const std::string& commands) {
    std::string text = ReplaceText(commands, CrLf, "&&");
    if (!HasLineBreak(text)) return text;
    return ReplaceText(ReplaceText(text, "\r", "&&"), "\n", "&&");
}

} // namespace

QuakeSet LoadQuakeSet(const IniDocument& doc, const std::string& name, const ErrorSink& report) {
    QuakeSet r = DefaultQuakeSetRecord(name);
    SectionReader section(ReadINISection(doc, "QuakeSet " + name));
    const std::span<const QuakeSetKey> keys = QuakeSetKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) section.read(i, keys[i], r);
    if (auto failure = section.failure(); failure && report) {
        report(*failure, "<Loading QuakeSet " + name + " from INI File>");
    }
    return r;
}

SettingsData LoadSettingsData(const IniDocument& doc, const ScreenMetrics& screen, const ErrorSink& report) {
    SettingsData data;
    AppSettings& a = data.app;
    const std::string main = ReadINISection(doc, "Main");

    SplitToList(ReadINIValue(main, "QuakeSets", "Default"), ',', data.quakeSets);
    // There is always at least one QuakeSet: an empty list starts as a first start does.
    if (data.quakeSets.empty()) data.quakeSets.push_back("Default");
    std::string locations = ReadINIValue(main, "QuakeLocations", "");
    if (locations.find_first_not_of(' ') != std::string::npos) SplitToList(locations, '*', data.quakeLocations);

    a.DefaultQuakeSet = ReadINIValue(main, "DefaultQuakeSet", "Default");
    a.SysTray = ReadINIValue(main, "SysTray", "false") == "true";
    a.TrayIconPath = ReadINIValue(main, "TrayIconPath", "**DEFAULT**");
    a.TrayIconMouseOverText = ReadINIValue(main, "TrayIconMouseOverText", "Let's Play Quake!");
    a.MinimizeOnStartup = ReadINIValue(main, "MinimizeOnStartup", "false") == "true";
    a.ShowCommandLinePreview = ReadINIValue(main, "ShowCommandLinePreview", "true") == "true";
    a.HelpingHead = ReadINIValue(main, "HelpingHead", "true") != "false";
    a.ConfirmQuakeSetDelete = ReadINIValue(main, "ConfirmQuakeSetDelete", "true") == "true";
    a.NukeStyle = mainLenient(main, "NukeStyle", "0");
    {
        auto n = StrictNumber(ReadINIValue(main, "RunAction", "0"));
        auto v = n ? TryInt16(*n) : std::nullopt;
        a.RunAction = v.value_or(0);
    }
    a.BaseQuakeSet = ReadINIValue(main, "BaseQuakeSet", "");
    a.LastFrame = mainLenient(main, "LastFrame", "0");
    a.HeadTop = mainLenient(main, "HeadTop", "10");
    a.HeadLeft = mainLenient(main, "HeadLeft", "10");
    std::string topDefault = centredText(screen.screenHeight, screen.windowHeight);
    std::string leftDefault = centredText(screen.screenWidth, screen.windowWidth);
    a.MainTop = mainLenient(main, "MainTop", topDefault);
    a.MainLeft = mainLenient(main, "MainLeft", leftDefault);
    a.ExplorerTop = mainLenient(main, "ExplorerTop", "20");
    a.ExplorerLeft = mainLenient(main, "ExplorerLeft", "20");
    a.ExplorerHeight = mainLenient(main, "ExplorerHeight", "5000");
    a.ExplorerWidth = mainLenient(main, "ExplorerWidth", "7000");

    // Only the bottom and right edges are tested: negative positions stay as read.
    if (a.MainTop > screen.screenHeight - 20) a.MainTop = mainLenient("", "MainTop", topDefault);
    if (a.MainLeft > screen.screenWidth - 20) a.MainLeft = mainLenient("", "MainLeft", leftDefault);

    data.table.reserve(data.quakeSets.size());
    for (const std::string& name : data.quakeSets) data.table.push_back(LoadQuakeSet(doc, name, report));
    return data;
}

std::string SettingsText(const SettingsData& data) {
    const AppSettings& a = data.app;
    std::string out;
    out.reserve(256 + data.table.size() * 900);
    // A value is one line: a line break that reached memory would split the entry.
    auto line = [&out](std::string_view key, std::string_view value) {
        out.append(key);
        out += '=';
        if (HasLineBreak(value)) out.append(SingleLineText(value));
        else out.append(value);
        out.append(CrLf);
    };
    auto integer = [&line](std::string_view key, std::int64_t v) { line(key, IntegerText(v)); };

    out.append("[Main]").append(CrLf);
    line("QuakeSets", JoinList(data.quakeSets, ","));
    line("DefaultQuakeSet", a.DefaultQuakeSet);
    if (!data.quakeLocations.empty()) line("QuakeLocations", JoinList(data.quakeLocations, "*"));
    line("SysTray", boolText(a.SysTray));
    line("TrayIconPath", a.TrayIconPath);
    line("TrayIconMouseOverText", a.TrayIconMouseOverText);
    line("MinimizeOnStartup", boolText(a.MinimizeOnStartup));
    line("HelpingHead", boolText(a.HelpingHead));
    line("ShowCommandLinePreview", boolText(a.ShowCommandLinePreview));
    line("ConfirmQuakeSetDelete", boolText(a.ConfirmQuakeSetDelete));
    integer("NukeStyle", a.NukeStyle);
    integer("RunAction", a.RunAction);
    line("BaseQuakeSet", a.BaseQuakeSet);
    integer("LastFrame", a.LastFrame);
    integer("MainTop", a.MainTop);
    integer("MainLeft", a.MainLeft);
    integer("HeadTop", a.HeadTop);
    integer("HeadLeft", a.HeadLeft);
    integer("ExplorerTop", a.ExplorerTop);
    integer("ExplorerLeft", a.ExplorerLeft);
    integer("ExplorerHeight", a.ExplorerHeight);
    integer("ExplorerWidth", a.ExplorerWidth);

    for (std::size_t i = 0; i < data.quakeSets.size() && i < data.table.size(); ++i) {
        const QuakeSet& r = data.table[i];
        out.append(CrLf);
        out.append("[QuakeSet ").append(HasLineBreak(r.Name) ? SingleLineText(r.Name) : r.Name).append("]").append(CrLf);
        // The accessors serve reading too, so they take a record that may be changed; none is here.
        QuakeSet& fields = const_cast<QuakeSet&>(r);
        for (const QuakeSetKey& k : QuakeSetKeys()) {
            switch (k.value) {
            case QuakeSetValue::Text:
            case QuakeSetValue::GameDir: line(k.key, k.text(fields)); break;
            case QuakeSetValue::Commands: line(k.key, additionalCommandsText(k.text(fields))); break;
            case QuakeSetValue::Flag: line(k.key, boolText(k.flag(fields))); break;
            case QuakeSetValue::Int16: integer(k.key, k.int16(fields)); break;
            case QuakeSetValue::Real: line(k.key, DoubleText(k.real(fields))); break;
            }
        }
    }
    return out;
}

namespace {

// The file a settings path names: a symbolic link is followed to the file it points to
// (which need not exist yet), so the save replaces that file and the link stays a link.
std::string linkTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) throw systemError(errno, path);
        target.resize(static_cast<std::size_t>(n));
        if (target.empty()) throw systemError(ENOENT, path);
        if (target.front() != '/') {
            std::size_t slash = current.rfind('/');
            if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    throw systemError(ELOOP, path);
}

} // namespace

void WriteFileAtomically(const std::string& path, const std::string& text) {
    const std::string file = linkTarget(path);
    struct stat existing {};
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    // Writing in place would fail on these; replacing them would lose what they hold.
    if (exists && S_ISDIR(existing.st_mode)) throw systemError(EISDIR, path);
    if (exists && ::access(file.c_str(), W_OK) != 0) throw systemError(errno, path);

    std::string dir = ".";
    if (std::size_t slash = file.rfind('/'); slash != std::string::npos) dir = slash == 0 ? "/" : file.substr(0, slash);
    std::string tmpl = (dir == "/" ? std::string() : dir) + "/.ignite-save-XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) throw systemError(errno, path);

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return systemError(err, path);
    };
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) throw fail(errno);
    // Keep the permissions an existing settings file had; a new one gets the usual 0644.
    ::fchmod(fd, exists ? (existing.st_mode & 07777) : 0644);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        throw systemError(err, path);
    }
    if (::rename(tmpl.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        throw systemError(err, path);
    }
}

} // namespace core::settings
