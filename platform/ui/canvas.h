// Drawing surfaces for owner drawing and for the controls the layer draws
// itself. Set brush, pen and font, then draw; coordinates are the control's.
//
// Headless text metrics, the same on every machine: each byte is
// (size * 3 + 2) / 4 pixels wide and a line is (size * 13 + 4) / 8 pixels
// high, where size is the font's size in points (6 by 13 at 8 points);
// style does not change them.
#pragma once

#include "bitmap.h"
#include "types.h"

#include <optional>
#include <string_view>

namespace ui {

enum BrushStyle { bsSolid, bsClear };

struct Brush {
    Color color = clWhite;
    BrushStyle style = bsSolid;
};

struct Pen {
    Color color = clBlack;
    int width = 1;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    Brush brush;
    Pen pen;
    Font font;

    virtual void fillRect(const Rect& r) = 0;   // with the brush
    virtual void frameRect(const Rect& r) = 0;  // 1-pixel border in the brush colour
    virtual void rectangle(const Rect& r) = 0;  // pen outline around a brush fill
    virtual void line(Point from, Point to) = 0;  // with the pen, end point excluded
    // Text with its top left at (x, y), on the brush unless the brush is
    // clear; textRect clips it to a rectangle.
    virtual void textOut(int x, int y, std::string_view text) = 0;
    virtual void textRect(const Rect& clip, int x, int y, std::string_view text) = 0;
    virtual Size textExtent(std::string_view text) = 0;
    int textWidth(std::string_view text) { return textExtent(text).width; }
    int textHeight(std::string_view text) { return textExtent(text).height; }
    // The bitmap with its top left at (x, y), without its transparent colour
    // when it is transparent, cut to clip when one is given.
    virtual void draw(int x, int y, const Bitmap& b, std::optional<Rect> clip = std::nullopt) = 0;
    virtual void stretchDraw(const Rect& r, const Bitmap& b) = 0;
};

Size headlessTextExtent(const Font& f, std::string_view text);

// A 3D edge: top and left in one colour, bottom and right in the other.
void drawEdge(Canvas& c, const Rect& r, Color topLeft, Color bottomRight);
void drawLoweredEdge(Canvas& c, const Rect& r);
void drawRaisedEdge(Canvas& c, const Rect& r);

}  // namespace ui
