#pragma once
// Number texts in en-US conventions, whatever the machine's locale: the group
// form "#,#", percent "P", two decimals "N", and the save's text forms. Every
// player-facing or saved number goes through here.
#include <cstdint>
#include <string>
#include <string_view>

namespace num {

// "#,#": thousands grouped with ',', rounded half away from zero to a whole
// number; zero (after rounding) gives the empty string.
std::string Group(int64_t v);
std::string Group(double v);
// "#,#" but "0" for zero: for labels that must show something.
std::string Group0(int64_t v);
// "P": value * 100 with two decimals and a '%': 0.125 -> "12.50%".
std::string Percent(double v);
// "N": two decimals with groups: 1234.5 -> "1,234.50".
std::string Fixed2(double v);
// The save's float form: at most 7 significant digits, trailing zeros dropped,
// exponent form (1E+07, 1E-05) when the exponent is >= 7 or < -5.
std::string Float(float v);
std::string Int(int64_t v);
std::string Bool(bool v);  // "True" / "False"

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

}  // namespace num
