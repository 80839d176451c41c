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

#include "persistence/Params.h"
#include "platform/Xml.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"

namespace fs = std::filesystem;

namespace {

// Every key a language resource has to carry: the game's, the menu's and the
// life story's.
std::vector<std::string> All_keys() {
    std::vector<std::string> keys = Text_manager::Keys();
    std::set<std::string> seen(keys.begin(), keys.end());
    for (const auto& k : Text_manager::Menu_keys())
        if (seen.insert(k).second) keys.push_back(k);
    for (const auto& k : Story_text::Keys())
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
std::vector<std::string> Figures(const std::string& s) {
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
            EXPECT_EQ(Figures(it->second), Figures(en))
                << entry.path().filename() << " " << key << ": \"" << it->second << "\"";
        }
    }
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
