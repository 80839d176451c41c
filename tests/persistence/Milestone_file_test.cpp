// The milestones' file is written straight into text, without a document:
// the text is byte for byte what pugixml writes for the same tree (so files
// written before read the same and the file still opens as it did) and it
// reads back to what was written.
#include "persistence/Milestone_file.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/Number_format.h"
#include "platform/Xml.h"

namespace {

// The file as a pugixml document of the same elements and attributes,
// indented: the form the game wrote before it wrote the text itself.
std::string Through_pugixml(const Milestone_file& f) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Milestones");
    root.append_attribute("next_life").set_value(num::Int(f.next_life).c_str());
    for (const Milestone_earned& m : f.earned) {
        pugi::xml_node n = root.append_child("milestone");
        n.append_attribute("key").set_value(m.key.c_str());
        n.append_attribute("date").set_value(m.date.c_str());
        n.append_attribute("life").set_value(num::Int(m.life).c_str());
        n.append_attribute("name").set_value(m.name.c_str());
        n.append_attribute("age").set_value(num::Int(m.age).c_str());
        n.append_attribute("year").set_value(num::Int(m.year).c_str());
        n.append_attribute("lives").set_value(num::Int(m.lives).c_str());
        n.append_attribute("last_life").set_value(num::Int(m.last_life).c_str());
    }
    const Life_progress& p = f.current;
    pugi::xml_node c = root.append_child("current");
    c.append_attribute("life").set_value(num::Int(p.life).c_str());
    c.append_attribute("illnesses").set_value(num::Int(p.illnesses).c_str());
    c.append_attribute("bonds_to_term").set_value(num::Int(p.bonds_to_term).c_str());
    c.append_attribute("crises").set_value(num::Int(p.crises).c_str());
    c.append_attribute("in_crisis").set_value(num::Bool(p.in_crisis).c_str());
    c.append_attribute("crisis_worth").set_value(num::Int(p.crisis_worth).c_str());
    for (const std::string& k : p.earned)
        c.append_child("earned").append_attribute("key").set_value(k.c_str());
    return xml::To_string_pretty(doc);
}

Milestone_file With(std::vector<std::string> current_earned, std::string name) {
    Milestone_file f;
    f.next_life = 12;
    f.current.life = 11;
    f.current.illnesses = 3;
    f.current.bonds_to_term = 2;
    f.current.crises = 1;
    f.current.in_crisis = true;
    f.current.crisis_worth = -9007199254740993;
    for (const std::string& k : current_earned) f.Earn(k, name, 34, 2041, "2026-05-17");
    return f;
}

}  // namespace

TEST(Milestone_file, TextIsWhatPugixmlWritesAndReadsBackWhole) {
    struct Case {
        const char* what;
        Milestone_file file;
    };
    const Case cases[] = {
        {"an empty record", Milestone_file{}},
        {"a life under way, nothing earned", With({}, "Ann")},
        {"earned in this life", With({"first_job", "first_100k"}, "Ann Lee")},
        // Quotes, '&', '<', '>', control characters, UTF-8 and a NUL, which
        // ends a text for pugixml.
        {"a name to escape",
         With({"first_job"}, std::string("A \"Q\" & <b> \t\x01 \xc3\xa9") + '\0' + "cut")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.file.Text();
        EXPECT_EQ(text, Through_pugixml(c.file));
        std::string why;
        const Milestone_file back = Milestone_file::Parse(text, &why);
        EXPECT_EQ(why, "");
        EXPECT_EQ(back.Text(), text);
        EXPECT_EQ(back.current.earned, c.file.current.earned);
        ASSERT_EQ(back.earned.size(), c.file.earned.size());
        for (size_t i = 0; i < back.earned.size(); ++i)
            EXPECT_EQ(back.earned[i].name,
                      c.file.earned[i].name.substr(0, c.file.earned[i].name.find('\0')));
    }
}
