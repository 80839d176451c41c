// A save in the form the game writes is read straight from its text, any
// other text through pugixml. A save comes from outside, so both ways must
// read every text alike: the same record, the same notices, the same
// refusal. A text with a newline after it is the same document but never in
// the writer's form, so reading it is the pugixml way of reading the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game_config.h"
#include "persistence/Save_limits.h"
#include "persistence/Save_reader.h"
#include "persistence/Saver.h"
#include "platform/Xml.h"

namespace {

std::string Read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Reading {
    bool read = false;
    Variables v;
    std::vector<std::string> notices;
};

class Save_reader_paths : public ::testing::Test {
protected:
    static const Game_config& Config() {
        static const Game_config c(Game_config::Default_path());
        return c;
    }
    void SetUp() override { Config().Apply_start(start); }

    Reading Read(std::string_view text) {
        Reading r;
        r.v = start;
        Save_reader reader(limits, [&r](const std::string& n) { r.notices.push_back(n); });
        r.read = reader.Read(text, r.v);
        return r;
    }
    bool Raw(std::string_view text) {
        std::vector<xml::Element> out;
        size_t tags = 0;
        return xml::Scan_raw(text, out, limits.elements, tags) == xml::Scan::Raw;
    }
    // Reads text both ways, and once more right after a continue's check
    // (which keeps its scan for the reading); true when it was in the
    // writer's form. The check says the same both ways too.
    bool Expect_alike(const std::string& text, const std::string& what) {
        const Reading fast = Read(text), slow = Read(text + "\n");
        EXPECT_EQ(fast.read, slow.read) << what;
        EXPECT_EQ(fast.notices, slow.notices) << what;
        if (!(fast.v == slow.v))
            ADD_FAILURE() << what << ": another record; saved they read\n"
                          << Saver::Raw_text(fast.v, limits) << "\nand\n"
                          << Saver::Raw_text(slow.v, limits);
        const bool readable = Save_reader::Readable(text);
        const Reading checked = Read(text);
        EXPECT_EQ(readable, Save_reader::Readable(text + "\n")) << what;
        EXPECT_EQ(fast.read, checked.read) << what;
        EXPECT_EQ(fast.notices, checked.notices) << what;
        EXPECT_TRUE(fast.v == checked.v) << what << ": another record after the check";
        return Raw(text);
    }
    // The game's own saves: the seeds of the save reader's fuzz target
    // (which must start from the writer's form to reach the quick reading)
    // and a fresh game's.
    std::vector<std::pair<std::string, std::string>> Own_saves() {
        std::vector<std::pair<std::string, std::string>> saves;
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(WF_FUZZ_CORPUS) / "Save_reader"))
            saves.push_back({e.path().filename().string(), Read_file(e.path())});
        saves.push_back({"a new game", Saver::Raw_text(start, limits)});
        return saves;
    }

    Save_limits limits = Save_limits::Of_game(Config());
    Variables start;
};

// The value at the n-th ` value="…"` of text, as [begin, end).
std::pair<size_t, size_t> Value_at(const std::string& text, size_t n) {
    size_t at = 0;
    for (size_t k = 0; k <= n; ++k) {
        at = text.find(" value=\"", at);
        if (at == std::string::npos) return {std::string::npos, 0};
        at += 8;
    }
    return {at, text.find('"', at)};
}

// The self-closing tags of text, as [begin, end).
std::vector<std::pair<size_t, size_t>> Leaf_tags(const std::string& text) {
    std::vector<std::pair<size_t, size_t>> tags;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        if (text[close - 1] == '/') tags.push_back({at, close + 1});
    }
    return tags;
}

}  // namespace

TEST_F(Save_reader_paths, TheGamesOwnSavesAreReadStraightAndAlike) {
    for (const auto& [name, text] : Own_saves()) {
        EXPECT_TRUE(Expect_alike(text, name)) << name << " is not in the writer's form";
        const Reading r = Read(text);
        EXPECT_TRUE(r.read) << name;
        EXPECT_TRUE(r.notices.empty()) << name;
        EXPECT_EQ(Saver::Raw_text(r.v, limits), Saver::Raw_text(Read(Saver::Raw_text(r.v, limits)).v, limits))
            << name;
    }
}

// A continue's check keeps its scan for the reading that follows: a reader
// with fewer elements allowed still refuses the text, and another text read
// next is read as itself.
TEST_F(Save_reader_paths, TheCheckedScanGoesOnlyToTheSameTextWithinTheLimits) {
    const std::string save = Saver::Raw_text(start, limits);
    const Reading plain = Read(save);
    limits.elements = 10;
    const Reading small = Read(save);
    ASSERT_TRUE(Save_reader::Readable(save));
    const Reading checked_small = Read(save);
    EXPECT_FALSE(checked_small.read);
    EXPECT_EQ(checked_small.notices, small.notices);
    limits = Save_limits::Of_game(Config());
    Variables other = start;
    other.money = 4242;
    ASSERT_TRUE(Save_reader::Readable(save));
    const Reading next = Read(Saver::Raw_text(other, limits));
    EXPECT_EQ(next.v.money, 4242);
    EXPECT_TRUE(plain.read);
    EXPECT_FALSE(Save_reader::Readable("<GameSettings/>"));
    EXPECT_FALSE(Save_reader::Readable("<Other><money value=\"1\"/></Other>"));
}

// Hostile texts made from a save: the named cases are the edges of the
// writer's form; the mutations find the rest.
TEST_F(Save_reader_paths, HostileTextsAreReadAlike) {
    const std::string save = Read_file(std::filesystem::path(WF_FUZZ_CORPUS) / "Save_reader" / "small.xml");
    ASSERT_TRUE(Raw(save));
    auto with_value = [&](size_t n, const std::string& v) {
        std::string t = save;
        const auto [b, e] = Value_at(t, n);
        if (b != std::string::npos) t.replace(b, e - b, v);
        return t;
    };
    const size_t cut = save.find("/>") + 2;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"BOM", "\xEF\xBB\xBF" + save},
        {"declaration", "<?xml version=\"1.0\"?>" + save},
        {"comment", save.substr(0, cut) + "<!-- a -->" + save.substr(cut)},
        {"CDATA", save.substr(0, cut) + "<![CDATA[<money value=\"1\"/>]]>" + save.substr(cut)},
        {"doctype", "<!DOCTYPE GameSettings [<!ENTITY m \"5\">]>" + save},
        {"unterminated tag", save.substr(0, cut - 1)},
        {"unterminated root", save.substr(0, save.rfind('<'))},
        {"truncated in a value", save.substr(0, Value_at(save, 1).first + 1)},
        {"NUL in a value", with_value(1, std::string("1\0" "2", 3))},
        {"NUL after the root", save + std::string("\0", 1)},
        {"defined entity", with_value(1, "&m;")},
        {"named entities", with_value(0, "&lt;&gt;&amp;&quot;&apos;")},
        {"character numbers", with_value(0, "&#65;&#0065;&#x41;&#10;&#128;&#0;")},
        {"bare ampersand", with_value(0, "a&b")},
        {"raw less-than", with_value(0, "a<b")},
        {"tab and return", with_value(0, "a\tb\rc\nd")},
        {"huge integer", with_value(1, "99999999999999999999999999")},
        {"huge float", with_value(2, "1e39")},
        {"tiny float", with_value(2, "1e-50")},
        {"long float", with_value(2, "1.00000000000000000000000000000001")},
        {"NaN", with_value(2, "nan")},
        {"infinity", with_value(2, "-inf")},
        {"hexadecimal", with_value(1, "0x10")},
        {"signs", with_value(1, "+-5")},
        {"attribute before value", [&] {
             std::string t = save;
             t.replace(t.find(" value=\""), 8, " other=\"1\" value=\"");
             return t;
         }()},
        {"two values", [&] {
             std::string t = save;
             t.insert(t.find("\"/>") + 1, " value=\"7\"");
             return t;
         }()},
        {"single quotes", [&] {
             std::string t = save;
             const auto [b, e] = Value_at(t, 0);
             t[b - 1] = t[e] = '\'';
             return t;
         }()},
        {"space before the end", [&] {
             std::string t = save;
             t.replace(t.find("\"/>"), 3, "\" />");
             return t;
         }()},
        {"text in the root", save.substr(0, cut) + "text" + save.substr(cut)},
        {"two roots", save + save},
        {"end tag of another name", save.substr(0, save.rfind('<')) + "</Other>"},
    };
    for (const auto& [what, text] : cases) Expect_alike(text, what);

    // Mutations of the game's saves: values replaced by hostile ones and
    // elements swapped or repeated keep the writer's form and are read the
    // quick way; pieces put in, bytes cut and texts truncated mostly not.
    const std::vector<std::string> values = {
        "", "-", "nan", "inf", "1e39", "-1e39", "1e-45", "3.4028235e38", "99999999999999999999",
        "-9223372036854775809", "2147483648", "0.1", "1E+07", "007", " 5", "5 ", "True", "true",
        "&#49;", "&amp;", "\xC3\xA9", "1.5e", ".", "1..2", "-0", "0e0"};
    const std::vector<std::string> pieces = {"<", ">", "/", "\"", "&", "&#", ";", " ", "=", "a",
                                             "0", "\n", "<!--c-->", "<![CDATA[x]]>", "&lt;",
                                             "&#65;", "&#0;", std::string("\0", 1), "\xEF\xBB\xBF",
                                             "<a>", "</a>", "<b/>", " value=\"1\""};
    std::mt19937 gen(17);
    size_t quick = 0, mutants = 0;
    for (const auto& [name, own] : Own_saves()) {
        const size_t rounds = own.size() > 10000 ? 150 : 1500;
        const auto leaves = Leaf_tags(own);
        ASSERT_FALSE(leaves.empty()) << name;
        for (size_t round = 0; round < rounds; ++round) {
            std::string text = own;
            for (int m = 1 + int(gen() % 3); m > 0; --m) {
                const size_t at = gen() % (text.size() + 1);
                switch (gen() % 6) {
                    case 0: {
                        const auto [b, e] = Value_at(text, gen() % 200);
                        if (b != std::string::npos && e != std::string::npos)
                            text.replace(b, e - b, values[gen() % values.size()]);
                        break;
                    }
                    case 1: {  // two elements swapped; the text is still the one mutated
                        const auto tags = Leaf_tags(text);
                        if (tags.size() < 2) break;
                        auto x = tags[gen() % tags.size()], y = tags[gen() % tags.size()];
                        if (x.first > y.first) std::swap(x, y);
                        if (x.second > y.first) break;
                        const std::string a = text.substr(x.first, x.second - x.first);
                        const std::string b = text.substr(y.first, y.second - y.first);
                        text.replace(y.first, b.size(), a);
                        text.replace(x.first, a.size(), b);
                        break;
                    }
                    case 2: {  // an element of the save repeated elsewhere
                        const auto tags = Leaf_tags(text);
                        if (tags.empty()) break;
                        const auto x = tags[gen() % tags.size()], y = tags[gen() % tags.size()];
                        text.insert(y.first, text.substr(x.first, x.second - x.first));
                        break;
                    }
                    case 3: text.insert(at, pieces[gen() % pieces.size()]); break;
                    case 4:
                        if (at < text.size()) text.erase(at, 1 + gen() % 4);
                        break;
                    default: text.resize(at);
                }
            }
            ++mutants;
            quick += Expect_alike(text, name + ", mutant " + std::to_string(round));
            if (HasFailure()) return;  // one mutant's report is enough to go on
        }
    }
    EXPECT_GT(quick, mutants / 4) << "the mutations should often keep the writer's form";
}
