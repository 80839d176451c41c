// The save of a large game: building the document, writing both copies, and
// a whole continue from the menu (scene load, the one-second cover, reading).
// Large: six companies with full price histories, ten bonds, ten properties,
// every holding and a full news page.
#include <benchmark/benchmark.h>

#include "Bench_game.h"
#include "persistence/Saver.h"
#include "platform/Xml.h"

namespace {

void Make_large(Variables& v) {
    for (int i = 0; i < 10; ++i) {
        v.obl_countries.push_back(i % 3);
        v.obl_terms_cnt.push_back(52 + i);
        v.obl_risks.push_back(0.01f * float(i + 1));
        v.obl_sums.push_back(100000 * (i + 1));
        v.obl_interests.push_back(0.031f + 0.0071f * float(i));
        v.obl_incomes.push_back(3100 + i);
        v.estate_sizes.push_back(i % 5);
        v.estate_bought_prices.push_back(180000 + 123457 * i);
        v.estate_rates.push_back(900 + 37 * i);
    }
    v.crypto_hold.assign(kCrypto, 1234567);
    v.commod_hold.assign(kCommod, 2345);
    v.stocks_hold.assign(kStocks, 345678);
    v.crypto_bought_pr_av.assign(kCrypto, 27123.457f);
    v.commod_bought_pr_av.assign(kCommod, 81.234567f);
    v.stocks_bought_pr_av.assign(kStocks, 123.45678f);
    v.crypto_earned.assign(kCrypto, -123456);
    v.commod_earned.assign(kCommod, 65432);
    v.stocks_earned.assign(kStocks, 987654);
    v.news_cont.assign(20, "Bitcorn soars as the central bank cuts its rates again");
    v.news_colors.assign(20, 1);
    for (int i = 0; i < 6; ++i) {
        Bus_data b;
        b.bus_name = "Company number " + std::to_string(i);
        b.balance = 12345678 * (i + 1);
        b.type = i % 5;
        b.bus_size = i;
        b.oborot = 3846153 + i;
        b.ob_delta = 0.035f;
        b.comp_effort = 0.7345f;
        b.effort_delta = 0.0123f;
        b.rentabeln = 0.1234567f;
        b.your_share = 0.5123f;
        for (int k = 0; k < 25; ++k) b.price_hist.push_back(12.345678f + 0.37f * float(k));
        b.stock_price = 21.234567f;
        b.stocks_av = 500000;
        b.your_stocks = 512300;
        b.cnt = 260;
        b.obj_price = 19.87654f;
        v.bus_data.push_back(b);
    }
}

// A large game one turn in.
struct Bench_app : Bench_game {
    explicit Bench_app(const char* tag) : Bench_game(tag, 4, 7) {
        con->Run_line("next");
        Make_large(G().V);
    }
};

// The document alone: built from the record and serialised, no disk.
void BM_Save_document(benchmark::State& state) {
    Bench_app b("doc");
    size_t bytes = 0;
    for (auto _ : state) {
        std::string doc = Saver::Raw_text(b.G().V);
        bytes = doc.size();
        benchmark::DoNotOptimize(doc.data());
    }
    state.counters["doc_bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_Save_document)->Unit(benchmark::kMicrosecond);

// Saver.Save as a turn calls it: both copies written and flushed to disk.
void BM_Saver_Save(benchmark::State& state) {
    Bench_app b("save");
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

// The reader alone on the large document.
void BM_Loader_restore(benchmark::State& state) {
    Bench_app b("restore");
    const std::string doc = Saver::Raw_text(b.G().V);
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
    Bench_app b("hostile");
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
    Bench_app b("continue");
    b.G().saver.Save();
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
BENCHMARK(BM_Continue)->Unit(benchmark::kMillisecond);

}  // namespace
