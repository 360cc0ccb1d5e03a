#include "print/fonts.h"

#include "print/printer.h"
#include "text/dictionary.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <vector>

namespace hz {

namespace {

QPaintDevice &measuringDevice() {
    static QImage device = [] {
        QImage img(8, 8, QImage::Format_Mono);
        const int dotsPerMeter = qRound(textDpi / mmPerInch * 1000.0);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return device;
}

constexpr double mmPerDot = mmPerInch / textDpi;

const QString brushFamily = QStringLiteral("AoyagiKouzanFontT");
const QString minchoFamily = QStringLiteral("IPAMincho");

bool isBrush(const QFont &font) { return font.families().value(0) == brushFamily; }

// The face itself, without the faces Qt falls back on, at a size where its outlines can be asked for.
QRawFont faceAlone(const QString &family) {
    QFont font;
    font.setFamilies({family});
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    font.setPixelSize(64);
    return QRawFont::fromFont(font);
}

// The brush face lists most signs, the full-width letters and digits and thousands of kanji as glyphs without an
// outline. Qt takes such a glyph as present and draws a blank, so each character is asked of the face itself.
bool brushHasOutline(char32_t c) {
    static QHash<char32_t, bool> known;
    if (const auto it = known.constFind(c); it != known.cend())
        return *it;
    static const QRawFont raw = faceAlone(brushFamily);
    const QString s = QString::fromUcs4(&c, 1);
    const QList<quint32> glyphs = raw.glyphIndexesForString(s);
    const bool has = raw.isValid() && raw.familyName() == brushFamily && glyphs.size() == 1 && glyphs.front() != 0 &&
                     (s.front().isSpace() || !raw.pathForGlyph(glyphs.front()).isEmpty());
    known.insert(c, has);
    return has;
}

// A piece of a text that one face draws: the face's own, or IPAMincho in the brush face's place.
struct Run {
    bool mincho;
    QString text;
};

// The text cut where the face that draws it changes: the brush face where it has the character, IPAMincho where it
// has not; a text in IPAMincho is one run.
std::vector<Run> runsOf(bool brush, QStringView text) {
    if (!brush)
        return {{false, text.toString()}};
    std::vector<Run> runs;
    bool inBrush = true;
    for (const char32_t c : text.toUcs4()) {
        const bool inFace = brushHasOutline(c);
        if (runs.empty() || inFace != inBrush)
            runs.push_back({!inFace, {}});
        inBrush = inFace;
        runs.back().text += QString::fromUcs4(&c, 1);
    }
    return runs;
}

// IPAMincho has a glyph for c: Qt draws it in that face, not in one it falls back on.
bool minchoHas(char32_t c) {
    static QHash<char32_t, bool> known;
    if (const auto it = known.constFind(c); it != known.cend())
        return *it;
    static const QRawFont raw = faceAlone(minchoFamily);
    const bool has = raw.isValid() && raw.familyName() == minchoFamily && raw.supportsCharacter(c);
    known.insert(c, has);
    return has;
}

QFont minchoIn(const QFont &font) {
    QFont mincho = font;
    mincho.setFamilies({minchoFamily});
    return mincho;
}

} // namespace

// One face at one size as a page asks for it and as it is laid out at textDpi, with what has been measured of it.
struct SizedFace {
    explicit SizedFace(const QFont &asked)
        : brush(isBrush(asked)), screen(asked), screenMincho(minchoIn(asked)), font(asked, &measuringDevice()),
          mincho(screenMincho, &measuringDevice()), metrics(font), minchoMetrics(mincho), ascent(metrics.ascent()),
          descent(metrics.descent()) {}

    // The advance of a run in dots.
    double advance(const Run &run) const { return (run.mincho ? minchoMetrics : metrics).horizontalAdvance(run.text); }

    // A piece of a text (a character with its marks, or a cluster) measured on its own, and kept: its advance in
    // dots, and its ink in dots from its origin on the baseline, measured when first asked for.
    double pieceAdvance(QStringView text) {
        if (const Piece *kept = keptPiece(text))
            return kept->advance;
        const double advance = advanceOf(text);
        keep(text, {advance, std::nullopt});
        return advance;
    }
    QRectF pieceInk(QStringView text) {
        Piece *kept = keptPiece(text);
        if (kept && kept->ink)
            return *kept->ink;
        QPainterPath path;
        double x = 0;
        for (const Run &run : runsOf(brush, text)) {
            path.addText(x, 0, run.mincho ? mincho : font, run.text);
            x += advance(run);
        }
        const QRectF ink = path.boundingRect();
        if (kept)
            kept->ink = ink;
        else
            keep(text, {advanceOf(text), ink});
        return ink;
    }

    const bool brush;
    const QFont screen;       // as the page asks for it
    const QFont screenMincho; // IPAMincho in the brush face's place
    const QFont font;         // both at textDpi
    const QFont mincho;
    const QFontMetricsF metrics;
    const QFontMetricsF minchoMetrics;
    const double ascent; // dots
    const double descent;
    // The ink of the texts last measured whole in this face and size (textInkMm), in millimetres: a page set prints
    // the company's name and address in the same rooms on every page.
    QCache<QString, QRectF> inks{keptInkUnits};

    KeptMeasures kept() const { return {inks.totalCost(), single.totalCost(), longer.totalCost()}; }

private:
    struct Piece {
        double advance = 0;
        std::optional<QRectF> ink;
    };
    double advanceOf(QStringView text) const {
        double dots = 0;
        for (const Run &run : runsOf(brush, text))
            dots += advance(run);
        return dots;
    }
    // A character (a surrogate pair is one) is kept by its code, a longer piece by its text.
    static std::optional<char32_t> characterOf(QStringView text) {
        if (text.size() == 1)
            return text[0].unicode();
        if (text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
            return QChar::surrogateToUcs4(text[0], text[1]);
        return std::nullopt;
    }
    // Valid until the next piece is kept, which may push it out.
    Piece *keptPiece(QStringView text) const {
        if (const std::optional<char32_t> c = characterOf(text))
            return single.object(*c);
        return longer.object(text.toString());
    }
    // A longer piece costs its length: a run of joining letters can be a whole text. One longer than all that is kept
    // is measured every time.
    void keep(QStringView text, Piece piece) {
        if (const std::optional<char32_t> c = characterOf(text))
            single.insert(*c, new Piece(piece));
        else
            longer.insert(text.toString(), new Piece(piece), text.size());
    }

    QCache<char32_t, Piece> single{keptCharacters};
    QCache<QString, Piece> longer{keptPieceUnits};
};

namespace {

struct Kept {
    std::shared_ptr<SizedFace> face;
    quint64 used;
};

QHash<QFont, Kept> &keptSizedFaces() {
    static QHash<QFont, Kept> kept;
    return kept;
}

// The face and size of font, built the first time it is asked for and kept.
std::shared_ptr<SizedFace> sizedFace(const QFont &font) {
    static quint64 clock = 0;
    QHash<QFont, Kept> &kept = keptSizedFaces();
    if (const auto it = kept.find(font); it != kept.end()) {
        it->used = ++clock;
        return it->face;
    }
    if (kept.size() >= keptFaces) {
        auto oldest = kept.begin();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->used < oldest->used)
                oldest = it;
        kept.erase(oldest);
    }
    auto face = std::make_shared<SizedFace>(font);
    kept.insert(font, {face, ++clock});
    return face;
}

// Scripts whose characters Qt lays out one at a time (a character with its marks), whatever stands around them.
bool charactersApart(QChar::Script script) {
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

// Scripts whose letters Qt lays out one grapheme cluster at a time, such as a Hangul syllable of jamo or a Thai letter
// with its marks. Letters of any other script may join or reorder across clusters (Arabic, Devanagari, Khmer...).
bool clustersApart(QChar::Script script) {
    return charactersApart(script) || script == QChar::Script_Hangul || script == QChar::Script_Bopomofo ||
           script == QChar::Script_Thai || script == QChar::Script_Lao;
}

// Qt lays c out alone as it lays it out among other characters: no control or format character (a joiner, a
// direction mark, an object), no script whose letters join or reorder (a mark is laid out with the character it
// stands on, in the same piece), and a character the face that draws it has, not one Qt finds in a face it chooses by
// the script around it.
bool laidOutAlone(char32_t c, bool brush) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    if (c == QChar::ObjectReplacementCharacter)
        return false;
    return charactersApart(QChar::script(c)) && ((brush && brushHasOutline(c)) || minchoHas(c));
}

// The character that begins at k and how many code units it takes. A surrogate without its pair is taken as itself,
// which is no character laid out alone.
std::pair<char32_t, qsizetype> characterAt(QStringView text, qsizetype k) {
    if (k + 1 < text.size() && text[k].isHighSurrogate() && text[k + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[k], text[k + 1]), 2};
    return {text[k].unicode(), 1};
}

// Every character of text is laid out alone as among the others.
bool allLaidOutAlone(QStringView text, bool brush) {
    for (qsizetype k = 0; k < text.size();) {
        const auto [c, units] = characterAt(text, k);
        if (!laidOutAlone(c, brush))
            return false;
        k += units;
    }
    return true;
}

// Where the clusters of a text begin and end, for a text with a character Qt does not lay out alone: each grapheme
// cluster (a character with its marks, an emoji with its joiners) on its own, and a run of letters of a script that
// joins or reorders, with the blanks and signs between them, as one. Such a text is measured and drawn cluster by
// cluster, each laid out alone where the one before it ends: a tab then always takes one tab's width, a character
// neither face has the same fallback face wherever it stands. What the text measures is then what prints, and a line
// of it measures as the sum of its clusters.
std::vector<qsizetype> clusterPlaces(const QString &text) {
    enum class Kind { plain, neutral, joining };
    struct Cluster {
        qsizetype from;
        Kind kind;
    };
    std::vector<Cluster> clusters;
    const std::vector<qsizetype> starts = graphemeStarts(text);
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const qsizetype from = starts[i];
        const QChar::Script script = QChar::script(characterAt(text, from).first);
        const Kind kind = script == QChar::Script_Common || script == QChar::Script_Inherited ? Kind::neutral
                          : clustersApart(script)                                           ? Kind::plain
                                                                                            : Kind::joining;
        clusters.push_back({from, kind});
    }
    // A run of joining letters reaches back and on over neutral clusters to the joining letters on either side.
    const std::size_t n = clusters.size();
    std::vector<bool> joinedBefore(n), joinedAfter(n);
    for (std::size_t i = 0; i < n; ++i)
        joinedBefore[i] = clusters[i].kind == Kind::joining ||
                          (clusters[i].kind == Kind::neutral && i > 0 && joinedBefore[i - 1]);
    for (std::size_t i = n; i-- > 0;)
        joinedAfter[i] = clusters[i].kind == Kind::joining ||
                         (clusters[i].kind == Kind::neutral && i + 1 < n && joinedAfter[i + 1]);
    std::vector<qsizetype> places;
    for (std::size_t i = 0; i < n; ++i)
        if (i == 0 || !joinedBefore[i - 1] || !joinedAfter[i])
            places.push_back(clusters[i].from);
    places.push_back(text.size());
    return places;
}

// A run of one face placed on a line: x in dots from the line's start.
struct PlacedRun {
    Run run;
    double x;
};

} // namespace

QFont printFont(const QString &faceName, double points) {
    QFont font;
    if (faceName == fontname::brush)
        font.setFamilies({brushFamily, minchoFamily});
    else
        font.setFamilies({minchoFamily});
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::PreferOutline);
    // The desktop's hinting must not change a page's measures: a PDF holds the outlines, not hinted glyphs.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

namespace {

// The runs text is drawn in, each where it begins on the line, and where the last ends: one run per face where every
// character is laid out alone as among the others, as Qt lays out a line; else the runs of each cluster, each cluster
// where the ones before it end, by the clusters' advances summed as PieceLayout sums them.
struct LaidOut {
    std::vector<PlacedRun> runs;
    double width = 0; // dots
};
LaidOut laidOut(SizedFace &face, const QString &text) {
    LaidOut line;
    const auto place = [&](QStringView stretch) {
        for (Run &run : runsOf(face.brush, stretch)) {
            const double advance = face.advance(run);
            line.runs.push_back({std::move(run), line.width});
            line.width += advance;
        }
    };
    if (allLaidOutAlone(text, face.brush)) {
        place(text);
        return line;
    }
    const std::vector<qsizetype> places = clusterPlaces(text);
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        const QStringView cluster = QStringView(text).mid(places[i], places[i + 1] - places[i]);
        const double start = line.width;
        place(cluster);
        line.width = start + face.pieceAdvance(cluster);
    }
    return line;
}

} // namespace

double textWidthMm(const QFont &font, const QString &text) { return laidOut(*sizedFace(font), text).width * mmPerDot; }

QString faceDrawing(const QFont &font, char32_t c) {
    return isBrush(font) && !brushHasOutline(c) ? minchoFamily : font.families().value(0);
}

double textLineHeightMm(const QFont &font) {
    const std::shared_ptr<SizedFace> face = sizedFace(font);
    return (face->ascent + face->descent) * mmPerDot;
}

double textAscentMm(const QFont &font) { return sizedFace(font)->ascent * mmPerDot; }

QRectF textInkMm(const QFont &font, const QString &text) {
    // The outlines themselves: tightBoundingRect puts a long text's last glyphs up to 0.15 mm short of where they
    // are drawn.
    const std::shared_ptr<SizedFace> face = sizedFace(font);
    if (const QRectF *kept = face->inks.object(text))
        return *kept;
    QPainterPath path;
    for (const PlacedRun &placed : laidOut(*face, text).runs)
        path.addText(placed.x, 0, placed.run.mincho ? face->mincho : face->font, placed.run.text);
    const QRectF outline = path.boundingRect();
    const QRectF ink = outline.isEmpty() ? QRectF()
                                         : QRectF(outline.left() * mmPerDot, (outline.top() + face->ascent) * mmPerDot,
                                                  outline.width() * mmPerDot, outline.height() * mmPerDot);
    face->inks.insert(text, new QRectF(ink), text.size());
    return ink;
}

void drawText(QPainter &painter, QPointF topLeft, const QFont &font, const QString &text) {
    // The painter lays out at its device's resolution: the font is enlarged by textDpi / dpi, so that it takes the
    // pixel size it has at textDpi, and the drawing shrunk by as much.
    // Each run of one face starts where the runs before it end by the measure.
    const std::shared_ptr<SizedFace> face = sizedFace(font);
    const double scale = double(textDpi) / painter.device()->logicalDpiX();
    painter.save();
    painter.translate(topLeft);
    painter.scale(1 / scale, 1 / scale);
    for (const PlacedRun &placed : laidOut(*face, text).runs) {
        QFont drawn = placed.run.mincho ? face->screenMincho : face->screen;
        drawn.setPointSizeF(drawn.pointSizeF() * scale);
        painter.setFont(drawn);
        painter.drawText(QPointF(placed.x, face->ascent), placed.run.text);
    }
    painter.restore();
}

int facesKept() { return int(keptSizedFaces().size()); }

KeptMeasures measuresKept(const QFont &font) { return sizedFace(font)->kept(); }

std::vector<qsizetype> piecesOf(const QFont &font, const QString &text) {
    if (!allLaidOutAlone(text, isBrush(font)))
        return clusterPlaces(text);
    std::vector<qsizetype> places;
    for (qsizetype k = 0; k < text.size();) {
        const auto [c, units] = characterAt(text, k);
        // A mark is laid out with the character it stands on.
        const QChar::Category category = QChar::category(c);
        if (k == 0 || (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
                       category != QChar::Mark_Enclosing))
            places.push_back(k);
        k += units;
    }
    places.push_back(text.size());
    return places;
}

PieceLayout::PieceLayout(const QFont &font, const QString &text, const std::vector<qsizetype> &places)
    : face_(sizedFace(font)), text_(text), places_(places), piece_(std::size_t(text.size()) + 1, -1),
      inks_(places.empty() ? 0 : places.size() - 1) {
    starts_.reserve(places.size());
    double x = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        piece_[std::size_t(places[i])] = int(i);
        starts_.push_back(x);
        if (i + 1 < places.size())
            x += face_->pieceAdvance(QStringView(text_).mid(places[i], places[i + 1] - places[i]));
    }
}

PieceLayout::~PieceLayout() = default;
PieceLayout::PieceLayout(PieceLayout &&) noexcept = default;
PieceLayout &PieceLayout::operator=(PieceLayout &&) noexcept = default;

double PieceLayout::widthMm(qsizetype from, qsizetype to) const {
    return (starts_[std::size_t(piece_[std::size_t(to)])] - starts_[std::size_t(piece_[std::size_t(from)])]) * mmPerDot;
}

void PieceLayout::Extent::add(const QRectF &ink, double x) {
    if (ink.isNull())
        return;
    const double l = ink.left() + x, r = ink.right() + x;
    if (!any) {
        any = true;
        left = l, top = ink.top(), right = r, bottom = ink.bottom();
        return;
    }
    left = std::min(left, l), top = std::min(top, ink.top());
    right = std::max(right, r), bottom = std::max(bottom, ink.bottom());
}

const QRectF &PieceLayout::pieceInk(std::size_t i) const {
    if (!inks_[i])
        inks_[i] = face_->pieceInk(QStringView(text_).mid(places_[i], places_[i + 1] - places_[i]));
    return *inks_[i];
}

QRectF PieceLayout::toMm(const Extent &ink, double from) const {
    if (!ink.any)
        return {};
    return QRectF((ink.left - from) * mmPerDot, (ink.top + face_->ascent) * mmPerDot, (ink.right - ink.left) * mmPerDot,
                  (ink.bottom - ink.top) * mmPerDot);
}

QRectF PieceLayout::pieceInkMm(std::size_t i) const {
    Extent ink;
    ink.add(pieceInk(i), starts_[i]);
    return toMm(ink, starts_[i]);
}

QRectF PieceLayout::inkMm(qsizetype from, qsizetype to) const {
    const std::size_t first = std::size_t(piece_[std::size_t(from)]);
    const std::size_t end = std::size_t(piece_[std::size_t(to)]);
    const std::size_t count = inks_.size();
    if ((first == 0 || end == count) && heads_.empty()) {
        heads_.resize(count + 1);
        tails_.resize(count + 1);
        for (std::size_t i = 0; i < count; ++i) {
            heads_[i + 1] = heads_[i];
            heads_[i + 1].add(pieceInk(i), starts_[i]);
        }
        for (std::size_t i = count; i-- > 0;) {
            tails_[i] = tails_[i + 1];
            tails_[i].add(pieceInk(i), starts_[i]);
        }
    }
    if (first == 0)
        return toMm(heads_[end], 0);
    if (end == count)
        return toMm(tails_[first], starts_[first]);
    Extent ink;
    for (std::size_t i = first; i < end; ++i)
        ink.add(pieceInk(i), starts_[i]);
    return toMm(ink, starts_[first]);
}

} // namespace hz
