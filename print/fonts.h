#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The faces the printed pages name, mapped onto the fonts of this system: "MS 明朝" is IPAMincho (fixed pitch,
// so a half-width digit is exactly half an em, as the page layouts assume) and "HG行書体" the brush face of
// Aoyagi Kouzan, with IPAMincho for every character the brush face lacks or has no outline for: such a character
// is drawn and measured in IPAMincho at the same size, in its place in the line.
//
// Qt lays a text out at a whole number of pixels of the device it draws on (the font's pixel size is rounded, and
// so are the advances), so the same text is up to 1 % wider or narrower at 300, 600 or 1200 dpi. Every text is
// therefore measured and drawn at one resolution, textDpi, whatever the device: drawText() lays the text out as
// the measures here do and scales the result onto the device. What fits by these measures fits on the sheet.
namespace hz {

// Printing's units: a point is 1/72 inch.
inline constexpr double mmPerInch = 25.4;
inline constexpr double mmPerPoint = mmPerInch / 72;
// The resolution every text is laid out at.
inline constexpr int textDpi = 1200;

QFont printFont(const QString &faceName, double points);

// The family that draws the character c of a text in font.
QString faceDrawing(const QFont &font, char32_t c);

// The width of text in font, in millimetres, as every printer draws it.
double textWidthMm(const QFont &font, const QString &text);
// The height of a line of text in font, from the top of a text as printed to the bottom of its descent, in mm.
double textLineHeightMm(const QFont &font);
// From the top of a text as printed to its baseline, in mm.
double textAscentMm(const QFont &font);
// Where the glyphs of text in font put ink, in millimetres from the top-left corner of the text as printed: the
// bounds of the glyphs' outlines, as the sheet shows them.
QRectF textInkMm(const QFont &font, const QString &text);

// Draws text in font with its top-left corner at topLeft (the painter's device pixels), laid out at textDpi.
void drawText(QPainter &painter, QPointF topLeft, const QFont &font, const QString &text);

// Each face at each size is built once and kept with what has been measured of it: Qt builds a font engine through
// fontconfig for every new face and size, which costs more than laying a line out. The faces kept are the sizes a
// text is fitted at (tenths of a point from a page's size down to 6 pt) in the pages' two faces; past keptFaces, the
// one used longest ago goes.
inline constexpr int keptFaces = 256;
// How many faces and sizes are kept now.
int facesKept();

// What each face and size keeps of what was measured at it, each past its bound dropping what was used longest ago: the
// ink of the texts last measured whole (textInkMm), up to keptInkUnits code units of them in all; the advance and ink
// of keptCharacters characters and of longer pieces (piecesOf) up to keptPieceUnits code units in all. A text or a
// piece longer than its bound is measured every time.
inline constexpr qsizetype keptInkUnits = 8192;
inline constexpr qsizetype keptCharacters = 1024;
inline constexpr qsizetype keptPieceUnits = 4096;
struct KeptMeasures {
    qsizetype inkUnits = 0;
    qsizetype characters = 0;
    qsizetype pieceUnits = 0;
};
KeptMeasures measuresKept(const QFont &font);

struct SizedFace;

// A text measured piece by piece: each piece measured on its own once per face and size and kept. Where Qt lays out
// every character of the text alone just as inside the text (a character of a script whose letters neither join nor
// reorder, not a control or a format character, drawn by the face the page names and not by one Qt falls back on,
// which it chooses by the script around the character), a piece is a character with the marks on it. Any other text is
// measured and drawn by the printer in clusters, each laid out alone where the ones before it end (a grapheme cluster;
// a run of letters that join or reorder, with what stands between them, as one), and its pieces are those clusters: a
// line of such a text never begins inside one. piecesOf() gives the places where a text's pieces begin and end.
std::vector<qsizetype> piecesOf(const QFont &font, const QString &text);

// text laid out in font from its pieces (piecesOf's places). The advance from one place to another is the sum of the
// pieces' advances, exactly what textWidthMm measures of the text between them (advances are whole 64ths of a dot, so
// their sums are exact in either order). The ink between them is the union of the pieces' ink, each where the pieces
// before it end: that of textInkMm to within inkTolerance, as the same outlines are only moved by another sum.
class PieceLayout {
public:
    PieceLayout(const QFont &font, const QString &text, const std::vector<qsizetype> &places);
    ~PieceLayout();
    PieceLayout(PieceLayout &&) noexcept;
    PieceLayout &operator=(PieceLayout &&) noexcept;

    // Whether a piece begins or ends at code unit k.
    bool isPlace(qsizetype k) const { return piece_[std::size_t(k)] >= 0; }
    // Between two places (isPlace): the advance in millimetres, and the ink as textInkMm would give it (null where
    // no piece has any).
    double widthMm(qsizetype from, qsizetype to) const;
    QRectF inkMm(qsizetype from, qsizetype to) const;
    // The ink of the i-th piece alone, as inkMm gives it of the stretch it begins: only that piece measured.
    QRectF pieceInkMm(std::size_t i) const;

private:
    // Where pieces put ink, in dots from the text's start on the baseline.
    struct Extent {
        bool any = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        void add(const QRectF &ink, double x);
    };
    const QRectF &pieceInk(std::size_t i) const;
    QRectF toMm(const Extent &ink, double from) const;

    std::shared_ptr<SizedFace> face_;
    QString text_;
    std::vector<qsizetype> places_;
    std::vector<int> piece_;     // per code unit and the end: the piece that begins there, -1 inside one
    std::vector<double> starts_; // dots: where each piece begins, and where the last ends
    mutable std::vector<std::optional<QRectF>> inks_; // dots, from each piece's own origin on the baseline
    // The ink of the pieces before each place and of those from each place on, found once for the lines that begin
    // or end the text, which are most of those a fitting tries.
    mutable std::vector<Extent> heads_, tails_;
};

// How far PieceLayout's ink may lie from textInkMm's, in millimetres. Rounding moves it by far less; but the outline Qt
// gives of a glyph is not the same all session long: as other texts are drawn, its ink moves sideways by a few 64ths of
// a dot (about 0.002 mm seen), and a piece's ink is kept from the first time it was measured.
inline constexpr double inkTolerance = 0.01;

} // namespace hz
