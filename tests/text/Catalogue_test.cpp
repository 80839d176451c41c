#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Coach.h"
#include "core/Game_config.h"
#include "core/Lives_keys.h"
#include "persistence/Params.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"
#include "support/Config_edit.h"
#include "text/Coach_text.h"
#include "text/Help_texts.h"
#include "text/Lang_file.h"
#include "text/Lives_text.h"
#include "text/Play_text.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"
#include "text/Window_text.h"

namespace fs = std::filesystem;

namespace {

// Every key a language resource has to carry: the game's, the menu's, the
// life story's, the window's settings, the coach's (its card, and the
// texts its shipped steps and hints name), Play on's and the lives worth
// keeping (with the names of what the milestones' data file defines).
std::vector<std::string> All_keys() {
    std::vector<std::string> keys = Text_manager::Keys();
    std::set<std::string> seen(keys.begin(), keys.end());
    for (const auto& k : Text_manager::Menu_keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Story_text::Keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Window_text::Keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Coach_text::Keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Coach_book::Read(fs::path(WF_SOURCE_ASSETS) / "coach.xml").Keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Play_text::Keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Lives_text::Keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Lives_text_keys(WF_SOURCE_ASSETS))
        if (seen.insert(k).second) keys.push_back(k);
    return keys;
}

// Element name -> "name" attribute of its last occurrence, at any depth, the
// way both text loaders read a resource.
std::map<std::string, std::string> Read_texts(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document doc;
    EXPECT_TRUE(xml::Parse(doc, content)) << file << " is not well-formed";
    std::map<std::string, std::string> texts;
    xml::Walk(doc, [&](const pugi::xml_node& n) { texts[n.name()] = n.attribute("name").value(); });
    return texts;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

}  // namespace

TEST(Language_resources, EveryShippedResourceHasEveryKeyWithText) {
    const fs::path dir = fs::path(WF_SOURCE_ASSETS) / "Lang";
    ASSERT_TRUE(fs::exists(dir / "EN.xml"));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        ++files;
        const auto texts = Read_texts(entry.path());
        std::vector<std::string> missing, empty;
        for (const auto& key : All_keys()) {
            const auto it = texts.find(key);
            if (it == texts.end())
                missing.push_back(key);
            else if (it->second.find_first_not_of(" \t\r\n") == std::string::npos)
                empty.push_back(key);
        }
        EXPECT_TRUE(missing.empty()) << entry.path().filename() << " lacks: " << Join(missing);
        EXPECT_TRUE(empty.empty())
            << entry.path().filename() << " has no text for: " << Join(empty);
    }
    EXPECT_GE(files, 1);
}

namespace {

// Every element of a resource in document order: name and "name" attribute.
std::vector<std::pair<std::string, std::string>> Read_elements(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document doc;
    EXPECT_TRUE(xml::Parse(doc, content)) << file << " is not well-formed";
    std::vector<std::pair<std::string, std::string>> elements;
    xml::Walk(doc, [&](const pugi::xml_node& n) {
        if (n.type() == pugi::node_element && n != doc.document_element())
            elements.emplace_back(n.name(), n.attribute("name").value());
    });
    return elements;
}

size_t Leading_spaces(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' ');
}
size_t Trailing_spaces(const std::string& s) {
    size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? s.size() : s.size() - 1 - last;
}

bool Is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The numbers of a text read with a language's marks, as plain digits with
// '.' before the decimals: "3.000.000" in German and "3,000,000" in
// English both read "3000000". A number written in another language's marks
// falls apart into pieces and so no longer matches English.
std::vector<std::string> Numbers(std::string s, const num::Marks& m) {
    // Placeholders are no figures of the text.
    for (size_t p = s.find('{'); p != std::string::npos; p = s.find('{', p))
        s.erase(p, s.find('}', p) == std::string::npos ? 1 : s.find('}', p) - p + 1);
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        if (!Is_digit(s[i])) {
            ++i;
            continue;
        }
        std::string n;
        while (i < s.size() && Is_digit(s[i])) n += s[i++];
        auto three_after = [&](size_t at) {
            return at + 3 <= s.size() && Is_digit(s[at]) && Is_digit(s[at + 1]) &&
                   Is_digit(s[at + 2]) && (at + 3 == s.size() || !Is_digit(s[at + 3]));
        };
        while (s.compare(i, m.group.size(), m.group) == 0 && three_after(i + m.group.size())) {
            n += s.substr(i + m.group.size(), 3);
            i += m.group.size() + 3;
        }
        if (s.compare(i, m.decimal.size(), m.decimal) == 0 && i + 1 < s.size() &&
            Is_digit(s[i + m.decimal.size()])) {
            i += m.decimal.size();
            n += '.';
            while (i < s.size() && Is_digit(s[i])) n += s[i++];
        }
        out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every percent sign where the language sets it: "15%", "15 %" with a
// no-break space, or "%15"; a placeholder ("{0}%") stands for the figure.
bool Percent_signs_placed(const std::string& s, const num::Marks& m) {
    auto figure_starts = [&](size_t i) {
        return i < s.size() && (Is_digit(s[i]) || (s[i] == '{' && i + 2 < s.size() &&
                                                   Is_digit(s[i + 1]) && s[i + 2] == '}'));
    };
    auto figure_ends = [&](size_t i) {  // at the last character of a figure
        return Is_digit(s[i]) || (s[i] == '}' && i >= 2 && Is_digit(s[i - 1]) && s[i - 2] == '{');
    };
    for (size_t p = s.find('%'); p != std::string::npos; p = s.find('%', p + 1)) {
        if (!m.percent_before.empty()) {
            if (!figure_starts(p + 1)) return false;
            continue;
        }
        const std::string_view gap(m.percent_after.data(), m.percent_after.size() - 1);
        if (p < gap.size() + 1 || s.compare(p - gap.size(), gap.size(), gap) != 0 ||
            !figure_ends(p - gap.size() - 1))
            return false;
    }
    return true;
}

// The placeholders of a pattern, "{0}" and the like, in order of number.
std::vector<std::string> Placeholders(const std::string& s) {
    std::vector<std::string> out;
    for (size_t p = s.find('{'); p != std::string::npos; p = s.find('{', p + 1))
        if (p + 2 < s.size() && Is_digit(s[p + 1]) && s[p + 2] == '}')
            out.push_back(s.substr(p, 3));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The forms of a counted text ("{0} week|{0} weeks"), or the text itself.
std::vector<std::string> Forms(const std::string& s) {
    std::vector<std::string> out;
    for (size_t a = 0;;) {
        const size_t bar = s.find('|', a);
        out.push_back(s.substr(a, bar == std::string::npos ? bar : bar - a));
        if (bar == std::string::npos) return out;
        a = bar + 1;
    }
}

// The spaces a text starts and ends with: the code glues texts to numbers and
// to other texts, so a translation has to keep them as English has them.
std::pair<std::string, std::string> Edge_spaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {s, ""};
    return {s.substr(0, first), s.substr(s.find_last_not_of(' ') + 1)};
}

// The figures a text carries, in order of size: "3,000,000", "3.000.000" and
// "3 000 000" (also with a no-break space) are one figure, so each language
// may group its digits its own way but no rule number may get lost or change.
std::vector<std::string> Figures(std::string s) {
    // A placeholder ("{0}") stands for a figure the game puts in, not one of
    // the text's own.
    for (size_t p = s.find('{'); p != std::string::npos; p = s.find('{', p))
        s.erase(p, s.find('}', p) == std::string::npos ? 1 : s.find('}', p) - p + 1);
    auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    auto group_mark = [&](size_t i) -> size_t {  // length of a group mark at i, or 0
        if (s.compare(i, 2, "\xC2\xA0") == 0) return 2;
        if (s.compare(i, 3, "\xE2\x80\xAF") == 0) return 3;
        return (s[i] == ',' || s[i] == '.' || s[i] == ' ') ? 1 : 0;
    };
    std::vector<std::string> figures;
    size_t i = 0;
    while (i < s.size()) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::string figure;
        while (true) {
            while (digit(i)) figure += s[i++];
            const size_t mark = i < s.size() ? group_mark(i) : 0;
            const size_t next = i + mark;
            if (mark == 0 || !digit(next) || !digit(next + 1) || !digit(next + 2) ||
                digit(next + 3))
                break;
            i = next;
        }
        figures.push_back(figure);
    }
    std::sort(figures.begin(), figures.end());
    return figures;
}

}  // namespace

// Each translation against the English master: the keys the game knows,
// each once, with the spaces the joins rely on, the same figures written in
// the language's own marks, the same placeholders, and as many plural forms
// as the language's rule has.
TEST(Language_resources, EveryShippedResourceAgreesWithEnglish) {
    const fs::path dir = fs::path(WF_SOURCE_ASSETS) / "Lang";
    const std::vector<std::string> keys = All_keys();
    const std::set<std::string> known(keys.begin(), keys.end());
    const auto english = Read_texts(dir / "EN.xml");
    for (size_t lang = 0; lang < Text_manager::lang_codes.size(); ++lang) {
        const std::string& code = Text_manager::lang_codes[lang];
        SCOPED_TRACE(code);
        const auto elements = Read_elements(dir / (code + ".xml"));
        const num::Marks& marks = num::Language_of(code);
        std::map<std::string, int> seen;
        std::vector<std::string> unknown, twice, spaces, figures, percent, placeholders, forms;
        for (const auto& [key, value] : elements) {
            if (!known.count(key)) unknown.push_back(key);
            if (++seen[key] == 2) twice.push_back(key);
            const auto en = english.find(key);
            if (en == english.end()) continue;
            const std::string& master = en->second;
            if (Leading_spaces(value) != Leading_spaces(master) ||
                Trailing_spaces(value) != Trailing_spaces(master))
                spaces.push_back(key);
            // Each form of a counted text holds the figures of English's first.
            const std::string first = Forms(master).front();
            for (const std::string& form : Forms(value))
                if (Numbers(form, marks) != Numbers(first, num::Language_of("EN"))) {
                    figures.push_back(key);
                    break;
                }
            if (!Percent_signs_placed(value, marks)) percent.push_back(key);
            if (Placeholders(value) != Placeholders(master)) placeholders.push_back(key);
            if (master.find('|') != std::string::npos) {
                const long n = std::count(value.begin(), value.end(), '|') + 1;
                if (n != 1 && n != Text_manager::Plural_forms(int(lang))) forms.push_back(key);
            }
        }
        EXPECT_TRUE(unknown.empty()) << "keys the game does not know: " << Join(unknown);
        EXPECT_TRUE(twice.empty()) << "keys written twice (the last one wins): " << Join(twice);
        EXPECT_TRUE(spaces.empty())
            << "leading or trailing spaces unlike English: " << Join(spaces);
        EXPECT_TRUE(figures.empty())
            << "figures unlike English or in other marks: " << Join(figures);
        EXPECT_TRUE(percent.empty())
            << "percent signs not where the language sets them: " << Join(percent);
        EXPECT_TRUE(placeholders.empty()) << "placeholders unlike English: " << Join(placeholders);
        EXPECT_TRUE(forms.empty())
            << "plural forms not as the language's rule has them: " << Join(forms);
    }
}

TEST(Language_resources, TranslationsKeepTheEdgeSpacesAndTheFiguresOfEnglish) {
    EXPECT_EQ(Figures("3,000,000 a point, up to 20, 0.3 a week, 50%"),
              (std::vector<std::string>{"0", "20", "3", "3000000", "50"}));
    EXPECT_EQ(Figures("3\xC2\xA0"
                      "000\xC2\xA0"
                      "000 pro Punkt, bis 20, 0,3 pro Woche, %50"),
              Figures("3,000,000 a point, up to 20, 0.3 a week, 50%"));

    const fs::path dir = fs::path(WF_SOURCE_ASSETS) / "Lang";
    const auto english = Read_texts(dir / "EN.xml");
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml" || entry.path().filename() == "EN.xml") continue;
        const auto texts = Read_texts(entry.path());
        for (const auto& [key, en] : english) {
            const auto it = texts.find(key);
            if (it == texts.end()) continue;  // reported by the test above
            EXPECT_EQ(Edge_spaces(it->second), Edge_spaces(en))
                << entry.path().filename() << " " << key << ": \"" << it->second << "\"";
            for (const std::string& form : Forms(it->second))
                EXPECT_EQ(Figures(form), Figures(Forms(en).front()))
                    << entry.path().filename() << " " << key << ": \"" << it->second << "\"";
        }
    }
}

// The help texts that quote the configuration, in every shipped language,
// filled from the shipped game.xml and from one with every quoted entry
// changed: each holds the figures of its own text and those of the
// configuration in use, in the language's marks, and no placeholder is left.
TEST(Language_resources, HelpTextsQuoteTheConfigurationInEveryLanguage) {
    struct Quote {
        std::string_view key;
        std::vector<std::string> shipped, changed;  // by placeholder, as plain figures
    };
    const Quote quotes[] = {
        {"trade_help", {"15", "25", "40"}, {"17", "23", "37.5"}},
        {"job_help", {"10"}, {"9"}},
        {"polit_help1", {"208"}, {"150"}},
        {"bus_help_1", {"15", "30", "1", "6"}, {"12.5", "35", "2", "9"}},
        {"bus_help_3", {"6", "15"}, {"7", "19"}},
    };
    std::string changed = Shipped_config();
    for (auto [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"(<country trade="0.15"/>)", R"(<country trade="0.17"/>)"},
             {R"(<country trade="0.25"/>)", R"(<country trade="0.23"/>)"},
             {R"(<country trade="0.4"/>)", R"(<country trade="0.375"/>)"},
             {R"(job_ap_price="10")", R"(job_ap_price="9")"},
             {R"(<elections period="208"/>)", R"(<elections period="150"/>)"},
             {R"(founder_share="0.15")", R"(founder_share="0.125")"},
             {R"(founder_share="0.25")", R"(founder_share="0.2")"},
             {R"(founder_share="0.30")", R"(founder_share="0.35")"},
             {R"(companies="1")", R"(companies="2")"},
             {R"(companies="6")", R"(companies="9")"},
             {R"(<forecast ap="6" ip="15"/>)", R"(<forecast ap="7" ip="19"/>)"}})
        changed = Replaced(changed, from, to);
    const Game_config shipped_cfg(Game_config::Default_path());
    const Game_config changed_cfg("changed.xml", changed);

    const int lang = Params::lang;
    for (size_t l = 0; l < Text_manager::lang_codes.size(); ++l) {
        const std::string& code = Text_manager::lang_codes[l];
        SCOPED_TRACE(code);
        Params::lang = int(l);
        Text_manager t;
        t.resources = WF_SOURCE_ASSETS;
        t.LoadText();
        const num::Marks& marks = num::Language_of(code);
        for (const Game_config* cfg : {&shipped_cfg, &changed_cfg}) {
            const Help_texts& help = Help_texts::Read(*cfg);
            ASSERT_EQ(help.entries.size(), std::size(quotes));
            for (size_t i = 0; i < help.entries.size(); ++i) {
                const Help_texts::Entry& e = help.entries[i];
                const Quote& q = quotes[i];
                ASSERT_EQ(e.key, q.key);
                SCOPED_TRACE(std::string(q.key) + (cfg == &shipped_cfg ? " shipped" : " changed"));
                const std::string& pattern = t.*e.text;
                const auto& figures = cfg == &shipped_cfg ? q.shipped : q.changed;
                // Every figure quoted somewhere, and nothing but them.
                std::vector<std::string> expected = Numbers(pattern, marks);
                std::set<size_t> placed;
                for (size_t p = pattern.find('{'); p != std::string::npos;
                     p = pattern.find('{', p + 1))
                    if (p + 2 < pattern.size() && Is_digit(pattern[p + 1]) &&
                        pattern[p + 2] == '}') {
                        const size_t k = size_t(pattern[p + 1] - '0');
                        ASSERT_LT(k, figures.size()) << "a placeholder the game does not fill";
                        expected.push_back(figures[k]);
                        placed.insert(k);
                    }
                EXPECT_EQ(placed.size(), figures.size()) << "a figure of the configuration "
                                                            "written into the text: "
                                                         << pattern;
                std::sort(expected.begin(), expected.end());
                const std::string filled = help.Fill(t, e.text);
                EXPECT_EQ(Numbers(filled, marks), expected) << filled;
                EXPECT_EQ(filled.find('{'), std::string::npos) << filled;
            }
        }
    }
    Params::lang = lang;
    num::Use_language("EN");
}

// What the help says of the configuration in words, which no placeholder
// can carry: the management skill takes at most half off the staff's
// salaries, and the government's rating slips by half a point a week in a
// stable economy, falls in a crisis and stagnation and rises in growth and
// a boom.
TEST(Language_resources, HelpTextsSayInWordsWhatTheConfigurationHolds) {
    const Game_config cfg(Game_config::Default_path());
    float discount = 0;
    for (const auto& r : cfg.Rows("business", "manag_skill", 6))
        discount = std::max(discount, cfg.Float(r, "staff_discount"));
    EXPECT_FLOAT_EQ(discount, 0.5f) << "staff_help: \"by up to half\"";
    std::vector<float> drift;
    for (const auto& r : cfg.Rows("politics", "rating_delta", 5))
        drift.push_back(cfg.Float(r, "value"));
    EXPECT_LT(drift[0], 0) << "polit_help1: \"it falls in a crisis\"";
    EXPECT_LT(drift[1], 0) << "polit_help1: \"or stagnation\"";
    EXPECT_FLOAT_EQ(drift[2], -0.005f) << "polit_help1: \"slips by half a point\"";
    EXPECT_GT(drift[3], 0) << "polit_help1: \"rises in growth\"";
    EXPECT_GT(drift[4], 0) << "polit_help1: \"and in a boom\"";
}

TEST(Language_resources, IdentityResourceNamesEveryKeyByItself) {
    const fs::path root = fs::path(WF_TEST_DATA) / "identity";
    const auto texts = Read_texts(root / "Lang" / "EN.xml");
    std::vector<std::string> wrong;
    for (const auto& key : All_keys()) {
        const auto it = texts.find(key);
        if (it == texts.end() || it->second != key) wrong.push_back(key);
    }
    EXPECT_TRUE(wrong.empty()) << "regenerate with tools/make_identity_lang: " << Join(wrong);

    // Loaded through the catalogue, every key reads back as itself.
    const int lang = Params::lang;
    Params::lang = 0;
    Text_manager t;
    t.resources = root;
    t.LoadText();
    Params::lang = lang;
    for (const auto& key : Text_manager::Keys()) {
        const std::string* value = t.Find(key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(*value, key);
    }
    EXPECT_EQ(t.text, "test_text");
    EXPECT_EQ(t.help_msgs[5], "");
}

// Small resources written to a fresh folder, one per test.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("wf_text_" + std::to_string(rd()));
        fs::create_directories(dir / "Lang");
        saved_lang = Params::lang;
        Params::lang = 0;
        text.resources = dir;
        text.debug_log = [this](const std::string& s) { log.push_back(s); };
    }
    void TearDown() override {
        Params::lang = saved_lang;
        Text_manager::filename = "EN";
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& code, const std::string& xml) {
        std::ofstream(dir / "Lang" / (code + ".xml"), std::ios::binary) << xml;
    }
    void Load(int lang) {
        Params::lang = lang;
        text.LoadText();
    }

    fs::path dir;
    int saved_lang = 0;
    Text_manager text;
    std::vector<std::string> log;
};

TEST_F(Catalogue, ElementsFillTheirKeysAtAnyDepthAndTheLastOccurrenceWins) {
    Write(
        "EN",
        "<Lang><close name='first'/>"
        "<a x='1'><b><c><bank_header name='Bank' other='ignored'>content</bank_header></c></b></a>"
        "<unknown name='nothing'/><test_text name='T'/>"
        "<month_10 name='November'/><close name='second'/></Lang>");
    Load(0);
    EXPECT_EQ(text.bank_header, "Bank");
    EXPECT_EQ(text.close, "second");
    EXPECT_EQ(text.text, "T");
    EXPECT_EQ(text.months[10], "November");
    EXPECT_EQ(text.Find("unknown"), nullptr);
    EXPECT_EQ(Text_manager::filename, "Lang/EN");
}

// The texts that take a few keys (Play on, the coach, the window's own) find
// them in the file as filling in its entries in order would.
TEST_F(Catalogue, ALanguageFileFindsAKeyAsItsLastEntryGivesIt) {
    std::string many = "<Lang>";
    for (int i = 0; i < 3000; ++i)
        many += "<k" + std::to_string(i) + " name='" + std::to_string(i) + "'/>";
    many += "<k7 name='again'/></Lang>";
    Write("EN", many);
    auto f = Lang_file::Read(dir / "Lang" / "EN.xml");
    ASSERT_EQ(f->status, Lang_file::Status::ok);
    const std::pair<std::string, const char*> cases[] = {{"k0", "0"},     {"k2999", "2999"},
                                                         {"k7", "again"}, {"k3000", nullptr},
                                                         {"", nullptr},   {"Lang", ""}};
    for (const auto& [key, want] : cases) {
        const std::string* got = f->Find(key);
        if (!want) {
            EXPECT_EQ(got, nullptr) << key;
        } else {
            ASSERT_NE(got, nullptr) << key;
            EXPECT_EQ(*got, want) << key;
        }
    }
    EXPECT_EQ(Lang_file::Read(dir / "Lang" / "none.xml")->Find("k0"), nullptr);
}

TEST_F(Catalogue, KeysThatFillSeveralEntriesFillThemAll) {
    Write("EN",
          "<Lang><growth name='G'/><stagnation name='S'/><stable name='B'/>"
          "<com_ind2 name='Agro'/><stock0 name='IT'/><stock3 name='Fin'/><stock4 name='Energy'/>"
          "</Lang>");
    Load(0);
    struct Case {
        const std::string* entry;
        const char* expected;
    };
    const Case cases[] = {
        {&text.economy_names[3], "G"},
        {&text.subind_names[2], "G"},
        {&text.growth, "G"},
        {&text.economy_names[1], "S"},
        {&text.subind_names[0], "S"},
        {&text.economy_names[2], "B"},
        {&text.subind_names[1], "B"},
        {&text.commod_ind_names[2], "Agro"},
        {&text.bus_ind_names[0], "Agro"},
        {&text.stock_ind_names[0], "IT"},
        {&text.bus_ind_names[1], "IT"},
        {&text.stock_ind_names[3], "Fin"},
        {&text.bus_ind_names[3], "Fin"},
        {&text.stock_ind_names[4], "Energy"},
    };
    for (const auto& c : cases) EXPECT_EQ(*c.entry, c.expected);
    // Energy is no business industry: nothing else took its text.
    EXPECT_EQ(std::count(text.bus_ind_names.begin(), text.bus_ind_names.end(), "Energy"), 0);
}

TEST_F(Catalogue, MissingKeysAndAttributesLeaveEntriesEmptyAndTheSixthHelpStaysEmpty) {
    Write("EN",
          "<Lang><close/><help_msg1 name='one'/><help_msg5 name='five'/><help_msg6 name='six'/>"
          "<help_msgs name='all'/><com_names12 name='Uranium'/></Lang>");
    text.no_money = "left over";  // a second load must not keep it
    text.stock_names = {"Fixed"};
    Load(0);
    EXPECT_EQ(text.close, "");
    EXPECT_EQ(text.no_money, "");
    EXPECT_EQ(text.help_msgs[0], "one");
    EXPECT_EQ(text.help_msgs[4], "five");
    EXPECT_EQ(text.help_msgs[5], "");
    EXPECT_EQ(text.commod_names.size(), 13u);
    EXPECT_EQ(text.commod_names[12], "Uranium");
    EXPECT_EQ(text.commod_names[0], "");
    EXPECT_EQ(text.stock_names, std::vector<std::string>{"Fixed"});
}

TEST_F(Catalogue, LanguageIndexPicksTheResourceAndEnglishStandsInForTheRest) {
    Write("EN", "<Lang><close name='Close'/></Lang>");
    Write("rus", "<Lang><close name='Zakryt'/></Lang>");
    Write("UA", "<Lang><close name='broken'>");  // not well-formed
    struct Case {
        int lang;
        const char* close;
        const char* filename;
    };
    const Case cases[] = {
        {1, "Zakryt", "Lang/rus"}, {0, "Close", "Lang/EN"}, {12, "Close", "Lang/EN"},
        {-1, "Close", "Lang/EN"},  {2, "Close", "Lang/EN"},  // DE is missing
        {10, "Close", "Lang/EN"},                            // UA is broken
    };
    for (const auto& c : cases) {
        Load(c.lang);
        EXPECT_EQ(text.close, c.close) << "lang " << c.lang;
        EXPECT_EQ(Text_manager::filename, c.filename) << "lang " << c.lang;
    }
}

TEST_F(Catalogue, WithoutAnyResourceEverythingStaysEmptyAndIsReported) {
    Load(3);
    EXPECT_EQ(text.close, "");
    EXPECT_EQ(log.size(), 2u);  // the chosen language, then English
}

TEST_F(Catalogue, ListsHandedOverTooShortStillTakeTheirEntries) {
    Write("EN", "<Lang><com_names12 name='Uranium'/></Lang>");
    text.commod_names.clear();
    EXPECT_EQ(text.Find("com_names12"), nullptr);
    Load(0);
    ASSERT_EQ(text.commod_names.size(), 13u);
    EXPECT_EQ(*text.Find("com_names12"), "Uranium");
}

// A game scene's catalogue outlives the scene: the next scene in the same
// language gets it filled, and any other language or a changed file fills it
// again. Two scenes alive at once never share one.
TEST_F(Catalogue, AScenesCatalogueIsKeptFilledForTheNextScene) {
    Write("EN", "<Lang><close name='Close'/></Lang>");
    Write("rus", "<Lang><close name='Zakryt'/></Lang>");
    auto load = [&](Text_manager& t, int lang) {
        t.resources = dir;
        Params::lang = lang;
        t.LoadText();
    };
    Text_manager* first;
    {
        auto a = Text_manager::For_scene();
        first = a.get();
        load(*a, 0);
        EXPECT_EQ(a->close, "Close");
        auto other = Text_manager::For_scene();
        EXPECT_NE(other.get(), a.get());
    }
    auto b = Text_manager::For_scene();
    ASSERT_EQ(b.get(), first);
    EXPECT_EQ(b->close, "Close");  // before any load: the last fill stays
    load(*b, 1);
    EXPECT_EQ(b->close, "Zakryt");
    EXPECT_EQ(Text_manager::filename, "Lang/rus");
    load(*b, 0);
    EXPECT_EQ(b->close, "Close");
    Write("EN", "<Lang><close name='Shut'/><yes name='Yes'/></Lang>");
    load(*b, 0);
    EXPECT_EQ(b->close, "Shut");
    fs::remove(dir / "Lang" / "EN.xml");
    load(*b, 0);
    EXPECT_EQ(b->close, "");
}
