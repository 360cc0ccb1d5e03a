#include "text/loanwords.h"

namespace hz {

namespace {

// clang-format off
constexpr std::u16string_view loanwords[] = {
    // What a company is and where it stands.
    u"エンタープライゼス", u"アソシエイツ", u"ニッポン", u"アジア", u"ワイド", u"ヨーロッパ", u"メトロ", u"シティ",
    // Money, property and advice.
    u"インベストメンツ", u"アセッツ", u"エージェンツ", u"ファンズ", u"バンク", u"リース", u"リーシング", u"ペイメンツ",
    u"リアルティ", u"ハウス", u"ホーム", u"アーキテクツ", u"ガード",
    // Making things.
    u"テクノ", u"テック", u"サイエンシズ", u"マシナリー", u"マシン", u"ツール", u"ツールズ", u"パーツ",
    u"コンポーネンツ", u"メタル", u"メタルズ", u"プリンティング", u"デバイセズ", u"オプティクス", u"インテグレーター",
    // Computers and what they carry.
    u"ソフト", u"ネット", u"データ", u"ウェブ", u"アプリ",
    // Design, shows and learning.
    u"クリエイツ", u"アーツ", u"アート", u"レコーズ", u"ゲーム", u"ゲームス", u"ゲームズ", u"アカデミア", u"リソーシズ",
    u"ワーク", u"サービシズ", u"プラザ", u"ゲート", u"ポート", u"リンク", u"イベンツ",
    // Selling, carrying and travel.
    u"ストア", u"フーズ", u"フード", u"アグリ", u"レストランツ", u"カフェ", u"ホテル", u"ホテルズ", u"リゾーツ",
    u"ツアー", u"ツアーズ", u"カーゴ", u"ライン", u"ラインズ", u"オート", u"オートモーティブ",
    // Power, water and the environment.
    u"パワー", u"エンバイロメンタル", u"オイル", u"アース",
    // Health and care.
    u"ヘルス", u"ファーマ", u"ファーマシューティカル", u"ファーマシューティカルズ", u"ライフ", u"バイオ",
    u"ダイアグノスティクス", u"コスメ", u"コスメティクス", u"ナーシング",
    // What names say of themselves.
    u"エース", u"スター", u"ブライト", u"クロス",
    // Weddings, beauty and care of people.
    u"サロン", u"エステ", u"ネイル", u"ヘアー", u"ペット", u"ベビー", u"キッズ", u"シニア", u"ナース", u"ウェルフェア",
    u"ウェルビーイング",
    // Food, drink and leisure.
    u"コーヒー", u"ワイン", u"グリル", u"ゴルフ", u"シネマ",
    // Clothes, things and houses.
    u"リネン",
    // Learning, media and office work.
    u"ブックス", u"フォト", u"アナリティクス", u"ストラテジック", u"ギフト", u"アンド",
    // Words names are made of.
    u"マリン", u"アクア", u"ホライズン", u"コスモ",
    // The buildings companies keep their offices in, which end many an address.
    u"タワー", u"タワーズ", u"ヒルズ", u"パーク", u"コート", u"テラス", u"ハイツ", u"ミッドランド", u"リバー",
};
// clang-format on

} // namespace

std::span<const std::u16string_view> companyLoanwords() { return loanwords; }

} // namespace hz
