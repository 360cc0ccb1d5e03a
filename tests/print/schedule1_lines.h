#pragma once

#include "tests/print/page_items.h"

#include <QString>

#include <map>

// Where each line of 別表一 takes its digits on its two pages, as printed (every shift added): box 1 and the boxes
// the line prints.
namespace hz::test {

inline const QString schedule1A4Page = QStringLiteral("別表一");
inline const QString schedule1SheetPage = QStringLiteral("税務署用紙・別表一");

struct Schedule1Boxes {
    double x1;
    double y;
    int count;
};
// clang-format off
inline const std::map<int, Schedule1Boxes> schedule1A4Lines = {
    {1, {60, 97, 8}},    {2, {60, 103, 8}},   {4, {60, 115, 8}},   {10, {60, 158, 8}},  {12, {60, 170, 8}},
    {13, {60, 176, 6}},  {14, {60, 182.5, 6}}, {15, {60, 189, 6}},  {16, {149, 97, 8}},  {17, {149, 103, 8}}, {19, {148, 121, 8}},
    {26, {149, 170, 8}}, {27, {149, 177, 8}}, {30, {60, 195, 5}},  {31, {61, 202, 5}},  {33, {60, 213, 5}},
    {34, {149, 195, 8}}, {35, {148, 202, 8}}, {37, {149, 213, 8}}, {42, {60, 232, 8}},  {44, {60, 244, 8}},
    {45, {60, 250, 8}},  {46, {60, 256, 8}},
};
inline const std::map<int, Schedule1Boxes> schedule1SheetLines = {
    {1, {61, 97, 8}},    {2, {61, 104, 8}},   {4, {61, 116, 8}},   {10, {61, 160, 8}},  {12, {61, 173, 8}},
    {13, {61, 180, 6}},  {14, {61, 186.5, 6}}, {15, {61, 193, 6}},  {16, {155, 97, 8}},  {17, {155, 103, 8}}, {19, {155, 122, 8}},
    {26, {155, 173, 8}}, {27, {155, 180, 8}}, {30, {61, 199, 5}},  {31, {61, 206, 5}},  {33, {61, 218, 5}},
    {34, {155, 199, 8}}, {35, {155, 206, 8}}, {37, {155, 218, 8}}, {42, {61, 237, 8}},  {44, {61, 250, 8}},
    {45, {61, 258, 8}},  {46, {61, 263, 8}},
};
// clang-format on

inline const std::map<int, Schedule1Boxes> &schedule1LinesOf(const QString &page) {
    return page == schedule1A4Page ? schedule1A4Lines : schedule1SheetLines;
}

// The digits of a line of the page, box by box ("." for an empty box).
inline QString schedule1Line(const PrintJobLog &job, const QString &page, int number) {
    const Schedule1Boxes b = schedule1LinesOf(page).at(number);
    return boxRow(job, b.x1, b.y, b.count);
}

// An amount as the boxes of a line show it: whole yen in eight boxes, or in hundreds (six) or thousands (five).
inline QString schedule1Boxes(std::int64_t amount, int boxes) {
    const std::int64_t shown = boxes == 6 ? amount / 100 : boxes == 5 ? amount / 1000 : amount;
    return shown == 0 ? QString(boxes, u'.') : QString::number(shown).rightJustified(boxes, u'.');
}

// 同非区分's two circles on each page: 同族会社, 非同族会社 (as printed, the header's shift added).
struct Schedule1KindMarks {
    double familyX, nonFamilyX, y;
};
inline Schedule1KindMarks schedule1KindMarks(const QString &page) {
    return page == schedule1A4Page ? Schedule1KindMarks{108, 124, 41} : Schedule1KindMarks{111, 127, 40};
}

} // namespace hz::test
