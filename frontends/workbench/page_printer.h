// SPDX-License-Identifier: MIT
#pragma once

// A page on paper or in a PDF: its title, its inputs as a heading, its
// curve when it has one, and its table.

#include <QString>

class QPagedPaintDevice;

namespace lqas {

class WorkbenchPage;

void PrintPage(const WorkbenchPage& page, QPagedPaintDevice& device);

// The reason it failed, or an empty string.
QString ExportPagePdf(const WorkbenchPage& page, const QString& path);

}  // namespace lqas
