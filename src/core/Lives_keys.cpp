// The keys of the texts that the lives' data names, from its file's keys.
#include "core/Lives_keys.h"

#include <map>
#include <pugixml.hpp>

#include "platform/Files.h"
#include "platform/Game_data.h"
#include "platform/Xml.h"

// The list is built once per resources path and kept for the life of the process, so a later
// change to the file is not seen. Callers get a copy.
std::vector<std::string> Lives_text_keys(const std::filesystem::path& resources) {
    static std::map<std::filesystem::path, std::vector<std::string>> kept;
    if (auto it = kept.find(resources); it != kept.end()) return it->second;
    std::filesystem::path file = resources / "milestones.xml";
    if (!files::Exists(file)) file = game_data::Find("milestones.xml").dir / "milestones.xml";
    std::vector<std::string> keys;
    pugi::xml_document doc;
    // At most 1 MiB is read. A file that cannot be read or parsed gives an empty list, which is
    // kept as well.
    auto text = files::Read_all(file, 1u << 20);
    if (text && xml::Parse(doc, *text))
        for (pugi::xml_node n : doc.document_element().children()) {
            std::string k = n.attribute("key").value(), kind = n.name();
            if (k.empty()) continue;
            // A milestone "x" names two texts, ms_x and ms_x_d; ribbons and goals name one each,
            // and other elements are skipped.
            if (kind == "milestone") {
                keys.push_back("ms_" + k);
                keys.push_back("ms_" + k + "_d");
            } else if (kind == "ribbon") {
                keys.push_back("rb_" + k);
            } else if (kind == "goal") {
                keys.push_back("wg_" + k);
            }
        }
    return kept[resources] = std::move(keys);
}
