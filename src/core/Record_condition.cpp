// Conditions over the record: a parser that checks every name against the
// record's field table, and an evaluator that reads the fields as the save
// writes them.
#include "core/Record_condition.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/Bus_data.h"
#include "core/Variables.h"
#include "core/Variables_fields.h"
#include "platform/Number_format.h"

// Turns the text of a condition into a tree of nodes and computes it as a double over a record.
// Tokens cuts the text up, Condition_parser appends nodes to one vector, operands before the
// operators that use them, and Eval walks from the root by index. Names, kinds and the indexes of
// fixed shapes are checked while parsing, where a fault throws with its position. Evaluation
// instead reads 0 for a missing list entry or company and for a division by zero. Truth is a
// number too: anything but 0 holds.
Condition_error::Condition_error(const std::string& what, size_t at_)
    : std::runtime_error(what + " (at " + std::to_string(at_) + ")"), at(at_) {}

namespace {

using Node = Record_condition::Node;

struct Token {
    enum Kind { End, Name, Number, Op } kind = End;
    std::string text;
    double number = 0;
    size_t at = 1;  // counted from 1
};

// The list ends with an End token placed just past the text, so the parser can look ahead without
// a length check and a fault at the end has a position. "age>=18" gives a name at 1, an operator
// at 4, a number at 6 and End at 8.
std::vector<Token> Tokens(std::string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    while (true) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        Token t;
        t.at = i + 1;
        if (i >= s.size()) {
            out.push_back(t);
            return out;
        }
        char c = s[i];
        // The cast matters because a negative char is undefined for these functions. Words such as
        // "and" or "true" come out as plain names; the parser tells them apart.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t b = i;
            while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_'))
                ++i;
            t.kind = Token::Name;
            t.text = std::string(s.substr(b, i - b));
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < s.size() &&
                    std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            // Digits and points are taken greedily, so "1.2.3" is one token and is refused as a
            // whole. A sign is never part of a number: "-5" is an operator and a number, joined in
            // Unary.
            size_t b = i;
            while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'))
                ++i;
            t.kind = Token::Number;
            t.text = std::string(s.substr(b, i - b));
            float f = 0;
            if (std::count(t.text.begin(), t.text.end(), '.') > 1 || !num::Parse_float(t.text, f))
                throw Condition_error("'" + t.text + "' is not a number", t.at);
            // Whole numbers beyond a float's exact range (money) keep every digit.
            int64_t whole = 0;
            // As a float, 16777217 would become 16777216; a double holds it exactly.
            t.number = num::Parse_long(t.text, whole) ? double(whole) : double(f);
        } else {
            static const char* two[] = {"<=", ">=", "==", "!="};
            t.kind = Token::Op;
            t.text = std::string(1, c);
            // A pair wins over its first character, so "<=" is not read as "<". A lone "=" or "!"
            // is in neither set and is refused.
            for (const char* op : two)
                if (s.substr(i, 2) == op) t.text = op;
            if (t.text.size() == 1 &&
                std::string_view("()[].,+-*/<>").find(c) == std::string_view::npos)
                throw Condition_error(std::string("unexpected '") + c + "'", t.at);
            i += t.text.size();
        }
        out.push_back(t);
    }
}

// A yes/no field counts as numeric because Read turns it into 1 or 0.
bool Numeric(Field_kind k) {
    return k != Field_kind::String;
}

}  // namespace

// Recursive descent with one method per level of precedence, from Or, the loosest, down to
// Primary. Each method takes the tokens it knows and returns the index of the node it made. "a + 2
// * b > 10" becomes Gt(Add(a, Mul(2, b)), 10). An object serves one Run, as the position is not
// reset.
class Condition_parser {
public:
    Condition_parser(std::string_view text, const Condition_names& names)
        : toks_(Tokens(text)), names_(names) {}

    Record_condition Run(std::string_view text) {
        Record_condition c;
        c.text_ = std::string(text);
        // A blank text leaves no nodes, which Value reads as 1, so such a condition always holds.
        if (Peek().kind == Token::End) return c;
        nodes_ = &c.nodes_;
        c.root_ = Or();
        // Catches what no level could take: in "1 < 2 < 3" the second "<" is left over, because
        // Compare takes one comparison only.
        if (Peek().kind != Token::End) Fail("unexpected '" + Peek().text + "'");
        return c;
    }

private:
    const Token& Peek() const { return toks_[pos_]; }
    // Stays on the End token instead of stepping past it, so Peek is valid however often this is
    // called.
    Token Take() { return toks_[pos_ < toks_.size() - 1 ? pos_++ : pos_]; }
    // Words and signs are matched alike, so "and" and "(" go through the same test; a number never
    // matches.
    bool Is(const char* op) const {
        return (Peek().kind == Token::Op || Peek().kind == Token::Name) && Peek().text == op;
    }
    // Reports the position of the next token. Where the fault lies in a token already taken, the
    // callers throw with that token's own position instead.
    [[noreturn]] void Fail(const std::string& why) const { throw Condition_error(why, Peek().at); }
    void Expect(const char* op) {
        if (!Is(op)) Fail(std::string("expected '") + op + "'" + Found());
        Take();
    }
    std::string Found() const {
        return Peek().kind == Token::End ? " at the end" : ", found '" + Peek().text + "'";
    }
    // Nodes are referred to by index because the vector may move its contents as it grows, which
    // would break pointers.
    size_t Add(Node n) {
        nodes_->push_back(std::move(n));
        return nodes_->size() - 1;
    }
    // Neg and Not have one operand and pass 0 for b, which Eval does not read for them.
    size_t Binary(Node::Kind k, size_t a, size_t b) {
        Node n;
        n.kind = k;
        n.a = a;
        n.b = b;
        return Add(std::move(n));
    }

    size_t Or() {
        size_t a = And();
        while (Is("or")) {
            Take();
            a = Binary(Node::Or, a, And());
        }
        return a;
    }
    size_t And() {
        size_t a = Not();
        while (Is("and")) {
            Take();
            a = Binary(Node::And, a, Not());
        }
        return a;
    }
    // Binds looser than a comparison: "not a > 3" means not (a > 3). The call to itself lets "not
    // not a" through.
    size_t Not() {
        if (Is("not")) {
            Take();
            return Binary(Node::Not, Not(), 0);
        }
        return Compare();
    }
    size_t Compare() {
        size_t a = Sum();
        static const std::pair<const char*, Node::Kind> ops[] = {{"<=", Node::Le}, {">=", Node::Ge},
                                                                 {"==", Node::Eq}, {"!=", Node::Ne},
                                                                 {"<", Node::Lt},  {">", Node::Gt}};
        for (const auto& [op, kind] : ops)
            if (Peek().kind == Token::Op && Peek().text == op) {
                Take();
                return Binary(kind, a, Sum());
            }
        // Without a comparison the bare number passes up and serves as the truth value.
        return a;
    }
    size_t Sum() {
        size_t a = Product();
        // The loop groups from the left, so 10 - 3 - 2 is 5; recursion on the right side would
        // give 9. Product does the same: 12 / 3 / 2 is 2.
        while (Is("+") || Is("-")) {
            Node::Kind k = Take().text == "+" ? Node::Add : Node::Sub;
            a = Binary(k, a, Product());
        }
        return a;
    }
    size_t Product() {
        size_t a = Unary();
        while (Is("*") || Is("/")) {
            Node::Kind k = Take().text == "*" ? Node::Mul : Node::Div;
            a = Binary(k, a, Unary());
        }
        return a;
    }
    // Binds tighter than "*", so "-a * b" is (-a) * b, and a double minus is accepted.
    size_t Unary() {
        if (Is("-")) {
            Take();
            return Binary(Node::Neg, Unary(), 0);
        }
        return Primary();
    }

    size_t Index() {
        Expect("[");
        if (Peek().kind != Token::Number) Fail("expected an index" + Found());
        double v = Take().number;
        // Refuses "[1.5]". A minus sign does not get this far, as it is an operator and fails the
        // test for a number above.
        if (v < 0 || v != double(size_t(v))) Fail("an index is a whole number from 0");
        Expect("]");
        return size_t(v);
    }

    // A name the scene checks: a panel or a tab, in brackets.
    std::string Scene_name(const std::function<bool(std::string_view)>& known, const char* what) {
        Expect("(");
        if (Peek().kind != Token::Name) Fail(std::string("expected a ") + what + Found());
        Token t = Take();
        // When the names give no check, any name is accepted. The error points at the name, not at
        // the bracket after it.
        if (known && !known(t.text))
            throw Condition_error(std::string("no ") + what + " '" + t.text + "'", t.at);
        Expect(")");
        return t.text;
    }

    size_t Primary() {
        // The token is taken before it is judged, so each Is below looks at the one that follows.
        const Token t = Take();
        if (t.kind == Token::Number) {
            Node n;
            n.number = t.number;
            return Add(n);
        }
        if (t.kind == Token::Op && t.text == "(") {
            size_t a = Or();
            Expect(")");
            return a;
        }
        if (t.kind != Token::Name) throw Condition_error("expected a value" + Where(t), t.at);
        if (t.text == "true" || t.text == "false") {
            Node n;
            n.number = t.text == "true" ? 1 : 0;
            return Add(n);
        }
        if (t.text == "shown" || t.text == "tab") {
            Node n;
            n.kind = t.text == "shown" ? Node::Shown : Node::Tab;
            n.name = Scene_name(t.text == "shown" ? names_.panel : names_.tab,
                                t.text == "shown" ? "panel" : "tab");
            return Add(n);
        }
        // These words are functions only when a bracket follows; otherwise they are looked up like
        // other names. The codes 0, 1 and 2 are the ones Fold reads.
        if ((t.text == "sum" || t.text == "min" || t.text == "max") && Is("(")) {
            Take();
            Node n = List();
            n.aggregate = t.text == "sum" ? 0 : t.text == "min" ? 1 : 2;
            Expect(")");
            return Add(n);
        }
        if (t.text == "bus_data") return Company();
        // Record fields come before facts, so a fact with the same name as a field cannot be
        // reached.
        if (const ::Field* f = Find_field(t.text)) return Record_field(*f, t);
        // With a check for facts, a misspelt name fails here. Without one, any name becomes a fact
        // and reads 0 if the scene does not know it.
        if (!names_.fact || names_.fact(t.text)) {
            Node n;
            n.kind = Node::Fact;
            n.name = t.text;
            // An id found now lets Eval fetch the fact by number; without one it asks the scene by
            // name.
            if (names_.fact_id)
                if (std::optional<size_t> id = names_.fact_id(t.text)) n.fact_id = *id;
            return Add(n);
        }
        throw Condition_error("unknown name '" + t.text + "'", t.at);
    }

    static std::string Where(const Token& t) {
        return t.kind == Token::End ? " at the end" : ", found '" + t.text + "'";
    }

    size_t Record_field(const ::Field& f, const Token& t) {
        if (!Numeric(f.kind))
            throw Condition_error("'" + t.text + "' is a text, not a number", t.at);
        Node n;
        // The node keeps a pointer to the table's entry, so the table must live as long as the
        // condition.
        n.field = &f;
        if (Is(".")) {
            Take();
            if (!Is("size")) Fail("expected 'size' after '" + t.text + ".'");
            Take();
            if (f.shape == Field_shape::Scalar)
                throw Condition_error("'" + t.text + "' has no size", t.at);
            n.kind = Node::Size;
            return Add(n);
        }
        n.kind = Node::Field;
        // A scalar takes no index, a graph two and the other shapes one, so a list named without
        // an index is an error here.
        size_t need = f.shape == Field_shape::Scalar ? 0 : f.shape == Field_shape::Graph ? 2 : 1;
        while (Is("[") && n.indexes < 2) {
            size_t v = Index();
            (n.indexes == 0 ? n.i : n.j) = v;
            ++n.indexes;
        }
        if (size_t(n.indexes) != need)
            throw Condition_error("'" + t.text + "' takes " + std::to_string(need) + " index(es)",
                                  t.at);
        // A fixed shape is known now; a list's length only when it is read.
        if (f.shape == Field_shape::Array && n.i >= f.rows)
            throw Condition_error("'" + t.text + "' has " + std::to_string(f.rows) + " entries",
                                  t.at);
        // Eval checks the range of lists only, so the indexes of a fixed shape have to be settled
        // here.
        if (f.shape == Field_shape::Graph && (n.i >= f.rows || n.j >= f.cols))
            throw Condition_error("'" + t.text + "' index out of range", t.at);
        return Add(n);
    }

    // Only scalar fields pass, because Read is called for companies with both indexes 0.
    const Bus_field& Company_field() {
        if (Peek().kind != Token::Name) Fail("expected a company field" + Found());
        Token f = Take();
        const Bus_field* bf = Find_bus_field(f.text);
        if (!bf || bf->shape != Field_shape::Scalar)
            throw Condition_error("no company field '" + f.text + "'", f.at);
        if (!Numeric(bf->kind))
            throw Condition_error("'" + f.text + "' is a text, not a number", f.at);
        return *bf;
    }

    // bus_data.size or bus_data[i].field
    size_t Company() {
        Node n;
        if (Is(".")) {
            Take();
            if (!Is("size")) Fail("expected 'size' or an index after 'bus_data'");
            Take();
            n.kind = Node::Company_size;
            return Add(n);
        }
        if (!Is("[")) Fail("expected '[' or '.size' after 'bus_data'");
        // The number of companies is not known while parsing; an index past the last one reads 0
        // in Eval.
        n.i = Index();
        Expect(".");
        n.kind = Node::Company;
        n.field = &Company_field();
        return Add(n);
    }

    // What sum, min and max run over: a list or array field, or
    // bus_data.field across the companies.
    Node List() {
        if (Peek().kind != Token::Name) Fail("expected a list" + Found());
        Token t = Take();
        Node n;
        if (t.text == "bus_data") {
            Expect(".");
            n.kind = Node::Company_aggregate;
            n.field = &Company_field();
            return n;
        }
        const ::Field* f = Find_field(t.text);
        if (!f) throw Condition_error("unknown name '" + t.text + "'", t.at);
        // Fold runs over a single index, so a graph is refused along with scalars.
        if (f->shape != Field_shape::List && f->shape != Field_shape::Array)
            throw Condition_error("'" + t.text + "' is not a list", t.at);
        if (!Numeric(f->kind))
            throw Condition_error("'" + t.text + "' is a text, not a number", t.at);
        // The node is returned, not added: Primary still has to set which of the three functions
        // it is.
        n.kind = Node::Aggregate;
        n.field = f;
        return n;
    }

    std::vector<Token> toks_;
    size_t pos_ = 0;
    // Only a reference, so the caller's names must last until Run returns.
    const Condition_names& names_;
    std::vector<Node>* nodes_ = nullptr;
};

Record_condition Record_condition::Parse(std::string_view text, const Condition_names& names) {
    return Condition_parser(text, names).Run(text);
}

namespace {

// A field's entry as a number, from the text form the save writes.
template <class R>
double Read(const Field_desc<R>& f, const R& r, size_t i, size_t j) {
    // A list's index must be checked before this call, as it goes to the getter unchanged.
    const std::string s = f.get(r, i, j);
    if (f.kind == Field_kind::Bool) return s == "True" ? 1 : 0;
    int64_t whole = 0;
    if (num::Parse_long(s, whole)) return double(whole);
    // Fractions pass through a float here just as they do in Tokens, so a field saved as "0.1"
    // equals the literal 0.1. Text that is no number reads 0.
    float v = 0;
    return num::Parse_float(s, v) ? double(v) : 0;
}

template <class Get>
double Fold(size_t n, int aggregate, Get get) {
    // An empty list gives 0 for all three functions, and the first entry is not asked for.
    // Starting from that entry instead of 0 keeps the minimum right: 5 and 3 give sum 8, min 3 and
    // max 5.
    if (n == 0) return 0;
    double acc = get(0);
    for (size_t k = 1; k < n; ++k) {
        double v = get(k);
        acc = aggregate == 0 ? acc + v : aggregate == 1 ? std::min(acc, v) : std::max(acc, v);
    }
    return acc;
}

}  // namespace

double Record_condition::Eval(size_t k, const Variables& V, const Condition_scene& sc) const {
    const Node& n = nodes_[k];
    // The operands are computed only when called, so And and Or can stop after the left side.
    auto l = [&] { return Eval(n.a, V, sc); };
    auto r = [&] { return Eval(n.b, V, sc); };
    switch (n.kind) {
        case Node::Number:
            return n.number;
        case Node::Field: {
            // The node's kind tells which table the pointer belongs to. The cast must match what
            // the parser stored: a Field here, a Bus_field for the company kinds.
            const auto& f = *static_cast<const ::Field*>(n.field);
            // A list shorter than the index reads 0, as a missing entry would.
            if (f.shape == Field_shape::List && n.i >= f.size(V)) return 0;
            return Read(f, V, n.i, n.j);
        }
        case Node::Size:
            return double(static_cast<const ::Field*>(n.field)->size(V));
        case Node::Company_size:
            return double(V.bus_data.size());
        case Node::Company:
            return n.i < V.bus_data.size()
                       ? Read(*static_cast<const Bus_field*>(n.field), V.bus_data[n.i], 0, 0)
                       : 0;
        case Node::Aggregate: {
            const auto& f = *static_cast<const ::Field*>(n.field);
            return Fold(f.size(V), n.aggregate, [&](size_t i) { return Read(f, V, i, 0); });
        }
        case Node::Company_aggregate: {
            const auto& f = *static_cast<const Bus_field*>(n.field);
            return Fold(V.bus_data.size(), n.aggregate,
                        [&](size_t i) { return Read(f, V.bus_data[i], 0, 0); });
        }
        case Node::Shown:
            // A scene without this check counts as not shown, so the condition reads 0 and does
            // not fail.
            return sc.shown && sc.shown(n.name) ? 1 : 0;
        case Node::Tab:
            return sc.tab && sc.tab(n.name) ? 1 : 0;
        case Node::Fact: {
            // The id is used only if the scene carries facts; otherwise the name still works
            // through the scene's function.
            if (n.fact_id != Node::kNo_id && sc.facts) return sc.facts->At(n.fact_id);
            std::optional<double> v = sc.fact ? sc.fact(n.name) : std::nullopt;
            return v ? *v : 0;
        }
        case Node::Neg:
            return -l();
        case Node::Not:
            return l() == 0 ? 1 : 0;
        case Node::Add:
            return l() + r();
        case Node::Sub:
            return l() - r();
        case Node::Mul:
            return l() * r();
        case Node::Div: {
            // The divisor is computed first, and for 0 the left side is not computed at all.
            double d = r();
            return d == 0 ? 0 : l() / d;  // nothing to divide by reads 0
        }
        // Comparisons give 1 or 0, so they can be added up: "(a > 1) + (b > 1) >= 1" holds if
        // either does.
        case Node::Lt:
            return l() < r() ? 1 : 0;
        case Node::Le:
            return l() <= r() ? 1 : 0;
        case Node::Gt:
            return l() > r() ? 1 : 0;
        case Node::Ge:
            return l() >= r() ? 1 : 0;
        // Equality is exact, with no tolerance, so a computed fraction may miss by a rounding
        // step.
        case Node::Eq:
            return l() == r() ? 1 : 0;
        case Node::Ne:
            return l() != r() ? 1 : 0;
        case Node::And:
            return l() != 0 && r() != 0 ? 1 : 0;
        case Node::Or:
            return l() != 0 || r() != 0 ? 1 : 0;
    }
    return 0;
}

double Record_condition::Value(const Variables& V, const Condition_scene& scene) const {
    return nodes_.empty() ? 1 : Eval(root_, V, scene);
}

// A negative value holds as well: a bare field name is true for -1 and false only for 0.
bool Record_condition::Holds(const Variables& V, const Condition_scene& scene) const {
    return Value(V, scene) != 0;
}
