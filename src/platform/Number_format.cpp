#include "platform/Number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

// Everything here works on digit strings built by std::to_chars, which never
// looks at the locale: the marks come from the game's own table, so a German
// desktop playing in English still reads "1,234.50".

namespace num {
namespace {

constexpr std::string_view nbsp = "\u00A0";

// The marks by language code, as each language's own typography writes them.
struct Language_marks {
    std::string_view code;
    Marks marks;
};
// clang-format off
constexpr Language_marks kLanguages[] = {
    {"EN",  {",",  ".", "",  "%"}},
    {"rus", {nbsp, ",", "",  "\u00A0%"}},
    {"DE",  {".",  ",", "",  "\u00A0%"}},
    {"ES",  {".",  ",", "",  "\u00A0%"}},
    {"FR",  {nbsp, ",", "",  "\u00A0%"}},
    {"ID",  {".",  ",", "",  "%"}},
    {"IT",  {".",  ",", "",  "%"}},
    {"PL",  {nbsp, ",", "",  "%"}},
    {"PT",  {".",  ",", "",  "%"}},
    {"TR",  {".",  ",", "%", ""}},
    {"UA",  {nbsp, ",", "",  "%"}},
    {"UZ",  {nbsp, ",", "",  "%"}},
};
// clang-format on

const Marks* current = &kLanguages[0].marks;

bool Is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Is_blank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool Equals_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// "1234567" -> "1,234,567" in the chosen language's group mark.
void Append_grouped(std::string& out, std::string_view digits) {
    const std::string_view mark = current->group;
    out.reserve(out.size() + digits.size() + digits.size() / 3 * mark.size());
    size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    out.append(digits.substr(0, lead));
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.append(mark);
        out.append(digits.substr(i, 3));
    }
}

const char* Non_finite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// Decimal digits of a finite |v|, exact to far more places than any format
// here needs: 40 decimals resolve every double that can sit next to a rounding
// tie at two decimals, so the first dropped digit decides the rounding.
struct Fixed_digits {
    std::string int_part;   // no leading zeros; "" for values below 1
    std::string frac_part;  // 40 digits
};

Fixed_digits Exact_fixed(double a) {
    // Up to 309 integer digits, the point and 40 decimals.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 40);
    std::string_view s(buf, size_t(r.ptr - buf));
    size_t dot = s.find('.');
    Fixed_digits d;
    d.int_part = std::string(s.substr(0, dot));
    d.frac_part = std::string(s.substr(dot + 1));
    size_t nz = d.int_part.find_first_not_of('0');
    d.int_part = nz == std::string::npos ? "" : d.int_part.substr(nz);
    return d;
}

// Adds one to a string of decimal digits; may grow it by a leading '1'.
void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The sign, the integer digits (grouped when asked) and the decimals in the
// language's marks.
void Append_number(std::string& out, bool neg, std::string_view ip, std::string_view fp,
                   bool groups) {
    if (neg) out.push_back('-');
    if (groups)
        Append_grouped(out, ip);
    else
        out.append(ip);
    if (!fp.empty()) {
        out.append(current->decimal);
        out.append(fp);
    }
}

// Powers of ten that doubles hold exactly.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A double times a power of ten is within a few units of its last place of
// the true product. Below a billion those units are far less than half a
// millionth, so only a value that close to a rounding tie needs the exact
// digits.
bool Near_tie(double frac) {
    return std::fabs(frac - 0.5) < 5e-7;
}

// |v| * 10^scale rounded half away from zero to a whole number, when a
// double can tell.
bool Quick_scaled(double a, int scale, uint64_t& n) {
    double y = a * kPow10[scale];
    if (!(y < 1e9)) return false;
    double whole = double(uint64_t(y));
    double frac = y - whole;
    if (Near_tie(frac)) return false;
    n = uint64_t(whole) + (frac > 0.5 ? 1 : 0);
    return true;
}

// The save's float form from its kept significant digits (at most seven)
// and the decimal exponent of the first: plain from 1E-05 up to the
// millions, else mantissa, E, the sign and at least two exponent digits.
size_t Float_text(bool neg, std::string_view kept, int exp10, char* out) {
    char* p = out;
    while (kept.size() > 1 && kept.back() == '0') kept.remove_suffix(1);
    if (neg) *p++ = '-';
    if (exp10 >= 7 || exp10 < -4) {
        *p++ = kept[0];
        if (kept.size() > 1) {
            *p++ = '.';
            p = std::copy(kept.begin() + 1, kept.end(), p);
        }
        *p++ = 'E';
        *p++ = exp10 < 0 ? '-' : '+';
        int e = exp10 < 0 ? -exp10 : exp10;
        if (e < 10) *p++ = '0';
        p = std::to_chars(p, p + 4, e).ptr;
    } else if (exp10 < 0) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -exp10 - 1, '0');
        p = std::copy(kept.begin(), kept.end(), p);
    } else {
        size_t int_len = size_t(exp10) + 1;
        if (kept.size() <= int_len) {
            p = std::copy(kept.begin(), kept.end(), p);
            p = std::fill_n(p, int_len - kept.size(), '0');
        } else {
            p = std::copy(kept.begin(), kept.begin() + std::ptrdiff_t(int_len), p);
            *p++ = '.';
            p = std::copy(kept.begin() + std::ptrdiff_t(int_len), kept.end(), p);
        }
    }
    return size_t(p - out);
}

}  // namespace

namespace slow {

std::string Fixed(double v, int shift, int decimals, bool groups) {
    if (!std::isfinite(v)) return Non_finite(v);
    Fixed_digits d = Exact_fixed(std::fabs(v));
    // Shifting the point right moves leading decimals into the integer part.
    std::string all = d.int_part + d.frac_part;
    size_t point = d.int_part.size() + size_t(shift);
    std::string kept = all.substr(0, point + size_t(decimals));
    if (all[point + size_t(decimals)] >= '5') Increment(kept);
    // An increment may have added a digit in front.
    size_t int_len = kept.size() - size_t(decimals);
    std::string ip = kept.substr(0, int_len);
    std::string fp = kept.substr(int_len);
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    bool zero = ip == "0" && fp.find_first_not_of('0') == std::string::npos;
    std::string out;
    Append_number(out, v < 0 && !zero, ip, fp, groups);
    return out;
}

std::string Float(float f) {
    double v = f;
    if (!std::isfinite(v)) return Non_finite(v);
    if (v == 0) return "0";
    // 41 significant digits of the exact value, then rounding to 7 by hand:
    // half away from zero, like the general format of the save's writer.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 40);
    std::string_view s(buf, size_t(r.ptr - buf));  // d.ddd...e[+-]xx
    size_t e_pos = s.find('e');
    int exp10 = 0;
    std::from_chars(s.data() + e_pos + 1 + (s[e_pos + 1] == '+'), s.data() + s.size(), exp10);
    std::string digits;
    digits.push_back(s[0]);
    digits.append(s.substr(2, e_pos - 2));
    std::string kept = digits.substr(0, 7);
    if (digits[7] >= '5') {
        Increment(kept);
        if (kept.size() > 7) {  // 9999999.5 -> 1000000 with the exponent one up
            kept.pop_back();
            ++exp10;
        }
    }
    char out[32];
    return std::string(out, Float_text(v < 0, kept, exp10, out));
}

}  // namespace slow

namespace {

// |v| * 10^shift with `decimals` places, rounded half away from zero,
// grouped when asked, with a '-' only when something other than zeros is
// left.
std::string Fixed(double v, int shift, int decimals, bool groups) {
    if (!std::isfinite(v)) return Non_finite(v);
    uint64_t n;
    if (!Quick_scaled(std::fabs(v), shift + decimals, n))
        return slow::Fixed(v, shift, decimals, groups);
    // The digits, with at least one in front of the decimals.
    char buf[48];
    const size_t d = size_t(decimals);
    char* first = buf + d + 1;
    char* end = std::to_chars(first, buf + sizeof buf, n).ptr;
    size_t len = size_t(end - first);
    size_t pad = len < d + 1 ? d + 1 - len : 0;
    std::fill_n(first - pad, pad, '0');
    std::string_view all(first - pad, len + pad);
    std::string out;
    out.reserve(all.size() + 2 + all.size() / 3 * current->group.size());
    Append_number(out, v < 0 && n != 0, all.substr(0, all.size() - d), all.substr(all.size() - d),
                  groups);
    return out;
}

// Drops the zeros at the end of the decimals, and the mark with them.
std::string Trim_decimals(std::string s) {
    const std::string_view mark = current->decimal;
    size_t at = s.rfind(mark);
    if (at == std::string::npos) return s;
    size_t end = s.size();
    while (end > at + mark.size() && s[end - 1] == '0') --end;
    if (end == at + mark.size()) end = at;
    s.resize(end);
    return s;
}

// The language's percent sign around a number text, the minus in front.
std::string With_percent(std::string n) {
    std::string out;
    out.reserve(n.size() + 4);
    std::string_view body = n;
    if (!body.empty() && body[0] == '-') {
        out.push_back('-');
        body.remove_prefix(1);
    }
    out.append(current->percent_before);
    out.append(body);
    out.append(current->percent_after);
    return out;
}

}  // namespace

const Marks& Language_of(std::string_view code) {
    for (const auto& l : kLanguages)
        if (l.code == code) return l.marks;
    return kLanguages[0].marks;
}

void Use_language(std::string_view code) {
    current = &Language_of(code);
}

const Marks& Language() {
    return *current;
}

std::string Group(int64_t v) {
    // Through uint64_t so that INT64_MIN has a magnitude.
    uint64_t mag = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, mag);
    std::string out;
    if (v < 0) out.push_back('-');
    Append_grouped(out, std::string_view(buf, size_t(r.ptr - buf)));
    return out;
}

std::string Group(double v) {
    if (!std::isfinite(v)) return Non_finite(v);
    return Fixed(v, 0, 0, true);
}

std::string Group0(int64_t v) {
    return Group(v);
}

std::string Signed(int64_t v) {
    return v > 0 ? "+" + Group(v) : Group(v);
}

std::string Percent(double v) {
    if (!std::isfinite(v)) return Non_finite(v);
    // Shift the decimal point instead of multiplying, so no rounding error
    // creeps in before the two decimals are chosen.
    return With_percent(Fixed(v, 2, 2, true));
}

std::string Percent_points(double v) {
    if (!std::isfinite(v)) return Non_finite(v);
    return With_percent(Number(v));
}

std::string Fixed2(double v) { return Fixed(v, 0, 2, true); }

namespace {

// The sign of a display form of v with `decimals` places after shifting.
int Shown_sign(double v, int shift, int decimals) {
    if (!std::isfinite(v) || v == 0) return 0;
    std::string digits = Fixed(v, shift, decimals, false);
    if (digits.find_first_of("123456789") == std::string::npos) return 0;
    return v < 0 ? -1 : 1;
}

}  // namespace

int Percent_sign(double v) {
    return Shown_sign(v, 2, 2);
}

int Group_sign(double v) {
    return Shown_sign(v, 0, 0);
}

int Amount_sign(std::string_view t) {
    for (size_t i = 0; i < t.size(); ++i) {
        // A sign opens an amount only at the start of a word: after a
        // digit it joins a range ("0-4").
        bool word_start = i == 0 || t[i - 1] == ' ' || t[i - 1] == ':' || t[i - 1] == '(';
        if (!word_start) continue;
        size_t n = 0;
        int sign = 0;
        if (t[i] == '-') {
            n = 1;
            sign = -1;
        } else if (t.compare(i, 3, "\xE2\x88\x92") == 0) {  // the minus sign
            n = 3;
            sign = -1;
        } else if (t[i] == '+') {
            n = 1;
            sign = 1;
        }
        // A percent sign may stand before the digits ("-%7,00" in Turkish).
        if (sign != 0 && i + n < t.size() && t[i + n] == '%') ++n;
        if (sign != 0 && i + n < t.size() && t[i + n] >= '0' && t[i + n] <= '9') {
            // A zero change is no gain nor loss.
            bool zero = true;
            for (size_t j = i + n; j < t.size() && zero; ++j) {
                char ch = t[j];
                if (ch >= '1' && ch <= '9')
                    zero = false;
                else if (!(ch == '0' || ch == '.' || ch == ',' || ch == ' '))
                    break;
            }
            return zero ? 0 : sign;
        }
    }
    return 0;
}

std::string Number(double v) {
    if (!std::isfinite(v)) return Non_finite(v);
    return Trim_decimals(Fixed(v, 0, 2, true));
}

std::string Price(double v) {
    if (!std::isfinite(v)) return Non_finite(v);
    if (v == 0) return "0";  // nothing held, no dividend: a plain zero
    if (std::fabs(v) < 10.0) {
        std::string two = Fixed(v, 0, 2, true);
        // 9.999 rounds up to ten, which reads as a whole number like the rest.
        size_t int_digits = two.find(current->decimal) - (two[0] == '-' ? 1 : 0);
        if (int_digits == 1) return two;
    }
    return Fixed(v, 0, 0, true);
}

namespace {

size_t Float_chars_of(float f, char* out);

}  // namespace

size_t Float_chars(float f, char* out) {
    // A save writes a couple of thousand floats a week, nearly all of them
    // written the week before (the price graphs move on by one point): each
    // text is kept by its float's bits, so most are copied, not worked out.
    struct Kept {
        uint32_t bits = 0;
        uint8_t size = 0;  // 0: nothing kept
        char text[15];
    };
    constexpr size_t kSlots = 4096;
    thread_local std::unique_ptr<Kept[]> kept;
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    if (!kept) kept.reset(new Kept[kSlots]);
    Kept& k = kept[(bits * 0x9E3779B1u) >> 20];
    if (k.size != 0 && k.bits == bits) {
        std::memcpy(out, k.text, sizeof k.text);
        return k.size;
    }
    const size_t n = Float_chars_of(f, out);
    if (n <= sizeof k.text) {
        k.bits = bits;
        k.size = uint8_t(n);
        std::memcpy(k.text, out, n);
    }
    return n;
}

namespace {

size_t Float_chars_of(float f, char* out) {
    double v = f;
    if (!std::isfinite(v) || v == 0) {
        const char* t = v == 0 ? "0" : Non_finite(v);
        size_t n = std::strlen(t);
        std::memcpy(out, t, n);
        return n;
    }
    double a = std::fabs(v);
    // The decimal exponent from the binary one (floor(e2 * log10 2), by the
    // integer form that holds for every exponent a float has), then put
    // right by where the seven digits a * 10^(6 - exp10) fall: 1e6 up to 1e7.
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    int e2 = int((bits >> 23) & 0xFF) - 127;
    if (e2 == -127) {  // a subnormal
        std::frexp(a, &e2);
        --e2;
    }
    int exp10 = (e2 * 78913) >> 18;
    // Two table powers reach 10^44; the few floats that need more (below
    // about 1e-38) take the exact digits, as an out-of-range y sends them.
    auto scaled = [a](int e) {
        int k = 6 - e;
        if (k > 44 || k < -44) return 0.0;
        if (k >= 0) return k <= 22 ? a * kPow10[k] : a * kPow10[22] * kPow10[k - 22];
        return -k <= 22 ? a / kPow10[-k] : a / kPow10[22] / kPow10[-k - 22];
    };
    double y = scaled(exp10);
    if (y >= 1e7)
        y = scaled(++exp10);
    else if (y < 1e6)
        y = scaled(--exp10);
    double whole = double(uint64_t(y));
    double frac = y - whole;
    if (!(y >= 1e6 && y < 1e7) || Near_tie(frac)) {
        std::string s = slow::Float(f);
        std::memcpy(out, s.data(), s.size());
        return s.size();
    }
    uint64_t n = uint64_t(whole) + (frac > 0.5 ? 1 : 0);
    if (n >= 10000000) {  // 9999999.5 -> 1000000 with the exponent one up
        n /= 10;
        ++exp10;
    }
    char digits[8];
    std::to_chars(digits, digits + sizeof digits, n);
    return Float_text(v < 0, std::string_view(digits, 7), exp10, out);
}

}  // namespace

std::string Float(float f) {
    char buf[32];
    return std::string(buf, Float_chars(f, buf));
}

size_t Int_chars(int64_t v, char* out) {
    return size_t(std::to_chars(out, out + 20, v).ptr - out);
}

std::string Int(int64_t v) {
    char buf[24];
    return std::string(buf, Int_chars(v, buf));
}

std::string Bool(bool v) { return v ? "True" : "False"; }

namespace {

template <typename T>
bool Parse_integer(std::string_view s, T& out) {
    if (!s.empty() && (Is_blank(s.front()) || Is_blank(s.back()))) s = Trim(s);
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;
    // Accumulate the magnitude as unsigned so that the most negative value,
    // whose magnitude has no positive counterpart, still parses.
    using U = std::make_unsigned_t<T>;
    U mag = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), mag);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    U limit = neg ? U(std::numeric_limits<T>::max()) + 1u : U(std::numeric_limits<T>::max());
    if (mag > limit) return false;
    out = neg ? T(U(0) - mag) : T(mag);
    return true;
}

}  // namespace

bool Parse_int(std::string_view s, int32_t& out) { return Parse_integer(s, out); }
bool Parse_long(std::string_view s, int64_t& out) { return Parse_integer(s, out); }

namespace {

// Powers of ten that floats hold exactly.
constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The common case of the save's forms: at most seven significant digits, a
// small exponent. The digits make an integer below 2^24 and the power of ten
// is exact in a float, so one correctly rounded float product or quotient
// is the nearest float to the text, as from_chars gives it.
bool Quick_float(std::string_view body, bool neg, float& out) {
    const char* p = body.data();
    const char* const end = p + body.size();
    auto digit = [&p, end] { return p < end && unsigned(*p - '0') < 10u; };
    uint32_t m = 0;  // wraps past nine digits, when it is refused anyway
    int digits = 0, exp10 = 0;
    bool any = false;
    // Leading zeros are no significant digits.
    while (p < end && *p == '0') ++p, any = true;
    while (digit()) m = m * 10 + uint32_t(*p++ - '0'), ++digits, any = true;
    if (p < end && *p == '.') {
        ++p;
        if (digits == 0)
            while (p < end && *p == '0') ++p, --exp10, any = true;
        while (digit()) m = m * 10 + uint32_t(*p++ - '0'), ++digits, --exp10, any = true;
    }
    if (!any || digits > 7) return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool eneg = false;
        if (p < end && (*p == '+' || *p == '-')) eneg = *p++ == '-';
        int e = 0;
        const char* start = p;
        while (digit() && p - start < 4) e = e * 10 + (*p++ - '0');
        if (p == start || p != end) return false;
        exp10 += eneg ? -e : e;
    }
    if (p != end || exp10 < -10 || exp10 > 10) return false;
    float v = float(m);
    v = exp10 >= 0 ? v * kPow10f[exp10] : v / kPow10f[-exp10];
    out = neg ? -v : v;
    return true;
}

}  // namespace

bool Parse_float(std::string_view s, float& out) {
    if (!s.empty() && (Is_blank(s.front()) || Is_blank(s.back()))) s = Trim(s);
    bool neg = false;
    std::string_view body = s;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        neg = body[0] == '-';
        body.remove_prefix(1);
    }
    if (Quick_float(body, neg, out)) return true;
    if (Equals_nocase(body, "infinity")) {
        out = neg ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    if (Equals_nocase(body, "nan")) {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    // Check the form by hand: from_chars alone would also take "inf", hex
    // digits in some modes, and stops early instead of failing.
    size_t i = 0;
    size_t int_digits = 0, frac_digits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++int_digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++frac_digits;
    }
    if (int_digits + frac_digits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++exp_digits;
        if (exp_digits == 0) return false;
    }
    if (i != body.size()) return false;

    // from_chars does not take a leading '+', and "1e+5" is fine for it.
    float v = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (r.ptr != body.data() + body.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Either too large (refused) or too small (a zero). Tell them apart
        // through a double, whose range covers every float boundary; past
        // the double's range the exponent's sign settles it.
        double d = 0;
        auto rd = std::from_chars(body.data(), body.data() + body.size(), d, std::chars_format::general);
        bool tiny;
        if (rd.ec == std::errc()) {
            tiny = std::fabs(d) < 1.0;
        } else {
            size_t e = body.find_first_of("eE");
            tiny = e != std::string_view::npos && e + 1 < body.size() && body[e + 1] == '-';
        }
        if (!tiny) return false;
        v = 0.0f;
    } else if (r.ec != std::errc()) {
        return false;
    }
    out = neg ? -v : v;
    return true;
}

bool Parse_bool(std::string_view s, bool& out) {
    // The forms the save writes, before any other.
    if (s == "True" || s == "False") {
        out = s.size() == 4;
        return true;
    }
    s = Trim(s);
    if (Equals_nocase(s, "true")) {
        out = true;
        return true;
    }
    if (Equals_nocase(s, "false")) {
        out = false;
        return true;
    }
    return false;
}

int64_t To_long(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 is exact in a double; anything at or past it does not fit.
    if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return int64_t(v);  // truncates toward zero
}

int32_t To_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

}  // namespace num
