// The program's longest messages, each shown with the longest texts a user gives it: a company name of 30
// characters, a 納税地 of 35 with its building, a tax accountant's name of 32, a three-digit company code in every
// record's path. The scripted service reads every box as the desktop sets it and fails a line that ends where a
// reader would not break; each case here makes sure its box came out on more than one line, so that there were line
// ends to read.

#include "app/Form1.h"
#include "company/Form2.h"
#include "core/durability.h"
#include "core/paths.h"
#include "maintenance/Form10.h"
#include "maintenance/file_batch.h"
#include "print/Form12.h"
#include "print/page_images.h"
#include "print/recording_printer.h"
#include "schedules/core/Form11.h"
#include "schedules/core/capital.h"
#include "schedules/more/Form14.h"
#include "tests/scenarios/damage.h"
#include "tests/scenarios/interest_levy.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"
#include "text/lines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace hz::test {
namespace {

const QString kName = QStringLiteral("株式会社グローバル・コンサルティング・パートナーズ・ジャパン");
const QString kKana = QStringLiteral("グローバルコンサルティングパートナーズジャパン");
const QString kAddress = QStringLiteral("東京都千代田区神田小川町三丁目２８番地５ 神田小川町第２ビル本館１５階");
constexpr std::int32_t kCode = 123;

const QString kShortenedHeading = QStringLiteral(
    "次のページは印刷しましたが、欄に入りきらない文字を省きました。欄に入るよう短くして印刷し直してください。");
const QString kNotPrintedHeading = QStringLiteral("次のページは印刷されませんでした。");

class LongMessages : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }

    // The menu's 会社登録 with the long name, and the 納税地 given.
    static void registerLongCompany(std::int32_t code, const QString &name = kName,
                                    const QString &taxAddress = kAddress) {
        registerSampleCompany(code, name, kKana, 10, 25, 19, 4, taxAddress);
    }

    // The box shown as expected, and set on more than one line, so that the check of its line ends had some to read.
    static void expectWrappedBox(const ShownBox &box, const QString &title, const QString &prompt) {
        EXPECT_EQ(box.title.toStdString(), title.toStdString());
        EXPECT_EQ(box.prompt.toStdString(), prompt.toStdString());
        EXPECT_FALSE(boxLineEnds(box.prompt, box.buttons, box.title).empty())
            << "on one line: " << box.prompt.toStdString();
    }
};

// The "印刷" box for a name cut short down the margin of 法人県民税, and for a scan of the form that cannot be used,
// which names its file.
TEST_F(LongMessages, ThePrintWindowsBoxesNameTheTextCutShortAndTheFileOfTheForm) {
    registerLongCompany(kCode);
    click(form1().Command18); // 印刷
    Form12 &f = form12();
    const QString accountant = QStringLiteral("税理士法人東日本総合会計事務所札幌中央支店　税理士　長谷川多恵子");
    typeInto(f.Text58, accountant);
    typeInto(f.Text59, QStringLiteral("011-222-3333"));
    typeInto(f.Text21, QStringLiteral("北海道札幌市中央区北一条西二丁目１番地札幌時計台ビル１０階"));
    click(f.Command15); // 登録実行
    ASSERT_TRUE(svc.boxes.empty()) << svc.takeShown().front();

    const QString scan = hostPath(pageImagePath(8));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(scan).absolutePath()));
    struct Case {
        const char *name;
        std::function<void()> arrange;
        Button Form12::*page;
        QString prompt;
    };
    const Case cases[] = {
        {"an accountant's name longer than the margin", [] {}, &Form12::Command3, // 法人県民税
         kShortenedHeading + QStringLiteral("\n法人県民税：「%1…」").arg(accountant.left(30))},
        {"a scan of another size",
         [&] {
             QImage small(1240, 1753, QImage::Format_Mono);
             small.fill(1);
             ASSERT_TRUE(small.save(scan, "PNG"));
         },
         &Form12::Command25, // 税務代理権限書
         kNotPrintedHeading + QStringLiteral("\n税務代理権限書：様式の画像（c:\\法人税\\様式\\Picture8.png）は "
                                             "1240 × 1753 画素です。2481 × 3507 画素の画像にしてください。")},
        {"a scan that is no picture",
         [&] {
             QFile file(scan);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a picture");
         },
         &Form12::Command25,
         kNotPrintedHeading +
             QStringLiteral("\n税務代理権限書：様式の画像（c:\\法人税\\様式\\Picture8.png）を読めません。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        svc.boxes.clear();
        PrintRecorder recorder;
        click(f.*c.page);
        ASSERT_EQ(recorder.jobs.size(), 1u);
        ASSERT_EQ(svc.boxes.size(), 1u);
        expectWrappedBox(svc.boxes[0], QStringLiteral("印刷"), c.prompt);
    }
}

// 会社登録 refuses a 納税地 it could not read back, quoting it whole; and it does not save special fields it could not
// read over the file that holds them.
TEST_F(LongMessages, TheRegistrationsRefusalsQuoteTheAddressAndNameTheFileNotSaved) {
    registerLongCompany(kCode);
    const QString pasted = QStringLiteral("東京都千代田区神田小川町三丁目２８‾５ 神田小川町第２ビル本館１５階");
    struct Case {
        const char *name;
        std::function<void()> arrange;
        QString prompt;
    };
    const Case cases[] = {
        {"a sign that would read back as another", [&] { typeInto(form2().Text5, pasted); },
         QStringLiteral("「%1」の「‾」は保存できません。全角の「￣」を入力してください。").arg(pasted)},
        {"special fields that cannot be read",
         [this] {
             damage(specialFieldPath(kCode), Damage::truncated);
             typeInto(form2().Text100, QString::number(kCode));
             click(form2().Command6); // 会社呼出
             typeInto(form2().Text5, kAddress);
             svc.answer(mb::Ok); // 同じコード名があります
             svc.answer(mb::Ok); // 書き換えますか
         },
         QStringLiteral("c:\\法人税\\別表\\特設欄123.txt を読み込めなかったため、この画面からは保存しません。\n"
                        "ファイル形式が不正です。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        svc.boxes.clear();
        click(form2().Command4); // 登録実行
        ASSERT_FALSE(svc.boxes.empty());
        expectWrappedBox(svc.boxes.back(), QStringLiteral("会社登録"), c.prompt);
    }
}

// The data window's questions carry the company's name; a backup whose floppy is taken out while its files are put
// in place names the company and the first file it could not replace.
TEST_F(LongMessages, TheDataWindowsQuestionsAndItsUnfinishedSetNameTheCompany) {
    registerLongCompany(kCode);
    registerLongCompany(kCode + 1, QStringLiteral("株式会社グローバル・コンサルティング・西日本"),
                        QStringLiteral("大阪府大阪市北区梅田一丁目１３番１号大阪梅田ツインタワーズ・サウス３５階"));
    click(form1().Command13); // データ
    Form10 &f = form10();
    typeInto(f.Text6, QString::number(kCode));
    click(f.Command1); // フロッピーへコピーする
    ASSERT_TRUE(svc.boxes.empty()) << svc.takeShown().front();

    const QString deleteQuestion = kName + QStringLiteral("　を削除しますか");
    const QString overwrite = QStringLiteral("書き換えますか");
    struct Case {
        const char *name;
        Button Form10::*button;
        std::int32_t code, target;
        QString title, prompt;
    };
    const Case cases[] = {
        {"HDDより削除する", &Form10::Command19, kCode, 0, deleteQuestion, deleteQuestion},
        {"フロッピーより削除する", &Form10::Command3, kCode, 0, deleteQuestion, deleteQuestion},
        {"フロッピーよりHDDへ戻す", &Form10::Command2, kCode, 0, overwrite, kName},
        {"へ、リストアする", &Form10::Command18, kCode + 1, kCode, overwrite, kName},
        {"次年度更新する", &Form10::Command5, kCode, 0, kName + QStringLiteral("　を更新しますか"),
         kName + QStringLiteral("　を更新しますか")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        click(form1().Command13);
        typeInto(f.Text6, QString::number(c.code));
        if (c.target != 0)
            typeInto(f.Text39, QString::number(c.target));
        svc.boxes.clear();
        svc.answer(mb::Cancel);
        click(f.*c.button);
        ASSERT_EQ(svc.boxes.size(), 1u);
        EXPECT_EQ(svc.boxes[0].buttons, mb::OkCancelQuestion);
        expectWrappedBox(svc.boxes[0], c.title, c.prompt);
    }

    // The floppy comes out once the set is written down, before any file of it is in place.
    const QString floppy = hostPath(QStringLiteral("a:\\"));
    const QString journal = hostPath(FileBatch::journalPath);
    setWriteObserver([&](const QString &host) {
        if (host == journal && QFileInfo::exists(host) && QFileInfo::exists(floppy)) {
            ASSERT_TRUE(QDir().rename(floppy, floppy + QStringLiteral(".out")));
        }
    });
    click(form1().Command13);
    typeInto(f.Text6, QString::number(kCode));
    svc.boxes.clear();
    click(f.Command1);
    setWriteObserver({});
    ASSERT_TRUE(QDir().rename(floppy + QStringLiteral(".out"), floppy));
    ASSERT_EQ(svc.boxes.size(), 1u);
    expectWrappedBox(svc.boxes[0], QStringLiteral("フロッピーを準備してください。"),
                     kName +
                         QStringLiteral("（会社コード 123）のファイルの置き換えを最後まで終えられません。\n"
                                        "a:\\法人税\\法人名\\123.txt を置き換えられません。\n"
                                        "置き換える前のファイルは、名前の末尾に「.hz-old」を付けて残してあります。"));
}

// The bulk input names the record it could not read, on loading and again on 計算実行: the company's capital record,
// whose path is the longest of those it reads.
TEST_F(LongMessages, TheBulkInputNamesTheRecordItCouldNotRead) {
    registerLongCompany(kCode);
    click(form1().Command15); // 資本積立: the company keeps the capital part
    typeInto(form11().Text2, QStringLiteral("4,000,000"));
    click(form11().Command1); // 計算実行
    const QString path = schedule5_1CapitalPath(kCode);
    damage(path, Damage::truncated);
    svc.boxes.clear();
    click(form1().Command19); // 一括入力
    typeInto(form14().Text2, QStringLiteral("5,000,000"));
    click(form14().Command1); // 計算実行
    ASSERT_EQ(svc.boxes.size(), 2u);
    EXPECT_EQ(svc.boxes[0].title, QStringLiteral("一括入力"));
    EXPECT_EQ(svc.boxes[0].prompt.toStdString(),
              (path + QStringLiteral(" を読み込めません。\nファイル形式が不正です。")).toStdString());
    expectWrappedBox(svc.boxes[1], QStringLiteral("一括入力"),
                     path + QStringLiteral(" を読み込めないため、一括入力できません。"));
}

// The statement of the levy by prefecture quotes a 納税地 that names no prefecture in the note of its "印刷" box.
TEST_F(LongMessages, TheLevyStatementQuotesALongTaxAddressWithoutItsPrefecture) {
    const QString address = QStringLiteral("千代田区神田小川町三丁目２８番地５ 神田小川町第２ビル本館１５階");
    registerLongCompany(kCode, kName, address);
    enterInterestLevy(QStringLiteral("5,000"));
    click(form1().Command18); // 印刷
    svc.boxes.clear();
    PrintRecorder recorder;
    click(form12().Command16); // 利子の都道府県
    ASSERT_EQ(recorder.titles(), QStringList{QStringLiteral("利子の都道府県")});
    ASSERT_EQ(svc.boxes.size(), 1u);
    expectWrappedBox(svc.boxes[0], QStringLiteral("印刷"),
                     QStringLiteral("次のページは印刷しましたが、空けた欄があります。\n"
                                    "利子の都道府県：納税地「%1」から都道府県を読み取れないため、"
                                    "第九号の二様式の都道府県の行を空けて合計だけを印刷しました。"
                                    "納税地を都道府県名から登録してください。")
                         .arg(address));
}

// The program's longest sentences, each with "|" wherever a reader accepts a line's end: between phrases, never inside
// a verb with its endings or its compound partner (読み|取れない), between a noun and the する after it (印刷|しました,
// 保存|しません, 登録|して) or before a particle (納税地|から, から|は). Set in lines at every width from four
// characters to the whole sentence, in the box's font, each line ends at one of those places wherever it holds one.
TEST_F(LongMessages, TheLongestSentencesEndTheirLinesBetweenPhrasesAtEveryWidth) {
    const char16_t *const sentences[] = {
        u"利子の|都道府県：|納税地|「千代田区|神田小川町|三丁目|２８番地５ |神田小川町|第２ビル|本館|１５階」から|"
        u"都道府県を|読み取れない|ため、|第九号の二様式の|都道府県の|行を|空けて|合計だけを|印刷しました。|納税地を|"
        u"都道府県名から|登録してください。",
        u"次の|ページは|印刷しましたが、|欄に|入りきらない|文字を|省きました。|欄に|入るよう|短くして|印刷し直して|"
        u"ください。",
        u"c:\\法人税\\別表\\特設欄|123.txt を|読み込めなかった|ため、|この|画面からは|保存しません。",
        u"株式会社|グローバル・|コンサルティング・|パートナーズ・|ジャパン|（会社|"
        u"コード |123）の|ファイルの|置き換えを|最後まで|終えられません。",
        u"置き換える|前の|ファイルは、|名前の|末尾に|「.hz-old」を|付けて|残してあります。",
        u"c:\\法人税\\別表\\資本|積立|123.txt を|読み込めない|ため、|一括|入力できません。",
        u"ｶﾌﾞｼｷｶﾞｲｼｬ|ﾐﾅﾄｼｮｳｼﾞの|ファイルを|読み込めない|ため、|この|画面からは|保存しません。",
    };
    const QFont font = QApplication::font();
    const QFontMetricsF metrics(font);
    for (const char16_t *marked : sentences) {
        QString text;
        std::vector<qsizetype> marks;
        for (const QChar c : QString::fromUtf16(marked)) {
            if (c == u'|')
                marks.push_back(text.size());
            else
                text += c;
        }
        SCOPED_TRACE(text.toStdString());
        const auto isMark = [&](qsizetype k) { return std::find(marks.begin(), marks.end(), k) != marks.end(); };
        const double whole = metrics.horizontalAdvance(text);
        int lineCount = 0;
        for (double width = 4 * metrics.horizontalAdvance(u'あ'); width <= whole; width += 1) {
            qsizetype start = 0;
            for (const qsizetype end : lineEnds(text, font, width)) {
                ++lineCount;
                const bool holdsAMark =
                    std::any_of(marks.begin(), marks.end(), [&](qsizetype m) { return m > start && m < end; });
                EXPECT_TRUE(isMark(end) || !holdsAMark)
                    << "at " << width << " px: 「" << text.sliced(start, end - start).toStdString() << "」/「"
                    << text.sliced(end).toStdString() << "」";
                start = end;
            }
        }
        EXPECT_GT(lineCount, 0);
    }
}

} // namespace
} // namespace hz::test
