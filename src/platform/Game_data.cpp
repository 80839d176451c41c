#include "platform/Game_data.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

// Set by the build: the data folder relative to the folder of the installed
// executable, and (for a build that is not installed) the source tree's data.
#ifndef WF_BIN_TO_DATA
#define WF_BIN_TO_DATA "../share/weekly-fortune"
#endif

namespace game_data {
namespace {

fs::path Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? fs::path(v) : fs::path();
}

bool Is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

void Say_not_found(std::ostream& err, const char* what, const fs::path& file, const Found& f,
                   const char* hint) {
    err << "weekly-fortune: cannot find " << what << " (" << file.string() << "); looked in:\n";
    for (const auto& d : f.tried) err << "  " << d.string() << "\n";
    if (f.tried.empty()) err << "  nowhere: the game's own folder is unknown\n";
    err << hint << "\n";
}

}  // namespace

std::vector<fs::path> Default_folders() {
    std::vector<fs::path> out;
    // The kernel's own link, so a start through a symbolic link or from any
    // working folder still finds the prefix the binary sits in.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.is_absolute())
        out.push_back((exe.parent_path() / WF_BIN_TO_DATA).lexically_normal());
#ifdef WF_SOURCE_DATA
    out.emplace_back(WF_SOURCE_DATA);
#endif
    return out;
}

Found Find(const fs::path& file, const fs::path& named) {
    Found f;
    f.tried = named.empty() ? Default_folders() : std::vector<fs::path>{named};
    for (const auto& dir : f.tried)
        if (Is_file(dir / file)) {
            f.dir = dir;
            break;
        }
    return f;
}

std::optional<Paths> Locate(const fs::path& resources, const fs::path& config, std::ostream& err) {
    Paths p;
    Found texts = Find(kTexts, resources.empty() ? Env("WF_RESOURCES") : resources);
    if (!texts) {
        Say_not_found(err, "the game's texts", kTexts, texts,
                      "Name the folder that holds Lang/EN.xml with --resources DIR.");
        return std::nullopt;
    }
    p.resources = texts.dir;

    fs::path named_config = config.empty() ? Env("WF_CONFIG") : config;
    if (!named_config.empty()) {
        if (!Is_file(named_config)) {
            err << "weekly-fortune: no configuration file at " << named_config.string() << "\n";
            return std::nullopt;
        }
        p.config = named_config;
        return p;
    }
    Found conf = Find(kConfig);
    if (!conf) {
        Say_not_found(err, "the game's configuration", kConfig, conf,
                      "Name the file with --config FILE.");
        return std::nullopt;
    }
    p.config = conf.dir / kConfig;
    return p;
}

}  // namespace game_data
