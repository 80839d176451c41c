// The save of the large game (Bench_game.h): building the document, writing
// both copies, reading it back and a whole continue from the menu; beside
// them the bare pugixml work on the same document, so that the ratios the
// save and load are held to print from one run (Bench_main.cpp). Then the
// largest life the rules allow: its first continue in a fresh process, the
// next ones, and the bare parse of its save.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "Bench_game.h"
#include "persistence/Saver.h"
#include "platform/Pref_store.h"
#include "platform/Xml.h"

namespace {

// The save document the game stores right now.
std::string Document(Large_game& b) {
    return *b.G().saver.Document();
}

// The document alone: built from the record and serialised, no disk.
void BM_Save_document(benchmark::State& state) {
    Large_game b("doc");
    size_t bytes = 0;
    for (auto _ : state) {
        auto doc = b.G().saver.Document();
        bytes = doc->size();
        benchmark::DoNotOptimize(doc->data());
    }
    state.counters["doc_bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_Save_document)->Unit(benchmark::kMicrosecond);

// The same tree as the save's (names and values already texts) built with
// pugixml alone and serialised into a string the way the game stores it.
void BM_Bare_build_serialise(benchmark::State& state) {
    Large_game b("bare-build");
    const std::string text = Document(b);
    pugi::xml_document parsed;
    parsed.load_buffer(text.data(), text.size());
    struct Node {
        int parent;  // index into nodes, -1 for the document
        const char* name;
        const char* value;  // nullptr for a container
    };
    std::vector<Node> nodes;
    std::vector<pugi::xml_node> from;
    // Pre-order, so that a parent always comes before its children.
    std::vector<std::pair<pugi::xml_node, int>> stack{{parsed.document_element(), -1}};
    while (!stack.empty()) {
        auto [n, parent] = stack.back();
        stack.pop_back();
        pugi::xml_attribute a = n.attribute("value");
        nodes.push_back({parent, n.name(), a ? a.value() : nullptr});
        int self = int(nodes.size()) - 1;
        std::vector<pugi::xml_node> kids(n.begin(), n.end());
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({*it, self});
    }
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override {
            out.append(static_cast<const char*>(data), size);
        }
    };
    std::vector<pugi::xml_node> built(nodes.size());
    std::string out;
    for (auto _ : state) {
        pugi::xml_document doc;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            pugi::xml_node parent = n.parent < 0 ? pugi::xml_node(doc) : built[size_t(n.parent)];
            built[i] = parent.append_child(n.name);
            if (n.value) built[i].append_attribute("value").set_value(n.value);
        }
        Writer w;
        doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        out = std::move(w.out);
        benchmark::DoNotOptimize(out.data());
    }
    if (out != text) state.SkipWithError("the bare tree is not the save's");
    state.counters["doc_bytes"] = double(text.size());
    state.counters["elements"] = double(nodes.size());
}
BENCHMARK(BM_Bare_build_serialise)->Unit(benchmark::kMicrosecond);

// Saver.Save as a turn calls it: both copies written and flushed to disk.
void BM_Saver_Save(benchmark::State& state) {
    Large_game b("save");
    for (auto _ : state) b.G().saver.Save();
    const size_t raw = b.app->prefs.Get_string(Saver::key).size();
    const size_t file = std::filesystem::file_size(b.dir / "Save.xml");
    const size_t prefs = std::filesystem::file_size(b.dir / "prefs.txt");
    state.counters["doc_bytes"] = double(raw);
    state.counters["file_bytes"] = double(file);
    state.counters["written_bytes"] = double(file + prefs);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file + prefs));
}
BENCHMARK(BM_Saver_Save)->Unit(benchmark::kMicrosecond);

// pugixml alone parsing the bytes of the save, as the game parses them.
void BM_Bare_parse(benchmark::State& state) {
    Large_game b("bare-parse");
    const std::string text = Document(b);
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
        benchmark::DoNotOptimize(r.status);
    }
    state.counters["doc_bytes"] = double(text.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Bare_parse)->Unit(benchmark::kMicrosecond);

// The reader on the large document: the record and every company restored.
void BM_Loader_restore(benchmark::State& state) {
    Large_game b("restore");
    const std::string doc = Document(b);
    for (auto _ : state) {
        b.G().V.bus_data.clear();
        b.G().loader.Restore(doc);
    }
    if (b.G().V.bus_data.size() != 6) state.SkipWithError("the companies did not load");
    state.counters["doc_bytes"] = double(doc.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}
BENCHMARK(BM_Loader_restore)->Unit(benchmark::kMicrosecond);

// The reader on saves made by hand to be huge: many companies with a name
// each (arg: how many). Ten thousand fit a document of the size the game
// writes and are cut to six; a hundred thousand or a million are larger than
// any save and are not parsed at all.
void BM_Loader_hostile(benchmark::State& state) {
    Large_game b("hostile");
    const int n = int(state.range(0));
    std::string doc =
        "<GameSettings><bus_data_count value=\"" + std::to_string(n) + "\"/><bus_data_node>";
    for (int i = 0; i < n; ++i)
        doc +=
            "<bus_data" + std::to_string(i) + "bus_name value=\"Firm " + std::to_string(i) + "\"/>";
    doc += "</bus_data_node></GameSettings>";
    for (auto _ : state) {
        b.G().V.bus_data.clear();
        b.G().msg.Close_all_notices();
        b.G().loader.Restore(doc);
    }
    if (b.G().V.bus_data.size() > 6) state.SkipWithError("more companies than a game holds");
    state.counters["doc_bytes"] = double(doc.size());
    state.counters["companies"] = double(b.G().V.bus_data.size());
}
BENCHMARK(BM_Loader_hostile)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A whole continue: the menu's Continue, the scene load, the one second of
// frames behind the cover, the reading and the refreshes. The simulated
// second costs only its frames; the time is the game's work.
void BM_Continue(benchmark::State& state) {
    Large_game b("continue");
    const size_t bytes = b.app->prefs.Get_string(Saver::key).size();
    b.con->Run_line("menu");
    for (auto _ : state) {
        b.con->Run_line("continue");
        b.con->Run_line("wait 1.1");
        if (b.G().V.bus_data.size() != 6) {
            state.SkipWithError("the game did not continue");
            break;
        }
        state.PauseTiming();
        b.app->Load_scene(App::kMenu);
        b.app->Pump();
        state.ResumeTiming();
    }
    state.counters["doc_bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_Continue)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The largest life the rules allow (Make_whole_life), made once for the
// benchmarks of this run that need it.
const std::filesystem::path& Whole_life() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("wf-bench-whole-life-" + std::to_string(getpid()));
        Make_whole_life(d, 2400);
        return d;
    }();
    static const struct Cleanup {
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup;
    return dir;
}

// pugixml alone parsing the save of the whole life.
void BM_Bare_parse_whole_life(benchmark::State& state) {
    Pref_store prefs(Whole_life() / "prefs.txt");
    const std::string text = prefs.Get_string(Saver::key);
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
        benchmark::DoNotOptimize(r.status);
    }
    state.counters["doc_bytes"] = double(text.size());
}
BENCHMARK(BM_Bare_parse_whole_life)->Unit(benchmark::kMicrosecond);

// Each run a fresh wf_profile doing ARGS on the whole life, which times its
// own work (CPU time) and says it: what a process pays the first time, its
// code and memory touched for the first time (page faults, cold caches),
// which later runs in the same process do not pay.
void Fresh_process(benchmark::State& state, const std::string& args) {
    const std::filesystem::path profile =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "wf_profile";
    const std::string cmd = "WF_PROFILE_TIME=1 '" + profile.string() + "' " + args + " '" +
                            Whole_life().string() + "'" + (args == "parse" ? " 1" : "");
    for (auto _ : state) {
        FILE* p = popen(cmd.c_str(), "r");
        long long ns = -1;
        if (!p || std::fscanf(p, "%lld", &ns) != 1) ns = -1;
        if (p) pclose(p);
        if (ns < 0) {
            state.SkipWithError("wf_profile did not say its time");
            break;
        }
        state.SetIterationTime(double(ns) * 1e-9);
    }
}

// The first continue of a process, as a player launches the game and
// continues (the launch and the menu before it not counted), and beside it
// the first parse of the same save in a process of its own. Their
// instructions are what scripts/profile-turn counts.
void BM_Continue_first(benchmark::State& state) { Fresh_process(state, "first"); }
void BM_Bare_parse_first(benchmark::State& state) { Fresh_process(state, "parse"); }
// A process each: a few dozen are enough, and take a few seconds.
BENCHMARK(BM_Continue_first)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare_parse_first)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

// Continue after continue, on the same whole life.
void BM_Continue_whole_life(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("wf-bench-continue-life-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(Whole_life(), dir, std::filesystem::copy_options::recursive);
    {
        Bench_game b(dir, -1, 7, true);
        for (auto _ : state) {
            b.con->Run_line("continue");
            b.con->Run_line("wait 1.1");
            if (b.app->Scene_index() != App::kGame) {
                state.SkipWithError("the game did not continue");
                break;
            }
            state.PauseTiming();
            b.app->Load_scene(App::kMenu);
            b.app->Pump();
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Continue_whole_life)->Unit(benchmark::kMicrosecond);

}  // namespace
