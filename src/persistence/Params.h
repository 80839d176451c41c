#pragma once
// What outlives a scene: the player's settings (language, volumes, one-time
// flags), kept in "params.xml" in the data directory, and the parameters the
// menu hands to the game scene. The values are class-wide; a component in
// each scene loads the file when the scene starts and applies the volumes.
#include <filesystem>
#include <functional>
#include <string>

class Audio;

class Params {
public:
    // Class-wide values.
    static inline int lang = 0;
    static inline float s_vol = 0.5f;
    static inline float m_vol = 0.5f;
    static inline bool local_save_warned = false;
    static inline bool early_end_offered = false;
    static inline bool rate_asked = false;
    // Scene parameters, never written.
    static inline bool load_game = false;
    static inline int country = 0;
    static inline int biogr = 0;
    static inline std::string char_name = "Alex Morgan";
    static constexpr const char* default_char_name = "Alex Morgan";

    // Per component.
    std::string filename = "params";
    bool lang_selected = false;
    std::filesystem::path data_dir;
    Audio* audio = nullptr;  // the scene's button-sound and music sources
    // Debug log sink ("Load Error" and friends); stderr when unset.
    std::function<void(const std::string&)> debug_log;

    Params(std::filesystem::path data_dir, Audio* audio);

    // Scene start: reads the file, then applies the volumes.
    void Start();
    void Load();
    void Apply_volumes();

    void Set_lang(int v);
    int Get_lang() const { return lang; }
    void Set_m_vol(float v);
    void Set_s_vol(float v);
    void Set_e_game_offer(bool v);
    void Set_rate_asked(bool v);
    void Set_local_save_false();
    void Set_local_save_true();  // the warning's acknowledge button
    void Set_load_dat(bool v) { load_game = v; }
    bool Get_load_dat() const { return load_game; }
    void Set_country(int v) { country = v; }
    void Set_bio(int v) { biogr = v; }
    void Set_name(const std::string& v) { char_name = v; }

    // Writes all six elements from the current values, replacing the file.
    void Set_data();
    std::filesystem::path File() const { return data_dir / (filename + ".xml"); }
    // Back to the first-start values (tests and a fresh process).
    static void Reset_class_values();

private:
    void Log(const std::string& s) const;
};
