#include "core/settings/SettingsFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace core::settings;
using testing::HasSubstr;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

std::string quakeSetText(const QuakeSet& q) {
    SettingsData data;
    data.quakeSets = {q.Name};
    data.table = {q};
    return SettingsText(data);
}

// A value for `k` that differs from its default, as the file writes it.
std::string otherValue(const QuakeSetKey& k) {
    switch (k.value) {
    case QuakeSetValue::Text:
    case QuakeSetValue::GameDir: return "value of " + std::string(k.key);
    case QuakeSetValue::Commands: return "bind x jump&&bind y fire";
    case QuakeSetValue::Flag: return k.flagDefault ? "false" : "true";
    case QuakeSetValue::Int16: return std::to_string(k.int16Default == 7 ? 8 : 7);
    case QuakeSetValue::Real: return k.realDefault == 0.25 ? "0.5" : "0.25";
    }
    return {};
}

} // namespace

// Every key of the table is read into its own field and written back from it: setting one
// key changes exactly its own line of the saved file. A row pointing at another row's field,
// or reading and writing a value differently, changes another line or none.
TEST(QuakeSetKeys, EachKeyReachesItsOwnFieldAndComesBack) {
    const QuakeSet defaults = DefaultQuakeSetRecord("Q");
    EXPECT_EQ(LoadQuakeSet(IniDocument::fromText("[QuakeSet Q]\n"), "Q", {}), defaults)
        << "a section without keys gives the default record";
    const std::vector<std::string> defaultLines = lines(quakeSetText(defaults));

    std::set<std::string_view> seen;
    for (const QuakeSetKey& k : QuakeSetKeys()) {
        SCOPED_TRACE(std::string(k.key));
        EXPECT_TRUE(seen.insert(k.key).second) << "key listed twice";
        const std::string value = otherValue(k);
        bool reported = false;
        const QuakeSet q = LoadQuakeSet(IniDocument::fromText("[QuakeSet Q]\n" + std::string(k.key) + "=" + value + "\n"),
                                        "Q", [&](const core::RunTimeError&, const std::string&) { reported = true; });
        EXPECT_FALSE(reported);
        EXPECT_NE(q, defaults);
        const std::vector<std::string> got = lines(quakeSetText(q));
        ASSERT_EQ(got.size(), defaultLines.size());
        std::vector<std::string> changed;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i] != defaultLines[i]) changed.push_back(got[i]);
        }
        EXPECT_THAT(changed, testing::ElementsAre(std::string(k.key) + "=" + value));
    }
    EXPECT_EQ(seen.size(), QuakeSetKeys().size());
}

// A new record holds the table's defaults: the same file as a QuakeSet read from nothing,
// apart from the game directory, which only DefaultQuakeSetRecord fills in.
TEST(QuakeSetKeys, NewRecordHoldsTheDefaults) {
    QuakeSet fresh;
    fresh.Name = "Q";
    fresh.QuakeDir = DefaultQuakeDir();
    EXPECT_EQ(fresh, DefaultQuakeSetRecord("Q"));
    EXPECT_EQ(QuakeSet().QuakeDir, "");
}

// Several spoilt numbers are named in the order the fields have always been read, which
// is not the order the file writes them in.
TEST(QuakeSetKeys, SpoiltEntriesAreNamedInReadingOrder) {
    std::vector<std::string> descriptions;
    const QuakeSet q = LoadQuakeSet(IniDocument::fromText("[QuakeSet Q]\nGLPlayerMip=99999\nGLWaterAlpha=1e999\n"
                                                          "GLMirrorAlpha=-1e999\nwinmem=70000\nGLWidth=40000\n"
                                                          "GLShadows=1\n"),
                                    "Q", [&](const core::RunTimeError& e, const std::string& context) {
                                        EXPECT_EQ(e.number(), 6);
                                        EXPECT_EQ(context, "<Loading QuakeSet Q from INI File>");
                                        descriptions.push_back(e.description());
                                    });
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_THAT(descriptions[0],
                HasSubstr("(winmem=70000, GLWidth=40000, GLMirrorAlpha=-1e999, GLWaterAlpha=1e999, GLPlayerMip=99999)"));
    EXPECT_EQ(q.GLPlayerMip, -3);
    EXPECT_EQ(q.GLWidth, 640);
    EXPECT_EQ(q.GLWaterAlpha, -1.4);
    EXPECT_EQ(q.GLMirrorAlpha, -1.3);
    EXPECT_EQ(q.OpsX[0], -1);
    EXPECT_EQ(q.GLShadows, 1) << "a good number among bad ones is read";
}
