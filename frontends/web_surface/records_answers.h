// SPDX-License-Identifier: MIT
#pragma once

// The files the page reads whole, a survey table and the Survey records
// page's three (records, areas, indicators), each read as the command
// line reads a file: the same limits, the same cut at an overlong line;
// and the records page's requests over them.

#include <array>
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "calc/tabulation.h"

namespace lqas {

class TSurveyFiles {
 public:
  TSurveyFiles();

  // Room for the first size bytes of a file, at most one beyond its limit;
  // nullptr for an unknown name.
  char* Buffer(std::string_view file, std::size_t size);
  std::size_t BufferSize(std::string_view file) const;

  // "read": the bytes copied in as "file": {} when read, else its
  // {"readFailure":…}. "given": false forgets the file instead.
  nlohmann::json Read(const nlohmann::json& request);

  // The survey table read, "" before one is.
  std::string_view SurveyTable() const;

  // "records-columns": {"columns":["_uuid",…]} or the records' fault.
  nlohmann::json Columns(const nlohmann::json& request) const;

  // "records-answers": the distinct answers of "column" with their
  // counts, {"answers":[["Yes","yes",3],…]} (as first spelled, folded,
  // count), or the records' fault.
  nlohmann::json Answers(const nlohmann::json& request) const;

  // "indicators-definitions": the indicators file read,
  // {"indicators":[{"name":…,"column":…,"lower":"50","upper":"80",
  // "classes":2,"answers":[["yes",0],…]}]} with the folded answers and
  // their kind (0 positive, 1 negative, 2 excluded), or its fault.
  nlohmann::json Definitions(const nlohmann::json& request) const;

  // "tabulate": the records tabulated as `lqas tabulate` does with the
  // "indicators" text given, "area-column", the error levels, "convention"
  // and the areas file when one is read: {"indicators":[…],"areas":[…
  // the first "row-limit"…],"count":N,"cells":[[…]],"summaries":[{"name":…,
  // "classes":2,"areas":2,"above":1,…,"coverage":"75.00",…}]}, the cells
  // marking three classes with "marks" ({low, moderate, high}); an error
  // level's fault, or a file's.
  nlohmann::json Tabulate(const nlohmann::json& request);

  // "tabulation-csv": the last tabulation as `lqas tabulate --format=csv`
  // writes it, with --overall when "overall" is true, for a spreadsheet;
  // "" when there is none.
  nlohmann::json TabulationCsv(const nlohmann::json& request) const;

  void OnProgress(std::function<void(double)> report) { progress_ = std::move(report); }

 private:
  struct TFile {
    const char* Name;
    std::size_t MaxBytes, MaxRowBytes;
    std::string Bytes{}, Text{};
    bool Given = false;
  };

  TFile* Find(std::string_view name);
  const TFile* Find(std::string_view name) const;

  std::array<TFile, 4> files_;
  std::optional<TTabulation> last_tabulation_;
  std::function<void(double)> progress_;
};

// "indicators-file": definitions made on the page,
// {"indicators":[{"name":…,"column":…,"lower":…,"upper":…,"classes":2,
// "positive":[…],"negative":[…],"excluded":[…]}]}, as the indicators file
// `lqas tabulate` reads: {"csv":…}.
nlohmann::json AnswerIndicatorsFile(const nlohmann::json& request);

// "indicators-overflow": whether those definitions are written as a file
// that reads back: {} when they are, else {"limit":"field","indicator":0,
// "bytes":1000,"answer":"yyy…"} ("field", "row" or "file"; "answer" as a
// message quotes it), for the page to refuse that marking.
nlohmann::json AnswerIndicatorsOverflow(const nlohmann::json& request);

}  // namespace lqas
