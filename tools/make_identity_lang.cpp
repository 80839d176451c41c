// Writes the identity language resource, in which every text is its own key,
// so that tests and console runs read how a text was composed
// ("spending_header: 1,234", "buy_q_txt(10; 3,200)") instead of a translation.
//
//   make_identity_lang tests/data/identity/Lang/EN.xml
#include <cstdio>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "core/Coach.h"
#include "core/Lives_keys.h"
#include "text/Coach_text.h"
#include "text/Lives_text.h"
#include "text/Play_text.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"
#include "text/Window_text.h"

// Exits with 2 on a wrong argument count, before any key is gathered, with 1 if the save fails and
// with 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.xml\n", argv[0]);
        return 2;
    }
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Lang");
    std::set<std::string> written;
    // Each new key becomes an empty element that carries the key twice: "buy_q_txt" gives
    // <buy_q_txt name="buy_q_txt" />. Since pugixml does not check element names, a key must be a
    // valid XML name. A key found in several lists is written once, under the earliest heading, so
    // reordering the blocks below can move entries.
    auto add = [&](const std::string& key) {
        if (!written.insert(key).second) return;
        root.append_child(key.c_str()).append_attribute("name") = key.c_str();
    };
    root.append_child(pugi::node_comment).set_value(" The game's catalogue ");
    for (const auto& key : Text_manager::Keys()) add(key);
    root.append_child(pugi::node_comment).set_value(" The main menu ");
    for (const auto& key : Text_manager::Menu_keys()) add(key);
    root.append_child(pugi::node_comment).set_value(" The life's story ");
    for (const auto& key : Story_text::Keys()) add(key);
    root.append_child(pugi::node_comment).set_value(" The window's settings ");
    for (const auto& key : Window_text::Keys()) add(key);
    root.append_child(pugi::node_comment).set_value(" The coach ");
    // Coach keys come from code and from coach.xml, so a key added to either needs a new run of
    // this tool.
    for (const auto& key : Coach_text::Keys()) add(key);
    for (const auto& key : Coach_book::Read(WF_SOURCE_ASSETS "/coach.xml").Keys()) add(key);
    root.append_child(pugi::node_comment).set_value(" Play on and the price alerts ");
    for (const auto& key : Play_text::Keys()) add(key);
    root.append_child(pugi::node_comment).set_value(" Lives worth keeping ");
    for (const auto& key : Lives_text::Keys()) add(key);
    for (const auto& key : Lives_text_keys(WF_SOURCE_ASSETS)) add(key);
    // The document is built in memory and written only here; save_file does not create a missing
    // output directory but returns false.
    if (!doc.save_file(argv[1], "  ", pugi::format_default, pugi::encoding_utf8)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
