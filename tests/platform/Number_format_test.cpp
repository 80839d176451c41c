#include "platform/Number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_d = std::numeric_limits<double>::quiet_NaN();

TEST(Number_format, GroupIntegers) {
    struct Case { int64_t v; const char* want; };
    // The smallest int64_t has no positive counterpart, so its digits cannot be had by simply
    // negating it.
    const Case cases[] = {
        {0, "0"}, {1, "1"}, {-1, "-1"}, {999, "999"}, {1000, "1,000"}, {-1000, "-1,000"},
        {123456, "123,456"}, {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::Group(c.v), c.want) << c.v;
    EXPECT_EQ(num::Group0(0), "0");
    EXPECT_EQ(num::Group0(-1500), "-1,500");
}

TEST(Number_format, GroupDoublesRoundHalfAwayAndShowZero) {
    struct Case { double v; const char* want; };
    // Ties go away from zero, so 2.5 gives 3 where rounding to even would give 2. 1e20 lies beyond
    // int64_t, so a cast to an integer could not produce its digits.
    const Case cases[] = {
        // A zero amount reads "0", never an empty label, and has no sign.
        {0.0, "0"}, {-0.0, "0"}, {0.4, "0"}, {-0.4, "0"}, {0.5, "1"}, {-0.5, "-1"},
        {1.5, "2"}, {2.5, "3"}, {-2.5, "-3"}, {999.5, "1,000"}, {1234.49, "1,234"},
        {1e15, "1,000,000,000,000,000"}, {1e20, "100,000,000,000,000,000,000"},
        {inf, "Infinity"}, {-inf, "-Infinity"}, {nan_d, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::Group(c.v), c.want) << c.v;
}

TEST(Number_format, PercentAndFixed2) {
    struct Case { double v; const char* percent; const char* fixed2; };
    // Percent moves the decimal point before it rounds, so one value can round differently in the
    // two columns: 0.125 is exactly 12.50%, but a tie at two decimals that goes up to 0.13.
    const Case cases[] = {
        {0.0, "0.00%", "0.00"},
        {0.125, "12.50%", "0.13"},
        {-0.05, "-5.00%", "-0.05"},
        {1234.5, "123,450.00%", "1,234.50"},
        {-1234567.891, "-123,456,789.10%", "-1,234,567.89"},
        // Values that round to zero carry no minus sign.
        {-0.00001, "0.00%", "0.00"},
        // 999.995 is stored a hair above the tie: the carry crosses a group.
        {999.995, "99,999.50%", "1,000.00"},
        {inf, "Infinity", "Infinity"},
        {nan_d, "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::Percent(c.v), c.percent) << c.v;
        EXPECT_EQ(num::Fixed2(c.v), c.fixed2) << c.v;
    }
    // A float rate widened to double keeps its binary error; it must not show.
    EXPECT_EQ(num::Percent(0.05f), "5.00%");
}

TEST(Number_format, FloatForm) {
    struct Case { float v; const char* want; };
    // Seven significant digits are kept and trailing zeros dropped. Values from 0.0001 up to below
    // 1e7 are written plainly, others with a signed exponent of at least two digits: 12345678
    // rounds to 1.234568E+07. 1e-40f is subnormal and holds fewer bits, so the nearest float
    // already reads 9.999946E-41.
    const Case cases[] = {
        {0.0f, "0"}, {-0.0f, "0"}, {1.0f, "1"}, {-1.0f, "-1"}, {0.5f, "0.5"},
        {-3.25f, "-3.25"}, {0.1f, "0.1"}, {1.0f / 3.0f, "0.3333333"}, {2.0f / 3.0f, "0.6666667"},
        {123456.7f, "123456.7"}, {1e6f, "1000000"},
        // The switch to exponent form at the top...
        {9999999.0f, "9999999"}, {10000000.0f, "1E+07"}, {12345678.0f, "1.234568E+07"},
        {-5e8f, "-5E+08"}, {std::numeric_limits<float>::max(), "3.402823E+38"},
        // ... and at the bottom.
        {0.0001f, "0.0001"}, {0.00012345f, "0.00012345"}, {0.00001f, "1E-05"},
        {1.5e-5f, "1.5E-05"}, {1e-10f, "1E-10"}, {1e-40f, "9.999946E-41"},
        // Exact ties at the seventh digit round away from zero.
        {832419.25f, "832419.3"}, {-832419.25f, "-832419.3"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::Float(c.v), c.want) << c.v;
}

TEST(Number_format, FloatFormParsesBackToTheSameText) {
    // Random bit patterns cover every exponent, subnormals included.
    std::mt19937 gen(12345);
    for (int i = 0; i < 200000; ++i) {
        uint32_t bits = gen();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Patterns with all exponent bits set are infinities and NaNs, for which the distance
        // check below has no meaning.
        if (!std::isfinite(f)) continue;
        std::string text = num::Float(f);
        float back = 0;
        ASSERT_TRUE(num::Parse_float(text, back)) << text;
        // Seven digits do not single out every float (that takes nine), so the text must come back
        // unchanged, not the bits.
        ASSERT_EQ(num::Float(back), text);
        // Rounding to seven digits shifts a value by at most 5e-7 of itself and parsing by about
        // 6e-8 more, so 1e-6 leaves room. Below the normal range the bound itself shrinks to a few
        // of the smallest float steps or to zero.
        if (std::fabs(f) >= std::numeric_limits<float>::min()) {
            ASSERT_LE(std::fabs(back - f), std::fabs(f) * 1e-6f) << text;
        }
    }
}

// The quick forms work with a double and fall back on the digits only next
// to a rounding tie; they must give the digit-by-digit texts for every value.
// (Every float was compared once, by hand; this keeps a sweep across all
// exponents and the ties themselves.)
TEST(Number_format, QuickFormsGiveTheExactTexts) {
    std::vector<float> floats;
    for (uint64_t b = 0; b < (uint64_t(1) << 32); b += 65521) {
        uint32_t bits = uint32_t(b);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) floats.push_back(f);
    }
    // Exact ties at the seventh digit, in the integers, halves and quarters
    // floats hold exactly, and the powers of ten with their neighbours.
    for (float t : {12345665.0f, 12345675.0f, 16777215.0f, 1234566.5f, 1234567.5f, 123456.25f,
                    123456.75f, 9999999.5f, 999999.95f, 8388607.5f})
        for (float s : {1.0f, -1.0f}) floats.push_back(s * t);
    for (int e = -45; e <= 38; ++e) {
        float p = std::pow(10.0f, float(e));
        floats.insert(floats.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, std::numeric_limits<float>::infinity())});
    }
    for (float f : floats) ASSERT_EQ(num::Float(f), num::slow::Float(f)) << std::hexfloat << f;
    // Again, the texts now kept (and pushed out by others with the same
    // slot): still the same.
    for (int round = 0; round < 2; ++round)
        for (float f : floats) ASSERT_EQ(num::Float(f), num::slow::Float(f)) << std::hexfloat << f;

    std::mt19937_64 gen(7);
    for (int i = 0; i < 200000; ++i) {
        // Whole thousandths put every other value on a tie of the two-decimal
        // forms; widened floats are what the panels mostly show.
        double v = i % 3 == 0   ? double(int64_t(gen() % 2000000000) - 1000000000) / 2000.0
                   : i % 3 == 1 ? double(std::ldexp(float(gen() % 16777216), int(gen() % 50) - 40))
                                : std::ldexp(double(gen() % (uint64_t(1) << 53)), int(gen() % 70) - 60);
        ASSERT_EQ(num::Group(v), num::slow::Fixed(v, 0, 0, true)) << v;
        ASSERT_EQ(num::Fixed2(v), num::slow::Fixed(v, 0, 2, true)) << v;
        ASSERT_EQ(num::Percent(v), num::slow::Fixed(v, 2, 2, true) + "%") << v;
    }
}

// Int writes no group separators, unlike Group, which keeps its texts within what the parsers
// accept.
TEST(Number_format, IntAndBool) {
    EXPECT_EQ(num::Int(0), "0");
    EXPECT_EQ(num::Int(-1234567), "-1234567");
    EXPECT_EQ(num::Int(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(num::Bool(true), "True");
    EXPECT_EQ(num::Bool(false), "False");
}

TEST(Number_format, ParseIntegers) {
    struct Case { const char* text; bool ok; int64_t want; };
    // White space may surround the number and one sign may lead it, but nothing else may remain. A
    // value outside 32 bits is refused, not clamped: 2147483648 fails although it would fit in 64
    // bits.
    const Case int_cases[] = {
        {"0", true, 0}, {" 42 ", true, 42}, {"\t-7\n", true, -7}, {"+15", true, 15},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"", false, 0}, {"  ", false, 0}, {"-", false, 0}, {"+-1", false, 0}, {"- 1", false, 0},
        {"1.0", false, 0}, {"12a", false, 0}, {"0x10", false, 0}, {"1,000", false, 0}, {"1 2", false, 0},
    };
    for (const auto& c : int_cases) {
        // No case yields 99, so a failed parse that wrote anything, even a zero, would be noticed.
        int32_t v = 99;
        EXPECT_EQ(num::Parse_int(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.want : 99) << "failure must leave the output alone: " << c.text;
    }
    // 18446744073709551616 is 2^64, which wraps to 0 in 64-bit arithmetic; overflow has to be
    // caught while the digits are gathered, not judged from the result.
    const Case long_cases[] = {
        {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", false, 0}, {"-9223372036854775809", false, 0},
        {"18446744073709551616", false, 0}, {" -123 ", true, -123}, {"", false, 0},
    };
    for (const auto& c : long_cases) {
        int64_t v = 99;
        EXPECT_EQ(num::Parse_long(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.want) << c.text;
        }
    }
}

TEST(Number_format, ParseFloat) {
    struct Case { const char* text; float want; };
    const Case good[] = {
        {"1.5E+07", 1.5e7f}, {"1e-5", 1e-5f}, {".5", 0.5f}, {"5.", 5.0f}, {"-3", -3.0f},
        {"+2.25", 2.25f}, {" 4 ", 4.0f}, {"1E05", 1e5f}, {"3.4028235E+38", std::numeric_limits<float>::max()},
        // Too small for a float is a zero, not an error.
        {"1e-50", 0.0f}, {"1e-999999999999", 0.0f},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : good) {
        float v = 0;
        EXPECT_TRUE(num::Parse_float(c.text, v)) << c.text;
        EXPECT_EQ(v, c.want) << c.text;
    }
    // NaN is unequal to itself, so it cannot stand in the table above, which compares with
    // EXPECT_EQ.
    float v = 0;
    EXPECT_TRUE(num::Parse_float("NaN", v));
    EXPECT_TRUE(std::isnan(v));

    // The accepted grammar is narrower than that of strtod, which reads "0x1p3", "inf" and
    // "nan(1)". Too large is an error though too small is not: 3.5e38 lies just past the largest
    // float, about 3.4028235e38.
    const char* bad[] = {"", " ", "abc", "1,5", ".", "-", "e5", "1e", "1e+", "1.2.3", "--1",
                         "1 2", "0x1p3", "1.5f", "inf", "nan(1)", "Infinityx",
                         // Past the float range.
                         "3.5e38", "1e39", "-1e39", "1e999999999999"};
    for (const char* text : bad) {
        float out = 7.0f;
        EXPECT_FALSE(num::Parse_float(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, 7.0f) << text;
    }
}

// Short texts take a quick path; every text must read as the nearest float,
// as from_chars reads it: digits around the seven a float keeps, leading
// and trailing zeros, fractions, small exponents and the edges of the path.
TEST(Number_format, ParseFloatReadsTheNearestFloat) {
    std::mt19937 gen(99);
    // Appends n random digits; with zeros set, more than half come out as 0, which gives runs of
    // leading and trailing zeros.
    auto digits = [&](int n, bool zeros) {
        std::string d;
        for (int i = 0; i < n; ++i) d.push_back(char('0' + (zeros && gen() % 2 ? 0 : gen() % 10)));
        return d;
    };
    for (int i = 0; i < 300000; ++i) {
        // Either side of the point may be empty, so the body can be "", "5." or ".5". With at most
        // nine digits a side and exponents up to 15, nonzero values stay within about 1e-24 to
        // 1e24, far from overflow and underflow.
        std::string body = digits(int(gen() % 10), i % 4 == 0);
        if (gen() % 3) body += "." + digits(int(gen() % 10), i % 5 == 0);
        if (gen() % 3 == 0) {
            body += gen() % 2 ? "e" : "E";
            if (gen() % 2) body += gen() % 2 ? "-" : "+";
            body += std::to_string(gen() % 16);
        }
        // The sign stays out of the body given to from_chars and is applied to the expected value
        // afterwards.
        const std::string text = (gen() % 2 ? "-" : "") + body;
        float want = 0;
        const char* b = body.data();
        auto r = std::from_chars(b, b + body.size(), want, std::chars_format::general);
        float got = 0;
        // If from_chars stops before the end, Parse_float must refuse the text. If it reports an
        // error, as for a body without digits, there is no reference value and the text is passed
        // over.
        if (r.ec != std::errc() || r.ptr != b + body.size()) {
            if (r.ec == std::errc()) {
                EXPECT_FALSE(num::Parse_float(text, got)) << text;
            }
            continue;
        }
        ASSERT_TRUE(num::Parse_float(text, got)) << text;
        if (text[0] == '-') want = -want;
        // Comparing bytes tells -0 from 0, which == treats as equal, so "-0" must keep its sign.
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << text << ": " << got << " " << want;
    }
}

TEST(Number_format, ParseBool) {
    struct Case { const char* text; bool ok; bool want; };
    const Case cases[] = {
        {"True", true, true}, {"true", true, true}, {" TRUE\n", true, true}, {"False", true, false},
        {"fAlSe", true, false}, {"", false, false}, {"1", false, false}, {"yes", false, false},
        {"tru", false, false}, {"true false", false, false},
    };
    for (const auto& c : cases) {
        // Starting from the opposite value means a parse that reports success without writing the
        // result fails.
        bool v = !c.want;
        EXPECT_EQ(num::Parse_bool(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.want) << c.text;
        }
    }
}

TEST(Number_format, ToLongAndToIntTruncateAndSaturate) {
    constexpr int64_t lmax = std::numeric_limits<int64_t>::max();
    constexpr int64_t lmin = std::numeric_limits<int64_t>::min();
    struct Case { double v; int64_t want_long; int32_t want_int; };
    // The double 9223372036854775808.0 is 2^63, one more than the largest int64_t; casting it
    // directly is undefined in C++, so the limits have to be tested before the cast. Truncation
    // comes before the range matters: -2147483648.9 becomes -2147483648, which still fits an int.
    const Case cases[] = {
        {0.0, 0, 0}, {2.9, 2, 2}, {-2.9, -2, -2}, {nan_d, 0, 0},
        {inf, lmax, INT32_MAX}, {-inf, lmin, INT32_MIN}, {1e30, lmax, INT32_MAX}, {-1e30, lmin, INT32_MIN},
        {9223372036854775808.0, lmax, INT32_MAX}, {-9223372036854775808.0, lmin, INT32_MIN},
        {2147483647.9, 2147483647, INT32_MAX}, {2147483648.0, 2147483648LL, INT32_MAX},
        {-2147483648.9, -2147483648LL, INT32_MIN}, {-2147483649.0, -2147483649LL, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::To_long(c.v), c.want_long) << c.v;
        EXPECT_EQ(num::To_int(c.v), c.want_int) << c.v;
    }
}

TEST(Number_format, PricesSignsAndShortNumbers) {
    struct Case { double v; const char* price; const char* number; };
    // Price picks its form after rounding to two decimals: 9.994 shows 9.99, while 9.996 would
    // become 10.00 and so shows 10. Number keeps at most two decimals and drops trailing zeros, so
    // 0.004 is 0 and 10.4 stays 10.4.
    const Case cases[] = {
        // A coin at its floor still shows a price; from 10 on, whole units.
        {0.0, "0", "0"},          {0.2, "0.20", "0.2"},       {0.004, "0.00", "0"},
        {9.994, "9.99", "9.99"},  {9.996, "10", "10"},        {10.4, "10", "10.4"},
        {-3.5, "-3.50", "-3.5"},  {1234.5, "1,235", "1,234.5"}, {87.25, "87", "87.25"},
        {nan_d, "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::Price(c.v), c.price) << c.v;
        EXPECT_EQ(num::Number(c.v), c.number) << c.v;
    }
    EXPECT_EQ(num::Signed(5), "+5");
    // Only a positive value gets a plus sign; zero has none.
    EXPECT_EQ(num::Signed(0), "0");
    EXPECT_EQ(num::Signed(-1500), "-1,500");
    // The argument is already in percent, unlike that of Percent, where 0.125 stands for 12.50%.
    // Trailing zeros are dropped here as well.
    EXPECT_EQ(num::Percent_points(16), "16%");
    EXPECT_EQ(num::Percent_points(87.5), "87.5%");
}

// A figure is coloured by the sign it shows: a value that reads as zero has
// none, whichever side of zero it lies.
TEST(Number_format, TheSignAFigureShows) {
    struct Case {
        double v;
        int percent, group;
    };
    const Case cases[] = {
        {0.0, 0, 0},    {-0.00004, 0, 0}, {-0.00005, -1, 0}, {0.0001, 1, 0}, {-0.4, -1, 0},
        {-0.5, -1, -1}, {2.5, 1, 1},      {-1e12, -1, -1},   {nan_d, 0, 0},  {-inf, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::Percent_sign(c.v), c.percent) << c.v;
        EXPECT_EQ(num::Group_sign(c.v), c.group) << c.v;
    }
}

// The log keeps texts alone: a line's colour is the sign of the first
// amount it shows; a range or a hyphenated word is no loss, and a zero
// change no gain.
TEST(Number_format, AmountSignReadsTheFirstAmountOfAText) {
    const std::pair<const char*, int> cases[] = {
        {"Account: 1,250,000 (-44,538/week)", -1},
        {"Turnover: 76,923 (-7.00%/week)", -1},
        {"Profit: \xE2\x88\x92"
         "1 250",
         -1},  // the minus sign, a language's group mark
        {"-80", -1},
        {"Effort: +5.00%", 1},
        {"Vergiler: -%20,00", -1},  // a percent sign first, as Turkish writes it
        {"Olaylar: +%10,00", 1},
        {"Influence points: 0-4", 0},
        {"Renown gain: 5-20  Price: 10000", 0},
        {"Chief-executive", 0},
        {"Change: -0.00%", 0},
        {"Price: 5,625", 0},
        {"", 0},
    };
    for (const auto& [text, sign] : cases) EXPECT_EQ(num::Amount_sign(text), sign) << text;
}

// Puts the display back to English whatever a test leaves behind.
struct Display_language {
    // The destructor sets English, not the language in force before, so these guards cannot be
    // nested.
    explicit Display_language(const char* code) { num::Use_language(code); }
    ~Display_language() { num::Use_language("EN"); }
};

TEST(Number_format, DisplayFormsFollowTheLanguage) {
    // A no-break space keeps a number and its sign together on one line. It takes two bytes in
    // UTF-8, so a separator cannot be handled as a single char.
    const std::string nb = "\u00A0";
    struct Case {
        const char* code;
        std::string group, fixed2, percent, negative_percent, price;
    };
    // Separators and the percent pattern vary independently: Italian shares its separators with
    // German but puts no space before the sign. Turkish puts the percent sign first, with the
    // minus before it: -%5,00.
    const Case cases[] = {
        {"EN", "-1,319", "1,319.50", "12.50%", "-5.00%", "0.20"},
        {"DE", "-1.319", "1.319,50", "12,50" + nb + "%", "-5,00" + nb + "%", "0,20"},
        {"ES", "-1.319", "1.319,50", "12,50" + nb + "%", "-5,00" + nb + "%", "0,20"},
        {"IT", "-1.319", "1.319,50", "12,50%", "-5,00%", "0,20"},
        {"PT", "-1.319", "1.319,50", "12,50%", "-5,00%", "0,20"},
        {"ID", "-1.319", "1.319,50", "12,50%", "-5,00%", "0,20"},
        {"TR", "-1.319", "1.319,50", "%12,50", "-%5,00", "0,20"},
        {"rus", "-1" + nb + "319", "1" + nb + "319,50", "12,50" + nb + "%", "-5,00" + nb + "%", "0,20"},
        {"UA", "-1" + nb + "319", "1" + nb + "319,50", "12,50%", "-5,00%", "0,20"},
        {"PL", "-1" + nb + "319", "1" + nb + "319,50", "12,50%", "-5,00%", "0,20"},
        {"FR", "-1" + nb + "319", "1" + nb + "319,50", "12,50" + nb + "%", "-5,00" + nb + "%", "0,20"},
        {"UZ", "-1" + nb + "319", "1" + nb + "319,50", "12,50%", "-5,00%", "0,20"},
        // Not a language of the game: English.
        {"xx", "-1,319", "1,319.50", "12.50%", "-5.00%", "0.20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Made inside the loop, so English is back before the next case, and an unknown code
        // cannot pass or fail because of the language before it.
        Display_language lang(c.code);
        EXPECT_EQ(num::Group(int64_t(-1319)), c.group);
        // The fraction is rounded away, so the double must give the same text as the integer
        // above.
        EXPECT_EQ(num::Group(-1319.4), c.group);
        EXPECT_EQ(num::Fixed2(1319.5), c.fixed2);
        EXPECT_EQ(num::Percent(0.125), c.percent);
        EXPECT_EQ(num::Percent(-0.05), c.negative_percent);
        EXPECT_EQ(num::Price(0.2), c.price);
        EXPECT_EQ(num::Group(0), "0");
        // The stored forms never follow the language.
        EXPECT_EQ(num::Float(1319.5f), "1319.5");
        EXPECT_EQ(num::Int(-1319), "-1319");
        float f = 0;
        EXPECT_TRUE(num::Parse_float("2.5", f));
        EXPECT_EQ(f, 2.5f);
        // A decimal comma is refused even in languages that display one, so text made for display
        // cannot be relied on to parse back.
        EXPECT_FALSE(num::Parse_float("2,5", f));
    }
}

TEST(Number_format, IgnoresTheProcessLocale) {
    // Systems spell the same locale in different ways; setlocale returns null and changes nothing
    // for a name it does not know, so the first one installed is taken.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* set = nullptr;
    for (const char* n : names)
        if ((set = std::setlocale(LC_ALL, n)) != nullptr) break;
    if (set == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
    // The C library's locale is separate from the language chosen with Use_language: with a
    // decimal comma set here, the display forms still write English.
    EXPECT_EQ(num::Fixed2(1234.5), "1,234.50");
    EXPECT_EQ(num::Float(0.5f), "0.5");
    float v = 0;
    EXPECT_TRUE(num::Parse_float("2.5", v));
    EXPECT_EQ(v, 2.5f);
    // "C" is the locale every program starts in, so later tests find the process as it began.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
