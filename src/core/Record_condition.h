#pragma once
// A small language of conditions over the game-state record and a few facts
// of the scene, for data files that say when something holds ("job_pos == 0
// and act_points >= 8"). The record's fields are read by the names of its
// field table, the same names as the save and the console's get/set use.
//
//   condition := or
//   or        := and ("or" and)*
//   and       := not ("and" not)*
//   not       := "not" not | compare
//   compare   := sum (("<" | "<=" | ">" | ">=" | "==" | "!=") sum)?
//   sum       := product (("+" | "-") product)*
//   product   := unary (("*" | "/") unary)*
//   unary     := "-" unary | primary
//   primary   := number | "true" | "false" | "(" condition ")"
//              | field ("[" number "]")*            money, skill_progress[2]
//              | "bus_data" "[" number "]" "." field   a company's field
//              | field ".size" | "bus_data.size"     a list's length
//              | ("sum" | "min" | "max") "(" list ")"  over a list, an array or
//                                                   bus_data.field (empty: 0)
//              | "shown" "(" panel ")"              a panel is on screen
//              | "tab" "(" tab ")"                  a tab of the bar is open
//              | fact                               a number the scene tells
//
// A condition holds when its value is not 0. Parsing checks every name, so
// a mistake in a data file is found when the file is read, not when the
// condition is first met; the error says where it is and what is wrong.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Variables;

// What is wrong with a condition and at which character (counted from 1).
struct Condition_error : std::runtime_error {
    Condition_error(const std::string& what, size_t at);
    size_t at;
};

// Facts by number: a condition read with Condition_names::fact_id keeps
// each fact's number and, where the scene gives these, reads it by that
// number instead of looking its name up at every evaluation.
class Condition_facts {
public:
    virtual double At(size_t id) const = 0;

protected:
    ~Condition_facts() = default;
};

// The scene's side of a condition: panels, tabs and named facts. Each may be
// left empty; a condition that uses it then reads false or 0.
struct Condition_scene {
    std::function<bool(std::string_view panel)> shown;
    std::function<bool(std::string_view tab)> tab;
    std::function<std::optional<double>(std::string_view fact)> fact;
    // The facts numbered by the names the condition was read with; the
    // facts without a number are asked by name.
    const Condition_facts* facts = nullptr;
};

// Which scene names a condition may use, checked while parsing; an empty
// check lets every name through. fact_id numbers a fact for
// Condition_scene::facts (nothing: it is asked by name).
struct Condition_names {
    std::function<bool(std::string_view)> panel, tab, fact;
    std::function<std::optional<size_t>(std::string_view)> fact_id;
};

class Record_condition {
public:
    Record_condition() = default;
    // Throws Condition_error for an expression that does not parse or
    // names something unknown.
    static Record_condition Parse(std::string_view text, const Condition_names& names = {});

    // An empty condition (no text) holds always.
    bool Empty() const { return nodes_.empty(); }
    const std::string& Text() const { return text_; }
    double Value(const Variables& V, const Condition_scene& scene = {}) const;
    bool Holds(const Variables& V, const Condition_scene& scene = {}) const;

    struct Node;

private:
    friend class Condition_parser;
    double Eval(size_t node, const Variables& V, const Condition_scene& scene) const;
    std::string text_;
    std::vector<Node> nodes_;
    size_t root_ = 0;
};

struct Record_condition::Node {
    enum Kind {
        Number,
        Field,
        Size,
        Company,
        Company_size,
        Aggregate,
        Company_aggregate,
        Shown,
        Tab,
        Fact,
        Neg,
        Not,
        Add,
        Sub,
        Mul,
        Div,
        Lt,
        Le,
        Gt,
        Ge,
        Eq,
        Ne,
        And,
        Or
    } kind = Number;
    double number = 0;
    const void* field = nullptr;  // a Field or a Bus_field
    size_t i = 0, j = 0;          // indexes into the field (or the company)
    int indexes = 0;              // how many of i, j are given
    int aggregate = 0;            // 0 sum, 1 min, 2 max
    std::string name;             // panel, tab or fact
    static constexpr size_t kNo_id = size_t(-1);
    size_t fact_id = kNo_id;  // the fact's number, when the names gave one
    size_t a = 0, b = 0;      // operands
};
