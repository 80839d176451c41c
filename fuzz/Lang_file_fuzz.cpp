// A language resource on arbitrary bytes, read as each of the twelve
// languages: the catalogue, the story and the window texts fill from it, and
// every pattern and counted text is put together with figures in that
// language's plural rule. Never a crash, a hang or a text that grows past
// what its pattern and figures make.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "persistence/Params.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"
#include "text/Window_text.h"

namespace {

const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/wf-fuzz-lang-XXXXXX"
                                                                     : "/tmp/wf-fuzz-lang-XXXXXX";
        if (!mkdtemp(tmpl.data())) std::abort();
        static std::filesystem::path made = tmpl;
        std::filesystem::create_directories(made / "Lang");
        std::atexit([] { std::filesystem::remove_all(made); });
        return made;
    }();
    return dir;
}

void Check(const std::string& out, std::string_view pattern, size_t figures) {
    // Each {k} gives at most its figure; a pattern that names none gets them
    // all after it.
    if (out.size() > pattern.size() * (1 + figures) + 64 * figures + 8) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int lang = data[0] % int(Text_manager::lang_codes.size());
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto file = Dir() / "Lang" / (Text_manager::lang_codes[size_t(lang)] + ".xml");
    {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(body.data(), std::streamsize(body.size()));
    }
    Params::Reset_class_values();
    Params::lang = lang;
    Text_manager t;
    t.resources = Dir();
    t.debug_log = [](const std::string&) {};
    t.LoadText();
    Story_text story;
    story.Load(Dir(), lang);
    Window_text window;
    window.Load(Dir(), lang);

    const std::string_view a = "1,234", b = "Ann \"Q\" Lee", c = "{0}{1}";
    for (const std::string* p :
         {&t.n_weeks, &t.n_diamonds, &t.date_txt, &t.buy_q_txt, &t.sell_q_txt, &t.for_sum_txt,
          &t.buy_for_txt, &t.sell_est_q_txt, &t.sold_bus_txt, &t.rel_for_q_txt, &t.obl_default_t1,
          &t.obl_default_t2, &t.obl_default_t3, &t.take_max, &t.repay_max, &t.max_txt,
          &t.sector_txt, &t.win_txt, &window.ui_scale_auto, &window.ui_bought,
          &window.ui_folder_in_use}) {
        Check(t.Format(*p, {}), *p, 0);
        Check(t.Format(*p, {a}), *p, 1);
        Check(t.Format(*p, {a, b, c}), *p, 3);
    }
    for (int64_t n : {int64_t(0), int64_t(1), int64_t(2), int64_t(5), int64_t(11), int64_t(21),
                      int64_t(22), int64_t(101), int64_t(-3), INT64_MIN, INT64_MAX}) {
        const int form = t.Plural(n);
        if (form < 0 || form >= 3) std::abort();
        Check(t.Count(t.n_weeks, n), t.n_weeks, 1);
        Check(t.Count(t.n_diamonds, n), t.n_diamonds, 1);
    }
    for (int m : {-1, 0, 11, 12, 1000}) (void)t.Date(3, m, 2030);
    (void)story.Labelled(story.life_over, b);
    return 0;
}
