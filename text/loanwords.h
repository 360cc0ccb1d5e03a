#pragma once

#include <span>
#include <string_view>

namespace hz {

// The loanwords that company names are made of, in katakana (テクノ, ソリューションズ, インテグレーション), each with
// its plural and its form with or without a closing ー where names use them. The dictionary knows few of them run
// together and reads one word's end and the next one's start as a third word; where these make up a katakana run
// whole, they are its words (text_parts.h). Each has three characters or more, as a katakana word a line may begin
// with must have, and begins with a character a line may begin with.
std::span<const std::u16string_view> companyLoanwords();

} // namespace hz
