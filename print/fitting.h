#pragma once

#include "print/printer.h"
#include "text/japanese_text.h"

#include <QString>

#include <vector>

// The fitting engine: how a text too long for its room on a page is set. A page asks it for a text in a room, at its
// face and size: the size to print at and the lines to print, each placed; or, where nothing fits whole, the lines of
// the cut. The engine measures as the printer draws; it draws nothing.
namespace hz {

// The smallest size a page fits a text or figure down to, in points.
inline constexpr double smallestPoints = 6;
// Fitted sizes go in tenths of a point, down to 6 pt.
inline constexpr int smallestTenths = static_cast<int>(smallestPoints * 10);
// Two lengths or sizes that differ by no more than this are the same: what rounding leaves of a sum or a product.
inline constexpr double sameLength = 1e-9;

// With whole set, every text is fitted as the printer measures it whole at each size tried, not from its pieces
// (fonts.h), and no size is passed over for its widths scaled from the page's size: slower, and the same settings.
// For the tests, which compare the two.
void setFittingWhole(bool whole);

// The room a text may take, in the layout's millimetres (the coordinates a page places its texts in).
struct TextRoom {
    double left;
    double top;
    double right;
    double bottom;
};

// The sizes an item may take, largest first: the page's, then tenths of a point below it down to 6 pt. Widths grow
// with the size almost in proportion, so sizes well above ratio × base, which cannot fit, are passed over.
std::vector<double> sizesToTry(double base, double ratio);

// A line of a fitted text: where it prints, and which characters of the text, from and up to.
struct BoxLine {
    double x;
    double y;
    qsizetype from;
    qsizetype to;
};

// A text as it prints in its room: the size, and its lines placed; shortened where it is cut (some of it left off).
struct FittedText {
    double size;
    std::vector<BoxLine> lines;
    bool shortened = false;
};

// Fits s, set in face at base points from (x, y), into box: at base where it fits; else at the largest smaller size,
// in tenths of a point down to 6 pt, at which it fits on one line from the same start or, with twoLines, on two lines
// inside the box (one line where both fit at a size). Two lines break at a place of breakPlaces (japanese_text.h):
// the strongest class whose best break prints the text about as large as a weaker one (between the parts of a name,
// between words more than a tenth larger, between the words of a katakana run at least a fifth larger), inside a word
// only where no stronger class fits at any size, after a unit of a lot number only where that does not either, and
// anywhere a line may begin and end (inside a number or a word the rules keep whole) only where none of those fits.
// Within a class, the largest size, then the place nearest the middle that costs at most a twentieth of it. Each line
// at one size, the two in the middle of the box's height, a line that begins with an opening bracket set without its
// blank half. One line keeps the baseline it has at base. Only where nothing prints whole at 6 pt, what fits at 6 pt,
// each line ending where a reader may stop before the box's edge (readersEnd), the second filling from where the
// first ends, with no ink outside the box. A text fits where its ink lies inside the box and its advance ends by the
// box's right side; one line whose ink would cross the box's top or bottom moves down or up just enough. kind says
// how a run of hiragana reads. The printer measures; its size is left as it falls.
FittedText fitText(Printer &printer, const QString &face, double base, const QString &s, const TextRoom &box, double x,
                   double y, bool twoLines, TextKind kind);

} // namespace hz
