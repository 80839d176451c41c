#pragma once
// Number texts, whatever the machine's locale: the display forms the player
// reads (groups "#,#", percent "P", two decimals "N") in the marks of the
// chosen language, and the save's text forms, which never change with it.
// Every player-facing or saved number goes through here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace num {

// How a language writes numbers: its group and decimal marks and where its
// percent sign goes. English until a language is chosen.
struct Marks {
    std::string_view group;           // ",", "." or a no-break space
    std::string_view decimal;         // "." or ","
    std::string_view percent_before;  // "%" in Turkish
    std::string_view percent_after;   // "%", or a no-break space and "%"
};
// Picks the marks of a language by its code in the game's language list
// ("EN", "rus", "DE", ...); any other code gives English. The display forms
// below follow it; the save's forms and the parsers never do.
void Use_language(std::string_view code);
const Marks& Language();
const Marks& Language_of(std::string_view code);

// "#,#": thousands grouped, rounded half away from zero to a whole number;
// zero reads "0".
std::string Group(int64_t v);
inline std::string Group(int32_t v) {
    return Group(int64_t(v));
}
std::string Group(double v);
std::string Group0(int64_t v);  // the same as Group, kept for its callers
// A change: "+5", "0", "-5", grouped.
std::string Signed(int64_t v);
// "P": value * 100 with two decimals and the language's percent sign:
// 0.125 -> "12.50%", "12,50 %", "%12,50".
std::string Percent(double v);
// A number that already counts in percent, with at most two decimals and
// trailing zeros dropped: 16 -> "16%", 87.5 -> "87,5 %".
std::string Percent_points(double v);
// The sign these forms show for v: -1 when they read with a minus, 1 above
// zero, 0 when they read as zero ("-0.004%" is "0.00%"). A controller
// colours a figure by it, as the player reads the figure.
int Percent_sign(double v);
int Group_sign(double v);
// "N": two decimals with groups: 1234.5 -> "1,234.50".
std::string Fixed2(double v);
// At most two decimals, trailing zeros dropped, with groups: 0.2 -> "0.2",
// 1234.5 -> "1,234.5", 100 -> "100".
std::string Number(double v);
// A price or a dividend: two decimals below 10, so that a coin at 0.20
// still shows a price, else a whole number with groups; zero reads "0".
std::string Price(double v);
// The save's float form: at most 7 significant digits, trailing zeros dropped,
// exponent form (1E+07, 1E-05) when the exponent is >= 7 or < -5.
std::string Float(float v);
std::string Int(int64_t v);
// The same two forms written into a buffer of at least 32 bytes, for the
// save's writer; they return the length written.
size_t Float_chars(float v, char* out);
size_t Int_chars(int64_t v, char* out);
std::string Bool(bool v);  // "True" / "False"

// The sign of the first amount a text shows: -1 for "-1,250" or
// "(-7.00%/week)", 1 for "+5", 0 when it shows none ("10-20" is a range, not
// a negative number, and "-0.00%" no change). For texts that keep no figures
// of their own, as the message log's lines.
int Amount_sign(std::string_view text);

// Parsers for the save and settings forms. They accept the whole text only
// (surrounding blanks allowed) and fail on overflow instead of wrapping.
bool Parse_int(std::string_view s, int32_t& out);
bool Parse_long(std::string_view s, int64_t& out);
bool Parse_float(std::string_view s, float& out);
bool Parse_bool(std::string_view s, bool& out);  // "true"/"false", any case

// Float to money: truncation toward zero, saturating at the ends of int64_t;
// NaN gives 0. The only place such a conversion happens.
int64_t To_long(double v);
int32_t To_int(double v);

// The digit-by-digit forms the quick ones above fall back on for a value
// next to a rounding tie, worked out from the value's exact decimal
// expansion. Tests hold the quick forms to them.
namespace slow {
std::string Float(float v);
// |v| * 10^shift with `decimals` places, rounded half away from zero.
std::string Fixed(double v, int shift, int decimals, bool groups);
}  // namespace slow

}  // namespace num
