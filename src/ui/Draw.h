#pragma once
// Drawing helpers of our own: the pictures (stars, arrows, the diamond, cars
// and houses, the status bar's icons), pressable buttons and the price chart.
// Everything is drawn with ImDrawList; no image files.
#include <imgui.h>

#include <functional>

#include <string>
#include <vector>

#include "ui/Theme.h"

namespace ui {

// Chosen: the side of a switch that is on show (the news or the log), drawn
// pressed in; pressing it again does nothing.
enum class Btn { Primary, Success, Danger, Neutral, Tab, Tab_active, Menu, Chosen };
enum class Btn_state { idle, hovered, held, disabled };

// What a button of a kind is drawn in, in a state: its face, the edge below
// it and its caption. Push_button draws with these, and the contrast test
// reads them.
struct Button_ink {
    ImU32 face, edge, ink;
};
Button_ink Button_colors(Btn kind, Btn_state state, const Palette& p);

// A button that looks pressable: a face over a darker edge that the face
// sinks into while held. size.x or size.y of 0 fits the text; a text wider
// than the room left on its line then wraps inside the button, its lines
// centred. A text that still does not fit ends in an ellipsis instead of
// spilling out. Returns true on a click.
bool Push_button(const char* id, const std::string& text, ImVec2 size, Btn kind);

// The width Push_button gives a text when no width is asked for.
float Button_width(const std::string& text);

// The arrows that go before a good or a bad text, so that a colour is
// never the only thing to tell it.
inline constexpr const char* kGood_cue = "\u25B2 ";
inline constexpr const char* kBad_cue = "\u25BC ";

// Text cut to a width, with an ellipsis when it does not fit.
std::string Ellipsize(const std::string& text, float width);

// Text broken into lines no wider than `width`, at spaces only: ImGui's own
// wrapping also breaks after a full stop or a comma, which cuts "1.250" or
// "-10.00%" in two. The text's own line breaks stay. A line never ends
// where a label would part from its value ("Price:" | "500"), beside the
// sign of a condition ("Renown ≥" | "20"), or between a figure and the
// unit after it ("8" | "AP"); a no-break space never breaks either. Only
// where a label and the first word of its value cannot share a line do
// they part. A word wider than `width` keeps a line of its own.
std::string Wrap_words(const std::string& text, float width);
// How firmly a label keeps the first word of its value on its line.
enum class Keep { values, figures, none };
// The widest piece of a text that Wrap_words does not break when a label
// keeps the first word of its value as `keep` says.
float Least_width(const std::string& text, Keep keep = Keep::values);
// Draws a text wrapped at the wrap position in use, as ImGui::TextWrapped
// does, with the line breaks of Wrap_words.
void Text_wrapped(const std::string& text);

// The texts the frame being drawn had to cut (a caption that ends in an
// ellipsis, a drop-down's choice wider than its box) or let run past their
// room (a word wider than its column): for the layout tests and the
// window's probe. The frame's start empties it.
std::vector<std::string>& Cut_texts();

// A colour on its way to another: t = 0 is c, 1 is `with`.
ImU32 Mix(ImU32 c, ImU32 with, float t);

// Pictures inside the box [a, b].
void Draw_star(ImDrawList* d, ImVec2 a, ImVec2 b, bool filled);
void Draw_arrow(ImDrawList* d, ImVec2 a, ImVec2 b, bool up);
void Draw_diamond(ImDrawList* d, ImVec2 a, ImVec2 b);
void Draw_car(ImDrawList* d, ImVec2 a, ImVec2 b, int index);
void Draw_house(ImDrawList* d, ImVec2 a, ImVec2 b, int index);
void Draw_heart(ImDrawList* d, ImVec2 a, ImVec2 b);
void Draw_smile(ImDrawList* d, ImVec2 a, ImVec2 b);
void Draw_bolt(ImDrawList* d, ImVec2 a, ImVec2 b);
// A pennant on a pole: the rules a life is played by.
void Draw_flag(ImDrawList* d, ImVec2 a, ImVec2 b);
void Draw_coin(ImDrawList* d, ImVec2 a, ImVec2 b);
void Draw_globe(ImDrawList* d, ImVec2 a, ImVec2 b, ImU32 color);
void Draw_calendar(ImDrawList* d, ImVec2 a, ImVec2 b);
void Draw_person(ImDrawList* d, ImVec2 a, ImVec2 b);
// A picture by the widget model's kind name; false for an unknown kind.
bool Draw_picture(ImDrawList* d, ImVec2 a, ImVec2 b, const std::string& kind, int index);
// The size a picture of that kind takes, in reference units.
ImVec2 Picture_size(const std::string& kind);

// Large shapes drawn so that a software renderer fills them quickly: SDL's
// fills an axis-aligned rectangle of one colour many times faster than any
// other triangle, so a big shape is cut into such rectangles and a few small
// pieces.
//
// A filled rectangle with rounded corners (the corners in `corners`).
void Fill_round(ImDrawList* d, ImVec2 a, ImVec2 b, ImU32 col, float r,
                ImDrawFlags corners = ImDrawFlags_RoundCornersAll);
// A soft shadow around a rounded card, fading outward over `side`, `top`
// and `bottom` pixels; nothing is drawn under the card itself.
void Card_shadow(ImDrawList* d, ImVec2 a, ImVec2 b, float r, float side, float top, float bottom,
                 ImU32 col);
// The area between a line through `pts` and the level `base` below it.
void Fill_under(ImDrawList* d, const ImVec2* pts, int n, float base, ImU32 col);
// A rectangle filled top to bottom from one colour to another, in bands.
void Fill_vertical_gradient(ImDrawList* d, ImVec2 a, ImVec2 b, ImU32 top, ImU32 bottom);

// A line chart of weekly prices, the latest last: a grid, the lowest,
// middle and highest price on its left axis, the weeks back from now along
// its bottom (captioned `weeks`) and the latest price at its end.
void Line_chart(const char* id, const std::vector<float>& points, ImVec2 size, float scale,
                const std::string& weeks = {});

// Price text for an axis: whole numbers with groups, small prices with
// two decimals.
std::string Price_text(float v);

// ---- Pictures kept from frame to frame ----
// Something drawn every frame that seldom changes (a chart's plot: tens of
// thousands of triangles) can be kept as a picture of its own. `draw` adds
// its shapes, over a plain opaque `ground`, to a list of its own; the
// window's renderer paints that list into a picture the first time and
// whenever the list comes out otherwise, and otherwise shows the picture
// it has. The box [min, max], less squares of `corner` pixels at its
// corners (where a card's rounded corners are), must be all of that ground
// in the window's own picture: then every pixel comes out as it would drawn
// in place. A frame whose shapes reach out of that, and every frame
// without a renderer that keeps pictures (headless views, tests), draws
// them in place.
struct Picture_box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // whole pixels [x0, x1) x [y0, y1)
    int corner = 0;                      // the squares at the corners left out
};
class Picture_keeper {
public:
    virtual ~Picture_keeper() = default;
    // An empty list for picture `id` of the box.
    virtual ImDrawList& Begin(const void* id, const Picture_box& box) = 0;
    // The picture shown in `into`, where its shapes would have gone.
    virtual void Show(const void* id, ImDrawList* into) = 0;
};
void Set_picture_keeper(Picture_keeper* k);
void Kept_picture(const void* id, ImVec2 min, ImVec2 max, float corner, ImU32 ground,
                  const std::function<void(ImDrawList*)>& draw);

// ---- ImGui's internals, kept here so that a newer ImGui breaks one file ----

// The letters of a UTF-8 text into the builder, the same ones its AddText
// puts there, without decoding every byte of a text that is mostly ASCII:
// each ASCII byte is added once, whatever its count.
void Add_text_glyphs(ImFontGlyphRangesBuilder& b, const char* text, const char* end);
// A drop-down list or another pop-up is open.
bool Popup_open();
// The size of a window as ImGui last laid it out; zero before its first frame.
ImVec2 Window_size(const std::string& name);
// The stacking of the frame's windows, bottom to top as named; the open
// drop-down lists and the tooltips go above them all, so that a list
// opened in a dialog is never hidden behind it.
void Stack_windows(const std::vector<std::string>& bottom_to_top);
// The window being drawn lays out its items but is not shown, nor hovered,
// in this frame (as ImGui does with a window that fits its content).
void Hide_current_window();
// A window's close box: a cross in a round face that shows under the
// mouse, centred at `center` and `size` across, drawn and clicked even in
// the window's padding. Only the mouse reaches it: the keys and the pad
// close a window with Escape and B. True when clicked.
bool Close_box(const char* id, ImVec2 center, float size);
// An on/off switch drawn as a track and a knob; true when clicked.
bool Toggle_switch(const char* id, bool on, ImVec2 size);
// The keyboard's or the pad's cursor round an item when it is on it: for
// our own controls by their id and box, for ImGui's after they are drawn.
void Focus_ring(ImVec2 min, ImVec2 max, ImGuiID id, float rounding);
void Focus_ring_last_item(float rounding);
// The window being drawn takes the keyboard's and the pad's cursor. On a
// page new to it the cursor starts afresh, on nothing until it moves;
// else it goes back to the control it was on there.
void Take_nav_focus(bool afresh);
// A window just opened takes the cursor; when the player is using the keys
// or a pad, it lands on the window's first control at once.
void Take_nav_focus_at_first();
// The child window being drawn takes the cursor whenever its parent has it:
// a card whose only content is this child leaves nothing to stop on outside.
void Take_nav_from_parent();
// The cursor steps back from a page to the screen and hides there, so that
// the next Space plays the week (the arrows bring it back). False when it
// was not shown.
bool Nav_step_out();
// The item being used is moved by the keys or the pad, not the mouse.
bool Active_by_nav();
// The keyboard's or the pad's cursor is on the item just drawn, and shown.
bool Item_nav_focused();

}  // namespace ui
