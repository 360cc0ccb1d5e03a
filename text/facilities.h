#pragma once

#include <QtGlobal>

#include <span>
#include <string_view>

namespace hz {

// The kinds of welfare and medical facilities a corporation runs, as names hold them (特別養護老人ホーム, 保育所,
// 訪問看護ステーション): each reads as one word wherever it stands in a name, so the dictionary's words inside it
// (特別|養護|老人|ホーム) are no place for a reader's break (text_parts.h).
std::span<const std::u16string_view> facilityKinds();

// The joints of a kind given by facilityKinds, where a reader breaks it when it must break (幼保連携型|認定こども園,
// 特別養護|老人ホーム), as offsets into it; none for a kind too short to break.
std::span<const qsizetype> facilityJoints(std::u16string_view kind);

} // namespace hz
