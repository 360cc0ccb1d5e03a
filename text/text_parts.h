#pragma once

#include <QString>

#include <vector>

// What a text names, read from its characters and from lists: a company's name with its legal form, or an address
// with its units. Where a text breaks into two lines (japanese_text.h) goes by these parts first; a dictionary's words
// decide only inside what they leave.
namespace hz {

enum class PartKind {
    prefecture,   // 東京都, where a place follows it
    municipality, // a county, city, ward, town or village: 北佐久郡, 軽井沢町, 野々市市, 港北区
    oaza,         // 大字 or 字 with its name: 大字上横場, 字兼城
    town,         // the town, up to its 丁目 or lot number: 丸の内, 一番町, 麻布十番
    street,       // a Kyoto street: 烏丸通
    crossing,     // the street it crosses, with the direction from there: 七条下る, 烏丸西入ル
    choume,       // 二丁目
    lot,          // 七番三号, ７２１番地の１, ２－１－１, １３２３
    building,     // what follows an address's numbers: 東京ビルディング二十一階
    legalForm,    // 株式会社, 医療法人財団, ㈱
    name,         // the rest of a company's name
    branch,       // a branch or office after a form in the middle: 北海道支店
    facility, // what a medical or welfare corporation runs, after its name in 会: 順和会‖山王病院附属クリニック
};

// The characters [start, end) of a text.
struct Span {
    qsizetype start;
    qsizetype end;
};

struct Part {
    PartKind kind;
    Span span;
};

struct TextParts {
    // The parts in order, covering the whole text, where it is a company's name with a legal form or an address;
    // none where it is neither. Blanks after a part belong to it.
    std::vector<Part> parts;
    // Every number with its 第 and its counter (第３回, 二十一階, 二丁目) and every lot number: each reads as one.
    std::vector<Span> numbers;
    // The places inside a lot number after one of its units, before the next number: after 番, 番地, 号 or の, after
    // a hyphen (１１番|２３号, ２８番地|５, ７２１番地の|１, ４－|２－１２). A reader reads on across them.
    std::vector<qsizetype> lotUnitEnds;
    // Every ordinal or letter that names the noun right after it (第２ of 第２ビル, ２号 of ２号館, Ａ of Ａウィング,
    // Ｂ of Ｂ棟): each reads with that noun.
    std::vector<Span> ordinals;
    // The name of every form (別表七, 別表五（一）, 第六号様式, 第九号の二様式): each reads as one word.
    std::vector<Span> formNames;
    // Every kind of welfare or medical facility (facilities.h) wherever it stands: each reads as one word.
    std::vector<Span> facilities;
    // The joints of those kinds, where one breaks first when it must: 幼保連携型|認定こども園, 特別養護|老人ホーム.
    std::vector<qsizetype> facilityJoints;
    // The words of every katakana run, in order, each run covered and ending where a part does: the loanwords of
    // company names where they stand (loanwords.h), and what they leave as the words the dictionary knows in it, with
    // what it does not know between them as words of their own: アーツ, インテリア, デザイン, ワークス; マグネット,
    // ファスナー, ガスケット, シーリング.
    std::vector<Span> katakanaWords;
};

// The parts of s, its katakana read as written; breakPlaces (japanese_text.h) reads half-width katakana in its
// full-width form.
TextParts readParts(const QString &s);

// The prefecture of an address by its code, 1 北海道 to 47 沖縄県: the one it begins with, else the one of the city it
// begins with (a city of the prefecture's name, a prefecture's seat, a designated city); 0 where it begins with
// neither.
int prefectureCode(const QString &address);
// The name of prefecture code as an address begins with it (13 東京都, 14 神奈川県); empty for any other code.
QString prefectureName(int code);

// A digit, half or full width, or a kanji numeral.
bool isNumeral(QChar c);

// A katakana, full or half width, or ー.
bool isKatakana(QChar c);

} // namespace hz
