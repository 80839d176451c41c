#pragma once
// The texts of the window's own settings (interface scale, colours,
// recording for bug reports) and of its own notices, read from the same language resources as
// the rest of the game. The console has no use for them.
#include <filesystem>
#include <string>
#include <vector>

// clang-format off
#define WF_WINDOW_TEXTS(X) \
    X(ui_scale) X(ui_scale_auto) X(ui_look) X(ui_look_standard) X(ui_look_colour_blind) \
    X(ui_look_high_contrast) X(ui_record) X(ui_record_note) X(ui_record_fail) X(ui_recording) \
    X(ui_bought) X(ui_no_assets) X(ui_notice_times) X(ui_more_notices) X(ui_close_all) \
    X(ui_not_now) X(ui_folder_in_use) X(quit) X(ui_diamonds) X(ui_diamonds_about) X(ui_ip_about) \
    X(ui_most_buy) X(ui_most_sell)
// clang-format on

class Window_text {
public:
#define WF_WINDOW_DECLARE(name) std::string name;
    WF_WINDOW_TEXTS(WF_WINDOW_DECLARE)
#undef WF_WINDOW_DECLARE

    // The texts of language `lang` (an index of Text_manager::lang_codes)
    // from resources/Lang/<code>.xml; English where that resource is
    // missing or broken. Every text is emptied first.
    void Load(const std::filesystem::path& resources, int lang);
    // Load, unless language `lang` is the one loaded.
    void Follow(const std::filesystem::path& resources, int lang) {
        if (lang != this->lang) Load(resources, lang);
    }
    int lang = -1;  // the language loaded, -1 before the first load

    // Every key, for the catalogue's checks and the identity resource.
    static const std::vector<std::string>& Keys();
};
