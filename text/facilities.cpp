#include "text/facilities.h"

namespace hz {

namespace {

// A kind that holds a shorter one (幼保連携型認定こども園, 認定こども園) is listed as well: the longest that matches
// counts.
// clang-format off
constexpr std::u16string_view facilities[] = {
    // Care of the elderly.
    u"特別養護老人ホーム", u"地域密着型特別養護老人ホーム", u"養護老人ホーム", u"軽費老人ホーム", u"有料老人ホーム",
    u"住宅型有料老人ホーム", u"介護付有料老人ホーム", u"介護付き有料老人ホーム", u"老人ホーム",
    u"介護老人保健施設", u"老人保健施設", u"介護老人福祉施設", u"介護医療院", u"介護療養型医療施設",
    u"老人デイサービスセンター", u"デイサービスセンター", u"老人短期入所施設", u"老人福祉センター",
    u"老人介護支援センター", u"在宅介護支援センター", u"地域包括支援センター", u"居宅介護支援事業所",
    u"訪問介護事業所", u"通所介護事業所", u"小規模多機能型居宅介護事業所", u"看護小規模多機能型居宅介護事業所",
    u"認知症対応型共同生活介護事業所", u"サービス付き高齢者向け住宅", u"ケアハウス", u"グループホーム",
    u"ショートステイ", u"デイサービス", u"訪問看護ステーション",
    // Disabilities.
    u"障害者支援施設", u"障害福祉サービス事業所", u"障害者就労支援センター", u"就労継続支援事業所",
    u"就労移行支援事業所", u"地域活動支援センター", u"相談支援事業所", u"福祉ホーム", u"福祉作業所",
    // Children.
    u"保育所", u"保育園", u"認定こども園", u"幼保連携型認定こども園", u"小規模保育事業所", u"事業所内保育所",
    u"児童養護施設", u"乳児院", u"母子生活支援施設", u"児童発達支援センター", u"放課後等デイサービス",
    u"放課後児童クラブ", u"学童保育所", u"児童館", u"幼稚園",
    // Medical care.
    u"病院", u"診療所", u"クリニック", u"医院", u"歯科医院", u"歯科診療所", u"助産所", u"薬局", u"調剤薬局",
    u"訪問看護事業所", u"健診センター", u"透析センター",
};
// clang-format on

} // namespace

std::span<const std::u16string_view> facilityKinds() { return facilities; }

} // namespace hz
