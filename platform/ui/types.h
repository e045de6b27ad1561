// Plain value types of the windowing layer: geometry, colours, fonts, keys,
// alignment and modal results. Coordinates are pixels; text is Windows-1251.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its edges; right and bottom lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect bounds(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Rect inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// r moved, and first shrunk where it is larger (never below least), to lie
// whole inside area; where even least does not fit, it starts at area's
// left or top edge.
Rect keptInside(const Rect& r, const Rect& area, Size least = {});

// Colours are 0x00BBGGRR. Values with the top byte 0x80 name a colour of the
// system scheme by its index; `resolveColor` turns them into plain colours.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return Color(r & 0xFF) | Color(g & 0xFF) << 8 | Color(b & 0xFF) << 16;
}
constexpr int redOf(Color c) { return int(c & 0xFF); }
constexpr int greenOf(Color c) { return int(c >> 8 & 0xFF); }
constexpr int blueOf(Color c) { return int(c >> 16 & 0xFF); }

inline constexpr Color clBlack = rgb(0, 0, 0);
inline constexpr Color clMaroon = rgb(128, 0, 0);
inline constexpr Color clGreen = rgb(0, 128, 0);
inline constexpr Color clOlive = rgb(128, 128, 0);
inline constexpr Color clNavy = rgb(0, 0, 128);
inline constexpr Color clPurple = rgb(128, 0, 128);
inline constexpr Color clTeal = rgb(0, 128, 128);
inline constexpr Color clGray = rgb(128, 128, 128);
inline constexpr Color clSilver = rgb(192, 192, 192);
inline constexpr Color clRed = rgb(255, 0, 0);
inline constexpr Color clLime = rgb(0, 255, 0);
inline constexpr Color clYellow = rgb(255, 255, 0);
inline constexpr Color clBlue = rgb(0, 0, 255);
inline constexpr Color clFuchsia = rgb(255, 0, 255);
inline constexpr Color clAqua = rgb(0, 255, 255);
inline constexpr Color clWhite = rgb(255, 255, 255);

inline constexpr Color clScrollBar = 0x80000000;
inline constexpr Color clBackground = 0x80000001;
inline constexpr Color clActiveCaption = 0x80000002;
inline constexpr Color clWindow = 0x80000005;
inline constexpr Color clWindowFrame = 0x80000006;
inline constexpr Color clWindowText = 0x80000008;
inline constexpr Color clHighlight = 0x8000000D;
inline constexpr Color clHighlightText = 0x8000000E;
inline constexpr Color clBtnFace = 0x8000000F;
inline constexpr Color clBtnShadow = 0x80000010;
inline constexpr Color clGrayText = 0x80000011;
inline constexpr Color clBtnText = 0x80000012;
inline constexpr Color clBtnHighlight = 0x80000014;
inline constexpr Color clInfoBk = 0x80000018;
inline constexpr Color clNone = 0x1FFFFFFF;

// The plain colour of a scheme colour (a fixed light scheme); plain colours
// pass unchanged.
Color resolveColor(Color c);

struct Font {
    std::string name = "MS Sans Serif";
    int size = 8;  // points at 96 pixels per inch
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = clWindowText;
    int charset = 1;  // kept for the callers that set and read it back

    int pixelHeight() const { return (size * 96 + 36) / 72; }
    friend bool operator==(const Font&, const Font&) = default;
};

struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool none() const { return !shift && !ctrl && !alt; }
    friend bool operator==(const ShiftState&, const ShiftState&) = default;
};

// Virtual key codes. Letters and digits are their upper-case ASCII codes.
using Key = int;
inline constexpr Key VK_BACK = 8;
inline constexpr Key VK_TAB = 9;
inline constexpr Key VK_RETURN = 13;
inline constexpr Key VK_SHIFT = 16;
inline constexpr Key VK_CONTROL = 17;
inline constexpr Key VK_MENU = 18;
inline constexpr Key VK_ESCAPE = 27;
inline constexpr Key VK_SPACE = 32;
inline constexpr Key VK_PRIOR = 33;
inline constexpr Key VK_NEXT = 34;
inline constexpr Key VK_END = 35;
inline constexpr Key VK_HOME = 36;
inline constexpr Key VK_LEFT = 37;
inline constexpr Key VK_UP = 38;
inline constexpr Key VK_RIGHT = 39;
inline constexpr Key VK_DOWN = 40;
inline constexpr Key VK_INSERT = 45;
inline constexpr Key VK_DELETE = 46;
inline constexpr Key VK_F1 = 112;  // F2..F12 follow
inline constexpr Key VK_ADD = 107;
inline constexpr Key VK_SUBTRACT = 109;

struct ShortCut {
    Key key = 0;
    ShiftState shift;
    bool empty() const { return key == 0; }
    friend bool operator==(const ShortCut&, const ShortCut&) = default;
};

// "Ctrl+7", "Shift+F5", "Del": the text a menu shows beside its item.
std::string shortCutText(ShortCut s);

enum Align { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum Anchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using Anchors = unsigned;
inline constexpr Anchors kDefaultAnchors = akLeft | akTop;

enum Alignment { taLeftJustify, taRightJustify, taCenter };

enum CharCase { ecNormal, ecUpperCase, ecLowerCase };

// Modal results. Callers treat mrRetry as try again, mrCancel and mrAbort as
// give up.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

}  // namespace ui
