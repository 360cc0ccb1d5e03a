// The first message box of a fresh process, naming a company with a katakana name, built as the program builds it
// (its text set in lines where a reader breaks, which reads the katakana dictionary the first time) and shown; prints
// the milliseconds it took. With "no-dictionary" the process reads no katakana dictionary, as without the package.
// Paired runs, a fresh process each, alternate the two:
//
//     for k in $(seq 10); do hojinzei_first_box; hojinzei_first_box no-dictionary; done
//
// Under callgrind (--collect-atstart=no) the box is counted in a dump of its own ("box").

#include "platform/services.h"
#include "text/katakana_words.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTextStream>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool noDictionary = argc == 2 && std::strcmp(argv[1], "no-dictionary") == 0;
    if (argc > 2 || (argc == 2 && !noDictionary)) {
        std::fputs("usage: hojinzei_first_box [no-dictionary]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    if (noDictionary)
        hz::useKatakanaDictionaryFile(QStringLiteral("/nonexistent/edict"));
    const QString prompt =
        QStringLiteral("「株式会社グローバルコンサルティングパートナーズジャパン」の法人名ファイルを読み取れないため、"
                       "一覧に表示できません。");
    QElapsedTimer timer;
    timer.start();
    CALLGRIND_TOGGLE_COLLECT;
    const auto box = hz::messageBoxFor(prompt, hz::mb::OkWarning, QStringLiteral("法人名"));
    box->show();
    QApplication::processEvents();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("box");
    const qint64 ns = timer.nsecsElapsed();
    QTextStream(stdout) << (noDictionary ? "no dictionary: " : "dictionary: ") << ns / 1e6 << " ms\n";
    return 0;
}
