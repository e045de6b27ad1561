// Pictures: the encoded bytes of a BMP, PNG or JPEG image with its size.
// The model reads only the size from the header; the Qt backend decodes the
// pixels when it draws. Copies share the bytes.
#pragma once

#include "types.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class Bitmap {
public:
    Bitmap() = default;
    // An image from its file bytes; empty when the format is not one of the
    // three or the header is cut short.
    static Bitmap fromBytes(std::string bytes);
    // A 24-bit BMP of width x height pixels, row by row from the top.
    static Bitmap fromPixels(int width, int height, const std::vector<Color>& pixels);

    bool empty() const { return !data_; }
    int width() const { return data_ ? data_->width : 0; }
    int height() const { return data_ ? data_->height : 0; }
    const std::string& bytes() const;

    // Drawn without the pixels of the transparent colour (olive for the
    // system's icons) while transparent is on.
    bool transparent() const { return transparent_; }
    Color transparentColor() const { return transparentColor_; }
    void setTransparent(bool on, Color c = clOlive) {
        transparent_ = on;
        transparentColor_ = c;
    }

    // A backend's decoded form of the bytes, kept with them.
    struct Decoded {
        virtual ~Decoded() = default;
    };
    Decoded* decoded() const { return data_ ? data_->decoded.get() : nullptr; }
    void setDecoded(std::shared_ptr<Decoded> d) const {
        if (data_) data_->decoded = std::move(d);
    }

    friend bool operator==(const Bitmap& a, const Bitmap& b) {
        return a.data_ == b.data_ && a.transparent_ == b.transparent_ &&
               a.transparentColor_ == b.transparentColor_;
    }

private:
    struct Data {
        std::string bytes;
        int width = 0;
        int height = 0;
        mutable std::shared_ptr<Decoded> decoded;
    };
    std::shared_ptr<const Data> data_;
    bool transparent_ = false;
    Color transparentColor_ = clOlive;
};

}  // namespace ui
