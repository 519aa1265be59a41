// SPDX-License-Identifier: MIT
// The page's way into the core: one request as JSON text, its result as
// JSON text valid until the next call, and the few buffers a request
// reads from or leaves beside its result (see TWebSurface).

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "web_surface/web_surface.h"

// The share of a long read done, to the page's onProgress when it set
// one: a worker posts it to the page as it goes.
EM_JS(void, lqas_report_progress, (double share), {
  if (Module.onProgress) Module.onProgress(share);
});

namespace {

// The page's one surface, as long as the module lives.
lqas::TWebSurface& Surface() {
  static lqas::TWebSurface surface = [] {
    lqas::TWebSurface made;
    made.OnProgress(lqas_report_progress);
    return made;
  }();
  return surface;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lqas_request(const char* request) {
  static std::string result;
  result = Surface().Respond(std::string_view(request));
  return result.c_str();
}

// Room for the first size bytes of a file ("survey", "records", "areas",
// "indicators"), for the page to copy in before a "read" request.
EMSCRIPTEN_KEEPALIVE char* lqas_file_buffer(const char* file, double size) {
  // No file the core reads is near 2 GB: the cast stays in range.
  return Surface().FileBuffer(file, static_cast<std::size_t>(size < 0 ? 0 : size > 2e9 ? 2e9 : size));
}

EMSCRIPTEN_KEEPALIVE double lqas_file_buffer_size(const char* file) {
  return static_cast<double>(Surface().FileBufferSize(file));
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* lqas_plan_rows() { return Surface().PlanRows().data(); }

EMSCRIPTEN_KEEPALIVE const std::int32_t* lqas_rule_cells() { return Surface().RuleCells().data(); }

}  // extern "C"
