// Every text the player reads, in every shipped language: a scripted game of
// a few weeks opens each panel that puts texts and figures together (log,
// news, bank, bonds, estate, trading and its receipt, companies, staff,
// politics, media, goals), and what it prints is checked in general form:
// no figure glued to a word, no double space, the language's own colon, no
// label left without its figure, no percent sign on points, and numbers in
// the language's marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Number_format.h"
#include "platform/Xml.h"
#include "support/Game_fixture.h"
#include "text/Text_manager.h"

namespace {

// A player's afternoon: every panel, its dialogs, a purchase and a sale of
// each kind, a company run for a few weeks.
const char* const kScript = R"(new 0 4 "Ann Lee"
print notices
close notices
print log
set money 20000000
set act_points 200
set in_points 500
set sk_analyt 5
set renown 60
set sk_business 5
show News_show
print panel News_show
call News_calc.Open_analyse_tbl
print panel analyse_offer_tbl
show Spendings_show
print panel Spendings_show
call Spendings_show.Show_buy_car
print panel buy_car_tbl
hide buy_car_tbl
call Spendings_show.Show_buy_house
print panel buy_house_tbl
hide buy_house_tbl
show Bank_show
call Bank_calc.Open_loan_tbl
call Loan_tbl.Set_sum 1000
print panel Bank_show
call Loan_tbl.Take_it
call Bank_calc.Repay_loan_tbl
call Repay_tbl.Set_repay_sum 500
print panel Bank_show
call Repay_tbl.Repay_it
call Bank_calc.Opend_deposit_tbl
call Lend_tbl.Set_lend_sum 2000
print panel Bank_show
call Lend_tbl.Lend_it
print panel Bank_show
show Estate_show
call Estate_show.Open_buy_tbl
call Estate_calc.Set_buy_option 0
print panel Estate_show
call Estate_calc.Buy
call Estate_calc.Activate_sell_tbl 0
print panel Estate_show
hide estate_sell_tbl
show Obligations_show
call Oblig_calc.Open_buy_tbl
call Oblig_buy_tbl.Set_sum 5
print panel Obligations_show
call Oblig_buy_tbl.Buy
print panel Obligations_show
show Asset_manager
call Asset_manager.Set_industry 1
print panel Asset_manager
call Trade_table_manager.Set_vars 0 1
show Trade_table_manager
print panel Trade_table_manager
call Trade_table_manager.Set_vars 0 3
print panel Trade_table_manager
call Trade_table_manager.Buy_tbl
call Buy_scr.Set_buy_quant 10
print panel Trade_table_manager
call Buy_scr.Confirm_buy
call Trade_table_manager.Sell_tbl
call Sell_scr.Set_sell_quant 5
print panel Trade_table_manager
call Sell_scr.Confirm_sell
print panel Trade_table_manager
call Trade_table_manager.Analyse
print panel Trade_table_manager
print notices
close notices
show Job_scr
print panel Job_scr
call Job_scr.Freelance
show Skills
print panel Skills
show Actions
print panel Actions
show Networking
print panel Networking
call Networking.Conference
show SMI_show
print panel SMI_show
show Staff_txt
call Staff_txt.Open_acc_tbl
print panel Staff_txt
call Staff_txt.Hire_accountant 2
print panel Staff_txt
show Politics_table
print panel Politics_table
call Politics_table.Open_support_tbl
print panel Politics_table
call Politics_table.Close_dialogs
call Politics_table.Open_compr_tbl
print panel Politics_table
call Politics_table.Close_dialogs
call Politics_table.Open_global_tbl
print panel Politics_table
call Politics_table.Close_dialogs
call Politics_table.Select_ind 3
print panel Politics_table
call Politics_table.Close_dialogs
call Politics_table.Show_relations
call Politics_table.Open_join_party true
print panel Politics_table
call Politics_table.Close_dialogs
call Politics_table.Open_don_table true
call Politics_table.Set_don_sum 2
print panel Politics_table
call Politics_table.Close_dialogs
show Goals_tbl
print panel Goals_tbl
print notices
close notices
show Bus_set_tbl
print panel Bus_set_tbl
call Bus_set_tbl.Start_new_bus
call Open_bus_tbl.Set_bus_type 1
call Open_bus_tbl.Set_bus_size 0
call Open_bus_tbl.Open_investors
print panel Bus_set_tbl
call Open_bus_tbl.Pay_for_bus
call Input_name_tbl.Set_name "Acme"
call Input_name_tbl.Confirm_name
print panel Bus_manage_tbl
call Bus_manage_tbl.Put_m
call Put_money_tbl.Set_sum 3000
print panel Bus_manage_tbl
call Put_money_tbl.Confrm
call Bus_manage_tbl.Open_loan_tbl
call Take_loan_bus.Set_loan_sum 2000
print panel Bus_manage_tbl
call Take_loan_bus.Confirm
call Bus_manage_tbl.Open_repay_tbl
call Repay_loan_bus.Set_sum 2000
print panel Bus_manage_tbl
call Repay_loan_bus.Confirm
call Bus_manage_tbl.Up_ob_tbl
call Upgr_ob_tbl.Set_sum 1000
print panel Bus_manage_tbl
hide Upgr_ob_tbl
show Politics_table
call Politics_table.Open_bus_pref_tbl
print panel Politics_table
call Politics_table.Close_dialogs
print notices
close notices
next
print log
print news
print notices
close notices
set goverment_relations -100
set party_1_relations -100
set party_2_relations -100
rand 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5
next
print log
print news
print notices
close notices
next
print log
print news
print notices
close notices
show Bus_set_tbl
print panel Bus_set_tbl
call Bus_manager.Open_bus_man_tbl 0
print panel Bus_manage_tbl
call Bus_manage_tbl.Div_tbl
call Pay_div_tbl.Set_sum 1000
print panel Bus_manage_tbl
hide Pay_div_tbl
call Bus_manage_tbl.Trade_stocks
print panel Bus_stocks_tbl
call Bus_stocks_tbl.Open_forecast
print panel Bus_stocks_tbl
call Forecast_bus_tbl.Forecast true
set bus_data[0].cnt 60
set bus_data[0].stocks_av 1000
call Bus_stocks_tbl.Change_text
call Bus_stocks_tbl.Open_buy_tbl
call Buy_stocks_bus.Set_buy_num 10
print panel Bus_stocks_tbl
call Bus_stocks_tbl.Open_sell_tbl
call Sell_stocks_tbl.Set_sell_num 10
print panel Bus_stocks_tbl
set bus_data[0].your_stocks 10
call Bus_stocks_tbl.Open_sell_tbl
call Sell_stocks_tbl.Set_sell_num 10
call Sell_stocks_tbl.Confirm
print panel Sell_all
call Sell_all.Confirm_sell
print notices
close notices
show Goals_tbl
print panel Goals_tbl
show Scene_data_display
print panel Scene_data_display
set health 50
set obl_risks[0] 1
set obl_terms_cnt[0] 1
set div_pay_cnt 1
set stocks_cur_prices[7] 10
set stocks_hold[7] 10
set money 1000000000000
set crypto_demands[5] 100
set crypto_hold[5] 100
call Asset_manager.Insider_btn
call Trade_table_manager.Set_vars 4 1
call Trade_table_manager.Buy_tbl
call Buy_scr.Set_buy_quant 1000000000
call Buy_scr.Confirm_buy
call Trade_table_manager.Set_vars 5 1
call Trade_table_manager.Sell_tbl
call Sell_scr.Set_sell_quant 100
call Sell_scr.Confirm_sell
print notices
close notices
rand 0
next
print log
print news
print notices
close notices
set age 65
next
print panel win_msg
)";

// One text the player reads, and where it was printed.
struct Shown {
    // The part of the printed line before its first ": ". The options of one drop-down share it,
    // and the failure message quotes it.
    std::string where;
    // Everything after that first ": ", so later colons stay in the text. Continuation lines are
    // appended with a line break.
    std::string text;
};

bool Starts_with(std::string_view s, std::string_view p) {
    // substr cuts its length to what is there, so an s shorter than p compares unequal instead of
    // reading past its end.
    return s.substr(0, p.size()) == p;
}

// The console's lines, cut into the texts a player reads: a panel line
// "NAME: TEXT", "log: TEXT", "notice: TEXT", "news[c]: TEXT", a drop-down's
// options one by one. Hidden widgets, pictures, sliders and toggles, and
// the console's own lines (get, set, seed) carry no text of the game.
std::vector<Shown> Texts(const std::string& out) {
    std::vector<Shown> texts;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        // Each pass takes one line and moves start past its line break before any test below can
        // continue, so a skipped line cannot stall the loop.
        std::string line = out.substr(start, end - start);
        start = end + 1;
        size_t colon = line.find(": ");
        // A drop-down line also holds " = ", so the ": [" test keeps it from being dropped with
        // the get/set and slider lines. Blank lines are dropped here too and so do not reach the
        // texts.
        if (line.empty() ||
            (line.find(" = ") != std::string::npos && line.find(": [") == std::string::npos))
            continue;  // get/set, sliders
        if (colon == std::string::npos) {
            // The second line of a text that holds a line break.
            if (!texts.empty()) texts.back().text += "\n" + line;
            // A line without ": " belongs to the last text kept. If none has been kept yet, it is
            // dropped.
            continue;
        }
        // The + 2 steps over the colon and its space.
        std::string where = line.substr(0, colon), text = line.substr(colon + 2);
        // 9 is the length of " (hidden)". The size test comes first because text.size() - 9 would
        // wrap round for a shorter text.
        if (text.size() >= 9 && text.compare(text.size() - 9, 9, " (hidden)") == 0) continue;
        // A value that opens with "<" is not text, and "on" and "off" must match the whole value,
        // so a sentence that merely contains one of them is kept.
        if (Starts_with(text, "<") || text == "on" || text == "off" || Starts_with(where, "seed"))
            continue;
        if (Starts_with(text, "[")) {
            // A drop-down: "[a, b, c] = 1".
            size_t close = text.rfind("] = ");
            // The search runs from the back, so a bracket inside an option does not end the list
            // early. A text that opens with "[" but has no "] = " is no drop-down and is skipped.
            if (close == std::string::npos) continue;
            // For "[a, b, c] = 1" close is 8, so the seven characters from index 1 are taken: "a,
            // b, c".
            std::string options = text.substr(1, close - 1);
            // "a, b, c" is cut at p = 0, 3 and 6. The last cut sets q to the size, 7, and p to 9,
            // which ends the loop. With <= an empty list still gives one empty option.
            for (size_t p = 0; p <= options.size();) {
                size_t q = options.find(", ", p);
                if (q == std::string::npos) q = options.size();
                // Each option is stored as a text of its own, so the checks on edge spaces and
                // trailing colons apply to it alone.
                texts.push_back({where, options.substr(p, q - p)});
                p = q + 2;
            }
            continue;
        }
        // These widgets are known by their name alone, as their value looks like any other text.
        if (where.find("graph") != std::string::npos || where.find("chart") != std::string::npos ||
            where.find("progress_bar") != std::string::npos ||
            where.find("book_bar") != std::string::npos)
            continue;
        texts.push_back({where, text});
    }
    return texts;
}

// Code points of a UTF-8 text; the texts here are well formed.
std::vector<char32_t> Code_points(std::string_view s) {
    std::vector<char32_t> cps;
    // The index moves by whole characters, not bytes, because the checks below look at
    // neighbouring characters and a Cyrillic letter or a no-break space takes two bytes.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
        // otherwise four.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For the Cyrillic letter D0 A6 that gives 0x10, and the six bits of the
        // second byte make it 0x426.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        cps.push_back(cp);
        i += size_t(n);
    }
    return cps;
}

bool Letter(char32_t c) {
    // Covers ASCII, the accented Latin letters without the multiplication and division signs
    // (0xD7, 0xF7), the modifier letters, which include an apostrophe, and Greek and Cyrillic. The
    // no-break space and the French quotation marks lie below 0xC0 and so are no letters.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x2B0 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x52F);
}
bool Digit(char32_t c) {
    // ASCII digits only, which are also the ones the number checks can group and count.
    return c >= '0' && c <= '9';
}
bool Space(char32_t c) {
    // The plain and the no-break space (0xA0). The narrow one, 0x202F, does not count, so a French
    // colon after it is reported as having no space.
    return c == ' ' || c == 0xA0;
}

std::string Utf8(const std::vector<char32_t>& c, size_t from, size_t to) {
    std::string s;
    // The range is half open and is clipped to the text, so a caller may pass an end beyond it, as
    // the excerpts in Faults do.
    for (size_t i = from; i < to && i < c.size(); ++i) {
        char32_t x = c[i];
        if (x < 0x80) {
            s += char(x);
        } else if (x < 0x800) {
            s += char(0xC0 | (x >> 6));
            s += char(0x80 | (x & 0x3F));
        } else {
            // Three bytes is the longest form written, which covers code points up to 0xFFFF.
            s += char(0xE0 | (x >> 12));
            s += char(0x80 | ((x >> 6) & 0x3F));
            s += char(0x80 | (x & 0x3F));
        }
    }
    return s;
}

// An ordinal written the language's way: "24th", "2e".
bool Ordinal(const std::vector<char32_t>& c, size_t after_digit, const std::string& code) {
    // The whole run of letters is collected, not just two, so "24th" passes while "24this" yields
    // the suffix "this" and does not.
    size_t end = after_digit;
    while (end < c.size() && Letter(c[end])) ++end;
    std::string suffix = Utf8(c, after_digit, end);
    if (code == "EN") return suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th";
    if (code == "FR") return suffix == "e" || suffix == "er" || suffix == "re";
    // No ordinal suffix is accepted in the other languages, so there any letter right after a
    // digit is reported.
    return false;
}

// What is wrong with one text in a language, each with the place it is at.
std::vector<std::string> Faults(const std::string& text, const std::string& code,
                                const std::vector<std::string>& point_labels) {
    // The checks are independent and add to one list, so a text may be reported several times,
    // also for the same place.
    std::vector<std::string> f;
    const std::vector<char32_t> c = Code_points(text);
    auto at = [&](size_t i) {
        // Shows up to 24 characters on either side. The comparison guards the unsigned
        // subtraction, which would wrap round near the start of a text.
        size_t from = i > 24 ? i - 24 : 0;
        return " at \"" + Utf8(c, from, i + 24) + "\"";
    };
    const bool french = code == "FR";
    const num::Marks& m = num::Language_of(code);
    for (size_t i = 0; i < c.size(); ++i) {
        // At the last character b is 0, which matches none of the tests, so the pairs need no
        // bounds check of their own.
        char32_t a = c[i], b = i + 1 < c.size() ? c[i + 1] : 0;
        // The ordinal exception covers only a figure followed by letters. A letter followed by a
        // digit is a fault in every language, so a text such as "Q4" would be reported. i + 1 is
        // where the suffix starts.
        if ((Letter(a) && Digit(b)) || (Digit(a) && Letter(b) && !Ordinal(c, i + 1, code)))
            f.push_back("a word glued to a figure" + at(i));
        // This takes in every digit after a colon, so a clock time such as "12:30" would be
        // reported as well.
        if (a == ':' && Digit(b)) f.push_back("a colon glued to a figure" + at(i));
        if (Digit(a) && b == '(') f.push_back("a figure glued to a bracket" + at(i));
        // Only two plain spaces count. A plain space next to a no-break one passes.
        if (a == ' ' && b == ' ') f.push_back("a double space" + at(i));
        if (a == ':' || a == '?' || a == '!') {
            // The test on i keeps a mark at the very start of a text from reading before it.
            bool spaced = i > 0 && Space(c[i - 1]);
            // French sets a (no-break) space before them; others never do.
            if (french && !spaced && a == ':')
                f.push_back("no space before a French colon" + at(i));
            // Outside French this holds for all three marks: "Buy: 100 for ?" is caught here, as
            // the figure that should stand before the question mark is missing. In French only the
            // colon is checked, so a question mark passes with or without a space.
            if (!french && spaced) f.push_back("a space before a colon or question mark" + at(i));
        }
        if (Digit(a)) {
            // Percent signs where the language puts them.
            bool turkish = !m.percent_before.empty();
            // percent_after ends in the sign itself. One byte means a bare "%", more means that a
            // no-break space comes before it.
            bool nb_percent = m.percent_after.size() > 1;
            // With "12,50%" the last 0 is followed by the sign and is reported. "%12,50" passes,
            // since no digit there has a sign after it.
            if (turkish && (b == '%' || (Space(b) && i + 2 < c.size() && c[i + 2] == '%')))
                f.push_back("a percent sign after the figure in Turkish" + at(i));
            // Both "10%" and "10 %" with a plain space are faults here, and the no-break space is
            // what passes.
            if (!turkish && nb_percent &&
                (b == '%' || (b == ' ' && i + 2 < c.size() && c[i + 2] == '%')))
                f.push_back("no no-break space before the percent sign" + at(i));
            // What remains are the languages that write "15%", where either kind of space before
            // the sign is a fault.
            if (!turkish && !nb_percent && Space(b) && i + 2 < c.size() && c[i + 2] == '%')
                f.push_back("a space before the percent sign" + at(i));
        }
    }
    // Group and decimal marks of another language: "1,234" or "0.20" outside
    // English, "1.234" or "1 234" in English.
    for (size_t i = 0; i < c.size(); ++i) {
        // Only the first digit of a number gets through. In "1,234,567" the groups after the
        // commas are skipped, so the number is judged once, by its first mark.
        if (!Digit(c[i]) || (i > 0 && (Digit(c[i - 1]) || c[i - 1] == '.' || c[i - 1] == ',')))
            continue;
        size_t j = i;
        while (j < c.size() && Digit(c[j])) ++j;
        // A number that ends the text has no mark after it to judge.
        if (j >= c.size()) continue;
        char32_t mark = c[j];
        size_t k = j + 1;
        // Counts the digits right after the mark. Three of them suggest a group, another count
        // suggests decimals or no number at all: "4, January" gives 0 and passes.
        size_t digits = 0;
        while (k < c.size() && Digit(c[k])) ++k, ++digits;
        // A lone 0 cannot be the first group of a larger number, so three digits after it are
        // decimals. This lets "0.139" pass in English, while "1.500" is reported.
        bool lead_zero = c[i] == '0' && j == i + 1;
        if (code == "EN") {
            // Either kind of space counts here, so "3 000" is a fault in English with a no-break
            // space too.
            if ((mark == '.' && digits == 3 && !lead_zero) || (Space(mark) && digits == 3))
                f.push_back("a group mark of another language" + at(i));
        } else {
            // True when the language writes its decimals after a comma. There "1,500" can only be
            // an English group, while "0,139" is a proper decimal.
            bool comma_groups = m.decimal == ",";
            if (comma_groups && mark == ',' && digits == 3 && !lead_zero)
                f.push_back("an English group mark" + at(i));
            // "0.20" is reported for its two decimals and for its leading zero. "1.500" has
            // neither and is left to the next test, which depends on the group mark.
            if (comma_groups && mark == '.' && (digits == 2 || lead_zero))
                f.push_back("an English decimal point" + at(i));
            // Languages that group with a dot, as in "1.500", are exempt from this test and the
            // next one.
            if (m.group != "." && mark == '.' && digits == 3)
                f.push_back("a group mark of another language" + at(i));
            // Only the plain space is a fault: "3 000" may be broken across two lines, the same
            // number with a no-break space may not.
            if (m.group != "." && mark == ' ' && digits == 3)
                f.push_back("a plain space between groups" + at(i));
        }
    }
    // Health and happiness move by points: no percent sign after their labels
    // within the same sentence.
    for (const std::string& label : point_labels) {
        // Searches on from p + 1, so each occurrence of the label is checked with its own
        // sentence.
        for (size_t p = text.find(label); p != std::string::npos; p = text.find(label, p + 1)) {
            // To the end of the sentence: a full stop and a space, or a line break.
            size_t end =
                std::min(text.find(". ", p + label.size()), text.find('\n', p + label.size()));
            // find returns npos, the largest value, when there is no match, so the minimum picks
            // the nearer end, or npos if neither exists. In that case the rest of the text is
            // taken and no length is computed from npos. The dot in "5.00" does not end the
            // sentence, as no space follows it.
            std::string rest = text.substr(p + label.size(),
                                           end == std::string::npos ? end : end - p - label.size());
            // Both a sign and a digit must be present, so a label followed by words with a bare
            // "%" passes.
            if (rest.find('%') != std::string::npos &&
                rest.find_first_of("0123456789") != std::string::npos)
                f.push_back("a percent sign on points");
        }
    }
    // Any opening brace counts, whether or not it forms a complete placeholder.
    if (text.find('{') != std::string::npos) f.push_back("a placeholder left unfilled");
    std::string_view t = text;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n')) t.remove_suffix(1);
    // Trailing spaces and line breaks are cut from the view first, so "You owe: " is caught as
    // well as "You owe:".
    if (!t.empty() && t.back() == ':') f.push_back("a label with nothing after it");
    // Looks at the whole text, not the trimmed view, and at plain spaces only. The empty test
    // comes first because back() and front() need a character.
    if (!text.empty() && (text.back() == ' ' || text.front() == ' '))
        f.push_back("a stray space at an end");
    return f;
}

}  // namespace

// The checks themselves catch the faults players reported, and pass what
// reads well.
TEST(Reading_checks, CatchTheFaultsTheyLookFor) {
    const std::string nb = "\u00A0";
    // Stands for the labels that the language test takes from the loaded catalogue.
    const std::vector<std::string> points = {"Health from food"};
    struct Case {
        const char* code;
        std::string text;
        // Whether Faults has to report anything at all. Which fault it is, and how many there are,
        // is not compared.
        bool fault;
    };
    // The clean cases guard the exceptions: "24th" needs the ordinal rule and "0.139%" the leading
    // zero rule. The same form can change sides with the language, as "Prix: 5" fails in French
    // for want of a space, while "Living costs: 350" passes in English.
    const Case cases[] = {
        {"EN", "Living costs:350", true},
        {"EN", "Taxes: 9,000You receive: 81,000", true},
        {"EN", "AP: 20IP: 50", true},
        {"EN", "Your shares: 20,000(100.00%)", true},
        {"EN", "Write (4AP)", true},
        {"EN", "Government relations : 30", true},
        {"EN", "Your company  Acme was fined: 12,000", true},
        {"EN", "Health from food: 5.00%", true},
        {"EN", "You owe:", true},
        {"EN", "Buy: 100 for ?", true},
        {"EN", "Prix: 1.500", true},
        {"EN", "Living costs: 350", false},
        {"EN", "Week 4, January 2025", false},
        {"EN", "It pays back in the 24th week, 0.139% a week.", false},
        {"DE", "Preis: 1,500", true},
        {"DE", "Preis: 0.20", true},
        {"DE", "Steuern: 10%", true},
        {"DE", "Preis: 1.500, Steuern: 10" + nb + "%, Kurs: 0,20", false},
        {"FR", "Prix: 5", true},
        {"FR", "Prix" + nb + ": 5", false},
        {"TR", "Vergi: 12,50%", true},
        {"TR", "Vergi: %12,50", false},
        {"rus", "Цена: 3 000", true},
        {"rus", "Цена: 3" + nb + "000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!Faults(c.text, c.code, points).empty(), c.fault) << c.code << ": " << c.text;
}

namespace {

// The parameter is an index into Text_manager::lang_codes, so each language runs as a test of its
// own with a fresh fixture.
class All_languages : public Game_fixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Chooses the shipped texts before the base class sets up the game. Composition leaves
        // this setting alone and so gets the identity resource.
        resources = WF_SOURCE_ASSETS;
        Game_fixture::SetUp();
    }
    void TearDown() override {
        Game_fixture::TearDown();
        // The number marks are set for the whole process, not per test, so they go back to English
        // here. Otherwise a later test would print its figures with this language's marks.
        num::Use_language("EN");
    }
};

}  // namespace

TEST_P(All_languages, EveryComposedTextReadsInTheLanguagesOwnForm) {
    const int lang = GetParam();
    const std::string code = Text_manager::lang_codes[size_t(lang)];
    // The language is chosen in a run of its own, before the script's "new" starts the game, so
    // that all of the script's output is in it.
    Run("call Start_lang.Set_lang " + std::to_string(lang) + "\ncall Start_lang.Close_warning");
    const std::string out = Run(kScript);
    // Stops the test here, as a script with a failed command may have left panels unopened, and
    // the printed output then shows where.
    ASSERT_FALSE(con->had_error) << out;
    // Without this, texts of another language would be judged by this one's rules and give
    // misleading faults.
    ASSERT_EQ(G().text.lang, lang) << "the language did not load";

    const Text_manager& t = G().text;
    // Taken from the loaded catalogue, so the search for points uses the labels in the language
    // under test.
    const std::vector<std::string> point_labels = {t.food_bonus, t.car_bonus, t.house_bonus,
                                                   t.increase_happy, t.increase_health};
    // The panels the script must have reached, so that a change to an
    // operation cannot quietly leave a panel out of the check.
    for (const char* seen : {"log",
                             "news[",
                             "notice",
                             "Loan_tbl.",
                             "Repay_tbl.",
                             "Lend_tbl.",
                             "estate_buy_tbl.",
                             "estate_sell_tbl.",
                             "Oblig_buy_tbl.",
                             "spawn_pos[0].",
                             "buy_tbl.",
                             "sell_tbl.",
                             "tax_table.",
                             "analys_tbl.",
                             "acc_tbl.",
                             "support_tbl.",
                             "compr_tbl.",
                             "global_proj_tbl.",
                             "ind_tbl.",
                             "join_tbl.",
                             "don_tbl.",
                             "bus_pref_tbl.",
                             "investor_terms.",
                             "Put_money_tbl.",
                             "Take_loan_bus.",
                             "Repay_loan_bus.",
                             "Upgr_ob_tbl.",
                             "Pay_div_tbl.",
                             "Forecast_bus_tbl.",
                             "Buy_stocks_bus.",
                             "Sell_stocks_tbl.",
                             "oborot:",
                             "renown:",
                             "write_btn:",
                             "date:",
                             "rate_btn:"})
        EXPECT_NE(out.find(seen), std::string::npos) << code << " never shows " << seen;

    std::vector<std::string> faults;
    std::set<std::string> checked;
    for (const Shown& s : Texts(out)) {
        // The same text in the same place is checked once, however often the script prints it. The
        // place is part of the key, so a text shown in two places is reported for both.
        if (!checked.insert(s.where + "\t" + s.text).second) continue;
        // A drop-down's caption names the control beside it.
        if (s.where.find("strat_caption") != std::string::npos) continue;
        for (const std::string& why : Faults(s.text, code, point_labels))
            faults.push_back(why + " (" + s.where + ")");
    }
    std::string list;
    for (const auto& f : faults) list += "  " + f + "\n";
    // The faults are gathered first and shown together, so one run lists everything there is to
    // correct in a language.
    EXPECT_TRUE(faults.empty()) << code << ":\n" << list;
}

// Range excludes its end, so the indices are 0 to 11. The count is written out and does not follow
// lang_codes: a further language is tested only once it is raised.
INSTANTIATE_TEST_SUITE_P(Shipped, All_languages, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // The language code becomes part of the test's name. GoogleTest
                             // accepts only letters, digits and underscores there, and each name
                             // must be unique.
                             return Text_manager::lang_codes[size_t(i.param)];
                         });

namespace {

// English's text of every key, to tell a label (its text ends in a colon,
// so a value follows it) from a sentence, and a pattern's placeholders.
std::map<std::string, std::string> English_texts() {
    pugi::xml_document doc;
    std::map<std::string, std::string> texts;
    std::ifstream in(std::filesystem::path(WF_SOURCE_ASSETS) / "Lang" / "EN.xml", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // A file that cannot be opened or parsed gives an empty map. The callers assert that it is not
    // empty, since otherwise no word would count as a key and most checks would pass unnoticed.
    if (!xml::Parse(doc, content)) return texts;
    // A key that occurs twice keeps its last text, and a missing attribute gives an empty one.
    xml::Walk(doc, [&](const pugi::xml_node& n) { texts[n.name()] = n.attribute("name").value(); });
    return texts;
}

bool Key_char(char c) {
    // The character set of a key, used below to walk from a place in a text to the edges of the
    // word around it.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// What is wrong with how a text was put together, read in the identity
// resource, where every text is its own key: a sentence may take a name or
// a figure only through its pattern ("join_party_q_txt(Acme)"), a label
// only after its colon ("company: Acme"); and a pattern gets as many
// figures as its English text has places for them.
std::vector<std::string> Composition_faults(const std::string& text,
                                            const std::vector<std::string>& names,
                                            const std::map<std::string, std::string>& english) {
    std::vector<std::string> f;
    auto is_label = [&](const std::string& key) {
        // The charts' captions stand before their figure, as on an axis.
        if (key == "hist_year_axis" || key == "hist_age_axis") return true;
        auto it = english.find(key);
        // A word that is no key is no label either.
        if (it == english.end()) return false;
        std::string_view e = it->second;
        while (!e.empty() && e.back() == ' ') e.remove_suffix(1);
        // Trailing spaces are ignored, so "Company: " counts as a label just like "Company:".
        return !e.empty() && e.back() == ':';
    };
    // The key that ends right before `at` (spaces skipped), or "".
    auto key_before = [&](size_t at) {
        // For the figure in "freel_succes 224" this steps back over the space, takes the word up
        // to the start of the text and returns "freel_succes". After a bracket or other
        // punctuation the word is empty, and so is the result.
        size_t e = at;
        while (e > 0 && text[e - 1] == ' ') --e;
        size_t b = e;
        while (b > 0 && Key_char(text[b - 1])) --b;
        std::string k = text.substr(b, e - b);
        return english.count(k) ? k : std::string();
    };
    for (const std::string& name : names) {
        for (size_t p = text.find(name); p != std::string::npos; p = text.find(name, p + 1)) {
            const size_t end = p + name.size();
            // In "your_busAcme" an "s" runs into the "A". The continue below keeps the same spot
            // from being reported again as joined.
            if (p > 0 && Key_char(text[p - 1]) && Key_char(name.front())) {
                f.push_back("\"" + name + "\" glued to a text");
                continue;
            }
            // A name may open the text or a line, be an argument (after "(" or "; ") or follow a
            // colon. In "join_party party2name0?" a bare space comes before it, so it was joined
            // on.
            const bool starts = p == 0 || text[p - 1] == '(' || text.compare(p - 2, 2, "; ") == 0 ||
                                text.compare(p - 2, 2, ": ") == 0 || text[p - 1] == '\n';
            // Names may also be followed by punctuation that the text around an argument or a
            // label's value can hold. A question mark is not in the list, nor is a space.
            const bool ends = end == text.size() ||
                              std::string_view(";),.\n").find(text[end]) != std::string_view::npos;
            if (!starts || !ends) f.push_back("\"" + name + "\" joined to a text in code");
        }
    }
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t i = 0; i < text.size(); ++i) {
        // As in Faults, only the first digit of a number is looked at, so "67,500" is judged once,
        // at the 6.
        if (!digit(text[i]) ||
            (i > 0 && (digit(text[i - 1]) || text[i - 1] == ',' || text[i - 1] == '.')))
            continue;
        // b and e spread to the whole word around the digit. In "max_job67,500" that is
        // "max_job67", as the comma ends it.
        size_t b = i, e = i;
        while (b > 0 && Key_char(text[b - 1])) --b;
        while (e < text.size() && Key_char(text[e])) ++e;
        if (b < i) {
            // Right after letters: a key with a digit in it, or a figure glued to a key.
            const std::string prefix = text.substr(b, i - b);
            // Three things must hold: the whole word is no key, the part before the digit is one,
            // and that key is no label. "month_10" passes as a key itself, "pers_salary1,500"
            // because its key is a label, and "max_job67" is reported.
            if (!english.count(text.substr(b, e - b)) && english.count(prefix) && !is_label(prefix))
                f.push_back("a figure glued to " + prefix);
            // The digit stood inside a word, so the search for a key before it does not apply.
            continue;
        }
        // Handles a figure that stands apart: in "time_man_bonus 0 AP" the key before the 0 is no
        // label, so it is reported. A figure after "(" finds no key and passes, and its count is
        // checked below.
        const std::string key = key_before(i);
        if (!key.empty() && !is_label(key)) f.push_back("a figure joined to " + key + " in code");
    }
    // key(args): as many as English's pattern names.
    for (size_t p = text.find('('); p != std::string::npos; p = text.find('(', p + 1)) {
        size_t b = p;
        while (b > 0 && Key_char(text[b - 1])) --b;
        const auto it = english.find(text.substr(b, p - b));
        // A bracket after a word that is no key is ordinary punctuation.
        if (it == english.end()) continue;
        // A set, because a pattern may use the same placeholder twice and still take one argument
        // for it. Only single-digit placeholders such as "{0}" are counted.
        std::set<std::string> places;
        for (size_t q = it->second.find('{'); q != std::string::npos;
             q = it->second.find('{', q + 1))
            if (q + 2 < it->second.size() && it->second[q + 2] == '}')
                places.insert(it->second.substr(q, 3));
        // A text without placeholders takes no arguments, so a bracket after it is not an argument
        // list.
        if (places.empty()) continue;
        // The count starts at 1, as the separators stand between the arguments:
        // "sold_bus_txt(Acme; 16)" has one separator and two arguments.
        int depth = 0, args = 1;
        size_t q = p + 1;
        for (; q < text.size(); ++q) {
            if (text[q] == '(') ++depth;
            // Ends at the bracket that matches the opening one. An inner ")" only lowers the
            // depth, so an argument that is itself a pattern with arguments counts as one.
            if (text[q] == ')' && depth-- == 0) break;
            // Separators inside an inner pattern belong to that pattern, which the outer loop
            // reaches at its own bracket.
            if (depth == 0 && text.compare(q, 2, "; ") == 0) ++args;
        }
        if (size_t(args) != places.size())
            f.push_back(it->first + " given " + std::to_string(args) + " of its " +
                        std::to_string(places.size()) + " figures");
    }
    return f;
}

// Adds nothing to the base class. It exists so that the test below gets a suite of its own and
// keeps the fixture's default resources.
class Composition : public Game_fixture {};

}  // namespace

TEST(Reading_checks, CatchTextsPutTogetherInCode) {
    const auto english = English_texts();
    ASSERT_FALSE(english.empty());
    // A name is matched as plain text, so the function finds only what is listed here.
    const std::vector<std::string> names = {"Ann Lee", "Acme", "party2name0", "Nimbus Soft"};
    struct Case {
        const char* text;
        bool fault;
    };
    // The cases rest on the real English texts: "pers_salary" and "ins_trade_fine" pass because
    // their English ends in a colon, and "sold_bus_txt" needs two arguments because its pattern
    // has two places. Rewording those entries can turn a case round.
    const Case cases[] = {
        {"join_party party2name0?", true},
        {"Ann Leebought_newsNimbus Soft panik", true},
        {"your_busAcmewent_bankr", true},
        {"freel_succes 224", true},
        {"max_job67,500", true},
        {"time_man_bonus 0 AP", true},
        {"sold_bus_txt(Acme)", true},  // a figure short
        {"join_party_q_txt(party2name0)", false},
        {"bought_news_txt(Ann Lee; Nimbus Soft)", false},
        {"company: Acme", false},
        {"Acme", false},
        {"pers_salary1,500", false},  // a label: its value follows the colon
        {"ins_trade_fine 200,000. lawyer_cut_txt(140,000)", false},
        {"sold_bus_txt(Acme; 16)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!Composition_faults(c.text, names, english).empty(), c.fault) << c.text;
}

// The afternoon's script in the identity resource: every text a player
// reads that holds a name or a figure got it through its own pattern or
// after a label's colon, never glued on in code.
TEST_F(Composition, EverySentenceTakesItsNamesAndFiguresThroughItsPattern) {
    const auto english = English_texts();
    ASSERT_FALSE(english.empty());
    const std::string out = Run(kScript);
    ASSERT_FALSE(con->had_error) << out;
    // These two are typed in by the script, as the player's and the company's name, and must be
    // changed together with it.
    std::vector<std::string> names = {"Ann Lee", "Acme"};
    // Read after the run, from the game's own lists, so the names checked are the ones the game
    // used.
    for (const auto& n : G().text.crypto_names) names.push_back(n);
    for (const auto& n : G().text.stock_names) names.push_back(n);
    // Adds six names, party1name0 to party1name2 and party2name0 to party2name2. They look like
    // keys, so without this list the name check would pass over them.
    for (int i = 0; i < 3; ++i) {
        names.push_back("party1name" + std::to_string(i));
        names.push_back("party2name" + std::to_string(i));
    }
    std::vector<std::string> faults;
    std::set<std::string> checked;
    for (const Shown& s : Texts(out)) {
        // Here the text alone is the key, since how it was composed does not depend on the panel.
        // The message names the first place where it appeared.
        if (!checked.insert(s.text).second) continue;
        for (const std::string& why : Composition_faults(s.text, names, english))
            faults.push_back(why + " in \"" + s.text + "\" (" + s.where + ")");
    }
    std::string list;
    for (const auto& f : faults) list += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << list;
}
