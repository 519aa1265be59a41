// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/message_filling.h"

namespace lqas {
namespace {

// The names a text fills in, without their ":grouped".
std::set<std::string> Names(std::string_view text) {
  std::set<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    std::string name(text.substr(open + 1, close - open - 1));
    names.insert(name.substr(0, name.find(':')));
  }
  return names;
}

// Every message in every language, with the values the English quotes, so
// that no language drops or invents one.
TEST(Catalogue, GivesEveryMessageInEveryLanguageWithTheSameValues) {
  for (const TCatalogueRow& row : CatalogueRows()) {
    const std::string_view english = row.Texts[kEnglishColumn];
    for (std::size_t language = 0; language < kCatalogueLanguages; ++language) {
      const std::string_view text = row.Texts[language];
      SCOPED_TRACE(std::string(kCatalogueCodes[language]) + ": " + std::string(english));
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(Names(text), Names(english));
      if (language != kEnglishColumn) {
        EXPECT_EQ(text.find(":grouped"), std::string_view::npos);
      }
    }
  }
}

TEST(Catalogue, HasOneCodePerLanguage) {
  const std::set<std::string_view> codes(kCatalogueCodes.begin(), kCatalogueCodes.end());
  EXPECT_EQ(codes.size(), kCatalogueLanguages);
  EXPECT_EQ(kCatalogueCodes[kEnglishColumn], "en");
}

// A quoted value is put in once, as it is, even where it looks like a
// name; a name without a value stays, so that the gap shows.
TEST(Catalogue, FillsEachNameOnceAndLeavesAMissingOneStanding) {
  const TMessageValue area{.Name = "area", .Value = std::string_view("{max}")};
  EXPECT_EQ(FilledMessage(TMessage::TooManyAnswers, kEnglishColumn, {&area, 1}),
            "the area \"{max}\" has more than {max} answers for the indicator \"{indicator}\"");
}

}  // namespace
}  // namespace lqas
