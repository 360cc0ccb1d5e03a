#pragma once

#include <span>
#include <string_view>

namespace hz {

// The loanwords that company names are made of, in katakana (テクノ, アーツ, エンタープライゼス), that the
// distribution's dictionary (katakana_words.h) lacks, or holds only as a word of three characters, which it counts only
// where no longer words read a run (タワー, パーク, ホーム): these are words wherever they stand. Where the dictionary's
// file is missing, the list and ICU's dictionary read a katakana run alone (text_parts.h). Each has three characters or
// more, as a katakana word a line may begin with must have, and begins with a character a line may begin with.
std::span<const std::u16string_view> companyLoanwords();

} // namespace hz
