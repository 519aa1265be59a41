// SPDX-License-Identifier: MIT
#include "web_surface/plot_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace lqas {
namespace {

// Rounds to the nearest tenth by way of whole tenths: 103.46 becomes 1034.6, then 1035, then
// 103.5.
double Pixels(double value) { return std::round(value * 10) / 10; }

nlohmann::json PointJson(const TPlotPoint& point) { return {Pixels(point.X), Pixels(point.Y)}; }

nlohmann::json BoxJson(const TPlotBox& box) {
  return {Pixels(box.Left), Pixels(box.Top), Pixels(box.Width), Pixels(box.Height)};
}

// A tick's value is cut to a whole number while its position keeps a tenth of a pixel, so a value
// of 12.5 would be sent as 12.
nlohmann::json TicksJson(const std::vector<TAxisTick>& ticks) {
  nlohmann::json list = nlohmann::json::array();
  for (const TAxisTick& tick : ticks) list.push_back({static_cast<int>(tick.Value), Pixels(tick.Position)});
  return list;
}

// These braces hold pairs led by a name, so each mark becomes an object, where the bare numbers of
// a point or a box become a list.
nlohmann::json MarksJson(const std::vector<TErrorMark>& marks) {
  nlohmann::json list = nlohmann::json::array();
  for (const TErrorMark& mark : marks)
    list.push_back({{"from", PointJson(mark.Line.From)},
                    {"to", PointJson(mark.Line.To)},
                    {"pAbove", static_cast<int>(mark.PAbovePercent)},
                    {"lower", mark.AtLowerStandard}});
  return list;
}

}  // namespace

nlohmann::json PlotLineJson(const std::vector<TPlotPoint>& line) {
  nlohmann::json list = nlohmann::json::array();
  for (const TPlotPoint& point : line) list.push_back(PointJson(point));
  return list;
}

// Curves, labels and ticks keep the layout's order, so the page can match a line to its curve by
// place. Lists with nothing in them are sent as [], and a legend that was not placed as null.
nlohmann::json PlotLayoutJson(const TOcPlotLayout& layout) {
  nlohmann::json standards = nlohmann::json::array(), lines = nlohmann::json::array(),
                 labels = nlohmann::json::array();
  // Only the x of the line's start is sent; the page has the plot's top and height from "area".
  for (const TPlotLine& line : layout.StandardLines) standards.push_back(Pixels(line.From.X));
  for (const auto& curve : layout.Curves) lines.push_back(PlotLineJson(curve));
  for (const TPlotBox& box : layout.MarkLabels) labels.push_back(BoxJson(box));
  return {{"area", BoxJson({layout.Left, layout.Top, layout.Width, layout.Height})},
          {"xTicks", TicksJson(layout.XTicks)},
          {"yTicks", TicksJson(layout.YTicks)},
          {"standards", std::move(standards)},
          {"marks", MarksJson(layout.ErrorMarks)},
          {"crossings", PlotLineJson(layout.Crossings)},
          {"lines", std::move(lines)},
          {"labels", std::move(labels)},
          {"legend", layout.Legend ? BoxJson(*layout.Legend) : nlohmann::json()}};
}

}  // namespace lqas
