// SPDX-License-Identifier: MIT
#include "web_surface/web_surface.h"

#include <nlohmann/json.hpp>
#include <string>

#include "web_surface/defaults_answer.h"
#include "web_surface/design_answers.h"
#include "web_surface/fault_json.h"
#include "web_surface/plan_answers.h"
#include "web_surface/request_text.h"
#include "web_surface/sleac_answers.h"
#include "web_surface/survey_answers.h"

namespace lqas {

namespace {

// "file-fault-words": a file's "fault" as a result gave it, worded again
// in the request's language: {"message":…,"text":…}.
nlohmann::json FileFaultWords(const nlohmann::json& request) {
  const auto given = request.find("fault");
  // The fault comes from the page, so it may be absent or not have the expected form; either way
  // there is no value and the reply is an empty list of faults.
  const auto fault = given != request.end() ? CsvFaultFromJson(*given) : std::nullopt;
  if (!fault) return {{"faults", nlohmann::json::array()}};
  // The file's name is left empty because only the message and the text are taken from the result.
  const nlohmann::json worded = FileFaultResult("", *fault, RequestLanguage(request))["fileFault"];
  return {{"message", worded["message"]}, {"text", worded["text"]}};
}

}  // namespace

TWebSurface::TWebSurface() = default;

// Picks the answer by "kind". Most answers depend on the request alone; the rest meet through the
// members: files read, the last grid and tabulation, plan rows and curves. Order matters for
// those, as "classify" uses the survey table that an earlier "read" took in, and "tabulation-csv"
// the result of an earlier "tabulate".
nlohmann::json TWebSurface::Respond(const nlohmann::json& request) {
  // Text that failed to parse ends here too, because the discarded value it leaves is not an
  // object.
  if (!request.is_object()) return {{"faults", nlohmann::json::array()}};
  // A missing kind, or one that is not text, is "" and falls through to the last return.
  const std::string kind = FieldText(request, "kind");
  if (kind == "defaults") return AnswerDefaults(request);
  if (kind == "plans") return AnswerPlans(request, plan_rows_);
  if (kind == "plans-csv") return AnswerPlansCsv(request);
  // Shares curves_ with "oc-plot" below, so both work on the same kept curves.
  if (kind == "curve") return AnswerCurve(request, curves_);
  if (kind == "oc") return AnswerOc(request);
  if (kind == "oc-csv") return AnswerOcCsv(request);
  if (kind == "oc-plot") return AnswerOcPlot(request, curves_);
  if (kind == "rules") return rules_.Grid(request);
  // Needs no instance, unlike its two neighbours, which share the grid kept in rules_.
  if (kind == "rules-check") return TRuleAnswers::Check(request);
  if (kind == "rules-csv") return rules_.Csv(request);
  if (kind == "read") return files_.Read(request);
  // Before a survey table is read this passes "", and the classification answers for an empty
  // table.
  if (kind == "classify") return AnswerClassify(request, files_.SurveyTable());
  if (kind == "classify-check") return AnswerClassifyCheck(request);
  if (kind == "classify-area") return AnswerClassifyArea(request);
  if (kind == "classify-csv") return AnswerClassifyCsv(request, files_.SurveyTable());
  if (kind == "records-columns") return files_.Columns(request);
  if (kind == "records-answers") return files_.Answers(request);
  if (kind == "indicators-definitions") return files_.Definitions(request);
  if (kind == "indicators-file") return AnswerIndicatorsFile(request);
  if (kind == "indicators-overflow") return AnswerIndicatorsOverflow(request);
  if (kind == "tabulate") return files_.Tabulate(request);
  if (kind == "tabulation-csv") return files_.TabulationCsv(request);
  if (kind == "file-fault-words") return FileFaultWords(request);
  // The designs beyond the simple random sample.
  if (kind == "design-plans") return AnswerDesignPlans(request);
  if (kind == "design-curve") return AnswerDesignCurve(request);
  if (kind == "design-rules") return AnswerDesignRules(request);
  if (kind == "design-curve-plot") return AnswerDesignCurvePlot(request);
  if (kind == "sleac") return AnswerSleac(request);
  // An unknown kind gets the same empty list of faults as a malformed request, so the caller
  // receives an object in either case.
  return {{"faults", nlohmann::json::array()}};
}

// Parses without exceptions, so malformed text reaches the other Respond as a discarded value. The
// replacing handler matters as well: by default dump throws on text that is not UTF-8, and one
// such byte in an area's name would cost the whole reply.
std::string TWebSurface::Respond(std::string_view request) {
  // Bytes a file holds that are not UTF-8 come out as U+FFFD, as the page
  // would decode them anyway.
  return Respond(nlohmann::json::parse(request, nullptr, false))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// First step of handing over a file: its bytes are written into this buffer, and a "read" request
// with the same name then takes them in through the same files_.
char* TWebSurface::FileBuffer(std::string_view file, std::size_t size) { return files_.Buffer(file, size); }

std::size_t TWebSurface::FileBufferSize(std::string_view file) const { return files_.BufferSize(file); }

}  // namespace lqas
