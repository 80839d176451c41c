/*
 * Keeps the player's settings in class-wide values and mirrors them to a small XML file. Start
 * loads the file into those values and then pushes the volumes to the audio sources. Each settings
 * setter changes its value first and then rewrites the whole file through Set_data, so loading has
 * to come before the first setter, or the defaults would replace what was stored.
 */
#include "persistence/Params.h"

#include <cmath>
#include <iostream>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Kept_file.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"

Params::Params(std::filesystem::path dir, Audio* a) : data_dir(std::move(dir)), audio(a) {}

void Params::Log(const std::string& s) const {
    if (debug_log) debug_log(s);
    else std::cerr << s << "\n";
}

// Touches only the class-wide values: a component's own lang_selected stays as it is, and nothing
// is written to disk.
void Params::Reset_class_values() {
    lang = 0;
    s_vol = m_vol = 0.5f;
    local_save_warned = early_end_offered = rate_asked = false;
    load_game = false;
    country = biogr = 0;
    char_name = default_char_name;
}

void Params::Start() {
    // Number texts never depend on the machine's locale (see Number_format),
    // so there is no thread-wide convention to switch here.
    Load();
    // Has to follow Load, since it passes on whatever volumes the class-wide values hold at that
    // moment.
    Apply_volumes();
}

namespace {

// The settings file as read: its elements' names and values in document
// order, or that it is no settings file at all. Read again only when the
// file changed (a scene start asks for it every time).
struct Settings_file {
    bool well_formed = false;
    std::vector<std::pair<std::string, std::string>> entries;
};

std::shared_ptr<const Settings_file> Read_settings(const std::filesystem::path& file) {
    static Kept_file<Settings_file> kept;
    return kept.Read(file, 1u << 20, [](std::string_view t) {
        auto f = std::make_shared<Settings_file>();
        pugi::xml_document doc;
        // Returned with well_formed still false, which lets Load tell an unreadable file from a
        // null result.
        if (!xml::Parse(doc, t)) return f;
        f->well_formed = true;
        xml::Walk(doc, [&f](const pugi::xml_node& n) {
            // The texts are copied because doc ends with this lambda. An element without the
            // attribute yields an empty text.
            f->entries.emplace_back(n.name(), n.attribute("value").value());
        });
        return f;
    });
}

}  // namespace

void Params::Load() {
    const std::shared_ptr<const Settings_file> file = Read_settings(File());
    if (!file) {
        lang = 0;
        lang_selected = false;
        s_vol = m_vol = 0.5f;
        return;
    }
    if (!file->well_formed) {
        // A file that cannot be read at all counts as no file.
        Log("Load Error: params.xml is not a valid settings file");
        lang = 0;
        lang_selected = false;
        s_vol = m_vol = 0.5f;
        return;
    }
    // Entries apply in document order, so the last of two equal names wins, and an unknown name
    // leaves ok true and is skipped.
    for (const auto& [element, text] : file->entries) {
        std::string_view name = element;
        std::string_view value = text;
        bool ok = true;
        if (name == "lang") {
            int32_t v;
            ok = num::Parse_int(value, v);
            if (ok) {
                lang = v;
                lang_selected = true;
            }
        } else if (name == "s_vol" || name == "m_vol") {
            float v;
            // NaN and the infinities are refused like any other bad volume.
            ok = num::Parse_float(value, v) && std::isfinite(v);
            if (ok) (name == "s_vol" ? s_vol : m_vol) = v;
        } else if (name == "local_save_warned" || name == "early_end_offered" || name == "r_a") {
            bool v;
            ok = num::Parse_bool(value, v);
            if (ok)
                (name == "r_a" ? rate_asked
                               : name == "early_end_offered" ? early_end_offered : local_save_warned) = v;
        }
        // One bad value resets the language and both volumes, but the loop goes on and later
        // entries still count. With lang 2, an unreadable s_vol and then m_vol 0.3, the result is
        // lang 0, s_vol 0.5 and m_vol 0.3.
        if (!ok) {
            Log("Load Error");
            lang = 0;
            s_vol = m_vol = 0.5f;
        }
    }
}

void Params::Apply_volumes() {
    if (!audio) return;
    audio->Set_volume(Sound::Button, s_vol);
    audio->Set_volume(Sound::Music, m_vol);
}

void Params::Set_data() {
    pugi::xml_document doc;
    auto root = doc.append_child("GameSettings");
    auto add = [&](const char* n, const std::string& v) {
        root.append_child(n).append_attribute("value").set_value(v.c_str());
    };
    add("lang", num::Int(lang));
    add("s_vol", num::Float(s_vol));
    add("m_vol", num::Float(m_vol));
    add("local_save_warned", num::Bool(local_save_warned));
    add("early_end_offered", num::Bool(early_end_offered));
    add("r_a", num::Bool(rate_asked));
    // A failed write is only logged; the values in memory keep the change.
    if (!files::Write_atomic(File(), xml::To_string_pretty(doc))) Log("could not write params.xml");
}

void Params::Set_lang(int v) {
    lang = v;
    Set_data();
}

// Stores and saves without touching the audio sources; Apply_volumes is what hands them the new
// value.
void Params::Set_m_vol(float v) {
    m_vol = v;
    Set_data();
}

void Params::Set_s_vol(float v) {
    s_vol = v;
    Set_data();
}

void Params::Set_e_game_offer(bool v) {
    early_end_offered = v;
    Set_data();
}

void Params::Set_rate_asked(bool v) {
    rate_asked = v;
    Set_data();
}

void Params::Set_local_save_false() {
    local_save_warned = false;
    Set_data();
}

void Params::Set_local_save_true() {
    local_save_warned = true;
    Set_data();
}
