/*
 * Holds the XML helpers to what pugixml does. Small documents with written-out results cover
 * parsing, the raw and pretty texts and the walk over a tree. The writer and the scanner, which
 * work without a tree, are tried on random documents with pugixml as the reference: the writer
 * must give the bytes of an equal tree, and the scanner must list the elements that Parse and
 * List_elements find in the same text. The seeds are fixed, so a failure can be repeated. The
 * scanner takes its input from the writer, which ties the two to one form.
 */
#include "platform/Xml.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Xml, ParseRefusesWhatIsNotWellFormed) {
    pugi::xml_document doc;
    EXPECT_TRUE(xml::Parse(doc, "<GameSettings><year value=\"3\" /></GameSettings>"));
    EXPECT_STREQ(doc.child("GameSettings").child("year").attribute("value").value(), "3");

    // The same document is used throughout and still holds the tree parsed above, so a refused
    // text must also clear what was there. Two roots or a comment alone are refused as well: a
    // document needs exactly one root element.
    const char* bad[] = {"", "   ", "plain text", "<a>", "<a></b>", "<a><b></a></b>",
                         "<a/><b/>", "<a x=1/>", "<a x=\"1/>", "<!-- only a comment -->", "<a/>junk<"};
    for (const char* text : bad) {
        EXPECT_FALSE(xml::Parse(doc, text)) << text;
        EXPECT_FALSE(doc.first_child()) << "nothing half-parsed is left: " << text;
    }
}

TEST(Xml, SerialisesRawAndPretty) {
    pugi::xml_document doc;
    auto root = doc.append_child("GameSettings");
    root.append_child("player_name").append_attribute("value") = "A<&>\"'\n";
    auto list = root.append_child("estate_sizes_node");
    list.append_child("estate_sizes").append_attribute("value") = "1";
    list.append_child("estate_sizes").append_attribute("value") = "2";

    std::string raw = xml::To_string_raw(doc);
    EXPECT_EQ(raw.find("<?xml"), std::string::npos);
    // The value of player_name ends in a newline, so this also shows that it is written as a
    // character reference. A bare one in an attribute would be read back as a space.
    EXPECT_EQ(raw.find('\n'), std::string::npos) << raw;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(raw.rfind("<GameSettings><player_name value=", 0), 0u) << raw;

    std::string pretty = xml::To_string_pretty(doc);
    EXPECT_EQ(pretty.rfind("<?xml version=\"1.0\"?>\n<GameSettings>\n  <player_name", 0), 0u) << pretty;
    EXPECT_NE(pretty.find("\n    <estate_sizes value=\"2\" />"), std::string::npos) << pretty;

    // Both forms read back to the same text, special characters included.
    for (const std::string& text : {raw, pretty}) {
        pugi::xml_document back;
        ASSERT_TRUE(xml::Parse(back, text));
        EXPECT_STREQ(back.child("GameSettings").child("player_name").attribute("value").value(),
                     "A<&>\"'\n");
        EXPECT_EQ(xml::To_string_raw(back), raw);
    }
}

TEST(Xml, WalkVisitsElementsInDocumentOrder) {
    pugi::xml_document doc;
    ASSERT_TRUE(xml::Parse(doc, "<r><a><b/>text<c><d/></c></a><!-- note --><e/></r>"));
    std::string seen;
    xml::Walk(doc.child("r"), [&](const pugi::xml_node& n) { seen += n.name(); });
    // The node a walk starts from is not visited itself: r is missing here and appears when the
    // walk starts from the document.
    EXPECT_EQ(seen, "abcde");
    seen.clear();
    xml::Walk(doc, [&](const pugi::xml_node& n) { seen += n.name(); });
    EXPECT_EQ(seen, "rabcde");
    seen.clear();
    // Walking a subtree stops at its end.
    xml::Walk(doc.child("r").child("a").child("c"), [&](const pugi::xml_node& n) { seen += n.name(); });
    EXPECT_EQ(seen, "d");
    xml::Walk(pugi::xml_node(), [&](const pugi::xml_node&) { ADD_FAILURE(); });
}

TEST(Xml, DeepNestingDoesNotExhaustTheStack) {
    // A function that called itself for each level would need 200,000 stack frames here, so the
    // walk and the writing have to keep their place without recursion.
    constexpr int depth = 200000;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<n>";
    for (int i = 0; i < depth; ++i) text += "</n>";
    pugi::xml_document doc;
    ASSERT_TRUE(xml::Parse(doc, text));
    int count = 0;
    xml::Walk(doc, [&](const pugi::xml_node&) { ++count; });
    EXPECT_EQ(count, depth);
    // The innermost <n></n> comes back as <n />.
    EXPECT_EQ(xml::To_string_raw(doc).size(), text.size() - 3);
}

}  // namespace

// The save is written without a tree: its writer must give exactly the bytes
// pugixml gives for the same tree, in both forms, whatever the values hold.
TEST(Xml, TextWriterWritesWhatPugixmlWrites) {
    std::mt19937 gen(3);
    auto value = [&] {
        std::string v;
        for (int n = int(gen() % 12); n > 0; --n) {
            switch (gen() % 4) {
                case 0: v.push_back(char(gen() % 256)); break;  // any byte, NUL and controls too
                // Nine characters, and index 9 picks the literal's closing NUL.
                case 1: v.push_back("\"&<>'\\\t\n\r"[gen() % 10]); break;
                case 2: v.append("\u00e9\u0416"); break;
                default: v.push_back(char('a' + gen() % 26)); break;
            }
        }
        return v;
    };
    for (int round = 0; round < 300; ++round) {
        pugi::xml_document doc;
        xml::Text_writer w(true);
        w.Clear();
        w.Open("GameSettings");
        pugi::xml_node root = doc.append_child("GameSettings");
        for (int i = int(gen() % 8); i > 0; --i) {
            if (gen() % 3 == 0) {
                const std::string v = value();
                // The writer gets the whole string, while the tree gets it through c_str, which
                // ends at the first NUL. The texts match only if the writer stops there too: for
                // a, NUL, b both must write just a.
                w.Value("player_name", v);
                root.append_child("player_name").append_attribute("value").set_value(v.c_str());
                continue;
            }
            // A container, empty or not, sometimes with a nested one.
            w.Open("list_node");
            pugi::xml_node c = root.append_child("list_node");
            for (int k = int(gen() % 4); k > 0; --k) {
                if (gen() % 4 == 0) {
                    w.Open("inner_node");
                    pugi::xml_node d = c.append_child("inner_node");
                    if (gen() % 2) {
                        // A number's text, written by either call.
                        const char* const numbers[] = {"1", "-17", "3.25E+08", "NaN", "-Infinity"};
                        const char* n = numbers[gen() % 5];
                        // None of these texts has a character to escape, so both calls must give
                        // the same bytes.
                        if (gen() % 2)
                            w.Number("x", n);
                        else
                            w.Value("x", n);
                        d.append_child("x").append_attribute("value").set_value(n);
                    }
                    w.Close();
                    continue;
                }
                const std::string v = value();
                w.Value("entry", v);
                c.append_child("entry").append_attribute("value").set_value(v.c_str());
            }
            w.Close();
        }
        w.Close();
        // Both forms come from one run of calls. The writer is built with true in this test, where
        // Pretty is asked for as well as Raw.
        ASSERT_EQ(w.Raw(), xml::To_string_raw(doc));
        ASSERT_EQ(w.Pretty(), xml::To_string_pretty(doc));
    }
    // An empty document, and the buffers used again.
    xml::Text_writer w(true);
    w.Clear();
    pugi::xml_document empty;
    EXPECT_EQ(w.Raw(), xml::To_string_raw(empty));
    EXPECT_EQ(w.Pretty(), xml::To_string_pretty(empty));
}

// The save's reader takes a text in the writer's form without pugixml: what
// it accepts it must read exactly as pugixml does, and every text the writer
// writes it must accept. Mutated texts probe the edges of the form.
TEST(Xml, ScanRawReadsWhatPugixmlReads) {
    std::mt19937 gen(11);
    auto value = [&] {
        std::string v;
        for (int n = int(gen() % 10); n > 0; --n) v.push_back(char(gen() % 256));
        // This tail looks escaped already. Its ampersands must be escaped once more on writing and
        // decoded just once on reading, or the five characters of the first entity would come back
        // as one.
        if (gen() % 3 == 0) v.append("&amp;&#10;&quot;&apos;&gt;<>\"'");
        return v;
    };
    // Bits of syntax, with whole and broken character references among them. Each row is padded
    // with NULs to ten bytes, so it can be inserted as a C string or give its first character
    // alone.
    const char pieces[][10] = {"<", ">", "/", "\"", "&", "&#", ";", " ", "=", "a", "0",
                               "\n", "&lt;", "&#65;", "&#0;", "&#128;", "&x;", "?", ":", "\xC3"};
    int accepted = 0, mutated_accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        xml::Text_writer w;
        w.Clear();
        w.Open("GameSettings");
        for (int i = int(gen() % 6); i > 0; --i) {
            if (gen() % 2) {
                w.Value(gen() % 2 ? "a_1" : "Zz", value());
            } else {
                w.Open("list_node");
                for (int k = int(gen() % 3); k > 0; --k) w.Value("e", value());
                w.Close();
            }
        }
        w.Close();
        std::string text = w.Raw();
        const bool mutated = round % 2 == 1;
        if (mutated)
            for (int m = 1 + int(gen() % 3); m > 0; --m) {
                // The position may be the end of the text. An insert is fine there, but a
                // replacement needs an existing character, hence the checks below. An erase that
                // runs past the end is cut short by std::string.
                size_t at = gen() % (text.size() + 1);
                switch (gen() % 3) {
                    case 0: text.insert(at, pieces[gen() % std::size(pieces)]); break;
                    case 1:
                        if (at < text.size()) text.erase(at, 1 + gen() % 3);
                        break;
                    default:
                        if (at < text.size()) text[at] = pieces[gen() % std::size(pieces)][0];
                }
            }
        std::vector<xml::Element> scanned;
        size_t tags = 0;
        // The writer makes at most 16 elements, the root and five lists of two entries, and three
        // edits can add only a few, so the limit of 1000 does not decide the result.
        const xml::Scan r = xml::Scan_raw(text, scanned, 1000, tags);
        if (!mutated) {
            ASSERT_EQ(r, xml::Scan::Raw) << text;
        }
        // Refusing a mutated text is allowed even where pugixml would take it: the scanner may be
        // stricter, but what it accepts must pass the comparisons below.
        if (r != xml::Scan::Raw) continue;
        (mutated ? mutated_accepted : accepted)++;
        pugi::xml_document doc;
        ASSERT_TRUE(xml::Parse(doc, text)) << text;
        std::vector<xml::Element> listed;
        xml::List_elements(doc, listed);
        ASSERT_EQ(scanned.size(), listed.size()) << text;
        std::string scratch;
        for (size_t i = 0; i < listed.size(); ++i) {
            // Names, order and the presence of a value must agree, not only the count. Value_of
            // works with scratch, which is used again for the next element, so its result is
            // copied before comparing.
            ASSERT_EQ(scanned[i].name, listed[i].name) << text;
            ASSERT_EQ(scanned[i].has_value, listed[i].has_value) << text;
            ASSERT_EQ(std::string(xml::Value_of(scanned[i], scratch)), std::string(listed[i].value))
                << text;
        }
    }
    // The loop skips refusals, so without this a scanner that refused every mutated text would
    // pass. Half of the 3000 rounds are mutated, so more than 50 of 1500 must be accepted.
    EXPECT_GT(mutated_accepted, 50) << "the mutations should often keep the form";

    std::vector<xml::Element> out;
    size_t tags = 0;
    // Several of these are well-formed XML, such as single quotes around a value or a space before
    // the closing slash. Not_raw therefore says only that a text is not in the writer's form, not
    // that it is broken.
    for (const char* bad : {"", "<a>", "<a></b>", "<a/><b/>", "<a/> ", " <a/>", "<a value='1'/>",
                            "<a value=\"1\" />", "<a value=\"1\">x</a>", "<?xml version=\"1.0\"?><a/>",
                            "<a value=\"&foo;\"/>", "<a><!-- c --></a>", "<1a/>", "<a:b/>"})
        EXPECT_EQ(xml::Scan_raw(bad, out, 1000, tags), xml::Scan::Not_raw) << bad;
    // The root counts towards the limit: a, b and c make three elements against two allowed.
    EXPECT_EQ(xml::Scan_raw("<a><b/><c/></a>", out, 2, tags), xml::Scan::Too_many);
}
