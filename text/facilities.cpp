#include "text/facilities.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace hz {

namespace {

// Each kind with "|" at its joints, where it breaks when it must: between the words a reader reads in it, the
// qualifier before the kind it qualifies (特別養護|老人ホーム, 小規模|多機能型|居宅介護). A kind that holds a shorter
// one (幼保連携型認定こども園, 認定こども園) is listed as well: the longest that matches counts, and it breaks at the
// joints of the kinds it is made of too (kinds()), so those need not be marked twice.
// clang-format off
constexpr std::u16string_view markedKinds[] = {
    // Care of the elderly.
    u"特別養護|老人ホーム", u"地域密着型|特別養護|老人ホーム", u"養護|老人ホーム", u"軽費|老人ホーム",
    u"有料|老人ホーム", u"住宅型|有料|老人ホーム", u"介護付|有料|老人ホーム", u"介護付き|有料|老人ホーム", u"老人ホーム",
    u"介護老人|保健施設", u"老人|保健施設", u"介護老人|福祉施設", u"地域密着型|介護老人|福祉施設", u"介護|医療院",
    u"介護療養型|医療施設", u"老人|デイサービス|センター", u"デイサービス|センター", u"老人|短期入所|施設",
    u"老人福祉|センター", u"老人介護|支援|センター", u"在宅介護|支援|センター", u"地域包括|支援|センター",
    u"居宅介護|支援|事業所", u"訪問介護|事業所", u"通所介護|事業所", u"認知症対応型|通所介護",
    u"小規模|多機能型|居宅介護", u"小規模多機能型|居宅介護|事業所", u"看護|小規模多機能型|居宅介護",
    u"看護|小規模多機能型|居宅介護|事業所", u"認知症対応型|共同生活介護", u"認知症対応型|共同生活介護|事業所",
    u"短期入所|生活介護", u"通所|リハビリテーション", u"訪問|リハビリテーション", u"サービス付き|高齢者向け|住宅",
    u"ケアハウス", u"グループホーム", u"ショートステイ", u"デイサービス", u"訪問看護|ステーション",
    // Disabilities.
    u"障害者|支援施設", u"障害福祉|サービス|事業所", u"障害者|就労支援|センター", u"就労継続|支援|事業所",
    u"就労移行|支援|事業所", u"地域活動|支援|センター", u"相談支援|事業所", u"福祉ホーム", u"福祉|作業所",
    u"障害児|入所施設", u"福祉型|障害児|入所施設", u"医療型|障害児|入所施設", u"生活介護|事業所",
    // Children.
    u"保育所", u"保育園", u"認定|こども園", u"幼保連携型|認定こども園", u"保育所型|認定こども園",
    u"幼稚園型|認定こども園", u"地方裁量型|認定こども園", u"小規模|保育事業所", u"事業所内|保育所",
    u"企業主導型|保育所", u"児童養護|施設", u"地域小規模|児童養護施設", u"乳児院", u"母子生活|支援施設",
    u"児童発達|支援|センター", u"児童心理|治療施設", u"児童自立|支援施設", u"児童家庭|支援|センター",
    u"自立援助|ホーム", u"放課後等|デイサービス", u"放課後|児童クラブ", u"学童|保育所", u"児童館", u"幼稚園",
    // Medical care.
    u"病院", u"診療所", u"クリニック", u"医院", u"歯科|医院", u"歯科|診療所", u"助産所", u"薬局", u"調剤|薬局",
    u"訪問看護|事業所", u"健診|センター", u"透析|センター",
};
// clang-format on

struct Kinds {
    std::vector<std::u16string> names;
    std::vector<std::u16string_view> views;
    std::unordered_map<std::u16string_view, std::vector<qsizetype>> joints;
};

const Kinds &kinds() {
    static const Kinds built = [] {
        Kinds k;
        k.names.reserve(std::size(markedKinds));
        std::vector<std::vector<qsizetype>> joints;
        for (const std::u16string_view marked : markedKinds) {
            std::u16string name;
            std::vector<qsizetype> at;
            for (const char16_t c : marked)
                if (c == u'|')
                    at.push_back(qsizetype(name.size()));
                else
                    name += c;
            k.names.push_back(std::move(name));
            joints.push_back(std::move(at));
        }
        // A kind made of kinds breaks at each of their joints: where a listed kind stands inside another between
        // two of its joints (or its ends), its joints are the other's too (看護|小規模多機能型居宅介護 with
        // 小規模|多機能型|居宅介護: 看護|小規模|多機能型|居宅介護). Until none is added, for kinds inside kinds.
        const auto isEdge = [&](std::size_t i, qsizetype at) {
            return at == 0 || at == qsizetype(k.names[i].size()) ||
                   std::find(joints[i].begin(), joints[i].end(), at) != joints[i].end();
        };
        for (bool added = true; added;) {
            added = false;
            for (std::size_t i = 0; i < k.names.size(); ++i)
                for (std::size_t j = 0; j < k.names.size(); ++j) {
                    if (i == j)
                        continue;
                    for (std::size_t at = k.names[i].find(k.names[j]); at != std::u16string::npos;
                         at = k.names[i].find(k.names[j], at + 1)) {
                        const auto from = qsizetype(at);
                        if (!isEdge(i, from) || !isEdge(i, from + qsizetype(k.names[j].size())))
                            continue;
                        for (const qsizetype joint : joints[j])
                            if (!isEdge(i, from + joint)) {
                                joints[i].push_back(from + joint);
                                added = true;
                            }
                    }
                }
        }
        for (std::size_t i = 0; i < k.names.size(); ++i) {
            std::sort(joints[i].begin(), joints[i].end());
            k.views.push_back(k.names[i]);
            k.joints.emplace(k.views.back(), std::move(joints[i]));
        }
        return k;
    }();
    return built;
}

} // namespace

std::span<const std::u16string_view> facilityKinds() { return kinds().views; }

std::span<const qsizetype> facilityJoints(std::u16string_view kind) {
    const auto found = kinds().joints.find(kind);
    if (found == kinds().joints.end())
        return {};
    return found->second;
}

} // namespace hz
