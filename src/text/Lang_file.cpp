#include "text/Lang_file.h"

#include <fstream>
#include <pugixml.hpp>

#include "platform/Kept_file.h"
#include "platform/Xml.h"

std::shared_ptr<const Lang_file> Lang_file::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    auto failed = [](Status s) {
        auto f = std::make_shared<Lang_file>();
        f->status = s;
        return f;
    };
    if (!in) return failed(Status::missing);
    std::string content;
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (content.size() > max_bytes) return failed(Status::broken);
    }
    if (in.bad()) return failed(Status::missing);
    static Kept_file<Lang_file> kept;
    return kept.Get(file, content, [](std::string_view text) {
        auto f = std::make_shared<Lang_file>();
        pugi::xml_document doc;
        if (!xml::Parse(doc, text)) {
            f->status = Status::broken;
            return f;
        }
        f->status = Status::ok;
        xml::Walk(doc, [&f](const pugi::xml_node& n) {
            f->entries.push_back({n.name(), n.attribute("name").value()});
        });
        return f;
    });
}
