#pragma once

#include "print/page.h"

#include <optional>

namespace hz {

// The room of a text whose box on the form an item printed above or below it reaches into: that item's ink ends at
// inkAbove or begins at inkBelow (millimetres of the layout, as the box). Over the program's drawing of the form,
// which draws a box formRuleClearance round that ink, the text's box is drawn from that box's rule: the room starts
// formRuleClearance under it or ends formRuleClearance above it, so that the text loses to the item no more height than
// the item's ink takes. Over a scan, the box as it is.
Page::TextBox roomBetweenItems(const Page &page, const Page::TextBox &box, std::optional<double> inkAbove,
                               std::optional<double> inkBelow = std::nullopt);

} // namespace hz
