#pragma once

#include "text/japanese_text.h"

#include <QFont>
#include <QString>

#include <vector>

// A text set in lines for a width, each line ending where a reader breaks: the message boxes and labels of the
// windows, which would otherwise leave Japanese to the widget, and the widget breaks it between any two characters.
namespace hz {

// Where each line of s but the last ends, as offsets into s, when it is set in lines no wider than width (in the
// font's pixels). A "\n" of s ends a line where it stands (its offset is where the line ends; the next begins after
// it). Otherwise a line ends at the last place before the width where a reader breaks (readersEnd: between parts or
// words, else inside a word where a line may break), and only where it has none at the width; blanks at a line's end
// hang past the width. Read as kind, with a name inside 「」 of prose read as a name.
std::vector<qsizetype> lineEnds(const QString &s, const QFont &font, double width, TextKind kind = TextKind::prose);

// s with "\n" at each end of lineEnds that s does not already hold, the blanks that hang at a line's end left off.
QString inLines(const QString &s, const QFont &font, double width, TextKind kind = TextKind::prose);

} // namespace hz
