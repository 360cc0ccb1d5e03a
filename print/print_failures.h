#pragma once

#include <QString>

#include <functional>
#include <vector>

// Pages that could not be printed, texts a page could print only in part, and rows a page had to leave blank are
// never passed over in silence. A user action that prints (a page button, a set, the selection) runs inside one
// report; every page that fails inside it, also in the presses it makes, every text cut short and every row left
// blank is noted, and when the outermost report ends one warning box titled "印刷" names the pages, why, the texts
// and the rows.
namespace hz {

void reportingPrintFailures(const std::function<void()> &action);
// Notes a page that was not printed; outside any report it is shown at once.
void notePrintFailure(const QString &page, const QString &reason);
// Notes a text a page printed only in part, as it did not fit its room even in two lines of the smallest size; the
// page itself was printed. Outside any report it is shown at once.
void noteShortenedText(const QString &page, const QString &text);

// Notes what a page left blank that the user should know of (a row it could not place, and why); the page itself
// was printed. Outside any report it is shown at once.
void noteLeftBlank(const QString &page, const QString &what);

// The text of the warning box for the failures noted, in the order they happened; a page that failed the same
// way more than once is named once with its count.
struct PrintFailure {
    QString page;
    QString reason;
};
QString printFailureMessage(const std::vector<PrintFailure> &failures);

// The text of the box for the pages failed, the texts cut short and what pages left blank, in the order they
// happened; a text cut, or a blank left, on the same page more than once (copies of a set) is named once, and a long
// text by its start.
struct ShortenedText {
    QString page;
    QString text;
};
struct LeftBlank {
    QString page;
    QString what;
};
QString printReportMessage(const std::vector<PrintFailure> &failures, const std::vector<ShortenedText> &shortened,
                           const std::vector<LeftBlank> &leftBlank = {});

} // namespace hz
