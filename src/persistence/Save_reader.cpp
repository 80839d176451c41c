#include "persistence/Save_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "core/Bus_data.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"
#include "text/Text_manager.h"

namespace {

enum class How : uint8_t { Set, Append, Count };

struct Handler {
    const Field* field;
    How how;
    uint32_t i, j;
};

struct Bus_handler {
    const Bus_field* field;
    How how;
};

struct Name_hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

template <class H>
using Name_table = std::unordered_map<std::string, H, Name_hash, std::equal_to<>>;

template <class H>
void Add(Name_table<H>& t, const std::string& name, H h) {
    // Two fields answering to one element name would make the save ambiguous.
    if (!t.emplace(name, h).second) throw std::logic_error("two fields read the element " + name);
}

// "bus_data" and a digit begins a company's element and no name of the
// record (Record_names makes sure), so such a name is not looked up there.
bool Company_like(std::string_view name) {
    return name.size() > 8 && name.compare(0, 8, "bus_data") == 0 && name[8] >= '0' &&
           name[8] <= '9';
}

// A quick hash of a name, eight bytes a step.
uint64_t Name_hash_of(std::string_view s) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    uint64_t w = 0;
    if (s.size() >= 8) {
        std::memcpy(&w, s.data() + s.size() - 8, 8);  // the last eight, again in part
    } else {
        for (; i < s.size(); ++i) w = w << 8 | uint8_t(s[i]);
    }
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 32);
}

// A graph point's name as the writer writes it: the graph's entry, the
// asset, "a" and the point, in decimal without sign or leading zero, each
// inside the graph's shape.
bool Graph_point(std::string_view name, const Field& f, uint32_t& j, uint32_t& k) {
    if (name.size() <= f.entry.size() || name.compare(0, f.entry.size(), f.entry) != 0)
        return false;
    const char* p = name.data() + f.entry.size();
    const char* const end = name.data() + name.size();
    auto number = [&](uint32_t& out, size_t below) {
        if (p == end || *p < '0' || *p > '9') return false;
        if (*p == '0' && p + 1 < end && p[1] >= '0' && p[1] <= '9') return false;
        uint64_t v = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p)
            if ((v = v * 10 + uint64_t(*p - '0')) >= below) return false;
        out = uint32_t(v);
        return true;
    };
    if (!number(j, f.rows) || p == end || *p++ != 'a' || !number(k, f.cols)) return false;
    return p == end;
}

// Every element name the record reader knows, built once from the field
// table in the order the writer writes them: scalars, list entries, array
// entries with their index, graph points with asset and point, and the
// company count. A save the game wrote meets them in this order, so the
// reader tries the next one first and looks a name up only when it is not.
// The names lie in one text and are found through one array; a graph's
// points (1,125 of the 1,583 names) are read off the name itself. The table
// is made in a few tens of thousands of instructions at the first reading
// and lives as long as the program, with nothing to take down at its end.
struct Record_entry {
    // The name; for a graph's point the graph's entry, and the rest of the
    // name (asset, "a", point: at most eight characters) in `tail`.
    std::string_view name;
    Handler h;
    uint64_t tail = 0;
    size_t tail_size = 0;
    // The element is this entry's.
    bool Is(std::string_view element) const {
        if (element.size() != name.size() + tail_size ||
            std::memcmp(element.data(), name.data(), name.size()) != 0)
            return false;
        uint64_t t = 0;
        for (size_t i = 0; i < tail_size; ++i)
            t |= uint64_t(uint8_t(element[name.size() + i])) << (8 * i);
        return t == tail;
    }
};

class Record_table {
public:
    Record_table() {
        // Room for every name first, so that they can be written straight
        // into one text and the views into it stay put.
        size_t names = 0, bytes = 0;
        for (const Field& f : Variables_fields()) {
            if (!f.saved || !f.read) continue;
            const size_t n = f.shape == Field_shape::Array   ? f.rows
                             : f.shape == Field_shape::Graph ? f.rows * f.cols
                                                             : 1;
            names += n;
            if (f.shape != Field_shape::Graph)
                bytes += n * (f.entry.size() + 10);  // an index of up to ten digits
        }
        text_.reset(new char[bytes + 1]);
        order.reserve(names);
        char* at = text_.get();
        auto add = [&](const Field& f, How how, uint32_t i, bool numbered) {
            char* p = at;
            std::memcpy(p, f.entry.data(), f.entry.size());
            p += f.entry.size();
            if (numbered) {
                char buf[24];
                const size_t n = i < 10 ? 1 : i < 100 ? 2 : num::Int_chars(int64_t(i), buf);
                if (n == 1) {
                    p[0] = char('0' + i);
                } else if (n == 2) {
                    p[0] = char('0' + i / 10);
                    p[1] = char('0' + i % 10);
                } else {
                    std::memcpy(p, buf, n);
                }
                p += n;
            }
            order.push_back({std::string_view(at, size_t(p - at)), Handler{&f, how, i, 0}});
            at = p;
        };
        for (const Field& f : Variables_fields()) {
            if (!f.saved || !f.read) continue;
            switch (f.shape) {
                case Field_shape::Scalar: add(f, How::Set, 0, false); break;
                case Field_shape::List: add(f, How::Append, 0, false); break;
                case Field_shape::Array:
                    for (uint32_t i = 0; i < f.rows; ++i) add(f, How::Set, i, true);
                    break;
                case Field_shape::Graph:
                    if (Company_like(f.entry + "0a0"))
                        throw std::logic_error("a record name like a company's: " + f.entry);
                    graphs_.push_back({&f, order.size()});
                    for (uint32_t j = 0; j < f.rows; ++j)
                        for (uint32_t k = 0; k < f.cols; ++k) {
                            char buf[48];
                            size_t n = num::Int_chars(int64_t(j), buf);
                            buf[n++] = 'a';
                            n += num::Int_chars(int64_t(k), buf + n);
                            if (n > 8) throw std::logic_error("a graph too large: " + f.entry);
                            uint64_t tail = 0;
                            for (size_t i = 0; i < n; ++i) tail |= uint64_t(uint8_t(buf[i])) << (8 * i);
                            order.push_back({f.entry, Handler{&f, How::Set, j, k}, tail, n});
                        }
                    break;
                case Field_shape::Companies: add(f, How::Count, 0, false); break;
            }
        }
        buckets_.assign(std::bit_ceil(order.size() * 2), kEmpty);
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i].tail_size > 0) continue;  // a graph's point
            const std::string_view name = order[i].name;
            if (Company_like(name))
                throw std::logic_error("a record name like a company's: " + std::string(name));
            // Two fields answering to one element name would make the save ambiguous.
            if (Point(name))
                throw std::logic_error("two fields read the element " + std::string(name));
            size_t b = Bucket_of(name);
            for (; buckets_[b] != kEmpty; b = (b + 1) & (buckets_.size() - 1))
                if (order[buckets_[b]].name == name)
                    throw std::logic_error("two fields read the element " + std::string(name));
            buckets_[b] = uint32_t(i);
        }
    }

    // The entry of an element name, or nullptr.
    const Record_entry* Find(std::string_view name) const {
        for (size_t b = Bucket_of(name);; b = (b + 1) & (buckets_.size() - 1)) {
            const uint32_t i = buckets_[b];
            if (i == kEmpty) return Point(name);
            if (order[i].name == name) return &order[i];
        }
    }

    std::vector<Record_entry> order;

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    size_t Bucket_of(std::string_view name) const {
        return size_t(Name_hash_of(name)) & (buckets_.size() - 1);
    }
    // The entry of a graph's point, or nullptr.
    const Record_entry* Point(std::string_view name) const {
        // A point's name ends with a digit; containers ("_node") never do.
        if (name.empty() || name.back() < '0' || name.back() > '9') return nullptr;
        uint32_t j, k;
        for (const auto& [f, first] : graphs_)
            if (name.size() > f->entry.size() && name[0] == f->entry[0] &&
                Graph_point(name, *f, j, k))
                return &order[first + j * f->cols + k];
        return nullptr;
    }
    std::unique_ptr<char[]> text_;   // every name but the graphs' points, one after another
    std::vector<uint32_t> buckets_;  // index into order, by the name's hash
    std::vector<std::pair<const Field*, size_t>> graphs_;  // and where its points start in order
};

const Record_table& Record_names() {
    // Made once and never taken down: the program's end has nothing to free.
    static const Record_table* table = new Record_table();
    return *table;
}

// The suffixes of a company's elements in the writer's order ("his_count" is
// written, not read), tried in turn before the table, as the record's names.
struct Company_table {
    std::vector<std::pair<std::string, Bus_handler>> order;
    Name_table<size_t> index;
};

const Company_table& Company_suffixes() {
    static const Company_table table = [] {
        Company_table t;
        for (const Bus_field& f : Bus_fields())
            if (f.read) {
                Add(t.index, f.entry, t.order.size());
                t.order.push_back(
                    {f.entry,
                     Bus_handler{&f, f.shape == Field_shape::List ? How::Append : How::Set}});
            }
        return t;
    }();
    return table;
}

// "bus_data" + company number + a known suffix. The number is compared as
// the writer writes it (no sign, no leading zero), so "bus_data1" + "0bus_name"
// can never be read as company 1, and company 1 never takes company 10's.
// `next` is the suffix the writer's order has next.
bool Company_element(std::string_view name, int& set, const Bus_handler*& h, size_t& next) {
    constexpr std::string_view prefix = "bus_data";
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    if (digits == 0 || digits > 10 || (digits > 1 && name[0] == '0')) return false;
    int64_t n = 0;
    std::from_chars(name.data(), name.data() + digits, n);
    if (n > INT32_MAX) return false;
    const std::string_view suffix = name.substr(digits);
    const Company_table& t = Company_suffixes();
    size_t at;
    if (next > 0 && t.order[next - 1].second.how == How::Append &&
        suffix == t.order[next - 1].first)
        at = next - 1;
    else if (next < t.order.size() && suffix == t.order[next].first)
        at = next;
    else if (auto it = t.index.find(suffix); it != t.index.end())
        at = it->second;
    else
        return false;
    set = int(n);
    h = &t.order[at].second;
    next = (at + 1) % t.order.size();
    return true;
}

std::string Element_head(std::string_view element) {
    return "The saved game's \"" + std::string(element) + "\" cannot be read: ";
}

// Converts one element's "value" and stores it. A missing attribute reads as
// zero or false for whole numbers and flags, as an empty text for texts, and
// is an error for a float.
template <class R>
bool Apply(const Field_desc<R>& f, How how, size_t i, size_t j, R& r, const xml::Element& el,
           const Save_limits& lim, std::string& err, std::string& scratch) {
    std::string_view text;
    if (!el.has_value) {
        switch (f.kind) {
            case Field_kind::Float:
                err = Element_head(el.name) + "it has no value.";
                return false;
            case Field_kind::String:
                text = "";
                break;
            case Field_kind::Bool:
                text = "False";
                break;
            default:
                text = "0";
                break;
        }
    } else {
        text = xml::Value_of(el, scratch);
    }
    if (f.kind == Field_kind::String) text = Cut_text(text, lim.Text_of(f.name));
    bool ok = how == How::Append ? f.append(r, text) : f.set(r, i, j, text);
    if (!ok) err = Element_head(el.name) + Field_refusal(f, text);
    return ok;
}

}  // namespace

namespace {

// The room of the element list of the last reader that went away on this
// thread: a continue builds a new scene, and with it a new reader, whose
// list would otherwise be allocated afresh (a few hundred kilobytes).
std::vector<xml::Element>& Spare_elements() {
    thread_local std::vector<xml::Element> spare;
    return spare;
}

}  // namespace

Save_reader::Save_reader(Save_limits l, Notice_sink notice)
    : limits(l), notice_(std::move(notice)) {
    elements_.swap(Spare_elements());
    elements_.clear();
}

Save_reader::~Save_reader() {
    std::vector<xml::Element>& spare = Spare_elements();
    if (elements_.capacity() > spare.capacity()) spare.swap(elements_);
    spare.clear();
}

bool Save_reader::Read(std::string_view text, Variables& v) {
    notices_ = suppressed_ = 0;
    bool read = true;
    try {
        Parse(text);
        Load(v);
        for (int a : Companies_present()) Load_bus(a, v);
    } catch (...) {
        read = false;
    }
    Finish();
    return read;
}

namespace {

size_t Marks(std::string_view text) {
    size_t marks = 0;
    for (const char *p = text.data(), *end = p + text.size();
         (p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)))) != nullptr; ++p)
        ++marks;
    return marks;
}

}  // namespace

namespace {

// The scan of the last text Readable found in the game's own form, until the
// next Parse takes it or lets it go: the text copied, its elements pointing
// into the copy, and its tags.
struct Kept_scan {
    std::unique_ptr<std::string> text;
    std::vector<xml::Element> elements;
    size_t tags = 0;
};

Kept_scan& Last_scan() {
    static Kept_scan kept;
    return kept;
}

}  // namespace

bool Save_reader::Readable(std::string_view text) {
    Kept_scan& k = Last_scan();
    k = {};
    if (text.size() <= Save_limits{}.text_bytes) {
        auto copy = std::make_unique<std::string>(text);
        if (xml::Scan_raw(*copy, k.elements, std::numeric_limits<size_t>::max(), k.tags) ==
            xml::Scan::Raw) {
            const bool readable = k.elements[0].name == "GameSettings" && k.elements.size() > 1;
            if (readable)
                k.text = std::move(copy);
            else
                k = {};
            return readable;
        }
        k = {};
    }
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) return false;
    const pugi::xml_node root = doc.document_element();
    return std::string_view(root.name()) == "GameSettings" &&
           root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
}

void Save_reader::Parse(std::string_view text) {
    parsed_ = false;
    elements_.clear();
    kept_text_.reset();
    Kept_scan kept = std::move(Last_scan());
    Last_scan() = {};
    // Larger than any save the game writes, it is no save of the game's; and
    // the parsed tree of a text grows with its elements, so they are counted
    // before it is built.
    auto too_large = [&] {
        Notice("The saved game is larger than any this game writes (" +
               std::to_string(text.size()) + " bytes, " + std::to_string(Marks(text)) +
               " elements): it was not read.");
        throw std::runtime_error("the saved game is too large");
    };
    if (text.size() > limits.text_bytes) too_large();
    // A save in the form the game writes is read without a tree; any other
    // text goes to pugixml, which reads it the same.
    // Scanned already, when Readable just looked at this same text: the
    // same elements Scan_raw would give, and too many tags the same.
    if (kept.text && *kept.text == text) {
        if (kept.tags > limits.elements) too_large();
        elements_ = std::move(kept.elements);
        kept_text_ = std::move(kept.text);
        parsed_ = true;
        return;
    }
    size_t tags = 0;
    switch (xml::Scan_raw(text, elements_, limits.elements, tags)) {
        case xml::Scan::Raw:
            parsed_ = true;
            return;
        case xml::Scan::Too_many:
            too_large();
            break;
        case xml::Scan::Not_raw:
            break;
    }
    if (Marks(text) > limits.elements) too_large();
    if (!xml::Parse(doc_, text))
        throw std::runtime_error("the saved game is not a well-formed document");
    xml::List_elements(doc_, elements_);
    parsed_ = true;
}

void Save_reader::Load(Variables& v) {
    lim = 0;
    companies_.clear();
    if (!parsed_) throw std::runtime_error("the saved game was not parsed");
    for (const Field& f : Variables_fields())
        if (f.saved && f.read && f.shape == Field_shape::List) f.clear(v);
    const Record_table& names = Record_names();
    // Entries past a list's limit, by field, in the order first met.
    std::vector<std::pair<const Field*, size_t>> over;
    std::string err;
    size_t next = 0;                     // the entry a save of the game has next
    const Record_entry* last = nullptr;  // a list's entries come one after another
    size_t next_suffix = 0;              // the same for a company's elements
    // One pass: the record's elements are read as they come, each company's
    // are filed under its number for Load_bus.
    for (const xml::Element& el : elements_) {
        const std::string_view name = el.name;
        const Record_entry* e = nullptr;
        if (last && last->h.how == How::Append && name == last->name) {
            e = last;
        } else if (next < names.order.size() && names.order[next].Is(name)) {
            e = &names.order[next];
        } else if (!Company_like(name)) {
            e = names.Find(name);
        }
        if (!e) {
            int set;
            const Bus_handler* b;
            if (Company_element(name, set, b, next_suffix))
                companies_[set].push_back({b->field, &el});
            continue;
        }
        last = e;
        next = size_t(e - names.order.data()) + 1;
        const Handler& h = e->h;
        if (h.how == How::Count) {
            int32_t c = 0;
            if (el.has_value) {
                const std::string_view t = xml::Value_of(el, scratch_);
                if (!num::Parse_int(t, c)) {
                    Notice(Element_head(name) +
                           Field_refusal(Field_kind::Int, INT32_MIN, INT32_MAX, t));
                    continue;
                }
            }
            lim = c;
            continue;
        }
        if (h.how == How::Append && h.field->size(v) >= limits.Of(*h.field)) {
            auto o = std::find_if(over.begin(), over.end(),
                                  [&](const auto& p) { return p.first == h.field; });
            if (o == over.end())
                over.emplace_back(h.field, 1);
            else
                ++o->second;
            continue;
        }
        if (!Apply(*h.field, h.how, h.i, h.j, v, el, limits, err, scratch_)) Notice(err);
    }
    for (const auto& [f, n] : over) Dropped(f->name, n, limits.Of(*f));
}

void Save_reader::Load_bus(int set, Variables& v) {
    try {
        if (!parsed_) throw std::runtime_error("the saved game was not parsed");
        Bus_data b;
        auto it = companies_.find(set);
        std::string err;
        size_t over = 0;
        if (it != companies_.end())
            for (const Company_entry& e : it->second) {
                bool list = e.field->shape == Field_shape::List;
                if (list && e.field->size(b) >= limits.Of(*e.field)) {
                    ++over;
                    continue;
                }
                if (!Apply(*e.field, list ? How::Append : How::Set, 0, 0, b, *e.element, limits,
                           err, scratch_))
                    throw std::runtime_error(err);
            }
        v.bus_data.push_back(std::move(b));
        if (over > 0)
            Dropped("bus_data" + std::to_string(set) + "price_hist", over, limits.price_hist);
    } catch (const std::exception& e) {
        Notice(std::string(e.what()) + " The company is left out.");
    }
}

std::vector<int> Save_reader::Companies_present() {
    std::vector<int> out;
    size_t over = 0;
    for (const auto& [set, entries] : companies_) {
        if (set >= lim) break;
        if (out.size() < limits.companies)
            out.push_back(set);
        else
            ++over;
    }
    if (over > 0) Dropped("bus_data", over, limits.companies);
    return out;
}

void Save_reader::Finish() {
    if (suppressed_ > 0 && notice_)
        notice_("...and " + std::to_string(suppressed_) + " more problems in the saved game.");
    notices_ = suppressed_ = 0;
    // The parsed tree can be several times the text's size; let it go.
    doc_.reset();
    elements_.clear();
    kept_text_.reset();
    companies_.clear();
    parsed_ = false;
}

void Save_reader::Dropped(const std::string& field, size_t n, size_t max) {
    Notice("The saved game's \"" + field + "\" has more entries than a game can hold (at most " +
           std::to_string(max) + "): the " + std::to_string(n) + " past that were left out.");
}

void Save_reader::Notice(const std::string& t) {
    if (notices_ < max_notices) {
        ++notices_;
        if (notice_) notice_(t);
    } else {
        ++suppressed_;
    }
}
