#include "tests/support/scripted_services.h"

#include "core/errors.h"
#include "text/japanese_text.h"

#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace hz::test {

std::vector<qsizetype> boxLineEnds(const QString &prompt, int buttons, const QString &title, bool *wrappedAgain) {
    const std::unique_ptr<QMessageBox> box = messageBoxFor(prompt, buttons, title);
    // Shown, the box sets its size as it would on the desktop: it wraps its text again only where a line is wider
    // than the width it gives the text.
    box->show();
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (wrappedAgain)
        *wrappedAgain = label->wordWrap();
    const QString shown = label->text();
    std::vector<qsizetype> ends;
    // A line's end in the prompt is where the next line begins: after the blanks the layout left off.
    for (qsizetype k = 0, p = 0; k < shown.size(); ++k, ++p)
        if (shown.at(k) == u'\n' && (p >= prompt.size() || prompt.at(p) != u'\n')) {
            while (p < prompt.size() && prompt.at(p) != u'\n' && prompt.at(p).isSpace())
                ++p;
            ends.push_back(p--);
        }
    box->hide();
    return ends;
}

void expectBoxLinesEndWhereAReaderBreaks(const QString &prompt, int buttons, const QString &title) {
    bool wrappedAgain = false;
    const std::vector<qsizetype> ends = boxLineEnds(prompt, buttons, title, &wrappedAgain);
    EXPECT_FALSE(wrappedAgain) << "the box wraps its lines again: " << prompt.toStdString();
    // Each paragraph (between the prompt's own line ends) is read on its own, as prose.
    qsizetype from = 0, lineStart = 0;
    std::vector<BreakPlace> places;
    const auto readParagraphAt = [&](qsizetype k) {
        from = k == 0 ? 0 : prompt.lastIndexOf(u'\n', k - 1) + 1;
        const qsizetype to = prompt.indexOf(u'\n', k) < 0 ? prompt.size() : prompt.indexOf(u'\n', k);
        places = breakPlaces(prompt.sliced(from, to - from), TextKind::prose);
    };
    qsizetype paragraph = -1;
    for (const qsizetype end : ends) {
        const qsizetype starts = end == 0 ? 0 : prompt.lastIndexOf(u'\n', end - 1) + 1;
        if (starts != paragraph) {
            readParagraphAt(end);
            paragraph = starts;
            lineStart = from;
        }
        const qsizetype k = end - from;
        // A line with no reader's break at all ends where it must.
        const bool anyBreak = lastPlaceAtLeast(places, k, BreakPlace::Katakana) > lineStart - from;
        EXPECT_TRUE(places[std::size_t(k)] >= BreakPlace::Katakana || !anyBreak)
            << "「" << prompt.sliced(lineStart, end - lineStart).toStdString() << "」/「"
            << prompt.sliced(end).section(u'\n', 0, 0).toStdString() << "」";
        lineStart = end;
    }
}

std::vector<std::string> ScriptedServices::takeShown() {
    std::vector<std::string> out;
    for (const ShownBox &b : boxes)
        out.push_back((b.title + QStringLiteral(": ") + b.prompt).toStdString());
    boxes.clear();
    return out;
}

int ScriptedServices::messageBox(const QString &prompt, int buttons, const QString &title) {
    // Once the event loop is told to exit, a box returns at once: the user never sees it.
    if (ended && programHasEnded())
        ADD_FAILURE() << "a box after the end of the program: " << title.toStdString() << " / " << prompt.toStdString();
    boxes.push_back({prompt, buttons, title, currentAction()});
    // Every box any test meets is set as the desktop would set it, and read as a reader reads it.
    expectBoxLinesEndWhereAReaderBreaks(prompt, buttons, title);
    events << QStringLiteral("box:%1:%2").arg(title, prompt);
    if (onBox)
        onBox();
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    if (buttons == mb::OkWarning)
        return mb::Ok;
    ADD_FAILURE() << "unanswered question: " << title.toStdString() << " / " << prompt.toStdString();
    return buttons == mb::YesNo ? mb::No : mb::Cancel;
}

void ScriptedServices::beep() {
    ++beeps;
    events << QStringLiteral("beep");
}

void ScriptedServices::programEnding() {
    if (onEnding)
        onEnding();
    ended = true;
    events << QStringLiteral("end");
}

void ScriptedServices::shellOpen(const QString &target) {
    opened << target;
    events << QStringLiteral("open:") + target;
}

void ScriptedServices::setDefaultPrinter(const QString &name) {
    if (failPrinterChange)
        throw Error(QStringLiteral("プリンタ %1 を通常使うプリンタにできません。").arg(name));
    if (printersFrom)
        printersFrom->setDefaultPrinter(name);
    defaultPrinterChanges << name;
}

} // namespace hz::test
