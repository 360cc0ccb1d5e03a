/*
 * Gathers print failures, shortened texts and blanks left in three global lists and shows them
 * together in one warning box. reportingPrintFailures counts nesting depth; each note function
 * appends to its list and, at depth 0, shows the box at once. Inside a report, only the outermost
 * call shows the box, once its action returns normally. printReportMessage builds the box text:
 * failures grouped by page and reason with counts, then deduplicated sections for shortened texts
 * and blanks.
 */
#include "print/print_failures.h"

#include "platform/services.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace hz {

namespace {

int g_depth = 0;
std::vector<PrintFailure> g_failures;
std::vector<ShortenedText> g_shortened;
std::vector<LeftBlank> g_leftBlank;

// Enough of a text's start for the user to know it again.
constexpr qsizetype namedLength = 30;

void showFailures() {
    std::vector<PrintFailure> failures;
    std::vector<ShortenedText> shortened;
    std::vector<LeftBlank> leftBlank;
    // Swapping empties the globals before the box opens, so a note made while it is shown starts a
    // new batch instead of repeating this one.
    failures.swap(g_failures);
    shortened.swap(g_shortened);
    leftBlank.swap(g_leftBlank);
    if (!failures.empty() || !shortened.empty() || !leftBlank.empty())
        msgBox(printReportMessage(failures, shortened, leftBlank), mb::OkWarning, QStringLiteral("印刷"));
}

} // namespace

QString printFailureMessage(const std::vector<PrintFailure> &failures) {
    struct Line {
        PrintFailure failure;
        int count;
    };
    std::vector<Line> lines;
    for (const PrintFailure &f : failures) {
        // Grouping keeps first-seen order: failures A/x, B/y, A/x give "A（2 回）：x" then "B：y".
        auto same = std::find_if(lines.begin(), lines.end(), [&](const Line &l) {
            return l.failure.page == f.page && l.failure.reason == f.reason;
        });
        if (same != lines.end())
            ++same->count;
        else
            lines.push_back({f, 1});
    }
    QString text = QStringLiteral("次のページは印刷されませんでした。");
    for (const Line &l : lines) {
        text += u'\n' + l.failure.page;
        if (l.count > 1)
            text += QStringLiteral("（%1 回）").arg(l.count);
        text += QStringLiteral("：") + l.failure.reason;
    }
    return text;
}

namespace {

// A section of the box: its heading, then a line for each note, each said once however often it was noted.
template <class Note, class Line>
void appendSection(QString &text, const QString &heading, const std::vector<Note> &notes, Line line) {
    std::vector<QString> lines;
    for (const Note &n : notes)
        if (const QString l = line(n); std::find(lines.begin(), lines.end(), l) == lines.end())
            lines.push_back(l);
    if (lines.empty())
        return;
    // The blank line separates sections only when something precedes; with nothing noted at all
    // the result is empty.
    if (!text.isEmpty())
        text += QStringLiteral("\n\n");
    text += heading;
    for (const QString &l : lines)
        text += u'\n' + l;
}

} // namespace

QString printReportMessage(const std::vector<PrintFailure> &failures, const std::vector<ShortenedText> &shortened,
                           const std::vector<LeftBlank> &leftBlank) {
    const QString shortenedHeading = QStringLiteral(
        "次のページは印刷しましたが、欄に入りきらない文字を省きました。欄に入るよう短くして印刷し直してください。");
    const auto shortenedLine = [](const ShortenedText &s) {
        const QString shown = s.text.size() > namedLength ? s.text.left(namedLength) + u'…' : s.text;
        return s.page + QStringLiteral("：「") + shown + u'」';
    };
    const QString blankHeading = QStringLiteral("次のページは印刷しましたが、空けた欄があります。");
    const auto blankLine = [](const LeftBlank &b) { return b.page + QStringLiteral("：") + b.what; };

    QString text = failures.empty() ? QString() : printFailureMessage(failures);
    appendSection(text, shortenedHeading, shortened, shortenedLine);
    appendSection(text, blankHeading, leftBlank, blankLine);
    return text;
}

void reportingPrintFailures(const std::function<void()> &action) {
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() {
            // The program's end unwinds through here: nothing more is shown.
            if (--g_depth == 0 && std::uncaught_exceptions() > 0) {
                g_failures.clear();
                g_shortened.clear();
                g_leftBlank.clear();
            }
        }
    };
    {
        // Scoped so the count is already down before the check below; if action throws, that check
        // is never reached, and at the outermost level the destructor drops the notes.
        Depth depth;
        action();
    }
    if (g_depth == 0)
        showFailures();
}

void notePrintFailure(const QString &page, const QString &reason) {
    g_failures.push_back({page, reason});
    // Inside a report the note waits for the outermost reportingPrintFailures to show it.
    if (g_depth == 0)
        showFailures();
}

void noteShortenedText(const QString &page, const QString &text) {
    g_shortened.push_back({page, text});
    if (g_depth == 0)
        showFailures();
}

void noteLeftBlank(const QString &page, const QString &what) {
    g_leftBlank.push_back({page, what});
    if (g_depth == 0)
        showFailures();
}

} // namespace hz
