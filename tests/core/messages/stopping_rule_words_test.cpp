// SPDX-License-Identifier: MIT
#include "messages/stopping_rule_words.h"

#include <gtest/gtest.h>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks the sentence that tells interviewers when they may stop early. Plan builds a curtailed
// plan from a lot, its two decision rules, the side or sides on which stopping is allowed and how
// often the counts are looked at; StoppingRuleWords turns that into a sentence in the row's
// language. The numbers in the sentences follow from the sample size and the rules, so a changed
// row needs its ordinals worked out again.
constexpr TClusterParameter kIcc{.Kind = TClusterParameterKind::Icc, .Value = {1, 1}};

// The check defaults to a look after each person, so a row names it just where it wants a look per
// cluster.
TCurtailedPlan Plan(TLotDesign lot, std::int32_t dLow, std::int32_t dHigh, TCurtailment curtailment,
                    TCurtailCheck check = TCurtailCheck::Person) {
  return {.Lot = lot, .DLow = dLow, .DHigh = dHigh, .Curtailment = curtailment, .Check = check};
}

const TLotDesign kNineteen{.SampleSize = 19};
// Sixty people in all, which is the size the stopping counts are taken from: with a rule of 50,
// the 10th negative settles the class below.
const TLotDesign kSixByTen = ClusterLot({.Clusters = 6, .PerCluster = 10, .Parameter = kIcc});

struct WordsRow : test_support::TNamedRow {
  // Equal rules DLow and DHigh give two classes, above and below; different ones give low,
  // moderate and high.
  TCurtailedPlan plan;
  TLanguage language;
  const char* words;
};

class StoppingRules : public testing::TestWithParam<WordsRow> {};

// With n = 40 and rules 11 and 28, high is certain at positive 28 + 1 = 29, and low at negative 40
// - 11 = 29, when at most 11 positives remain possible.
TEST_P(StoppingRules, SayWhenInterviewingStops) {
  EXPECT_EQ(StoppingRuleWords(GetParam().plan, GetParam().language), GetParam().words);
}

// With n = 19 and rule 12, the 13th positive exceeds the rule, and the 7th negative leaves at most
// 12 positives. A simple sample has no clusters, so its row drops the words about a cluster's end.
// The English rows include 13th beside 21st and 51st, whose endings differ.
INSTANTIATE_TEST_SUITE_P(
    Rows, StoppingRules,
    testing::Values(
        WordsRow{"both_ways", Plan(kNineteen, 12, 12, TCurtailment::Full), TLanguage::English,
                 "stop above at the 13th positive, below at the 7th negative"},
        WordsRow{"above_only", Plan(kNineteen, 12, 12, TCurtailment::Above), TLanguage::English,
                 "stop above at the 13th positive"},
        WordsRow{"below_only", Plan(kNineteen, 12, 12, TCurtailment::Below), TLanguage::English,
                 "stop below at the 7th negative"},
        WordsRow{"twenty_first_and_ninth", Plan({.SampleSize = 29}, 20, 20, TCurtailment::Full),
                 TLanguage::English, "stop above at the 21st positive, below at the 9th negative"},
        WordsRow{"low_high_and_moderate", Plan({.SampleSize = 40}, 11, 28, TCurtailment::Full),
                 TLanguage::English,
                 "stop low at the 29th negative, high at the 29th positive, moderate once neither can be "
                 "reached"},
        WordsRow{"high_only", Plan({.SampleSize = 40}, 11, 28, TCurtailment::Above), TLanguage::English,
                 "stop high at the 29th positive"},
        WordsRow{"low_only", Plan({.SampleSize = 40}, 11, 28, TCurtailment::Below), TLanguage::English,
                 "stop low at the 29th negative"},
        WordsRow{
            "at_a_clusters_end", Plan(kSixByTen, 50, 50, TCurtailment::Full, TCurtailCheck::Cluster),
            TLanguage::English,
            "stop above at the 51st positive, below at the 10th negative, looking only at a cluster's end"},
        WordsRow{"a_simple_sample_looked_at_per_cluster",
                 Plan(kNineteen, 12, 12, TCurtailment::Full, TCurtailCheck::Cluster), TLanguage::English,
                 "stop above at the 13th positive, below at the 7th negative"},
        WordsRow{"french", Plan(kNineteen, 0, 0, TCurtailment::Full), TLanguage::French,
                 "arrêter\u00a0: au-dessus au 1er positif, en dessous au 19e négatif"},
        WordsRow{
            "french_three_classes_per_cluster",
            Plan(kSixByTen, 11, 28, TCurtailment::Full, TCurtailCheck::Cluster), TLanguage::French,
            "arrêter\u00a0: faible au 49e négatif, élevée au 29e positif, moyenne dès qu'aucune des deux ne "
            "peut plus être atteinte, en ne regardant qu'à la fin d'une grappe"},
        WordsRow{"spanish", Plan(kNineteen, 12, 12, TCurtailment::Full), TLanguage::Spanish,
                 "detener: por encima en el 13.\u00ba positivo, por debajo en el 7.\u00ba negativo"},
        WordsRow{"portuguese_per_cluster",
                 Plan(kSixByTen, 50, 50, TCurtailment::Below, TCurtailCheck::Cluster), TLanguage::Portuguese,
                 "parar: abaixo no 10.\u00ba negativo, verificando apenas no fim de cada conglomerado"}),
    test_support::RowName());

TEST(CurtailedCounts, WarnOfTheBiasInEachLanguage) {
  EXPECT_EQ(
      CurtailedCountsWarning(TLanguage::English),
      "Curtailed counts bias a coverage estimate: the areas stopped early are not a random sample of their "
      "size.");
  // The translations are not pinned word for word; this catches a language that falls back to the
  // English text.
  for (TLanguage language : {TLanguage::French, TLanguage::Spanish, TLanguage::Portuguese})
    EXPECT_NE(CurtailedCountsWarning(language), CurtailedCountsWarning(TLanguage::English));
}

}  // namespace
}  // namespace lqas
