// SPDX-License-Identifier: MIT
// The Survey records page's requests over the files it copies in.

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "calc/domain_limits.h"
#include "tests/support/named_rows.h"
#include "tests/support/tabulation_fixture.h"
#include "web_surface/web_surface.h"

namespace lqas {
namespace {

using nlohmann::json;
using namespace test_support;

// Exercises the requests that work on files copied into the surface. A file goes in by asking for
// its buffer by name, filling it and then sending a read request; later requests use what was
// read. The surface also keeps the last tabulation, from which the CSV is written, and drops it
// when a file is read again. The fixture loads three files before each of its tests, and the tests
// at the end use a surface of their own.
json Read(TWebSurface& surface, std::string_view file, std::string_view bytes) {
  char* buffer = surface.FileBuffer(file, bytes.size());
  // The buffer can be smaller than the file, since it stops one byte past the size limit; only
  // what fits is copied.
  std::memcpy(buffer, bytes.data(), std::min(bytes.size(), surface.FileBufferSize(file)));
  return surface.Respond(json{{"kind", "read"}, {"file", file}});
}

// The fixture's three files read.
class RecordsRequests : public testing::Test {
 protected:
  // An empty object is the answer to a read that went well. A failed ASSERT in SetUp keeps the
  // test body from running.
  void SetUp() override {
    ASSERT_EQ(Read(surface_, "records", kFixtureRecords), json::object());
    ASSERT_EQ(Read(surface_, "areas", kFixtureAreas), json::object());
    ASSERT_EQ(Read(surface_, "indicators", kFixtureIndicators), json::object());
  }

  // A request that succeeds as it stands; more replaces whole top-level fields, so a caller giving
  // marks must give all the marks it needs.
  json Tabulate(json more = json::object()) {
    json request{{"kind", "tabulate"},
                 {"indicators", kFixtureIndicators},
                 {"area-column", kFixtureAreaColumn},
                 {"upper-error-level", "10"},
                 {"lower-error-level", "10"},
                 {"row-limit", 2},
                 {"marks", {{"low", "B"}, {"moderate", "M"}, {"high", "A"}}}};
    request.update(more);
    return surface_.Respond(request);
  }

  // GoogleTest makes a new fixture for each test, so files and tabulations do not pass from one
  // test to the next.
  TWebSurface surface_;
};

TEST_F(RecordsRequests, GiveTheRecordsHeaderTrimmed) {
  // The first name comes out without the byte-order mark and quotes that precede it in the file.
  EXPECT_EQ(surface_.Respond(json{{"kind", "records-columns"}})["columns"],
            json::array({"_uuid", "Supervision area", "child_vaccinated", "bednet_use", "remarks"}));
}

TEST_F(RecordsRequests, CountAColumnsAnswersAsFirstSpelledAndFolded) {
  const json answers =
      surface_.Respond(json{{"kind", "records-answers"}, {"column", "child_vaccinated"}})["answers"];
  ASSERT_FALSE(answers.empty());
  // Six records fold to yes: r01, r02 with its trailing space, r05, r08, r09 and r10. The spelling
  // shown is that of r01.
  EXPECT_EQ(answers[0], json::array({"Yes", "yes", 6}));
}

TEST_F(RecordsRequests, ReadTheIndicatorsFileAsDefinitions) {
  const json indicators = surface_.Respond(json{{"kind", "indicators-definitions"}})["indicators"];
  ASSERT_EQ(indicators.size(), 2U);
  EXPECT_EQ(indicators[1]["name"], "Bed net");
  EXPECT_EQ(indicators[1]["classes"], 3);
  EXPECT_EQ(indicators[0]["answers"][0], json::array({"yes", 0}));
}

TEST_F(RecordsRequests, TabulateInTheAreasFilesOrderUpToTheRowLimit) {
  const json result = Tabulate();
  // The count covers Sud, Nord and Est, though the row limit of 2 leaves Est out of the lists.
  EXPECT_EQ(result["count"], 3);
  EXPECT_EQ(result["areas"], json::array({"Sud", "Nord"}));
  EXPECT_EQ(result["indicators"], json::array({"Measles", "Bed net"}));
  ASSERT_EQ(result["summaries"].size(), 2U);
  EXPECT_EQ(result["summaries"][1]["classes"], 3);
  EXPECT_TRUE(result["summaries"][0].contains("coverage"));
}

TEST_F(RecordsRequests, KeepTheLastTabulationForItsCsvUntilAFileChanges) {
  // Reading the files is not enough: there is no CSV until a tabulation has been made.
  EXPECT_EQ(surface_.Respond(json{{"kind", "tabulation-csv"}})["csv"], "");
  Tabulate();
  EXPECT_NE(surface_.Respond(json{{"kind", "tabulation-csv"}})["csv"], "");
  EXPECT_NE(surface_.Respond(json{{"kind", "tabulation-csv"}, {"overall", true}})["csv"],
            surface_.Respond(json{{"kind", "tabulation-csv"}})["csv"]);
  // The same bytes are read again, and that alone is enough to drop the tabulation.
  Read(surface_, "areas", kFixtureAreas);
  EXPECT_EQ(surface_.Respond(json{{"kind", "tabulation-csv"}})["csv"], "");
}

TEST_F(RecordsRequests, ForgetTheAreasFileWhenNoneIsGiven) {
  // A buffer of size 0 and given set to false together take back the areas file read in SetUp.
  surface_.FileBuffer("areas", 0);
  surface_.Respond(json{{"kind", "read"}, {"file", "areas"}, {"given", false}});
  // Nord now comes first, where the areas file had put Sud.
  EXPECT_EQ(Tabulate()["areas"], json::array({"Nord", "Sud"}));
}

struct RefusalRow : TNamedRow {
  json more;
  const char* key;  // of the result
  // Holds a field's name instead of a file's when key is faults.
  const char* file;
  const char* reason;
};

// WithParamInterface adds the parameter alone, because RecordsRequests already derives from
// testing::Test.
class TabulationRefusals : public RecordsRequests, public testing::WithParamInterface<RefusalRow> {};

TEST_P(TabulationRefusals, NameTheFileOrTheField) {
  const json result = Tabulate(GetParam().more);
  ASSERT_TRUE(result.contains(GetParam().key)) << result.dump();
  // Field faults come as an array, of which the first is taken; a file fault is a single object.
  const json& fault = result[GetParam().key].is_array() ? result[GetParam().key][0] : result[GetParam().key];
  // value gives an empty string for a missing key, so a wrong shape fails the comparison and does
  // not throw.
  EXPECT_EQ(fault.value(result.contains("faults") ? "field" : "file", ""), GetParam().file);
  EXPECT_EQ(fault["reason"], GetParam().reason);
  EXPECT_FALSE(fault["message"].get<std::string>().empty());
}

const RefusalRow kRefusals[] = {
    {{"an_error_level_out_of_range"},
     {{"upper-error-level", "30"}},
     "faults",
     "upper-error-level",
     "error-level-out-of-range"},
    {{"a_records_column_missing"}, {{"area-column", "district"}}, "fileFault", "records", "column-missing"},
    {{"indicators_without_one"},
     {{"indicators", "indicator,column,positive,negative,lower,upper\n"}},
     "fileFault",
     "indicators",
     "no-indicators"},
};

INSTANTIATE_TEST_SUITE_P(WebSurface, TabulationRefusals, testing::ValuesIn(kRefusals), RowName());

TEST(FileReading, RefusesAFileLargerThanTheCoreReads) {
  TWebSurface surface;
  std::string bytes;
  while (bytes.size() <= kMaxIndicatorsFileBytes) bytes += "a,b\n";
  // The loop stops at the first size above the limit, yet a buffer is still handed out; the
  // refusal comes only with the read request.
  EXPECT_EQ(surface.FileBuffer("indicators", bytes.size()) != nullptr, true);
  // One byte more than the limit is enough to tell that the file is too large, without holding all
  // of it.
  EXPECT_EQ(surface.FileBufferSize("indicators"), kMaxIndicatorsFileBytes + 1);
  const json result = Read(surface, "indicators", bytes);
  EXPECT_EQ(result["readFailure"]["largerThan"], "1 MiB");
}

TEST(FileReading, KnowsNoOtherFile) {
  TWebSurface surface;
  EXPECT_EQ(surface.FileBuffer("photos", 10), nullptr);
  // A file name the surface does not know is refused with no field to mark, and the null buffer
  // above must not be written to.
  EXPECT_EQ(surface.Respond(json{{"kind", "read"}, {"file", "photos"}}), json({{"faults", json::array()}}));
}

TEST(IndicatorsWritten, AsTheFileTabulateReads) {
  TWebSurface surface;
  const json definitions = {{"indicators",
                             {{{"name", "Q1"},
                               {"column", "q1"},
                               {"lower", "50"},
                               {"upper", "80"},
                               {"classes", 2},
                               {"positive", {"yes", "oui"}},
                               {"negative", {"no"}},
                               {"excluded", json::array()}}}}};
  json request = definitions;
  request["kind"] = "indicators-file";
  const std::string csv = surface.Respond(request)["csv"];
  // Two positive answers share one CSV cell, joined by a bar.
  EXPECT_NE(csv.find("Q1,q1,yes|oui,no"), std::string::npos) << csv;
  // The same definitions are sent again under another kind; an empty object means there is no
  // overflow to report.
  request["kind"] = "indicators-overflow";
  request["answer"] = "yes";
  EXPECT_EQ(surface.Respond(request), json::object());
}

}  // namespace
}  // namespace lqas
