/*
 * Draws each wizard picture on a 16 x 16 grid of colour letters. The grid starts as all '.', the
 * shapes are overlaid in order, and fw::PixelMapPicture turns the rows into a bitmap. For the card
 * pictures the card is drawn first, so the mark painted after it lies on top.
 */
#include "WizardPictures.h"

#include <array>
#include <string>
#include <vector>

#include "lists/ListPictures.h"

namespace upd {

namespace {

using Grid = std::array<std::string, 16>;

Grid blank() {
    Grid g;
    g.fill(std::string(16, '.'));
    return g;
}

// A white index card with a black edge.
void card(Grid& g) {
    // The card fills rows 2 to 13 and columns 1 to 12: edge cells 'k', inner cells 'w'.
    for (int y = 2; y <= 13; ++y)
        for (int x = 1; x <= 12; ++x) g[y][x] = (y == 2 || y == 13 || x == 1 || x == 12) ? 'k' : 'w';
    // Rows 5, 7 and 9 get a 'g' rule from column 3 to 10.
    for (int y = 5; y <= 10; y += 2)
        for (int x = 3; x <= 10; ++x) g[y][x] = 'g';
}

void check(Grid& g, int dx, int dy) {
    const int points[][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 0}};
    for (const auto& p : points)
        for (int t = 0; t < 2; ++t) g[p[1] + dy + t][p[0] + dx] = 'e';
}

void cross(Grid& g, int dx, int dy, char colour) {
    for (int i = 0; i < 7; ++i)
        for (int t = 0; t < 2; ++t) {
            // The two diagonals are each 2 pixels wide. At offset 7, 7 the widest column is 6 + 7
            // + 1 = 14.
            g[i + dy][i + dx + t] = colour;
            g[i + dy][6 - i + dx + t] = colour;
        }
}

// An unfinished transfer: a yellow hourglass.
void hourglass(Grid& g) {
    for (int y = 1; y <= 14; ++y) {
        // half runs 7, 6 … 1 for rows 1 to 7 and 1 … 7 for rows 8 to 14. Each row spans 8 - half
        // to 7 + half, so it is 14 wide at the ends and 2 wide at the waist.
        const int half = y <= 7 ? 8 - y : y - 7;
        for (int x = 8 - half; x <= 7 + half; ++x) g[y][x] = (y == 1 || y == 14) ? 'k' : 'y';
        g[y][8 - half] = 'k';
        g[y][7 + half] = 'k';
    }
}

ui::Bitmap picture(const Grid& g) {
    // The views point into g, which stays alive in the caller until the bitmap is made.
    std::vector<std::string_view> rows(g.begin(), g.end());
    return fw::PixelMapPicture(rows);
}

}  // namespace

ui::Bitmap WizardPictureGet(WizardPicture Which) {
    Grid g = blank();
    switch (Which) {
        case WizardPicture::Card:
            card(g);
            break;
        case WizardPicture::Cancel:
            cross(g, 4, 4, 'r');
            break;
        case WizardPicture::OK:
            check(g, 3, 4);
            break;
        case WizardPicture::Cur:
            hourglass(g);
            break;
        case WizardPicture::CardCancel:
            card(g);
            cross(g, 7, 7, 'r');
            break;
        case WizardPicture::CardOK:
            card(g);
            check(g, 6, 6);
            break;
        case WizardPicture::Deleted:
            card(g);
            cross(g, 3, 4, 'g');
            break;
    }
    return picture(g);
}

}  // namespace upd
