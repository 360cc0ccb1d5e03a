#include "print/room_between_items.h"

namespace hz {

Page::TextBox roomBetweenItems(const Page &page, const Page::TextBox &box, std::optional<double> inkAbove,
                               std::optional<double> inkBelow) {
    // Over a scan the room is the box itself: the scan's rules are the form's, not drawn round the items.
    if (page.overScan())
        return box;
    Page::TextBox room = page.roomInFormBox(box);
    if (inkAbove)
        room.top = *inkAbove + 2 * formRuleClearance;
    if (inkBelow)
        room.bottom = *inkBelow - 2 * formRuleClearance;
    return room;
}

} // namespace hz
