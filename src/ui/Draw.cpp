/*
 * Draws the window's own look on top of ImGui: wrapped and shortened text, buttons, switches,
 * small vector pictures, a price chart, soft fills, and control over window order and keyboard
 * focus. Text is cut into pieces that must stay together, then broken greedily, with the glue
 * loosened when the room is too small; texts that still do not fit gather in one shared list.
 * Pictures fit a fixed shape into the given box and place their points as fractions of it, so they
 * scale freely. Kept pictures go through a keeper that has to be set beforehand, and are drawn
 * directly while there is none.
 */
#include "ui/Draw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

#include <imgui_internal.h>

#include "platform/Number_format.h"
#include "ui/Theme.h"

namespace ui {

namespace {

// Takes one fraction per axis, so a point is named by its place in the box: (0, 0) is a and (1, 1)
// is b. Fractions outside 0 to 1 land outside the box.
ImVec2 Lerp(ImVec2 a, ImVec2 b, float tx, float ty) {
    return ImVec2(a.x + (b.x - a.x) * tx, a.y + (b.y - a.y) * ty);
}

// Fits a w:h picture centred in the box.
void Fit(ImVec2& a, ImVec2& b, float w, float h) {
    float bw = b.x - a.x, bh = b.y - a.y;
    // The smaller ratio wins, so the picture touches the box on one axis and leaves room on the
    // other. A 200 by 50 box with a 1:1 picture gives s = 50, and the result is 50 by 50, from 75
    // to 125 across.
    float s = std::min(bw / w, bh / h);
    // The centre is taken before a and b are overwritten, since both are input and result.
    ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    a = ImVec2(c.x - w * s * 0.5f, c.y - h * s * 0.5f);
    b = ImVec2(c.x + w * s * 0.5f, c.y + h * s * 0.5f);
}

// Eleven car colours, one per car level.
const ImU32 kCarColors[] = {
    col::Rgb(150, 160, 175), col::Rgb(220, 80, 70),  col::Rgb(70, 140, 220),
    col::Rgb(90, 170, 110),  col::Rgb(240, 190, 70), col::Rgb(120, 120, 135),
    col::Rgb(40, 60, 110),   col::Rgb(30, 30, 36),   col::Rgb(200, 200, 210),
    col::Rgb(200, 40, 40),   col::Rgb(250, 170, 20)};

}  // namespace

// Blends all four channels, alpha included: t = 0 gives c, t = 1 gives `with`. Black mixed with
// white at 0.35 comes out at 89 in each colour channel.
ImU32 Mix(ImU32 c, ImU32 with, float t) {
    ImVec4 a = ImGui::ColorConvertU32ToFloat4(c), b = ImGui::ColorConvertU32ToFloat4(with);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                                 a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t));
}

// Removes characters from the end until the rest and the dots fit together. When not even one
// character fits, the result is the dots alone, which may still be wider than the room.
std::string Ellipsize(const std::string& text, float width) {
    // A text that fits comes back unchanged; Push_button compares the result with its input to
    // learn whether anything was cut.
    if (ImGui::CalcTextSize(text.c_str()).x <= width) return text;
    const char* dots = "…";
    float dw = ImGui::CalcTextSize(dots).x;
    // Cut at UTF-8 character starts only.
    size_t n = text.size();
    // Each round steps back one whole character and measures what is left, so the first hit is the
    // longest prefix that fits.
    while (n > 0) {
        --n;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        if (ImGui::CalcTextSize(text.c_str(), text.c_str() + n).x + dw <= width) break;
    }
    // Spaces left at the cut are dropped below, so the dots follow the last word directly.
    std::string out = text.substr(0, n);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out + dots;
}

namespace {

// Where a text's words start and end, in bytes.
struct Word {
    // Offsets into the line, with `to` one past the last byte. Once Pieces has joined words, such
    // a range also spans the spaces between them.
    size_t from, to;
};

// A unit written in capitals after a figure: "AP", "IP", "ОД".
bool Unit_word(std::string_view w) {
    while (!w.empty() && std::strchr(".,;:)", w.back())) w.remove_suffix(1);
    // Counts characters, not bytes: a Cyrillic capital takes two bytes but adds one.
    size_t letters = 0;
    for (size_t i = 0; i < w.size();) {
        unsigned char c = static_cast<unsigned char>(w[i]);
        if (c >= 'A' && c <= 'Z') {
            ++i;
        } else if (c == 0xD0 && i + 1 < w.size()) {
            // Cyrillic capitals: U+0400 to U+042F.
            unsigned char d = static_cast<unsigned char>(w[i + 1]);
            // After the lead byte 0xD0, second bytes 0x80 to 0xAF stand for U+0400 to U+042F; from
            // 0xB0 on the small letters begin, and the word is no unit.
            if (d < 0x80 || d > 0xAF) return false;
            i += 2;
        } else {
            return false;
        }
        ++letters;
    }
    // One to three capitals make a unit. "AP," passes because its comma was trimmed first,
    // "POINTS" is too long, and a word of punctuation alone has no letters and fails.
    return letters >= 1 && letters <= 3;
}

// True only for the sign as a word of its own; a sign written against its figure is already one
// word with it.
bool Is_sign(std::string_view w) {
    return w == "\u2265" || w == "\u2264";
}

// The arrows a good or a bad text opens with.
bool Is_cue(std::string_view w) {
    return w == "\u25B2" || w == "\u25BC";
}

// Accepts one optional sign and then needs a digit: "+3" and "-2" pass, "$5" and "x2" do not. What
// follows the first digit does not matter here; Count looks at the rest.
bool Figure_start(std::string_view w) {
    size_t i = 0;
    // The true minus sign takes three bytes in UTF-8, so the digit is looked for at offset 3. On a
    // shorter word substr returns what there is and the comparison fails.
    if (w.substr(0, 3) == "\xE2\x88\x92")  // the minus sign
        i = 3;
    else if (!w.empty() && (w[0] == '+' || w[0] == '-'))
        i = 1;
    // The length test covers an empty word and a sign with nothing after it.
    return i < w.size() && w[i] >= '0' && w[i] <= '9';
}

// A figure standing alone: digits, maybe signed, with its separators.
bool Count(std::string_view w) {
    // Figure_start has to come first: it is false for an empty word, so back() is reached only
    // when there is a last character. Asking for a digit at the end rules out "10%" and "10,".
    if (!Figure_start(w) || !(w.back() >= '0' && w.back() <= '9')) return false;
    // Bytes from 0x80 up are let through, so a figure may hold a non-ASCII minus or a no-break
    // space as separator. "1,200" passes, "3x4" does not.
    for (unsigned char c : w)
        if (!(std::isdigit(c) || c == '.' || c == ',' || c == '+' || c == '-' || c >= 0x80))
            return false;
    return true;
}

// May a line end between words a and b? A label keeps the first word of
// its value ("Price: 500", "Size: Small") as far as `keep` says.
bool Breaks_between(std::string_view a, std::string_view b, Keep keep) {
    // A comparison sign holds to both neighbours, so "Level ≥ 5" stays in one piece; an arrow
    // holds only to the word after it. This applies at each Keep level.
    if (Is_sign(a) || Is_sign(b) || Is_cue(a)) return false;
    if (!a.empty() && a.back() == ':' &&
        (keep == Keep::values || (keep == Keep::figures && Figure_start(b))))
        return false;
    // A unit stays with its figure even under Keep::none: "5 AP" does not part however narrow the
    // room is. A percent sign at the end of the first word counts as a figure too.
    if (!a.empty() && ((a.back() >= '0' && a.back() <= '9') || a.back() == '%') && Unit_word(b))
        return false;
    // A count stays with the word it counts ("10 points", "3 weeks") while
    // the room allows.
    if (keep != Keep::none && Count(a) && !b.empty() &&
        (std::isalpha(static_cast<unsigned char>(b[0])) ||
         static_cast<unsigned char>(b[0]) >= 0xC0))
        return false;
    return true;
}

// One line of a text (no line break in it) cut into the pieces a line may
// end between: words joined where Breaks_between says no.
std::vector<Word> Pieces(std::string_view line, Keep keep) {
    // First the plain words, then the joining. Empty stretches between two spaces give no word, so
    // leading, trailing and repeated spaces do not make pieces.
    std::vector<Word> words;
    // The bound includes line.size(), where the search finds nothing and b becomes the size; a
    // then moves past it and the loop ends. In "a  b" the ranges are 0 to 1 and 3 to 4, with the
    // empty one at 2 skipped.
    for (size_t a = 0; a <= line.size();) {
        size_t b = line.find(' ', a);
        if (b == std::string_view::npos) b = line.size();
        if (b > a) words.push_back({a, b});
        a = b + 1;
    }
    std::vector<Word> pieces;
    for (const Word& w : words) {
        if (!pieces.empty()) {
            const Word& last = pieces.back();
            std::string_view prev = line.substr(last.from, last.to - last.from);
            // Only the last word of the piece built so far decides whether the next one joins.
            // After "Cost: 5" the word tested against "AP" is "5", so all three end up in one
            // piece under Keep::values.
            prev = prev.substr(prev.rfind(' ') == std::string_view::npos ? 0 : prev.rfind(' ') + 1);
            if (!Breaks_between(prev, line.substr(w.from, w.to - w.from), keep)) {
                // Extending the range keeps the original spacing between the joined words, even
                // where it is more than one space.
                pieces.back().to = w.to;
                continue;
            }
        }
        pieces.push_back(w);
    }
    return pieces;
}

// A view into a longer text has no terminating zero at its end, so both ends are passed on.
float Width(std::string_view s) {
    return ImGui::CalcTextSize(s.data(), s.data() + s.size()).x;
}

}  // namespace

namespace {

// One line of a text broken at its pieces, appended to `out`.
void Wrap_line(std::string_view line, float width, Keep keep, std::string& out) {
    // The caller may hand over a string that already holds text, so the current line is tracked by
    // its offset and not by the start of `out`.
    size_t start = out.size();  // where the current line starts in `out`
    for (const Word& p : Pieces(line, keep)) {
        std::string_view piece = line.substr(p.from, p.to - p.from);
        // The first piece of a line is placed without measuring. A piece wider than the room
        // therefore gets a line to itself and runs over; Wrap_words notices this and tries a
        // looser setting.
        if (out.size() > start) {
            // The line is measured again as a whole with the new piece. With pieces of 40, 50 and
            // 30, a space of 5 and a width of 100, the first two share a line at 95; the third
            // would make it 130 and goes below.
            std::string tried = out.substr(start);
            tried += ' ';
            tried += piece;
            if (Width(tried) > width) {
                out += '\n';
                // Must be taken after the line break is appended, or the break would count as part
                // of the new line.
                start = out.size();
            } else {
                out += ' ';
            }
        }
        out += piece;
    }
}

// Measures the lines between breaks one by one and gives the largest width, which is how
// Wrap_words judges an attempt. An empty text gives 0.
float Widest_line(std::string_view s) {
    float w = 0;
    for (size_t a = 0; a <= s.size();) {
        size_t b = s.find('\n', a);
        if (b == std::string_view::npos) b = s.size();
        w = std::max(w, Width(s.substr(a, b - a)));
        a = b + 1;
    }
    return w;
}

}  // namespace

// Handles the text's own lines one at a time and keeps their breaks. A line that fits is copied
// with its spacing as it is; a wrapped one gets single spaces between its pieces. A width of 0 or
// less means no limit.
std::string Wrap_words(const std::string& text, float width) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t a = 0; a <= text.size();) {
        size_t b = text.find('\n', a);
        if (b == std::string::npos) b = text.size();
        std::string_view line(text.data() + a, b - a);
        // Puts back the break that ended the previous line. A text ending in a break keeps it too,
        // because the loop runs once more for the empty line after it.
        if (a > 0) out += '\n';
        if (width <= 0 || Width(line) <= width) {
            out += line;
        } else {
            // Where a label and the first word of its value cannot share a
            // line, they part rather than run past the room: a word first,
            // a figure last.
            std::string kept;
            // The strictest setting comes first, so words are pulled apart only when keeping them
            // together does not fit.
            Wrap_line(line, width, Keep::values, kept);
            for (Keep k : {Keep::figures, Keep::none}) {
                // Stops at the first attempt that fits, so the loosest setting is tried only when
                // Keep::figures is still too wide.
                if (Widest_line(kept) <= width) break;
                std::string looser;
                Wrap_line(line, width, k, looser);
                // Only a strictly narrower result replaces the kept one; on a tie the version
                // holding more words together stays. With room for 100 and widths of 130, 130 and
                // 90, the second is dropped and the third is taken.
                if (Widest_line(looser) < Widest_line(kept)) kept = std::move(looser);
            }
            out += kept;
        }
        a = b + 1;
    }
    return out;
}

// The width of the widest piece that may not be broken at this Keep level, over all lines of the
// text. With less room than this, wrapping at the same level has to run over. An empty text needs
// 0.
float Least_width(const std::string& text, Keep keep) {
    float least = 0;
    for (size_t a = 0; a <= text.size();) {
        size_t b = text.find('\n', a);
        if (b == std::string::npos) b = text.size();
        std::string_view line(text.data() + a, b - a);
        for (const Word& p : Pieces(line, keep))
            least = std::max(least, Width(line.substr(p.from, p.to - p.from)));
        a = b + 1;
    }
    return least;
}

// One list for the whole program, handed out by reference so that a reader can also empty it.
// Text_wrapped and Push_button append without looking for duplicates, so a text cut in many frames
// is recorded each time it is drawn.
std::vector<std::string>& Cut_texts() {
    static std::vector<std::string> cut;
    return cut;
}

void Text_wrapped(const std::string& text) {
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    // A negative wrap position means that none is set in ImGui. It is turned into 0, which ImGui
    // takes as the right edge of the window's content, so this text wraps either way.
    const float wrap_pos = w->DC.TextWrapPos < 0 ? 0.0f : w->DC.TextWrapPos;
    const float width = ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), wrap_pos);
    // Drawn as broken here: ImGui would break a piece that overflows again.
    ImGui::PushTextWrapPos(-1.0f);
    // The breaks are in the string before ImGui sees it, so drawing and the check below measure
    // the same lines.
    const std::string lines = Wrap_words(text, width);
    ImGui::TextUnformatted(lines.c_str());
    ImGui::PopTextWrapPos();
    // Half a pixel of slack keeps rounding from reporting a text that fits. What gets recorded is
    // the text as passed in, without the breaks.
    if (wrap_pos >= 0 && ImGui::CalcTextSize(lines.c_str()).x > width + 0.5f)
        Cut_texts().push_back(text);
}

// Caption plus one and a half paddings on each side, with a minimum so that short captions do not
// make tiny buttons. At a padding of 12 by 6 the scale is 1: a caption of 40 would need 76 and
// gets 84, one of 100 gets 136.
float Button_width(const std::string& text) {
    const ImGuiStyle& st = ImGui::GetStyle();
    // The style's vertical frame padding carries the scale: 6 stands for 1, 12 for 2. Push_button
    // derives it the same way, so both agree on sizes.
    float scale = st.FramePadding.y / 6.0f;
    return std::max(ImGui::CalcTextSize(text.c_str()).x + st.FramePadding.x * 3.0f, 84.0f * scale);
}

// Settles the size and the line breaks of the caption, registers the item with ImGui, then paints
// it by hand in colours from Button_colors. True is returned only for a click that counts, so not
// while disabled and not on a side already chosen.
bool Push_button(const char* id, const std::string& text, ImVec2 size, Btn kind) {
    const ImGuiStyle& st = ImGui::GetStyle();
    float scale = st.FramePadding.y / 6.0f;
    bool flat = kind == Btn::Tab || kind == Btn::Tab_active;
    // The part of the width the caption cannot use. The same value is used for wrapping and for
    // cutting, so a caption wrapped to fit is not shortened afterwards.
    const float pad_x = st.FramePadding.x * (flat ? 2.2f : 2.0f);
    std::string caption = text;
    // Zero or less asks for an automatic width. With a width given by the caller the caption is
    // not wrapped; a line too long for it is shortened when drawn.
    if (size.x <= 0) {
        size.x = Button_width(text);
        // Wider than the room left on its line: the caption wraps inside.
        const float room = ImGui::GetContentRegionAvail().x;
        // Tabs are left out and keep their one line. Room no larger than the padding would leave
        // nothing for the caption, so the natural width stays.
        if (!flat && size.x > room && room > pad_x) {
            // Least_width keeps the widest unbreakable piece whole, even if the button then
            // reaches past the room on its line.
            size.x = std::max(room, Least_width(text) + pad_x);
            caption = Wrap_words(text, size.x - pad_x);
        }
    }
    ImVec2 ts = ImGui::CalcTextSize(caption.c_str());
    float depth = flat ? 0.0f : std::round(3.0f * scale);
    // Adds up caption, padding, raised edge and a little air. One line of 16 at scale 1 gives 16 +
    // 12 + 3 + 2 = 33; a wrapped caption grows the button by its further lines.
    if (size.y <= 0) size.y = ts.y + st.FramePadding.y * 2.0f + depth + 2.0f * scale;
    ImVec2 p = ImGui::GetCursorScreenPos();
    // As ImGui's own button does: the item carries the text baseline, so a
    // label beside it sits on the same line as the caption.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // The identity comes from `id` and the window's ID stack, not from the caption, so a caption
    // may change or repeat without disturbing the item.
    ImGuiID iid = window->GetID(id);
    ImRect bb(p, ImVec2(p.x + size.x, p.y + size.y));
    // The layout moves on before the visibility test, so a button scrolled out of view still takes
    // its space.
    ImGui::ItemSize(size, st.FramePadding.y + (flat ? 0.0f : scale));
    // False when the item is clipped away. Nothing is drawn then, and a cut caption is not
    // recorded.
    if (!ImGui::ItemAdd(bb, iid)) return false;
    bool hovered = false, held = false;
    bool clicked = ImGui::ButtonBehavior(bb, iid, &hovered, &held);
    bool disabled = (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) != 0;

    const bool chosen = kind == Btn::Chosen;
    // The order decides: disabled beats the others, and held comes before hovered because a held
    // button is usually under the mouse too. A chosen side shows no reaction to the mouse.
    const Btn_state state = disabled             ? Btn_state::disabled
                            : held && !chosen    ? Btn_state::held
                            : hovered && !chosen ? Btn_state::hovered
                                                 : Btn_state::idle;
    const Button_ink colors = Button_colors(kind, state, col::now);
    const ImU32 face = colors.face, edge = colors.edge, ink = colors.ink;
    ImDrawList* d = ImGui::GetWindowDrawList();
    float r = st.FrameRounding;
    // A switch's chosen side stays pressed in.
    float sink = (held && !disabled) || chosen ? depth : 0.0f;
    ImVec2 a = p, b(p.x + size.x, p.y + size.y);
    // The face is shorter than the button by `depth` and slides down by `sink`. For a button 33
    // tall with a depth of 3, the idle face spans 0 to 30 and leaves the edge visible below;
    // pressed, it spans 3 to 33 and covers the edge.
    ImVec2 fa(a.x, a.y + sink), fb(b.x, b.y - depth + sink);
    // The edge shows only below the face.
    if (depth > 0) Fill_round(d, ImVec2(a.x, std::max(a.y + depth, fb.y - r)), b, edge, r);
    Fill_round(d, fa, fb, face, r);
    if (!flat && !disabled && !held && !chosen)  // a light top edge reads as a raised face
        d->AddLine(ImVec2(fa.x + r, fa.y + 1), ImVec2(fb.x - r, fa.y + 1),
                   Mix(face, IM_COL32_WHITE, 0.35f), std::max(1.0f, scale));
    if (kind == Btn::Tab_active)  // the open tab's mark, white as its caption
        d->AddRectFilled(ImVec2(fa.x, fa.y + 3 * scale), ImVec2(fa.x + 4 * scale, fb.y - 3 * scale),
                         IM_COL32_WHITE, 2 * scale);
    float inner = size.x - pad_x;
    // Each line centred on its own (a tab's lines start at its left).
    bool cut = false;
    // Centres the block of lines in the face, not in the whole button, so the caption moves down
    // with the face when pressed.
    float ty = fa.y + (fb.y - fa.y - ts.y) * 0.5f;
    for (size_t a = 0; a <= caption.size();) {
        size_t e = caption.find('\n', a);
        if (e == std::string::npos) e = caption.size();
        const std::string line = caption.substr(a, e - a);
        // Shortened line by line, so one long line does not cost the others their ends.
        std::string shown = Ellipsize(line, inner);
        cut |= shown != line;
        float lw = ImGui::CalcTextSize(shown.c_str()).x;
        // A tab's line starts 1.2 paddings in and may use the width less 2.2, which leaves one
        // padding free on the right.
        float tx = flat ? fa.x + st.FramePadding.x * 1.2f : fa.x + (size.x - lw) * 0.5f;
        d->AddText(ImVec2(std::round(tx), std::round(ty)), ink, shown.c_str());
        ty += ImGui::GetTextLineHeight();
        a = e + 1;
    }
    // The keyboard's or the pad's cursor, when it has been brought here.
    Focus_ring(bb.Min, bb.Max, iid, r);
    if (cut) {
        // Records the full caption, and the tooltip shows it as well. Passing it through "%s"
        // keeps a percent sign in the caption from being read as a format.
        Cut_texts().push_back(text);
        if (hovered) ImGui::SetTooltip("%s", text.c_str());
    }
    return clicked && !disabled && !chosen;
}

// Works in two steps: the kind picks face, edge and ink, then the state changes them. The palette
// is an argument and nothing global is read from it, so the colours of a look can be worked out
// without switching to it.
Button_ink Button_colors(Btn kind, Btn_state state, const Palette& p) {
    const ImU32 white = IM_COL32_WHITE;
    // These starting values are the primary button's colours, which is why its case below only
    // breaks.
    Button_ink k{p.accent, p.accent_dark, white};
    switch (kind) {
        case Btn::Success:
            k = {p.success, p.success_dark, white};
            break;
        case Btn::Danger:
            k = {p.danger, p.danger_dark, white};
            break;
        case Btn::Neutral:
            k = {p.neutral, p.neutral_dark, p.text};
            break;
        case Btn::Menu:
            k = {p.menu_face, p.menu_edge, p.navy};
            break;
        case Btn::Tab:
            // Face and edge are the same for tabs, since Push_button draws them flat with no edge
            // showing.
            k = {p.navy, p.navy, p.on_dark};
            break;
        case Btn::Tab_active:
            k = {p.accent, p.accent, white};
            break;
        case Btn::Chosen:
            k = {p.accent_dark, p.accent_dark, white};
            break;
        case Btn::Primary:
            break;
    }
    switch (state) {
        case Btn_state::disabled:
            // Pale and not raised, its caption grey but still easy to read.
            k.face = Mix(k.face, p.disabled_face, 0.9f);
            // The edge takes the same strong pull towards the disabled colours. At 0.9 only a
            // tenth of the kind's own colour is left: a channel of 100 against 200 ends at 190.
            k.edge = Mix(k.edge, Hover_face(p.disabled_face), 0.9f);
            k.ink = p.disabled_ink;
            break;
        case Btn_state::held:
            // A quarter of the way towards the edge colour. Kinds whose face and edge are equal do
            // not change here.
            k.face = Mix(k.face, k.edge, 0.25f);
            break;
        case Btn_state::hovered:
            // A dark caption's face lightens, a white one's darkens: either
            // way the caption keeps its contrast.
            k.face = kind == Btn::Tab                            ? p.navy_light
                     : kind == Btn::Neutral || kind == Btn::Menu ? Quiet_hover(k.face)
                                                                 : Hover_face(k.face);
            break;
        case Btn_state::idle:
            break;
    }
    return k;
}

void Draw_star(ImDrawList* d, ImVec2 a, ImVec2 b, bool filled) {
    Fit(a, b, 1, 1);
    // The centre sits a little below the middle because the top point reaches a full radius up,
    // while the two lowest reach only about 0.81 of it down. In a box of 100 the star spans
    // roughly 3 to 93.
    ImVec2 c((a.x + b.x) * 0.5f, a.y + (b.y - a.y) * 0.53f);
    float R = (b.x - a.x) * 0.5f, r = R * 0.45f;
    ImVec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, as y grows downwards, and goes round in steps of 36 degrees; even
        // points lie on the outer radius, odd ones on the inner.
        float ang = -IM_PI / 2 + float(i) * IM_PI / 5;
        float rr = (i % 2) ? r : R;
        pts[i] = ImVec2(c.x + std::cos(ang) * rr, c.y + std::sin(ang) * rr);
    }
    if (filled) {
        // Fill as five triangles around the centre: the outline is concave.
        for (int i = 0; i < 10; ++i) d->AddTriangleFilled(c, pts[i], pts[(i + 1) % 10], col::gold);
        // The outline goes on after the triangles and covers their outer edges.
        d->AddPolyline(pts, 10, col::gold_dark, ImDrawFlags_Closed, std::max(1.0f, R * 0.1f));
    } else {
        d->AddPolyline(pts, 10, col::star_empty, ImDrawFlags_Closed, std::max(1.0f, R * 0.12f));
    }
}

void Draw_arrow(ImDrawList* d, ImVec2 a, ImVec2 b, bool up) {
    Fit(a, b, 1, 1);
    float w = b.x - a.x;
    ImU32 c = up ? col::good : col::bad;
    ImVec2 tip = up ? Lerp(a, b, 0.5f, 0.08f) : Lerp(a, b, 0.5f, 0.92f);
    // The head's base lies at half the height in both directions; the down arrow mirrors the up
    // arrow's measures.
    float base_y = up ? a.y + w * 0.5f : b.y - w * 0.5f;
    d->AddTriangleFilled(tip, ImVec2(a.x + w * 0.1f, base_y), ImVec2(b.x - w * 0.1f, base_y), c);
    // The shaft starts one pixel inside the head so that no gap shows between them. In a box of 20
    // the up arrow's head ends at 10 and its shaft runs from 9 to 18.
    float sy0 = up ? base_y - 1 : a.y + w * 0.1f, sy1 = up ? b.y - w * 0.1f : base_y + 1;
    d->AddRectFilled(ImVec2(a.x + w * 0.35f, sy0), ImVec2(b.x - w * 0.35f, sy1), c, w * 0.05f);
}

void Draw_diamond(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 1.1f, 1);
    float w = b.x - a.x, h = b.y - a.y;
    ImVec2 tl(a.x + w * 0.22f, a.y + h * 0.12f), tr(a.x + w * 0.78f, a.y + h * 0.12f);
    ImVec2 l(a.x + w * 0.02f, a.y + h * 0.38f), r(b.x - w * 0.02f, a.y + h * 0.38f);
    ImVec2 bot(a.x + w * 0.5f, b.y - h * 0.04f);
    ImVec2 m(a.x + w * 0.5f, a.y + h * 0.38f);
    ImVec2 crown[] = {tl, tr, r, l};
    // The facets are painted in layers: the crown, then the whole lower part, then a darker right
    // half and a lighter left facet on top. Changing the order would hide the later shades.
    d->AddConvexPolyFilled(crown, 4, col::Rgb(150, 230, 248));
    d->AddTriangleFilled(l, r, bot, col::gem);
    d->AddTriangleFilled(m, r, bot, col::Rgb(40, 160, 205));
    d->AddTriangleFilled(tl, m, l, col::Rgb(200, 244, 252));
    ImVec2 outline[] = {tl, tr, r, bot, l};
    d->AddPolyline(outline, 5, col::gem_dark, ImDrawFlags_Closed, std::max(1.0f, w * 0.05f));
    d->AddLine(l, r, col::gem_dark, std::max(1.0f, w * 0.03f));
}

void Draw_car(ImDrawList* d, ImVec2 a, ImVec2 b, int index) {
    // The same 2:1 shape as the 96 by 48 that Picture_size gives for a car.
    Fit(a, b, 3, 1.5f);
    float w = b.x - a.x, h = b.y - a.y;
    auto P = [&](float x, float y) { return ImVec2(a.x + w * x, a.y + h * y); };
    // Keeps the index within the eleven entries of kCarColors, whatever the caller passes.
    index = std::clamp(index, 0, 10);
    if (index == 0) {
        // No car: the bicycle of someone who does not own one yet.
        ImU32 c = col::Rgb(110, 120, 138);
        float t = std::max(1.5f, w * 0.025f);
        d->AddCircle(P(0.25f, 0.68f), h * 0.24f, c, 24, t);
        d->AddCircle(P(0.75f, 0.68f), h * 0.24f, c, 24, t);
        ImVec2 frame[] = {P(0.25f, 0.68f), P(0.45f, 0.38f), P(0.65f, 0.38f), P(0.75f, 0.68f)};
        d->AddPolyline(frame, 4, c, 0, t);
        d->AddLine(P(0.45f, 0.38f), P(0.52f, 0.68f), c, t);
        d->AddLine(P(0.52f, 0.68f), P(0.25f, 0.68f), c, t);
        d->AddLine(P(0.42f, 0.30f), P(0.50f, 0.30f), c, t);
        d->AddLine(P(0.65f, 0.38f), P(0.63f, 0.26f), c, t);
        return;
    }
    ImU32 body = kCarColors[index];
    ImU32 dark = Mix(body, IM_COL32_BLACK, 0.35f);
    ImU32 glass = col::Rgb(190, 225, 245);
    // The shape grows with the level: hatchback, saloon, off-roader, sports car.
    float roof = index <= 3 ? 0.18f : index <= 6 ? 0.24f : index <= 8 ? 0.12f : 0.34f;
    // The levels fall into four groups: 1 to 3, 4 to 6, 7 and 8, and 9 and 10. The cabin's ends
    // are fractions of the width; a smaller roof value means a taller car, as y grows downwards.
    float cab0 = index <= 3 ? 0.22f : index <= 6 ? 0.26f : index <= 8 ? 0.18f : 0.32f;
    float cab1 = index <= 3 ? 0.72f : index <= 6 ? 0.68f : index <= 8 ? 0.78f : 0.64f;
    // Levels 7 and 8 sit higher on larger wheels. The wheels reach down to 0.68 + 0.20 = 0.88
    // there and to 0.72 + 0.17 = 0.89 otherwise, so all cars stand at nearly the same height.
    float sill = index >= 7 && index <= 8 ? 0.68f : 0.72f;
    d->AddRectFilled(P(0.03f, 0.42f), P(0.97f, sill), body, h * 0.12f);
    ImVec2 cabin[] = {P(cab0 - 0.06f, 0.44f), P(cab0 + 0.05f, roof), P(cab1 - 0.06f, roof),
                      P(cab1 + 0.06f, 0.44f)};
    d->AddConvexPolyFilled(cabin, 4, body);
    // The two panes stop 0.02 short of the middle on each side, leaving a strip of body colour
    // between them as the pillar.
    float mid = (cab0 + cab1) * 0.5f;
    ImVec2 w1[] = {P(cab0 - 0.02f, 0.42f), P(cab0 + 0.07f, roof + 0.06f),
                   P(mid - 0.02f, roof + 0.06f), P(mid - 0.02f, 0.42f)};
    ImVec2 w2[] = {P(mid + 0.02f, 0.42f), P(mid + 0.02f, roof + 0.06f),
                   P(cab1 - 0.08f, roof + 0.06f), P(cab1 + 0.02f, 0.42f)};
    d->AddConvexPolyFilled(w1, 4, glass);
    d->AddConvexPolyFilled(w2, 4, glass);
    d->AddLine(P(0.05f, 0.55f), P(0.95f, 0.55f), dark, std::max(1.0f, h * 0.02f));
    // The pale lamp is on the right and the red one on the left, so the car faces right.
    d->AddRectFilled(P(0.91f, 0.47f), P(0.97f, 0.53f), col::Rgb(255, 236, 150), h * 0.02f);
    d->AddRectFilled(P(0.03f, 0.47f), P(0.07f, 0.53f), col::Rgb(230, 70, 60), h * 0.02f);
    float wr = h * (index >= 7 && index <= 8 ? 0.2f : 0.17f);
    for (float x : {0.24f, 0.76f}) {
        // Wheels come after the body because they have to cover its lower edge.
        d->AddCircleFilled(P(x, sill), wr, col::Rgb(35, 38, 45), 24);
        d->AddCircleFilled(P(x, sill), wr * 0.5f, col::Rgb(190, 196, 205), 16);
    }
    if (index >= 9)
        d->AddTriangleFilled(P(0.03f, 0.42f), P(0.12f, 0.30f), P(0.14f, 0.42f), dark);  // spoiler
}

void Draw_house(ImDrawList* d, ImVec2 a, ImVec2 b, int index) {
    Fit(a, b, 3, 2);
    float w = b.x - a.x, h = b.y - a.y;
    auto P = [&](float x, float y) { return ImVec2(a.x + w * x, a.y + h * y); };
    // The wall colours below are looked up with index - 3, so the upper bound of 9 must match the
    // last of those seven entries.
    index = std::clamp(index, 0, 9);
    ImU32 grass = col::Rgb(120, 190, 110);
    d->AddRectFilled(P(0.0f, 0.9f), P(1.0f, 1.0f), grass, h * 0.04f);
    ImU32 win = col::Rgb(255, 226, 130);
    if (index == 0) {
        // A rented room: one window in a grey block.
        d->AddRectFilled(P(0.3f, 0.25f), P(0.7f, 0.9f), col::Rgb(170, 176, 188));
        for (float y : {0.33f, 0.53f, 0.73f})
            for (float x : {0.36f, 0.56f})
                d->AddRectFilled(P(x, y), P(x + 0.08f, y + 0.1f), col::Rgb(120, 128, 142));
        // Repaints one of the six windows, the right one in the middle row, as lit; it has to come
        // after the loop.
        d->AddRectFilled(P(0.56f, 0.53f), P(0.64f, 0.63f), win);
        return;
    }
    if (index <= 2) {
        // Flats: a block, taller with the level.
        float top = index == 1 ? 0.3f : 0.12f;
        d->AddRectFilled(P(0.28f, top), P(0.72f, 0.9f), col::Rgb(196, 150, 120));
        // Rows follow from the height of the block: with its top at 0.3 they start at 0.36, 0.50,
        // 0.64 and 0.78, which makes four; with the top at 0.12 there are five.
        for (float y = top + 0.06f; y < 0.8f; y += 0.14f)
            for (float x : {0.33f, 0.46f, 0.59f})
                d->AddRectFilled(P(x, y), P(x + 0.08f, y + 0.08f), win);
        // Drawn after the windows, so it covers the middle one of the lowest row from 0.78 down.
        d->AddRectFilled(P(0.46f, 0.78f), P(0.54f, 0.9f), col::Rgb(90, 60, 45));
        return;
    }
    // Houses: wider, more floors and more ornament with the level.
    static const ImU32 walls[] = {col::Rgb(240, 220, 180), col::Rgb(226, 232, 240),
                                  col::Rgb(250, 236, 210), col::Rgb(240, 240, 236),
                                  col::Rgb(236, 226, 214), col::Rgb(248, 244, 236),
                                  col::Rgb(255, 250, 240)};
    // Indexes 0 to 2 have returned by now, so this runs from 0 to 6.
    ImU32 wall = walls[index - 3];
    ImU32 roof = index >= 8 ? col::Rgb(70, 80, 100) : col::Rgb(190, 70, 55);
    // Half the house's width, growing by 0.04 a level: 0.18 at index 3 and 0.42 at index 9, where
    // the walls span 0.08 to 0.92.
    float half = 0.18f + 0.04f * float(index - 3);
    float x0 = 0.5f - half, x1 = 0.5f + half;
    int floors = index >= 6 ? 2 : 1;
    float top = floors == 2 ? 0.42f : 0.55f;
    d->AddRectFilled(P(x0, top), P(x1, 0.9f), wall);
    d->AddTriangleFilled(P(x0 - 0.05f, top + 0.01f), P(0.5f, top - 0.3f),
                         P(x1 + 0.05f, top + 0.01f), roof);
    if (index >= 8) {  // a mansion's wings and columns
        // The wings fill what the main part leaves free, from its walls out to just inside the
        // picture's edges.
        d->AddRectFilled(P(0.02f, 0.58f), P(x0, 0.9f), wall);
        d->AddRectFilled(P(x1, 0.58f), P(0.98f, 0.9f), wall);
        d->AddRectFilled(P(0.01f, 0.52f), P(x0, 0.59f), roof, h * 0.02f);
        d->AddRectFilled(P(x1, 0.52f), P(0.99f, 0.59f), roof, h * 0.02f);
        for (float x = x0 + 0.04f; x < x1 - 0.02f; x += 0.09f)
            d->AddRectFilled(P(x, top + 0.04f), P(x + 0.025f, 0.9f), col::Rgb(222, 214, 200));
    }
    // One window for each full tenth of the width: index 3 is 0.36 wide and gets 3, index 9 is
    // 0.84 wide and gets 8.
    int cols = int((x1 - x0) / 0.1f);
    for (int f = 0; f < floors; ++f) {
        float y = top + 0.07f + 0.2f * float(f);
        for (int i = 0; i < cols; ++i) {
            // Divides the wall less a margin of 0.04 on each side into equal cells and centres a
            // window in each; the 0.03 taken off is half a window.
            float x = x0 + 0.04f + (x1 - x0 - 0.08f) * (float(i) + 0.5f) / float(cols) - 0.03f;
            // Floors are counted from the top, so the last one is the ground floor. Its middle
            // window is left out to make room for the door.
            if (f == floors - 1 && i == cols / 2) continue;
            d->AddRectFilled(P(x, y), P(x + 0.06f, y + 0.09f), win);
        }
    }
    d->AddRectFilled(P(0.46f, 0.74f), P(0.54f, 0.9f), col::Rgb(110, 70, 45));
    if (index >= 6 && index <= 7)  // a villa's pool
        d->AddRectFilled(P(x1 + 0.03f, 0.86f), P(std::min(0.99f, x1 + 0.2f), 0.94f),
                         col::Rgb(90, 190, 230), h * 0.02f);
    if (index >= 4) d->AddCircleFilled(P(x0 - 0.1f, 0.78f), h * 0.1f, col::Rgb(70, 150, 80), 16);
}

// The status bar's pictures are light enough to read on its dark ground
// and edged dark enough to read on a light one.
void Draw_heart(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 1, 1);
    float w = b.x - a.x;
    // The edge is the same heart a little larger, under the fill.
    auto shape = [&](float grow, ImU32 c) {
        // Two discs make the lobes and a triangle the point. The triangle's sides move outwards
        // with `grow` and its tip further still, so the rim does not thin out at the sharp end.
        d->AddCircleFilled(Lerp(a, b, 0.3f, 0.36f), w * (0.24f + grow), c, 20);
        d->AddCircleFilled(Lerp(a, b, 0.7f, 0.36f), w * (0.24f + grow), c, 20);
        d->AddTriangleFilled(ImVec2(a.x + w * (0.07f - grow), a.y + w * 0.46f),
                             ImVec2(a.x + w * (0.93f + grow), a.y + w * 0.46f),
                             ImVec2(a.x + w * 0.5f, a.y + w * (0.92f + grow * 1.6f)), c);
    };
    // The rim is given as a fraction of the width but is at least one pixel: at 18 wide it is
    // 0.06, at 10 wide it rises to 0.1. It must be drawn before the fill that covers its middle.
    shape(std::max(1.0f, w * 0.06f) / w, col::heart_edge);
    shape(0, col::heart);
}

void Draw_smile(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 1, 1);
    float w = b.x - a.x;
    ImVec2 c = Lerp(a, b, 0.5f, 0.5f);
    d->AddCircleFilled(c, w * 0.46f, col::gold, 24);
    d->AddCircle(c, w * 0.46f, col::gold_dark, 24, std::max(1.0f, w * 0.06f));
    ImU32 ink = col::Rgb(110, 70, 10);
    d->AddCircleFilled(Lerp(a, b, 0.34f, 0.38f), w * 0.06f, ink, 8);
    d->AddCircleFilled(Lerp(a, b, 0.66f, 0.38f), w * 0.06f, ink, 8);
    // With y growing downwards, angles between 0 and pi lie below the centre, so this arc curves
    // like a smile.
    d->PathArcTo(c, w * 0.27f, 0.2f * IM_PI, 0.8f * IM_PI, 12);
    d->PathStroke(ink, 0, std::max(1.0f, w * 0.07f));
}

void Draw_bolt(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 0.75f, 1);
    d->AddTriangleFilled(Lerp(a, b, 0.65f, 0.0f), Lerp(a, b, 0.05f, 0.58f),
                         Lerp(a, b, 0.55f, 0.58f), col::bolt);
    // The two triangles overlap between 42 and 58 percent of the height, which joins them without
    // a gap.
    d->AddTriangleFilled(Lerp(a, b, 0.45f, 0.42f), Lerp(a, b, 0.95f, 0.42f),
                         Lerp(a, b, 0.32f, 1.0f), col::bolt);
    // Round the two triangles as one shape: each side up to where the
    // other triangle's side crosses it.
    const ImVec2 edge[] = {Lerp(a, b, 0.65f, 0.0f),   Lerp(a, b, 0.05f, 0.58f),
                           Lerp(a, b, 0.414f, 0.58f), Lerp(a, b, 0.32f, 1.0f),
                           Lerp(a, b, 0.95f, 0.42f),  Lerp(a, b, 0.578f, 0.42f)};
    // The crossing points come from the sides themselves: the lower triangle's left side goes from
    // 0.45 at height 0.42 to 0.32 at 1.0, so at 0.58 it is at about 0.414. Moving a corner of
    // either triangle means working these out again.
    d->AddPolyline(edge, 6, col::gold_dark, ImDrawFlags_Closed,
                   std::max(1.0f, (b.x - a.x) * 0.07f));
}

void Draw_flag(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 0.8f, 1);
    float w = b.x - a.x;
    d->AddRectFilled(Lerp(a, b, 0.1f, 0.0f), Lerp(a, b, 0.1f + 0.12f, 1.0f), col::on_dark,
                     w * 0.04f);
    // The cloth starts at 0.22, exactly the right side of the pole, which spans 0.10 to 0.22.
    d->AddTriangleFilled(Lerp(a, b, 0.22f, 0.02f), Lerp(a, b, 1.0f, 0.24f), Lerp(a, b, 0.22f, 0.5f),
                         col::flag);
}

void Draw_coin(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 1, 1);
    float w = b.x - a.x;
    ImVec2 c = Lerp(a, b, 0.5f, 0.5f);
    d->AddCircleFilled(c, w * 0.47f, col::gold_dark, 24);
    // The bright disc is smaller and lifted by 0.03, so the dark rim is 0.02 at the top and 0.08
    // at the bottom, which gives the coin its thickness.
    d->AddCircleFilled(ImVec2(c.x, c.y - w * 0.03f), w * 0.42f, col::gold, 24);
    d->AddCircle(ImVec2(c.x, c.y - w * 0.03f), w * 0.3f, col::Rgb(255, 220, 120), 20,
                 std::max(1.0f, w * 0.05f));
}

void Draw_calendar(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 1, 1);
    float w = b.x - a.x;
    ImVec2 top(a.x + w * 0.06f, a.y + w * 0.14f), bot(b.x - w * 0.06f, b.y - w * 0.04f);
    Fill_round(d, top, bot, col::on_dark, w * 0.12f);
    // Laid over the page with the same radius, rounded at the top only, so it follows the page's
    // corners and ends in a straight line below.
    Fill_round(d, top, ImVec2(bot.x, top.y + w * 0.28f), col::danger, w * 0.12f,
               ImDrawFlags_RoundCornersTop);
    for (float x : {0.3f, 0.7f})
        d->AddRectFilled(ImVec2(a.x + w * (x - 0.05f), a.y), ImVec2(a.x + w * (x + 0.05f), a.y + w * 0.26f),
                         col::Rgb(90, 100, 120), w * 0.04f);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) {
            float x = a.x + w * (0.22f + 0.22f * float(k)), y = a.y + w * (0.56f + 0.2f * float(r));
            d->AddRectFilled(ImVec2(x, y), ImVec2(x + w * 0.12f, y + w * 0.1f), col::Rgb(120, 130, 150));
        }
}

void Draw_person(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Fit(a, b, 1, 1);
    float w = b.x - a.x;
    ImU32 c = col::accent;
    d->AddCircleFilled(Lerp(a, b, 0.5f, 0.32f), w * 0.2f, c, 20);
    // Angles from pi to two pi are the upper half of the circle. Centred almost at the bottom of
    // the box, they give the shoulders.
    d->PathArcTo(Lerp(a, b, 0.5f, 0.98f), w * 0.38f, IM_PI, 2 * IM_PI, 16);
    d->PathFillConvex(c);
}

void Draw_globe(ImDrawList* d, ImVec2 a, ImVec2 b, ImU32 color) {
    Fit(a, b, 1, 1);
    float w = b.x - a.x, t = std::max(1.0f, w * 0.05f);
    ImVec2 c = Lerp(a, b, 0.5f, 0.5f);
    d->AddCircle(c, w * 0.46f, color, 32, t);
    d->AddLine(ImVec2(a.x + w * 0.04f, c.y), ImVec2(b.x - w * 0.04f, c.y), color, t);
    d->AddLine(ImVec2(c.x, a.y + w * 0.04f), ImVec2(c.x, b.y - w * 0.04f), color, t);
    ImVec2 meridian[24];
    for (int i = 0; i < 24; ++i) {
        float ang = float(i) * 2 * IM_PI / 24;
        meridian[i] = ImVec2(c.x + std::cos(ang) * w * 0.2f, c.y + std::sin(ang) * w * 0.46f);
    }
    d->AddPolyline(meridian, 24, color, ImDrawFlags_Closed, t);
    // The parallels end at 0.38 from the centre; at a height of 0.24 the circle is about 0.39 wide
    // to each side, so the lines stop just inside the rim.
    d->AddLine(ImVec2(a.x + w * 0.12f, c.y - w * 0.24f), ImVec2(b.x - w * 0.12f, c.y - w * 0.24f),
               color, t);
    d->AddLine(ImVec2(a.x + w * 0.12f, c.y + w * 0.24f), ImVec2(b.x - w * 0.12f, c.y + w * 0.24f),
               color, t);
}

// Picks a picture by name. An unknown name draws nothing and returns false, so the caller can
// tell. The index matters only to the star, where non-zero means filled, and to the car and the
// house.
bool Draw_picture(ImDrawList* d, ImVec2 a, ImVec2 b, const std::string& kind, int index) {
    if (kind == "star")
        Draw_star(d, a, b, index != 0);
    else if (kind == "arrow_up")
        Draw_arrow(d, a, b, true);
    else if (kind == "arrow_down")
        Draw_arrow(d, a, b, false);
    else if (kind == "diamond")
        Draw_diamond(d, a, b);
    else if (kind == "car")
        Draw_car(d, a, b, index);
    else if (kind == "house")
        Draw_house(d, a, b, index);
    else if (kind == "heart")
        Draw_heart(d, a, b);
    else if (kind == "coin")
        Draw_coin(d, a, b);
    else
        return false;
    return true;
}

// Sizes before scaling. The two wide ones have the proportions their drawings fit themselves to,
// 2:1 and 3:2, so none of the box is left empty.
ImVec2 Picture_size(const std::string& kind) {
    if (kind == "car") return ImVec2(96, 48);
    if (kind == "house") return ImVec2(96, 64);
    return ImVec2(18, 18);
}

// From 100 up, in either direction, the price is rounded to a whole number; below that it keeps
// its decimals, which matter more on a small price.
std::string Price_text(float v) {
    if (std::fabs(v) >= 100.0f) return num::Group0(num::To_long(std::round(v)));
    return num::Fixed2(v);
}

// Works from the outside in: the frame, the range of prices, the margins the labels need, and then
// the plot in what is left. PushID is matched by a PopID on each way out, so a new early return
// needs one too.
void Line_chart(const char* id, const std::vector<float>& points, ImVec2 size, float scale,
                const std::string& weeks) {
    ImGui::PushID(id);
    ImVec2 p = ImGui::GetCursorScreenPos();
    // Reserves the space in the layout and gives the chart an item, whose hover state must be read
    // before another item follows.
    ImGui::Dummy(size);
    bool hovered = ImGui::IsItemHovered();
    ImDrawList* d = ImGui::GetWindowDrawList();
    ImVec2 a = p, b(p.x + size.x, p.y + size.y);
    Fill_round(d, a, b, col::chart_bg, 8 * scale);
    d->AddRect(a, b, col::chart_edge, 8 * scale);
    // Without points only the empty frame is shown; the code below relies on at least one.
    if (points.empty()) {
        ImGui::PopID();
        return;
    }
    float lo = *std::min_element(points.begin(), points.end());
    float hi = *std::max_element(points.begin(), points.end());
    // Widening the range also keeps hi - lo above zero, by which `at` divides. If all prices are
    // 200, the pad is 10 and the axis runs from 190 to 210.
    if (!(hi > lo)) {  // a flat line sits in the middle
        float pad = std::max(1.0f, std::fabs(hi) * 0.05f);
        lo -= pad;
        hi += pad;
    }
    // In the order of the grid lines, top to bottom, so one index serves both in the loop below.
    std::string labels[3] = {Price_text(hi), Price_text((hi + lo) * 0.5f), Price_text(lo)};
    float axis_w = 0;
    for (auto& s : labels) axis_w = std::max(axis_w, ImGui::CalcTextSize(s.c_str()).x);
    size_t n = points.size();
    // An unchanged price counts as rising, and so does a single point.
    bool rising = points.back() >= points.front();
    // The line's colour says which way the price went; so does the arrow
    // before its latest price, written (as a week's under the mouse) as the
    // panels write prices.
    std::string last = (rising ? kGood_cue : kBad_cue) + num::Price(points.back());
    float last_w = ImGui::CalcTextSize(last.c_str()).x;
    float pad = 8 * scale, th = ImGui::GetTextLineHeight();
    // The price axis on the left, the weeks back from now along the bottom.
    ImVec2 pa(a.x + axis_w + pad * 2, a.y + pad + th * 0.5f);
    // The right margin is kept for the latest price, written beside the line's end, and the bottom
    // one for the row of weeks.
    ImVec2 pb(b.x - last_w - pad * 2.5f, b.y - pad - th * 1.4f);
    // With too little room left, the chart stays an empty frame; this also stops a plot whose
    // margins have crossed.
    if (pb.x - pa.x < 20 * scale || pb.y - pa.y < 10 * scale) {
        ImGui::PopID();
        return;
    }
    ImU32 line = rising ? col::good : col::bad;
    auto x_of = [&](size_t i) {
        // A single point goes to the middle, which avoids dividing by n - 1 = 0.
        return n == 1 ? (pa.x + pb.x) * 0.5f : pa.x + (pb.x - pa.x) * float(i) / float(n - 1);
    };
    auto at = [&](size_t i) {
        // The screen's y grows downwards, so the highest price lands on pa.y and the lowest on
        // pb.y.
        float y = pb.y - (pb.y - pa.y) * (points[i] - lo) / (hi - lo);
        return ImVec2(x_of(i), y);
    };
    // The area under the line in an opaque tint of it: its pieces may meet
    // or overlap without a seam; the grid goes over it.
    std::vector<ImVec2> line_pts(n);
    for (size_t i = 0; i < n; ++i) line_pts[i] = at(i);
    Fill_under(d, line_pts.data(), int(n), pb.y, Mix(col::chart_bg, line, 0.13f));
    for (int i = 0; i < 3; ++i) {
        float y = pa.y + (pb.y - pa.y) * float(i) * 0.5f;
        d->AddLine(ImVec2(pa.x, y), ImVec2(pb.x, y), col::grid, 1.0f);
        float lw = ImGui::CalcTextSize(labels[i].c_str()).x;
        d->AddText(ImVec2(pa.x - pad - lw, y - th * 0.5f), col::muted, labels[i].c_str());
    }
    d->AddLine(pa, ImVec2(pa.x, pb.y), col::neutral_dark, 1.0f);
    d->AddLine(ImVec2(pa.x, pb.y), pb, col::neutral_dark, 1.0f);
    // About five marks: the present week is 0, earlier ones count back.
    size_t step = std::max<size_t>(1, (n + 3) / 5);
    std::string unit_txt = weeks;
    float unit_w = unit_txt.empty() ? 0 : ImGui::CalcTextSize(unit_txt.c_str()).x;
    float label_y = pb.y + pad * 0.5f;
    // Counts back from the newest point, so the present week is marked whatever the length. With
    // 52 points the step is 11 and the marks are 0, -11, -22, -33 and -44.
    for (size_t back = 0; back < n; back += step) {
        size_t i = n - 1 - back;
        float x = x_of(i);
        d->AddLine(ImVec2(x, pb.y), ImVec2(x, pb.y + pad * 0.4f), col::neutral_dark, 1.0f);
        std::string t = back == 0 ? std::string("0") : "-" + num::Group0(int64_t(back));
        float tw = ImGui::CalcTextSize(t.c_str()).x;
        // Keeps the outer labels inside the frame, at the cost of not being centred under their
        // mark.
        float tx = std::clamp(x - tw * 0.5f, a.x + pad, b.x - pad - tw);
        d->AddText(ImVec2(tx, label_y), col::muted, t.c_str());
    }
    // The unit is left out where it would reach back into the plot.
    if (unit_w > 0 && b.x - pad - unit_w > pb.x)
        d->AddText(ImVec2(b.x - pad - unit_w, label_y), col::muted, unit_txt.c_str());
    // The price line follows the tint and the grid so that it lies on top of both.
    for (size_t i = 0; i + 1 < n; ++i) d->AddLine(at(i), at(i + 1), line, 2.0f * scale);
    ImVec2 e = at(n - 1);
    d->AddCircleFilled(e, 3.5f * scale, line, 12);
    d->AddText(ImVec2(e.x + pad, e.y - th * 0.5f), line, last.c_str());
    // Hovering shows the price of the nearest week, in a box that stays
    // inside the chart.
    if (hovered && n > 1) {
        float mx = ImGui::GetIO().MousePos.x;
        // The mouse may be over the margins, so its place along the axis is held between the first
        // and the last point.
        float t = std::clamp((mx - pa.x) / (pb.x - pa.x), 0.0f, 1.0f);
        // Rounds to the nearest point: with 5 points and the mouse at 0.6 of the width, 2.4
        // becomes index 2.
        size_t i = size_t(std::lround(t * float(n - 1)));
        ImVec2 q = at(i);
        d->AddLine(ImVec2(q.x, pa.y), ImVec2(q.x, pb.y), col::Rgb(47, 111, 214, 70), 1.0f);
        d->AddCircle(q, 5 * scale, col::accent, 12, 2 * scale);
        std::string price = num::Price(points[i]);
        size_t back = n - 1 - i;
        std::string when = back == 0 ? std::string("0") : "-" + num::Group0(int64_t(back));
        if (!unit_txt.empty()) when += " " + unit_txt;
        ImVec2 ps = ImGui::CalcTextSize(price.c_str()), ws = ImGui::CalcTextSize(when.c_str());
        float bw = std::max(ps.x, ws.x) + pad * 2, bh = th * 2 + pad * 1.5f;
        float bx = q.x + pad * 1.5f;
        // Goes to the left of the point when the right side has no room; the clamp after it
        // handles charts too narrow for either.
        if (bx + bw > b.x - pad) bx = q.x - pad * 1.5f - bw;
        bx = std::clamp(bx, a.x + pad, b.x - pad - bw);
        float by = std::clamp(q.y - bh - pad, a.y + pad, b.y - pad - bh);
        ImVec2 ba(bx, by), bb(bx + bw, by + bh);
        Fill_round(d, ba, bb, col::card, 6 * scale);
        d->AddRect(ba, bb, col::border, 6 * scale);
        d->AddText(ImVec2(bx + pad, by + pad * 0.5f), col::text, price.c_str());
        d->AddText(ImVec2(bx + pad, by + pad * 0.5f + th), col::muted, when.c_str());
    }
    ImGui::PopID();
}

namespace {

// Replaces the alpha and leaves the colour channels alone. Fading to the same colour at alpha 0
// keeps a soft edge from drifting towards black.
ImU32 With_alpha(ImU32 c, int a) {
    return (c & ~IM_COL32_A_MASK) | (ImU32(std::clamp(a, 0, 255)) << IM_COL32_A_SHIFT);
}

// A quarter of a rounded corner around centre c, from angle a0 to a1, with
// an antialiased rim and no fringe on its straight sides (they meet the
// rectangles beside it).
void Corner(ImDrawList* d, ImVec2 c, float r, float a0, float a1, ImU32 col) {
    // More steps for larger corners, within 3 to 12: a radius of 10 gives 6.
    const int n = std::clamp(int(r * 0.6f), 3, 12);
    // Draw-list triangles are textured, so plain colour needs the coordinates of a white pixel in
    // the font texture.
    ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    ImU32 clear = With_alpha(col, 0);
    // Must match what is written below: a triangle and a two-triangle rim for each step, and the
    // centre plus two points for each angle. Six steps take 54 indices and 15 vertices.
    d->PrimReserve(n * 3 + n * 6, 1 + (n + 1) * 2);
    // Read after PrimReserve, which may start a new vertex offset and set the running index back.
    ImDrawIdx base = ImDrawIdx(d->_VtxCurrentIdx);
    d->PrimWriteVtx(c, uv, col);
    for (int i = 0; i <= n; ++i) {
        float t = a0 + (a1 - a0) * float(i) / float(n);
        ImVec2 dir(std::cos(t), std::sin(t));
        // One point half a pixel inside the radius in full colour and one half a pixel outside in
        // clear make a rim one pixel wide.
        d->PrimWriteVtx(ImVec2(c.x + dir.x * (r - 0.5f), c.y + dir.y * (r - 0.5f)), uv, col);
        d->PrimWriteVtx(ImVec2(c.x + dir.x * (r + 0.5f), c.y + dir.y * (r + 0.5f)), uv, clear);
    }
    for (int i = 0; i < n; ++i) {
        // Inner and outer points alternate after the centre, so step i begins at base + 1 + 2 * i
        // and the next step two further on.
        ImDrawIdx in0 = ImDrawIdx(base + 1 + i * 2), out0 = ImDrawIdx(in0 + 1);
        ImDrawIdx in1 = ImDrawIdx(in0 + 2), out1 = ImDrawIdx(in0 + 3);
        d->PrimWriteIdx(base);
        d->PrimWriteIdx(in0);
        d->PrimWriteIdx(in1);
        d->PrimWriteIdx(in0);
        d->PrimWriteIdx(out0);
        d->PrimWriteIdx(out1);
        d->PrimWriteIdx(in0);
        d->PrimWriteIdx(out1);
        d->PrimWriteIdx(in1);
    }
}

// A quad with one colour on its inner edge (p0, p1) fading to another on
// its outer edge (q1, q0).
void Fade_quad(ImDrawList* d, ImVec2 p0, ImVec2 p1, ImVec2 q1, ImVec2 q0, ImU32 in, ImU32 out) {
    // The colours sit on the vertices and are blended across the quad when it is drawn, so no
    // steps show.
    ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    d->PrimReserve(6, 4);
    ImDrawIdx i = ImDrawIdx(d->_VtxCurrentIdx);
    d->PrimWriteVtx(p0, uv, in);
    d->PrimWriteVtx(p1, uv, in);
    d->PrimWriteVtx(q1, uv, out);
    d->PrimWriteVtx(q0, uv, out);
    d->PrimWriteIdx(i);
    // Two triangles share the diagonal from p0 to q1. The four points have to be given in order
    // round the quad, or they would cross.
    d->PrimWriteIdx(ImDrawIdx(i + 1));
    d->PrimWriteIdx(ImDrawIdx(i + 2));
    d->PrimWriteIdx(i);
    d->PrimWriteIdx(ImDrawIdx(i + 2));
    d->PrimWriteIdx(ImDrawIdx(i + 3));
}

// Edges on whole pixels stay crisp without antialiasing and let neighbouring shapes meet exactly.
ImVec2 Snap(ImVec2 p) {
    return ImVec2(std::round(p.x), std::round(p.y));
}

}  // namespace

// Builds the shape from three rectangles and up to four corners that meet without overlapping, so
// a translucent colour is not laid twice inside it.
void Fill_round(ImDrawList* d, ImVec2 a, ImVec2 b, ImU32 col, float r, ImDrawFlags corners) {
    a = Snap(a);
    b = Snap(b);
    // No corner may take more than half of the shorter side, so a large radius gives a capsule. It
    // is rounded because the bands below have to end on whole pixels.
    r = std::round(std::min({r, (b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f}));
    if (r < 1.0f || (corners & ImDrawFlags_RoundCornersMask_) == ImDrawFlags_RoundCornersNone) {
        d->AddRectFilled(a, b, col);
        return;
    }
    bool tl = corners & ImDrawFlags_RoundCornersTopLeft, tr = corners & ImDrawFlags_RoundCornersTopRight;
    bool bl = corners & ImDrawFlags_RoundCornersBottomLeft,
         br = corners & ImDrawFlags_RoundCornersBottomRight;
    // The middle band runs the full height; the side bands stop at the
    // rounded corners.
    d->AddRectFilled(ImVec2(a.x + r, a.y), ImVec2(b.x - r, b.y), col);
    // A corner left square gives up nothing here, so its side band runs to the very end and fills
    // it.
    d->AddRectFilled(ImVec2(a.x, a.y + (tl ? r : 0)), ImVec2(a.x + r, b.y - (bl ? r : 0)), col);
    d->AddRectFilled(ImVec2(b.x - r, a.y + (tr ? r : 0)), ImVec2(b.x, b.y - (br ? r : 0)), col);
    const float pi = IM_PI;
    // With y growing downwards, angles from pi to one and a half pi point left and up; the other
    // corners follow clockwise from there.
    if (tl) Corner(d, ImVec2(a.x + r, a.y + r), r, pi, pi * 1.5f, col);
    if (tr) Corner(d, ImVec2(b.x - r, a.y + r), r, pi * 1.5f, pi * 2.0f, col);
    if (br) Corner(d, ImVec2(b.x - r, b.y - r), r, 0.0f, pi * 0.5f, col);
    if (bl) Corner(d, ImVec2(a.x + r, b.y - r), r, pi * 0.5f, pi, col);
}

// Paints only the ring round the card, from `col` at its edge to clear at the given distance, and
// leaves the card's own area untouched. A larger `bottom` than `top` makes the card seem lit from
// above.
void Card_shadow(ImDrawList* d, ImVec2 a, ImVec2 b, float r, float side, float top, float bottom,
                 ImU32 col) {
    a = Snap(a);
    b = Snap(b);
    r = std::min({r, (b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f});
    ImU32 clear = With_alpha(col, 0);
    // The straight runs of the ring.
    Fade_quad(d, ImVec2(a.x + r, a.y), ImVec2(b.x - r, a.y), ImVec2(b.x - r, a.y - top),
              ImVec2(a.x + r, a.y - top), col, clear);
    Fade_quad(d, ImVec2(b.x - r, b.y), ImVec2(a.x + r, b.y), ImVec2(a.x + r, b.y + bottom),
              ImVec2(b.x - r, b.y + bottom), col, clear);
    Fade_quad(d, ImVec2(a.x, b.y - r), ImVec2(a.x, a.y + r), ImVec2(a.x - side, a.y + r),
              ImVec2(a.x - side, b.y - r), col, clear);
    Fade_quad(d, ImVec2(b.x, a.y + r), ImVec2(b.x, b.y - r), ImVec2(b.x + side, b.y - r),
              ImVec2(b.x + side, a.y + r), col, clear);
    // The corners: from the card's arc out to a wider one.
    struct { ImVec2 c; float a0; float dy; } corners[] = {
        {ImVec2(a.x + r, a.y + r), IM_PI, top},
        {ImVec2(b.x - r, a.y + r), IM_PI * 1.5f, top},
        {ImVec2(b.x - r, b.y - r), 0.0f, bottom},
        {ImVec2(a.x + r, b.y - r), IM_PI * 0.5f, bottom},
    };
    const int n = 6;
    for (const auto& k : corners)
        for (int i = 0; i < n; ++i) {
            float t0 = k.a0 + IM_PI * 0.5f * float(i) / n, t1 = k.a0 + IM_PI * 0.5f * float(i + 1) / n;
            auto at = [&](float t, float ex, float ey) {
                // The outer arc is stretched separately in x and y. It therefore ends exactly at
                // `side` and at the top or bottom distance, where the straight runs begin.
                return ImVec2(k.c.x + std::cos(t) * (r + ex), k.c.y + std::sin(t) * (r + ey));
            };
            Fade_quad(d, at(t0, 0, 0), at(t1, 0, 0), at(t1, side, k.dy), at(t0, side, k.dy), col,
                      clear);
        }
}

// Fills column by column between neighbouring points. The points have to run from left to right; a
// pair that does not advance is skipped.
void Fill_under(ImDrawList* d, const ImVec2* pts, int n, float base, ImU32 col) {
    base = std::round(base);
    // No soft edges: the pieces meet edge to edge, and the line drawn along
    // the top covers the slanted one.
    ImDrawListFlags was = d->Flags;
    // The flag belongs to the whole draw list, so the old value is kept and put back at the end;
    // an early return in between would leave later shapes without soft edges.
    d->Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (int i = 0; i + 1 < n; ++i) {
        // On whole pixels, so that the pieces meet without a seam.
        ImVec2 u(std::round(pts[i].x), pts[i].y), v(std::round(pts[i + 1].x), pts[i + 1].y);
        // Points closer than a pixel may round to the same column, which leaves nothing to fill.
        if (v.x <= u.x) continue;
        // A rectangle up to the lower of the two points, a triangle above it.
        float low = std::max(u.y, v.y);
        // The lower point has the larger y. If it lies on or under the base there is no rectangle
        // to draw.
        if (low < base) d->AddRectFilled(ImVec2(u.x, low), ImVec2(v.x, base), col);
        // The right angle sits under the higher point. From y = 30 to y = 10 the rectangle starts
        // at 30 and the triangle's third corner is at the right end, also at 30.
        ImVec2 corner = u.y > v.y ? ImVec2(v.x, u.y) : ImVec2(u.x, v.y);
        if (std::fabs(u.y - v.y) > 0.01f) d->AddTriangleFilled(u, v, corner, col);
    }
    d->Flags = was;
}

void Fill_vertical_gradient(ImDrawList* d, ImVec2 a, ImVec2 b, ImU32 top, ImU32 bottom) {
    // Bands a few pixels tall: no step shows, and each is one plain fill.
    int bands = std::clamp(int((b.y - a.y) / 6.0f), 1, 256);
    // The height is shared out evenly: 300 pixels give 50 bands of 6. There is at least one band
    // and at most 256.
    float h = (b.y - a.y) / float(bands);
    for (int i = 0; i < bands; ++i) {
        // The lower edge of one band and the upper edge of the next come from the same formula, so
        // rounding leaves no gap or overlap.
        float y0 = std::round(a.y + h * float(i)), y1 = std::round(a.y + h * float(i + 1));
        // The colour is taken at the middle of the band, so the first of 50 is mixed at 0.01 and
        // the last at 0.99.
        d->AddRectFilled(ImVec2(a.x, y0), ImVec2(b.x, y1),
                         Mix(top, bottom, (float(i) + 0.5f) / float(bands)));
    }
}

void Add_text_glyphs(ImFontGlyphRangesBuilder& b, const char* text, const char* end) {
    // Marks ASCII characters while reading and adds each one once at the end, which spares the
    // builder a call for each letter of a long text.
    bool ascii[128] = {};
    for (const char* p = text; p < end;) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            ascii[c] = true;
            ++p;
            continue;
        }
        // Where AddText meets a byte past ASCII, it does what AddText does.
        unsigned int ch = 0;
        const int len = ImTextCharFromUtf8(&ch, p, end);
        // A length of zero would leave p where it is and the loop would not end.
        if (len == 0) break;
        p += len;
        b.AddChar(ImWchar(ch));
    }
    for (unsigned c = 0; c < 128; ++c)
        if (ascii[c]) b.AddChar(ImWchar(c));
}

namespace {
// Null until one is set, and not owned here: it has to stay alive while set, or be replaced by
// null first.
Picture_keeper* keeper = nullptr;
}  // namespace

void Set_picture_keeper(Picture_keeper* k) {
    keeper = k;
}

// Draws into a list of the keeper's, checks that the result stays inside the box and clear of its
// corners, and then has the keeper show it. Otherwise `draw` runs a second time, straight into the
// window, so it must give the same picture twice and have no other effect.
void Kept_picture(const void* id, ImVec2 min, ImVec2 max, float corner, ImU32 ground,
                  const std::function<void(ImDrawList*)>& draw) {
    ImDrawList* into = ImGui::GetWindowDrawList();
    // The whole pixels inside [min, max], and whole pixels of the corners.
    Picture_box box{int(std::ceil(min.x)), int(std::ceil(min.y)), int(std::floor(max.x)),
                    int(std::floor(max.y)), int(std::ceil(corner))};
    // A box no larger than its corners has no middle to keep a picture in.
    if (!keeper || box.x1 - box.x0 <= 2 * box.corner || box.y1 - box.y0 <= 2 * box.corner) {
        draw(into);
        return;
    }
    ImDrawList& d = keeper->Begin(id, box);
    d.AddRectFilled(ImVec2(float(box.x0), float(box.y0)), ImVec2(float(box.x1), float(box.y1)),
                    ground);
    // Marks where the picture's own indices begin. The ground just added fills the corners on
    // purpose and must not be tested.
    const int first_idx = d.IdxBuffer.Size;
    draw(&d);
    // A shape reaching out of the box or into a corner (a sharp turn's long
    // point, a text past the edge) would be cut there: such a frame draws
    // them in place. A triangle's own box tells.
    const float x0 = float(box.x0), y0 = float(box.y0), x1 = float(box.x1), y1 = float(box.y1);
    const float c = float(box.corner);
    const ImDrawVert* v = d.VtxBuffer.Data;
    for (const ImDrawCmd& cmd : d.CmdBuffer) {
        const ImDrawIdx* idx = d.IdxBuffer.Data + cmd.IdxOffset;
        // Skips the part of a command that belongs to the ground. If the ground took 6 indices at
        // the start of a command, testing starts at 6; a command beginning later is tested from 0.
        const unsigned from = cmd.IdxOffset >= unsigned(first_idx) ? 0u
                              : std::min(cmd.ElemCount, unsigned(first_idx) - cmd.IdxOffset);
        for (unsigned t = from; t + 3 <= cmd.ElemCount; t += 3) {
            const ImVec2 p = v[cmd.VtxOffset + idx[t]].pos, q = v[cmd.VtxOffset + idx[t + 1]].pos,
                         r = v[cmd.VtxOffset + idx[t + 2]].pos;
            const float lx = std::min({p.x, q.x, r.x}), hx = std::max({p.x, q.x, r.x});
            const float ly = std::min({p.y, q.y, r.y}), hy = std::max({p.y, q.y, r.y});
            const bool out = lx < x0 || ly < y0 || hx > x1 || hy > y1;
            // Both tests use the rectangle round the triangle, so one that merely comes near a
            // corner may be turned down as well. That costs a direct drawing, not a wrong picture.
            const bool in_corner = (lx < x0 + c || hx > x1 - c) && (ly < y0 + c || hy > y1 - c);
            if (out || in_corner) {
                draw(into);
                return;
            }
        }
    }
    keeper->Show(id, into);
}

// Matches whichever popup is open, not a named one. Without the flag for all levels, a call made
// inside a popup asks only about those opened on top of it.
bool Popup_open() {
    return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
}

// A window ImGui does not know by this name gives 0 by 0, so the caller can use it before the
// window first appears.
ImVec2 Window_size(const std::string& name) {
    ImGuiWindow* w = ImGui::FindWindowByName(name.c_str());
    return w ? w->Size : ImVec2(0, 0);
}

// Each window is moved to the very front in turn, so the last one moved ends on top: the named
// ones in their order, then open popups, then tooltips. Names without a window are passed over.
void Stack_windows(const std::vector<std::string>& bottom_to_top) {
    for (const std::string& n : bottom_to_top)
        if (ImGuiWindow* w = ImGui::FindWindowByName(n.c_str())) ImGui::BringWindowToDisplayFront(w);
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const ImGuiPopupData& p : g.OpenPopupStack)
        if (p.Window) ImGui::BringWindowToDisplayFront(p.Window);
    // Collected first, because bringing a window to the front reorders g.Windows, the very list
    // being walked.
    std::vector<ImGuiWindow*> tips;
    for (ImGuiWindow* w : g.Windows)
        if ((w->Flags & ImGuiWindowFlags_Tooltip) && w->Active) tips.push_back(w);
    for (ImGuiWindow* w : tips) ImGui::BringWindowToDisplayFront(w);
}

// Begin works this flag out anew, so the call belongs after Begin and has to be repeated in each
// frame the window should stay unseen.
void Hide_current_window() {
    ImGui::GetCurrentWindow()->Hidden = true;
}

// A small cross centred on a given point. It does not call ItemSize, so the layout cursor stays
// where it was and the box can sit over other content or in the title bar.
bool Close_box(const char* id, ImVec2 center, float size) {
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    const float h = size * 0.5f;
    ImRect bb(ImVec2(center.x - h, center.y - h), ImVec2(center.x + h, center.y + h));
    // Widens clipping to the whole window, as the content's own clip would cut a box near the edge
    // and make ItemAdd reject it.
    ImGui::PushClipRect(w->Rect().Min, w->Rect().Max, false);
    ImGuiID iid = ImGui::GetID(id);
    // Keeps the keyboard's and the pad's cursor from stopping here. This push and the clip above
    // are undone at the end whether or not the item was visible.
    ImGui::PushItemFlag(ImGuiItemFlags_NoNav, true);
    bool clicked = false;
    if (ImGui::ItemAdd(bb, iid)) {
        bool hovered = false, held = false;
        clicked = ImGui::ButtonBehavior(bb, iid, &hovered, &held);
        ImDrawList* d = w->DrawList;
        if (hovered || held) d->AddCircleFilled(center, h, col::neutral, 20);
        const float a = size * 0.2f, t = std::max(1.5f, size * 0.09f);
        const ImU32 ink = hovered || held ? col::text : col::muted;
        d->AddLine(ImVec2(center.x - a, center.y - a), ImVec2(center.x + a, center.y + a), ink, t);
        d->AddLine(ImVec2(center.x - a, center.y + a), ImVec2(center.x + a, center.y - a), ink, t);
    }
    ImGui::PopItemFlag();
    ImGui::PopClipRect();
    return clicked;
}

// Draws the state it is given and reports a click; it does not change the state, so the caller has
// to flip its own value.
bool Toggle_switch(const char* id, bool on, ImVec2 size) {
    ImVec2 p = ImGui::GetCursorScreenPos();
    ImGuiID iid = ImGui::GetID(id);
    ImRect bb(p, ImVec2(p.x + size.x, p.y + size.y));
    // The second value is the text baseline: half the height left over beside a line of text, so a
    // label next to the switch is centred on it.
    ImGui::ItemSize(size, std::max(0.0f, (size.y - ImGui::GetTextLineHeight()) * 0.5f));
    if (!ImGui::ItemAdd(bb, iid)) return false;
    bool hovered = false, held = false;
    bool clicked = ImGui::ButtonBehavior(bb, iid, &hovered, &held);
    ImDrawList* d = ImGui::GetWindowDrawList();
    float r = size.y * 0.5f;
    ImU32 track = on ? (hovered ? Hover_face(col::accent) : col::accent)
                     : (hovered ? Hover_face(col::control_off) : col::control_off);
    Fill_round(d, p, ImVec2(p.x + size.x, p.y + size.y), track, r);
    // The knob's centre stays one radius from the end. A 44 by 24 switch has r = 12, so it sits at
    // 12 when off and at 32 when on.
    float kx = on ? p.x + size.x - r : p.x + r;
    d->AddCircleFilled(ImVec2(kx, p.y + r), r - size.y * 0.14f, IM_COL32_WHITE, 20);
    Focus_ring(bb.Min, bb.Max, iid, r);
    return clicked;
}

void Focus_ring(ImVec2 min, ImVec2 max, ImGuiID id, float rounding) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* w = g.CurrentWindow;
    // Draws only for the item that holds the navigation cursor, and only while ImGui would show
    // that cursor itself, so mouse users see no ring.
    if (id == 0 || id != g.NavId || g.NavDisableHighlight || !w || w->DC.NavHideHighlightOneFrame)
        return;
    // A light ring inside a dark one reads on any ground; it grows with
    // the scale, so it shows as well at 200 % as at 100 %.
    float t = std::max(2.0f, std::round(ImGui::GetStyle().FramePadding.y / 3.0f));
    ImRect ring(min, max);
    // With t at 2 the inner ring reaches 3 pixels beyond the item and the outer one 5, so the
    // item's own edge stays visible inside.
    ring.Expand(t * 1.5f);
    ImRect outer = ring;
    outer.Expand(t);
    // Round the item, where the window's edge would otherwise cut it.
    w->DrawList->PushClipRect(outer.Min, outer.Max, false);
    w->DrawList->AddRect(outer.Min, outer.Max, col::focus_edge, rounding + t * 2.5f, 0,
                         t);
    // Drawn half a stroke further in, so the light ring lies against the inside of the dark one.
    w->DrawList->AddRect(ImVec2(ring.Min.x + t * 0.5f, ring.Min.y + t * 0.5f),
                         ImVec2(ring.Max.x - t * 0.5f, ring.Max.y - t * 0.5f), col::focus,
                         rounding + t * 1.5f, 0, t);
    w->DrawList->PopClipRect();
}

// Gives the current window the keyboard's focus. With `afresh`, both the current item and the one
// remembered for the window's main layer are cleared, so it does not resume at its former place.
void Take_nav_focus(bool afresh) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    // Skipped when the window already has the focus, so repeated calls do not disturb the cursor.
    if (g.NavWindow != w) ImGui::FocusWindow(w);
    if (afresh) {
        g.NavId = 0;
        w->NavLastIds[0] = 0;
    }
}

void Take_nav_focus_at_first() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    ImGui::FocusWindow(w);
    // The first item is sought only when the cursor is showing, that is when the keyboard or the
    // pad is in use; otherwise the window takes the focus without marking an item.
    if (!g.NavDisableHighlight) ImGui::NavInitWindow(w, true);
}

void Take_nav_from_parent() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    // Takes over only when the direct parent holds the focus, so it does not pull the cursor away
    // from an unrelated window.
    if (w->ParentWindow && g.NavWindow == w->ParentWindow) ImGui::FocusWindow(w);
}

// Returns true when there was a visible cursor to put away, so the caller can tell whether the key
// press has been used up.
bool Nav_step_out() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* w = g.NavWindow;
    if (!w || !g.IO.NavVisible) return false;
    // From a child window the focus goes back to its root and the item is cleared. In a root
    // window only the highlight is hidden.
    if (w->RootWindow != w) {
        ImGui::FocusWindow(w->RootWindow);
        g.NavId = 0;
    }
    g.NavDisableHighlight = true;
    return true;
}

// True while an item is being held active by the keyboard or the pad, not by the mouse.
bool Active_by_nav() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return g.ActiveId != 0 && g.ActiveIdSource == ImGuiInputSource_Nav;
}

// Asks about the item submitted last, so it has to follow that item directly.
bool Item_nav_focused() {
    return ImGui::IsItemFocused() && ImGui::GetIO().NavVisible;
}

// Puts the ring round an item drawn by ImGui itself. It reads the last item's data, which the next
// item overwrites, so nothing may be submitted in between.
void Focus_ring_last_item(float rounding) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    Focus_ring(g.LastItemData.Rect.Min, g.LastItemData.Rect.Max, g.LastItemData.ID, rounding);
}

}  // namespace ui
