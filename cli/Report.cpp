#include "cli/Report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "cli/Options.h"
#include "common/Language.h"
#include "maze/Method.h"

namespace cli {

namespace {

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string integer(double value) { return std::to_string(std::llround(value)); }

// Columns on a terminal: UTF-8 continuation bytes take none (the text holds no wide characters).
size_t columns(const std::string& text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string padLeft(const std::string& text, size_t width) {
  const size_t w = columns(text);
  return std::string(w < width ? width - w : 0, ' ') + text;
}

std::string padRight(const std::string& text, size_t width) {
  const size_t w = columns(text);
  return text + std::string(w < width ? width - w : 0, ' ');
}

// The shortest text that reads back as the same double.
std::string number(double value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "0";
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string grid(int32_t cols, int32_t rows) {
  return std::to_string(cols) + "x" + std::to_string(rows);
}

// A square maze by its cells, as always; the others by their shape and rooms (-s's numbers).
std::string sizeOf(const maze::Layout& layout, int32_t cols, int32_t rows) {
  switch (layout.shape()) {
    case maze::Shape::Square: return grid(cols, rows);
    case maze::Shape::Circle: return "circle " + std::to_string(layout.across()) + " rings";
    case maze::Shape::Hex:
    case maze::Shape::Triangle:
    case maze::Shape::Masked: break;
  }
  return std::string(shapeName(layout.shape())) + " " + grid(layout.across(), layout.down());
}

// The same as JSON members; a square maze's as they always were.
std::string sizeJson(const maze::Layout& layout, int32_t cols, int32_t rows) {
  if (layout.shape() == maze::Shape::Square)
    return "\"cols\": " + std::to_string(cols) + ", \"rows\": " + std::to_string(rows);
  const std::string shape = "\"shape\": " + quoted(shapeName(layout.shape())) + ", ";
  if (layout.shape() == maze::Shape::Circle)
    return shape + "\"rings\": " + std::to_string(layout.across());
  return shape + "\"cols\": " + std::to_string(layout.across()) +
         ", \"rows\": " + std::to_string(layout.down());
}

}  // namespace

std::string statsText(const maze::Run& run, const maze::Statistics& stats) {
  std::string text = std::string(run.method() ? run.method()->id : "maze") + " " +
                     sizeOf(run.layout(), run.grid().cols(), run.grid().rows()) + " number " +
                     std::to_string(run.number()) +
                     "; shares of the rooms, the route's of the open cells\n";
  const auto list = maze::statisticList(run.layout().shape());
  // Ten columns hold every square figure's id; a triangle's other corridors need more.
  size_t idWidth = 10;
  for (const maze::Statistic& s : list)
    if (!s.percent) idWidth = std::max(idWidth, columns(s.id) + 1);
  for (size_t i = 0; i < list.size(); ++i) {
    const maze::Statistic& count = list[i];
    if (count.percent) continue;
    // A share follows the count it is a share of, and goes beside it.
    const bool shared = i + 1 < list.size() && list[i + 1].percent;
    const std::string share = shared ? format("%.1f %%", list[i + 1].value(stats)) : "";
    text += padRight(count.id, idWidth) + padLeft(integer(count.value(stats)), 10) +
            padLeft(share, 9) + "  " + common::mazeText(count.name).toStdString() + "\n";
  }
  return text;
}

std::string statsJson(const maze::Run& run, const maze::Statistics& stats) {
  const maze::Method* method = run.method();
  std::string text = "{\"method\": " + quoted(method ? method->id : "") +
                     ", \"name\": " + quoted(method ? method->name : "") + ", " +
                     sizeJson(run.layout(), run.grid().cols(), run.grid().rows()) +
                     ", \"number\": " + std::to_string(run.number()) + ",\n \"statistics\": {";
  bool first = true;
  for (const maze::Statistic& s : maze::statisticList(run.layout().shape())) {
    const double value = s.value(stats);
    text += std::string(first ? "\n" : ",\n") + "  " + quoted(s.id) + ": " +
            (s.percent ? number(value) : integer(value));
    first = false;
  }
  return text + "}}\n";
}

std::string comparisonText(const maze::CompareRequest& request,
                           const maze::Comparison& comparison) {
  const auto list = maze::statisticList(comparison.shape);
  std::vector<std::vector<std::string>> rows;
  rows.push_back({"method"});
  for (const maze::Statistic& s : list) rows.front().push_back(s.id);
  for (const maze::MethodSummary& m : comparison.methods) {
    std::vector<std::string> row{m.method->id};
    for (const maze::Summary& f : m.figures)
      row.push_back(format("%.1f", f.mean) + " ± " + format("%.1f", f.sd));
    rows.push_back(std::move(row));
  }
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], columns(row[c]));

  const maze::Layout layout = request.arrangement();
  std::string which = "each method";
  if (!comparison.skipped.empty())
    which += " that runs on " + std::string(shapeName(layout.shape())) + " (" +
             std::to_string(comparison.methods.size()) + " of " +
             std::to_string(comparison.methods.size() + comparison.skipped.size()) + ")";
  std::string text =
      sizeOf(layout, request.cols, request.rows) + ", maze numbers " +
      std::to_string(request.firstNumber) + " to " +
      std::to_string(request.firstNumber + static_cast<uint64_t>(request.count) - 1) + " of " +
      which + ": mean ± standard deviation\n";
  for (const auto& row : rows) {
    text += padRight(row[0], widths[0]);
    for (size_t c = 1; c < row.size(); ++c) text += "  " + padLeft(row[c], widths[c]);
    text += "\n";
  }
  return text;
}

std::string comparisonJson(const maze::CompareRequest& request,
                           const maze::Comparison& comparison) {
  const auto list = maze::statisticList(comparison.shape);
  std::string text = "{" + sizeJson(request.arrangement(), request.cols, request.rows) +
                     ", \"count\": " + std::to_string(request.count) +
                     ", \"first_number\": " + std::to_string(request.firstNumber);
  if (!comparison.skipped.empty()) {
    text += ", \"skipped\": [";
    for (size_t m = 0; m < comparison.skipped.size(); ++m)
      text += (m ? ", " : "") + quoted(comparison.skipped[m]->id);
    text += "]";
  }
  text += ",\n \"methods\": [";
  for (size_t m = 0; m < comparison.methods.size(); ++m) {
    const maze::MethodSummary& method = comparison.methods[m];
    text += std::string(m ? ",\n" : "\n") + "  {\"method\": " + quoted(method.method->id) +
            ", \"name\": " + quoted(method.method->name) + ", \"statistics\": {";
    for (size_t f = 0; f < method.figures.size() && f < list.size(); ++f) {
      const maze::Summary& s = method.figures[f];
      text += std::string(f ? ",\n" : "\n") + "    " + quoted(list[f].id) +
              ": {\"mean\": " + number(s.mean) + ", \"sd\": " + number(s.sd) +
              ", \"min\": " + number(s.min) + ", \"max\": " + number(s.max) + "}";
    }
    text += "}}";
  }
  return text + "]}\n";
}

namespace {

std::string solverMazes(const maze::SolverCompareRequest& request) {
  const maze::Layout& layout = request.layout;
  std::string text = std::string(request.method->id) + " " +
                     sizeOf(layout, layout.cols(), layout.rows()) + ", maze numbers " +
                     std::to_string(request.firstNumber) + " to " +
                     std::to_string(request.firstNumber + static_cast<uint64_t>(request.count) - 1);
  if (request.puzzle.braid > 0)
    text += ", " + std::to_string(request.puzzle.braid) + " % of the dead ends opened";
  return text;
}

std::string summaryJson(const maze::Summary& s) {
  return "{\"mean\": " + number(s.mean) + ", \"sd\": " + number(s.sd) +
         ", \"min\": " + number(s.min) + ", \"max\": " + number(s.max) + "}";
}

}  // namespace

std::string solverComparisonText(const maze::SolverCompareRequest& request,
                                 const maze::SolverComparison& comparison) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back({"solver", "visited", "moves", "route", "found", "shortest"});
  const auto figure = [](const maze::Summary& f) {
    return format("%.1f", f.mean) + " ± " + format("%.1f", f.sd);
  };
  for (const maze::SolverSummary& s : comparison.solvers)
    rows.push_back({s.solver->id, figure(s.visited), figure(s.moves), figure(s.route),
                    std::to_string(s.found), std::to_string(s.shortest)});
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], columns(row[c]));
  std::string text = solverMazes(request) + ": mean ± standard deviation of rooms (cells on " +
                     "squares); found and shortest count mazes\n";
  for (const auto& row : rows) {
    text += padRight(row[0], widths[0]);
    for (size_t c = 1; c < row.size(); ++c) text += "  " + padLeft(row[c], widths[c]);
    text += "\n";
  }
  return text;
}

std::string solverComparisonJson(const maze::SolverCompareRequest& request,
                                 const maze::SolverComparison& comparison) {
  const maze::Layout& layout = request.layout;
  std::string text = "{\"method\": " + quoted(request.method->id) + ", " +
                     sizeJson(layout, layout.cols(), layout.rows()) +
                     ", \"count\": " + std::to_string(request.count) +
                     ", \"first_number\": " + std::to_string(request.firstNumber) +
                     ", \"braid\": " + std::to_string(request.puzzle.braid) + ",\n \"solvers\": [";
  for (size_t k = 0; k < comparison.solvers.size(); ++k) {
    const maze::SolverSummary& s = comparison.solvers[k];
    text += std::string(k ? ",\n" : "\n") + "  {\"solver\": " + quoted(s.solver->id) +
            ", \"name\": " + quoted(s.solver->name) + ", \"visited\": " + summaryJson(s.visited) +
            ", \"moves\": " + summaryJson(s.moves) + ", \"route\": " + summaryJson(s.route) +
            ", \"found\": " + std::to_string(s.found) +
            ", \"shortest\": " + std::to_string(s.shortest) + "}";
  }
  return text + "]}\n";
}

}  // namespace cli
