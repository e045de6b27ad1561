// Qt backend: text, colours, fonts and pictures, and the canvas over QPainter.
#include "qt_private.h"
#include "text/cp1251.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace ui::qt {

// Every Windows-1251 byte is one UTF-16 unit.
QString qtext(std::string_view cp1251) {
    // Sized by the byte count and left uninitialized because the loop writes exactly one unit per
    // byte.
    QString out(qsizetype(cp1251.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : cp1251) *to++ = QChar(char16_t(om::codePointOfCp1251(static_cast<unsigned char>(c))));
    return out;
}

std::string cptext(const QString& s) { return om::utf8ToCp1251(s.toStdString(), 0); }

QColor qcolor(Color c) {
    Color rgbValue = resolveColor(c);
    return QColor(redOf(rgbValue), greenOf(rgbValue), blueOf(rgbValue));
}

namespace {

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

QString installedOr(const QString& family, const QString& fallback) {
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

// Names are compared lower-cased; the usual Windows families map to the Liberation fonts when
// installed, else to DejaVu, and any other name is used as given when installed.
QString mappedFamily(std::string_view name) {
    const QString fallback = QStringLiteral("DejaVu Sans");
    std::string n = lowered(name);
    if (n == "microsoft sans serif" || n == "ms sans serif" || n == "arial" || n == "tahoma" ||
        n == "ms shell dlg")
        return installedOr(QStringLiteral("Liberation Sans"), fallback);
    if (n == "times new roman") return installedOr(QStringLiteral("Liberation Serif"), fallback);
    if (n == "courier new" || n == "courier")
        return installedOr(QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"));
    return installedOr(qtext(name), fallback);
}

QFont madeFont(const Font& f) {
    QFont q(mappedFamily(f.name));
    // Kept at least 1 because Qt ignores a pixel size of 0 or below.
    q.setPixelSize(std::max(1, f.pixelHeight()));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

// Fonts that draw alike (the colour is the pen's).
struct DrawsAlike {
    // The colour is left out of the key, so fonts that differ only in colour share one cache
    // entry; the name is compared as a string_view, without a copy.
    static auto tied(const Font& f) {
        return std::make_tuple(std::string_view(f.name), f.pixelHeight(), f.bold, f.italic, f.underline);
    }
    bool operator()(const Font& a, const Font& b) const { return tied(a) < tied(b); }
};

}  // namespace

// Making a font asks fontconfig for its family and the metrics measure it
// afresh: paint asks for the same few fonts on every row, so each is made
// once.
static std::map<Font, ResolvedFont, DrawsAlike>& fontsMade() {
    static std::map<Font, ResolvedFont, DrawsAlike> fonts;
    return fonts;
}

// The font and its metrics are made only on a miss; std::map keeps its elements in place, so the
// reference stays valid until fontsForget clears the cache.
const ResolvedFont& resolvedFont(const Font& f) {
    auto& fonts = fontsMade();
    auto it = fonts.find(f);
    if (it == fonts.end()) {
        QFont q = madeFont(f);
        it = fonts.emplace(f, ResolvedFont{q, QFontMetrics(q)}).first;
    }
    return it->second;
}

void fontsForget() { fontsMade().clear(); }

QFont qfont(const Font& f) { return resolvedFont(f).font; }

QRect qrect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

Rect rect(const QRect& r) { return Rect::bounds(r.x(), r.y(), r.width(), r.height()); }

namespace {

struct Decoded final : Bitmap::Decoded {
    QImage image;
    QImage masked;
    QRgb maskKey = 0;
    bool hasMasked = false;
};

}  // namespace

QImage imageOf(const Bitmap& b) {
    if (b.empty()) return {};
    // The decoded image is kept on the bitmap itself, made on the first draw and reused after.
    auto* d = static_cast<Decoded*>(b.decoded());
    if (!d) {
        auto fresh = std::make_shared<Decoded>();
        const std::string& bytes = b.bytes();
        // Bytes Qt cannot read leave the image null, and the drawers below skip a null image.
        fresh->image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), qsizetype(bytes.size()));
        d = fresh.get();
        b.setDecoded(std::move(fresh));
    }
    if (!b.transparent() || d->image.isNull()) return d->image;
    // clNone takes the colour of the bottom-left pixel, as transparent
    // pictures always have.
    QRgb key = b.transparentColor() == clNone ? d->image.pixel(0, d->image.height() - 1)
                                              : qcolor(b.transparentColor()).rgb();
    // The masked copy is remade only when none exists yet or the mask colour changed since it was
    // made.
    if (!d->hasMasked || d->maskKey != key) {
        QImage m = d->image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < m.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m.scanLine(y));
            for (int x = 0; x < m.width(); ++x)
                if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
        }
        d->masked = std::move(m);
        d->maskKey = key;
        d->hasMasked = true;
    }
    return d->masked;
}

// ---------------------------------------------------------------------------

void QtCanvas::fillRect(const Rect& r) {
    // Only a solid brush fills; any other style leaves the area as it is.
    if (brush.style == bsSolid) p_.fillRect(qrect(r), qcolor(brush.color));
}

void QtCanvas::frameRect(const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    QColor c = qcolor(brush.color);
    // Four one-pixel strips in the brush colour, with right and bottom exclusive: a frame at left
    // 0, width 10 puts its right strip at x 9.
    p_.fillRect(QRect(r.left, r.top, r.width(), 1), c);
    p_.fillRect(QRect(r.left, r.bottom - 1, r.width(), 1), c);
    p_.fillRect(QRect(r.left, r.top, 1, r.height()), c);
    p_.fillRect(QRect(r.right - 1, r.top, 1, r.height()), c);
}

void QtCanvas::rectangle(const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    // The inside, one pixel in, takes the brush; the outline is drawn one pixel short because a
    // one-pixel pen's rectangle covers width plus one pixels.
    fillRect(r.inflated(-1, -1));
    p_.setPen(QPen(qcolor(pen.color), pen.width));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(r.left, r.top, r.width() - 1, r.height() - 1);
}

void QtCanvas::line(Point from, Point to) {
    if (from == to) return;
    // dx and dy are the signs of the direction: from (0,0) to (10,0) gives dx 1, and the line
    // stops at (9,0).
    int dx = (to.x > from.x) - (to.x < from.x);
    int dy = (to.y > from.y) - (to.y < from.y);
    p_.setPen(QPen(qcolor(pen.color), pen.width));
    p_.drawLine(from.x, from.y, to.x - dx, to.y - dy);  // the end point stays out
}

void QtCanvas::textOut(int x, int y, std::string_view text) { textDraw(x, y, qtext(text), resolvedFont(font)); }

void QtCanvas::textDraw(int x, int y, const QString& s, const ResolvedFont& f) {
    // The background under the text, as wide as its advance and as tall as the font, is filled
    // only for a solid brush.
    if (brush.style == bsSolid)
        p_.fillRect(QRect(x, y, f.metrics.horizontalAdvance(s), f.metrics.height()), qcolor(brush.color));
    p_.setFont(f.font);
    p_.setPen(qcolor(font.color));
    // drawText takes the baseline, so the top y is moved down by the ascent.
    p_.drawText(x, y + f.metrics.ascent(), s);
}

// Most cells' texts fit: only one that does not needs the painter's state
// saved for a clip.
void QtCanvas::textRect(const Rect& clip, int x, int y, std::string_view text) {
    // Qt would take an inverted rectangle the other way round.
    if (clip.width() <= 0 || clip.height() <= 0) return;
    const ResolvedFont& f = resolvedFont(font);
    const QString s = qtext(text);
    const QRect box(x, y, f.metrics.horizontalAdvance(s), f.metrics.height());
    // A text whose box lies inside the clip is drawn straight away, without saving the painter.
    if (qrect(clip).contains(box)) {
        textDraw(x, y, s, f);
        return;
    }
    p_.save();
    // IntersectClip keeps any clip the painter already has, and restore takes it off again.
    p_.setClipRect(qrect(clip), Qt::IntersectClip);
    textDraw(x, y, s, f);
    p_.restore();
}

Size QtCanvas::textExtent(std::string_view text) { return extentOf(font, text); }

Size extentOf(const Font& font, std::string_view text) {
    const QFontMetrics& m = resolvedFont(font).metrics;
    // The height is the font's line height whatever the text, so an empty text measures 0 wide but
    // a full line high.
    return {m.horizontalAdvance(qtext(text)), m.height()};
}

void QtCanvas::draw(int x, int y, const Bitmap& b, std::optional<Rect> clip) {
    QImage img = imageOf(b);
    if (img.isNull()) return;
    // Saved and restored so that the clip holds for this picture only.
    p_.save();
    if (clip) p_.setClipRect(qrect(*clip), Qt::IntersectClip);
    p_.drawImage(x, y, img);
    p_.restore();
}

void QtCanvas::stretchDraw(const Rect& r, const Bitmap& b) {
    QImage img = imageOf(b);
    if (!img.isNull()) p_.drawImage(qrect(r), img);
}

}  // namespace ui::qt
