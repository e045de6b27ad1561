// Pictures and progress gauges: controls that only draw.
#pragma once

#include "bitmap.h"
#include "control.h"

namespace ui {

class Image : public Control {
public:
    explicit Image(Component* owner);
    const Bitmap& picture() const { return picture_; }
    void setPicture(Bitmap b);
    bool stretch() const { return stretch_; }
    void setStretch(bool s);
    bool center() const { return center_; }
    void setCenter(bool c);
    // Draws the picture without its transparent colour (the picture's own
    // setting, or the colour of its bottom-left pixel in the Qt backend).
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    void paint(Canvas& c) override;

private:
    Bitmap picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

enum GaugeKind { gkHorizontalBar, gkVerticalBar };

class Gauge : public Control {
public:
    explicit Gauge(Component* owner);
    int minValue() const { return min_; }
    void setMinValue(int v);
    int maxValue() const { return max_; }
    void setMaxValue(int v);
    int progress() const { return progress_; }
    // Kept between the bounds.
    void setProgress(int v);
    void addProgress(int delta) { setProgress(progress_ + delta); }
    int percentDone() const;
    GaugeKind kind() const { return kind_; }
    void setKind(GaugeKind k);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    bool showText() const { return showText_; }
    void setShowText(bool s);
    bool border() const { return border_; }
    void setBorder(bool b);
    void paint(Canvas& c) override;

private:
    int filled() const;  // the pixels of the bar that show the progress

    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    GaugeKind kind_ = gkHorizontalBar;
    Color foreColor_ = clBlack;
    Color backColor_ = clWhite;
    bool showText_ = true;
    bool border_ = true;
};

}  // namespace ui
