// SPDX-License-Identifier: MIT
#pragma once

// A file written whole or not at all: a failed write leaves what was there.

#include <QString>
#include <string>

#include "workbench/file_reading.h"

namespace lqas {

// Why the file was not written, worded when shown; none when it was.
TFileProblem WriteWholeFile(const QString& path, const std::string& bytes);

}  // namespace lqas
