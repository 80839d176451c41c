#include "platform/Commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Ui_model.h"

namespace {

struct Counter {
    int total = 0;
    void Add(int n) { total += n; }
    void Reset() { total = 0; }
};

// Names made at run time for the test only: the registry keeps the
// literals of the call sites, so these must outlive it.
const std::vector<std::string>& Many_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < 3000; ++i) n.push_back("Op_" + std::to_string(i * 7919 % 3001));
        return n;
    }();
    return names;
}

}  // namespace

TEST(Commands, OperationsAreFoundByNameWithTheirArgumentsConverted) {
    Commands c;
    Counter k;
    std::string said;
    c.Add("Counter.Add", &k, &Counter::Add);
    c.Add("Counter.Reset", &k, &Counter::Reset);
    // A callable too large to sit inside its entry is held on the heap.
    const std::string prefix(100, 'x');
    c.Add("Say", [prefix, &said](std::string w, float f) {
        said = prefix.substr(0, 2) + w + std::to_string(int(f * 10));
    });

    ASSERT_NE(c.Find("Counter.Add"), nullptr);
    EXPECT_EQ(c.Find("Counter.Add")->arity, 1u);
    c.Find("Counter.Add")->run({"5"});
    c.Find("Counter.Add")->run({"-2"});
    EXPECT_EQ(k.total, 3);
    c.Find("Say")->run({"hi", "2.5"});
    EXPECT_EQ(said, "xxhi25");
    EXPECT_EQ(c.Find("Counter.Reset")->arity, 0u);

    EXPECT_EQ(c.Find("Counter"), nullptr);
    EXPECT_EQ(c.Find("counter.add"), nullptr);
    EXPECT_EQ(c.Find(""), nullptr);
    EXPECT_THROW(c.Find("Counter.Add")->run({}), Command_error);
    EXPECT_THROW(c.Find("Counter.Add")->run({"five"}), Command_error);
    EXPECT_EQ(k.total, 3);
}

TEST(Commands, ANameGivenAgainRunsTheLatestAndIsListedOnce) {
    Commands c;
    std::string seen;
    c.Add("Op.B", [&] { seen += "b"; });
    c.Add("Op.A", [&] { seen += "first"; });
    c.Add("Op.A", [&](int n) { seen += "a" + std::to_string(n); });
    c.Find("Op.A")->run({"1"});
    c.Find("Op.B")->run({});
    EXPECT_EQ(seen, "a1b");
    auto ops = c.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].first, "Op.A");
    EXPECT_EQ(ops[0].second->arity, 1u);
    EXPECT_EQ(ops[1].first, "Op.B");

    Panel p1("one"), p2("two"), p3("three");
    c.Add_panel("b", p1);
    c.Add_panel("a", p2);
    c.Add_panel("b", p3);
    EXPECT_EQ(c.Find_panel("b"), &p3);
    EXPECT_EQ(c.Find_panel("a"), &p2);
    EXPECT_EQ(c.Find_panel("c"), nullptr);
    c.Add_panel("c", p1);  // registered after a lookup
    ASSERT_EQ(c.Panels().size(), 3u);
    EXPECT_EQ(c.Panels()[0].first, "a");
    EXPECT_EQ(c.Panels()[1].second, &p3);
    EXPECT_EQ(c.Find_panel("c"), &p1);

    c.Clear();
    EXPECT_EQ(c.Find("Op.A"), nullptr);
    EXPECT_TRUE(c.Panels().empty());
}

// Far more operations than a scene registers: the index grows and every
// name still leads to its own operation.
TEST(Commands, ManyOperationsKeepTheirOwnNames) {
    Commands c;
    std::vector<int> hits(Many_names().size());
    // Registered the way the call sites do, through a literal-sized array.
    for (size_t i = 0; i < Many_names().size(); ++i) {
        const std::string& n = Many_names()[i];
        using Name = const char[1];
        c.Add(reinterpret_cast<Name&>(*n.c_str()), [&hits, i] { ++hits[i]; });
    }
    for (size_t i = 0; i < Many_names().size(); ++i) {
        const Commands::Op* op = c.Find(Many_names()[i]);
        ASSERT_NE(op, nullptr) << Many_names()[i];
        op->run({});
    }
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i], 1) << Many_names()[i];
    EXPECT_EQ(c.Find("Op_3001"), nullptr);
}
