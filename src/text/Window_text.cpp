// The window's setting texts, read from the language resources by key.
#include "text/Window_text.h"

#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>

#include "platform/Files.h"
#include "platform/Xml.h"
#include "text/Text_manager.h"

namespace {

using Member = std::string Window_text::*;

const std::unordered_map<std::string_view, Member>& Members() {
    static const std::unordered_map<std::string_view, Member> m = {
#define WF_WINDOW_MEMBER(name) {#name, &Window_text::name},
        WF_WINDOW_TEXTS(WF_WINDOW_MEMBER)
#undef WF_WINDOW_MEMBER
    };
    return m;
}

bool Read(Window_text& t, const std::filesystem::path& file) {
    // Language resources are small; anything far larger is none of ours.
    auto content = files::Read_all(file, 16u << 20);
    if (!content) return false;
    pugi::xml_document doc;
    if (!xml::Parse(doc, *content)) return false;
    const auto& members = Members();
    xml::Walk(doc, [&](const pugi::xml_node& n) {
        auto it = members.find(std::string_view(n.name()));
        if (it != members.end()) t.*(it->second) = n.attribute("name").value();
    });
    return true;
}

}  // namespace

void Window_text::Load(const std::filesystem::path& resources, int lang) {
    for (const auto& [key, m] : Members()) (this->*m).clear();
    const auto& codes = Text_manager::lang_codes;
    const size_t i = lang >= 0 && size_t(lang) < codes.size() ? size_t(lang) : 0;
    this->lang = lang;
    if (Read(*this, resources / "Lang" / (codes[i] + ".xml"))) return;
    if (i != 0) Read(*this, resources / "Lang" / (codes[0] + ".xml"));
}

const std::vector<std::string>& Window_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_WINDOW_KEY(name) #name,
        WF_WINDOW_TEXTS(WF_WINDOW_KEY)
#undef WF_WINDOW_KEY
    };
    return keys;
}
