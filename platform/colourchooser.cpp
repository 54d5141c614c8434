// The colour chooser, full form: basic and custom colours, the
// hue-saturation field with its lightness bar, typed fields, old and new
// colour, "Add to custom colours", OK and Cancel.
#include "platform/choosers.h"
#include "platform/window.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace plat {
namespace {

// 0xRRGGBB, six rows of eight.
const unsigned kBasic[48] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

const char* const kFieldNames[6] = {"Hue:", "Sat:", "Lum:", "Red:", "Green:", "Blue:"};
// The limits follow the field order: hue, saturation, lightness, red, green, blue. SetHls and
// HlsToRgb take lightness before saturation, so fields 1 and 2 change places on the way there. Hue
// stops at 239 because 240 would be the same angle as 0.
const int kFieldMax[6] = {239, 240, 240, 255, 255, 255};
const unsigned kText = 0x141414;

// Field geometry inside the dialog.
const int kSwatchW = 22, kSwatchH = 18, kSwatchStep = 26, kSwatchRow = 22;
const int kFieldX = 240, kFieldY = 40, kFieldW = 200, kFieldH = 160;  // hue-saturation field
const int kBarX = 452, kBarW = 14;

// Turns 0xRRGGBB into 0xBBGGRR and back, the swap being its own inverse: 0xFF8040 becomes
// 0x4080FF. Bits above the low 24 are dropped. The chooser keeps red in the low byte, while UiFill
// is given red in the high one.
unsigned SwapRB(unsigned c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// The GLubyte casts keep the low byte of each shifted value, so no masks are needed.
void Colour(unsigned bgr) { glColor3ub(GLubyte(bgr), GLubyte(bgr >> 8), GLubyte(bgr >> 16)); }

void Swatch(const UiBox& b, unsigned bgr, int marked) {
    UiFill(b.x, b.y, b.w, b.h, SwapRB(bgr));
    UiFrame(b.x, b.y, b.w, b.h, 0x808080);
    // The mark lies 2 pixels outside the swatch, 26 by 22 in size. That equals the step between
    // swatches, so it stays in the gap and covers no neighbour.
    if (marked) UiFrame(b.x - 2, b.y - 2, b.w + 4, b.h + 4, 0x141414);
}

}  // namespace

// Works on channels scaled to 0..1 and rounds to the 240-step scale at the end. Pure red,
// 0x0000FF, has mx 1 and mn 0, which gives lightness 120, saturation 240 and hue 0. The three
// pointers are written without a null test.
void RgbToHls(unsigned rgb, int* h, int* l, int* s) {
    const double r = (rgb & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = ((rgb >> 16) & 0xFF) / 255.0;
    const double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    const double lf = (mx + mn) / 2;
    *l = int(std::lround(lf * 240));
    // Greys must leave here: d would be 0, so the hue would divide by zero, and for black and
    // white the saturation would too.
    if (mx == mn) {
        *s = 0;
        *h = 160;  // no hue: the scale's custom value
        return;
    }
    const double d = mx - mn;
    const double sf = lf <= 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    // The hue is counted in sixths of the circle from the strongest channel: red at 0, green at 2,
    // blue at 4, plus or minus up to one sixth.
    double hf;
    if (mx == r) hf = (g - b) / d;
    else if (mx == g) hf = 2 + (b - r) / d;
    else hf = 4 + (r - g) / d;
    hf /= 6;
    // A red with more blue than green comes out negative: r 1, g 0, b 0.5 gives -0.5 / 6, and one
    // full turn more makes it 0.917, hue 220. Rounding can still reach 240, which the remainder
    // folds back to 0.
    if (hf < 0) hf += 1;
    *s = int(std::lround(sf * 240));
    *h = int(std::lround(hf * 240)) % 240;
}

unsigned HlsToRgb(int h, int l, int s) {
    const double lf = l / 240.0, sf = s / 240.0, hf = h / 240.0;
    double r = lf, g = lf, b = lf;
    // With no saturation the three channels stay at the lightness, so the hue has no effect.
    if (s > 0) {
        // q is the strongest channel and p the weakest, evenly spaced around lf. Lightness 120
        // with saturation 240 gives q 1 and p 0.
        const double q = lf < 0.5 ? lf * (1 + sf) : lf + sf - lf * sf;
        const double p = 2 * lf - q;
        // One channel by its place on the hue circle: it climbs from p to q over the first sixth,
        // holds q up to the half, falls back by two thirds and then rests at p. Red and blue are
        // read a third of a turn either side of green, so hue 80 at full saturation gives pure
        // green.
        auto ch = [&](double t) {
            if (t < 0) t += 1;
            if (t > 1) t -= 1;
            if (t < 1.0 / 6) return p + (q - p) * 6 * t;
            if (t < 0.5) return q;
            if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
            return p;
        };
        r = ch(hf + 1.0 / 3);
        g = ch(hf);
        b = ch(hf - 1.0 / 3);
    }
    // The clamp takes off small floating-point overshoot, which would otherwise spill into the
    // neighbouring byte.
    auto byte = [](double v) { return unsigned(std::lround(std::min(1.0, std::max(0.0, v)) * 255)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

ColourChooser::ColourChooser(unsigned rgb, const unsigned* custom) : old_(rgb & 0xFFFFFF), rgb_(rgb & 0xFFFFFF) {
    // A null custom list starts as sixteen whites. The colours are copied, so edits stay inside
    // the chooser until ColorDialog fetches them.
    for (int i = 0; i < 16; ++i) custom_[i] = custom ? custom[i] & 0xFFFFFF : 0xFFFFFF;
    // Fills the hue, lightness, saturation and all six field texts; old_ keeps the starting colour
    // for the comparison patch.
    SetRgb(rgb_, -1);
}

// Drawing, hit tests and scripts share these box functions, so moving a control here moves it for
// all of them. Swatch 10 is column 2 of row 1, at 64, 70 inside the dialog.
UiBox ColourChooser::BasicBox(int i) const {
    return UiBox{box_.x + 12 + (i % 8) * kSwatchStep, box_.y + 48 + (i / 8) * kSwatchRow, kSwatchW, kSwatchH};
}
UiBox ColourChooser::CustomBox(int i) const {
    return UiBox{box_.x + 12 + (i % 8) * kSwatchStep, box_.y + 204 + (i / 8) * kSwatchRow, kSwatchW, kSwatchH};
}
// Fields 0..2 form the left column and 3..5 the right one; i % 3 picks the row.
UiBox ColourChooser::FieldBox(int i) const {
    return UiBox{box_.x + (i < 3 ? 390 : 514), box_.y + 212 + (i % 3) * 26, 40, 22};
}
UiBox ColourChooser::ButtonBox(int i) const {
    if (i == 2) return UiBox{box_.x + kFieldX, box_.y + 296, kFieldW, 24};
    return UiBox{box_.x + 12 + i * 92, box_.y + 296, 84, 24};
}

// The index matters for the swatches and fields, and the buttons ignore it. An unknown name or an
// index out of range returns 0 with out untouched.
int ColourChooser::Control(const char* name, int i, UiBox* out) const {
    const std::string n = name ? name : "";
    if (n == "basic" && i >= 0 && i < 48) *out = BasicBox(i);
    else if (n == "custom" && i >= 0 && i < 16) *out = CustomBox(i);
    else if (n == "field" && i >= 0 && i < 6) *out = FieldBox(i);
    else if (n == "ok") *out = ButtonBox(0);
    else if (n == "cancel") *out = ButtonBox(1);
    else if (n == "add") *out = ButtonBox(2);
    else return 0;
    return 1;
}

// Centres the dialog: a 640 by 480 window puts 560 by 332 at 40, 74. The control boxes are
// computed from box_, which is all zero until this runs.
void ColourChooser::Resized(int w, int h) {
    const int bw = std::min(560, w - 8), bh = std::min(332, h - 8);
    box_ = UiBox{(w - bw) / 2, (h - bh) / 2, bw, bh};
}

// Rewrites the field texts from the current colour, except field keep. That one is being typed in,
// and rewriting it would turn a just emptied field into "0" under the user's hands; -1 spares
// none.
void ColourChooser::FieldsFromColour(int keep) {
    const int v[6] = {hue_, sat_, lum_, int(rgb_ & 0xFF), int((rgb_ >> 8) & 0xFF), int((rgb_ >> 16) & 0xFF)};
    for (int i = 0; i < 6; ++i) {
        if (i == keep) continue;
        char buf[8];
        std::snprintf(buf, sizeof buf, "%d", v[i]);
        fields_[i] = buf;
    }
}

void ColourChooser::SetRgb(unsigned rgb, int keep) {
    rgb_ = rgb & 0xFFFFFF;
    RgbToHls(rgb_, &hue_, &lum_, &sat_);
    FieldsFromColour(keep);
}

// The given hue, lightness and saturation are stored as they are and not read back from rgb_.
// Reading back would lose them: at saturation 0 the colour is grey and RgbToHls would report hue
// 160, so the hue marker would jump.
void ColourChooser::SetHls(int h, int l, int s, int keep) {
    hue_ = std::min(239, std::max(0, h));
    lum_ = std::min(240, std::max(0, l));
    sat_ = std::min(240, std::max(0, s));
    rgb_ = HlsToRgb(hue_, lum_, sat_);
    FieldsFromColour(keep);
}

void ColourChooser::FieldTyped(int f) {
    // An empty field counts as 0. Input lets only digits in, so no negative value arises.
    int v = std::atoi(fields_[f].c_str());
    // Too large a value is cut and its text replaced here, because FieldsFromColour skips the
    // typed field: 300 in the red field becomes 255.
    if (v > kFieldMax[f]) {
        v = kFieldMax[f];
        fields_[f] = std::to_string(v);
    }
    if (f < 3) {
        SetHls(f == 0 ? v : hue_, f == 2 ? v : lum_, f == 1 ? v : sat_, f);
    } else {
        const int shift = 8 * (f - 3);
        // Replaces one byte and leaves the other two: 255 typed for green turns 0x102030 into
        // 0x10FF30.
        SetRgb((rgb_ & ~(0xFFu << shift)) | (unsigned(v) << shift), f);
    }
}

int ColourChooser::Drag(int px, int py) {
    const int fx = box_.x + kFieldX, fy = box_.y + kFieldY;
    if (drag_ == 1) {
        // The clamp lets a drag run past the edge and stick there. Offsets 0..199 map to hue
        // 0..239, and dividing by the width less one makes the last pixel reach the full value.
        const int h = (std::min(kFieldW - 1, std::max(0, px - fx)) * 239) / (kFieldW - 1);
        // Saturation runs upward: the top pixel row gives 240 and the bottom one 0.
        const int s = 240 - (std::min(kFieldH - 1, std::max(0, py - fy)) * 240) / (kFieldH - 1);
        SetHls(h, lum_, s, -1);
        return 1;
    }
    if (drag_ == 2) {
        const int l = 240 - (std::min(kFieldH - 1, std::max(0, py - fy)) * 240) / (kFieldH - 1);
        SetHls(hue_, l, sat_, -1);
        return 1;
    }
    return 0;
}

int ColourChooser::Press(int px, int py) {
    for (int i = 0; i < 48; ++i)
        if (BasicBox(i).Has(px, py)) {
            SetRgb(SwapRB(kBasic[i]), -1);  // the table is 0xRRGGBB: swap to 0xBBGGRR
            return 1;
        }
    for (int i = 0; i < 16; ++i)
        if (CustomBox(i).Has(px, py)) {
            slot_ = i;
            // Picking a custom colour also makes its slot the target of the add button, even when
            // the slot is still white.
            SetRgb(custom_[i], -1);
            return 1;
        }
    for (int i = 0; i < 6; ++i)
        if (FieldBox(i).Has(px, py)) {
            focus_ = i;
            // A clicked field behaves as fully selected, so the next digit or Backspace replaces
            // its whole text.
            selectAll_ = 1;
            return 1;
        }
    if (ButtonBox(0).Has(px, py)) {
        chosen_ = done_ = 1;
        return 1;
    }
    if (ButtonBox(1).Has(px, py)) {
        Cancel();
        return 1;
    }
    if (ButtonBox(2).Has(px, py)) {
        custom_[slot_] = rgb_;
        return 1;
    }
    const UiBox field = {box_.x + kFieldX, box_.y + kFieldY, kFieldW, kFieldH};
    // The hit area is 12 pixels wider than the bar, so the arrow beside it can be grabbed too.
    const UiBox bar = {box_.x + kBarX, box_.y + kFieldY, kBarW + 12, kFieldH};
    // A press outside both areas sets drag_ to 0, and later mouse moves then change nothing.
    // Inside one, Drag applies the point at once, without waiting for a move.
    drag_ = field.Has(px, py) ? 1 : bar.Has(px, py) ? 2 : 0;
    return Drag(px, py);
}

int ColourChooser::Input(const Msg& m) {
    // The casts to short keep the sign, so a point left of or above the client area stays negative
    // and Drag clamps it to the edge.
    const int px = short(LoWord(m.lParam)), py = short(HiWord(m.lParam));
    switch (m.message) {
        case WM_LBUTTONDOWN: return Press(px, py);
        case WM_LBUTTONUP: drag_ = 0; return 0;
        // The button state is tested as well as drag_, so moves without the button don't change
        // the colour even if drag_ is still set.
        case WM_MOUSEMOVE: return (m.wParam & MK_LBUTTON) ? Drag(px, py) : 0;
        case WM_KEYDOWN:
            switch (int(m.wParam)) {
                // Typed digits have already been applied one by one, so nothing is left to commit
                // here.
                case VK_RETURN: chosen_ = done_ = 1; return 1;
                case VK_ESCAPE: Cancel(); return 1;
                case VK_TAB:
                    // With no field focused, -1 becomes 0, and after field 5 the focus returns to
                    // 0.
                    focus_ = (focus_ + 1) % 6;
                    selectAll_ = 1;
                    return 1;
                default: return 0;
            }
        case WM_CHAR: {
            if (focus_ < 0) return 0;
            const int c = int(m.wParam);
            std::string& t = fields_[focus_];
            if (c == 8) {
                if (selectAll_) t.clear();
                else if (!t.empty()) t.pop_back();
            } else if (c >= '0' && c <= '9') {
                if (selectAll_) t.clear();
                // Three digits are enough for the largest limit, 255.
                if (t.size() < 3) t += char(c);
            } else {
                return 0;
            }
            selectAll_ = 0;
            FieldTyped(focus_);
            return 1;
        }
        default:
            return 0;
    }
}

int ColourChooser::Script(Wnd wnd, int pass) {
    if (scripted_ == 2) {
        ScriptTap(wnd, VK_ESCAPE);
        return 1;
    }
    if (scripted_ != 1) return 0;
    if (pass < 3) {  // red, green, blue typed into their fields
        // Clicking the field selects its text, so the typed digits replace the old number. Pass 0
        // is red, the low byte of scriptRgb_, which matches fields 3..5.
        const UiBox f = FieldBox(3 + pass);
        ScriptClick(wnd, f.Cx(), f.Cy());
        char digits[8];
        std::snprintf(digits, sizeof digits, "%u", (scriptRgb_ >> (8 * pass)) & 0xFF);
        TestInjectText(wnd, digits);
        return 1;
    }
    if (pass == 3) {
        const UiBox ok = ButtonBox(0);
        ScriptClick(wnd, ok.Cx(), ok.Cy());
        return 1;
    }
    return 0;
}

void ColourChooser::Draw(int, int) {
    UiDialog(box_, "Colour");
    const int x = box_.x, y = box_.y;
    UiText(x + 12, y + 42, "Basic colours:", kText);
    for (int i = 0; i < 48; ++i) Swatch(BasicBox(i), SwapRB(kBasic[i]), 0);
    UiText(x + 12, y + 198, "Custom colours:", kText);
    for (int i = 0; i < 16; ++i) Swatch(CustomBox(i), custom_[i], i == slot_);

    // Hue across, saturation up, at the middle lightness.
    const int fx = x + kFieldX, fy = y + kFieldY;
    // The colours are worked out at the cell corners and GL blends between them; without smooth
    // shading the cells would show as flat blocks.
    const int cols = 24, rows = 8;
    glShadeModel(GL_SMOOTH);
    glBegin(GL_QUADS);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int h0 = c * 239 / cols, h1 = (c + 1) * 239 / cols;
            const int s0 = 240 - r * 240 / rows, s1 = 240 - (r + 1) * 240 / rows;
            const float x0 = float(fx + c * kFieldW / cols), x1 = float(fx + (c + 1) * kFieldW / cols);
            const float y0 = float(fy + r * kFieldH / rows), y1 = float(fy + (r + 1) * kFieldH / rows);
            Colour(HlsToRgb(h0, 120, s0)); glVertex2f(x0, y0);
            Colour(HlsToRgb(h1, 120, s0)); glVertex2f(x1, y0);
            Colour(HlsToRgb(h1, 120, s1)); glVertex2f(x1, y1);
            Colour(HlsToRgb(h0, 120, s1)); glVertex2f(x0, y1);
        }
    glEnd();
    UiFrame(fx - 1, fy - 1, kFieldW + 2, kFieldH + 2, 0x808080);
    // The reverse of the mapping in Drag, so the cross sits where the colour was picked, give or
    // take rounding.
    const int cx = fx + hue_ * (kFieldW - 1) / 239, cy = fy + (240 - sat_) * (kFieldH - 1) / 240;
    // Four short bars leave the middle 5 by 5 pixels open, so the picked colour stays visible.
    UiFill(cx - 7, cy - 1, 5, 3, 0x000000);
    UiFill(cx + 3, cy - 1, 5, 3, 0x000000);
    UiFill(cx - 1, cy - 7, 3, 5, 0x000000);
    UiFill(cx - 1, cy + 3, 3, 5, 0x000000);

    // Lightness, white at the top.
    const int bx = x + kBarX;
    glBegin(GL_QUADS);
    // Sixteen strips of 15 lightness steps cover 240 down to 0. One glColor serves both vertices
    // of an edge.
    for (int k = 0; k < 16; ++k) {
        const int l0 = 240 - k * 15, l1 = 240 - (k + 1) * 15;
        const float y0 = float(fy + k * kFieldH / 16), y1 = float(fy + (k + 1) * kFieldH / 16);
        Colour(HlsToRgb(hue_, l0, sat_)); glVertex2f(float(bx), y0); glVertex2f(float(bx + kBarW), y0);
        Colour(HlsToRgb(hue_, l1, sat_)); glVertex2f(float(bx + kBarW), y1); glVertex2f(float(bx), y1);
    }
    glEnd();
    UiFrame(bx - 1, fy - 1, kBarW + 2, kFieldH + 2, 0x808080);
    const float my = float(fy + (240 - lum_) * (kFieldH - 1) / 240);
    UiTriangle(float(bx + kBarW + 2), my, float(bx + kBarW + 9), my - 5, float(bx + kBarW + 9), my + 5, 0x141414);

    // Old and new side by side.
    const UiBox oldBox = {fx, y + 212, 50, 48}, newBox = {fx + 50, y + 212, 50, 48};
    UiFill(oldBox.x, oldBox.y, oldBox.w, oldBox.h, SwapRB(old_));
    UiFill(newBox.x, newBox.y, newBox.w, newBox.h, SwapRB(rgb_));
    UiFrame(oldBox.x, oldBox.y, 100, 48, 0x808080);
    UiText(fx + 8, y + 276, "Old", kText);
    UiText(fx + 58, y + 276, "New", kText);
    for (int i = 0; i < 6; ++i) {
        const UiBox f = FieldBox(i);
        UiText(f.x - (i < 3 ? 38 : 48), UiBaseline(f.y, f.h), kFieldNames[i], kText);
        UiEdit(f, fields_[i].c_str(), i == focus_);
    }
    UiButton(ButtonBox(0), "OK");
    UiButton(ButtonBox(1), "Cancel");
    UiButton(ButtonBox(2), "Add to custom colours");
}

}  // namespace plat
