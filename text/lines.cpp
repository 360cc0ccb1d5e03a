#include "text/lines.h"

#include <QFontMetricsF>
#include <QStringView>

#include <cmath>

namespace hz {

namespace {

bool isBlank(QChar c) { return c.isSpace() && c != u'\n'; }

} // namespace

std::vector<qsizetype> lineEnds(const QString &s, const QFont &font, double width, TextKind kind) {
    const QFontMetricsF metrics(font);
    // Rounded up as the widget rounds a line's width, so a line laid out here never wraps again in the widget.
    const auto fits = [&](qsizetype from, qsizetype to) {
        return std::ceil(metrics.horizontalAdvance(s.sliced(from, to - from))) <= width;
    };
    std::vector<qsizetype> ends;
    qsizetype from = 0;
    while (from <= s.size()) {
        qsizetype stop = s.indexOf(u'\n', from);
        if (stop < 0)
            stop = s.size();
        const QString paragraph = s.sliced(from, stop - from);
        const std::vector<BreakPlace> places = breakPlaces(paragraph, kind);
        qsizetype start = 0;
        while (start < paragraph.size() && !fits(from + start, from + paragraph.size())) {
            // The most characters from start that fit; one at least, so that every line takes something.
            qsizetype edge = start + 1;
            if (paragraph.at(start).isHighSurrogate() && edge < paragraph.size())
                ++edge;
            while (edge < paragraph.size() && fits(from + start, from + edge + 1))
                ++edge;
            if (edge < paragraph.size() && paragraph.at(edge).isLowSurrogate())
                --edge;
            while (edge < paragraph.size() && isBlank(paragraph.at(edge)))
                ++edge;
            if (edge >= paragraph.size())
                break;
            qsizetype end = readersEnd(places, start, edge);
            if (end <= start)
                end = edge;
            ends.push_back(from + end);
            start = end;
        }
        if (stop == s.size())
            break;
        ends.push_back(stop);
        from = stop + 1;
    }
    return ends;
}

QString inLines(const QString &s, const QFont &font, double width, TextKind kind) {
    QString out;
    qsizetype from = 0;
    for (const qsizetype end : lineEnds(s, font, width, kind)) {
        out += QStringView(s).sliced(from, end - from);
        out += u'\n';
        from = end < s.size() && s.at(end) == u'\n' ? end + 1 : end;
    }
    out += QStringView(s).sliced(from);
    return out;
}

} // namespace hz
