#include "cli/Options.h"

#include <charconv>

#include "pictures/PictureFile.h"

namespace cli {

namespace {

using Apply = std::string (*)(MazegenOptions&, std::string_view value);

struct OptionRow {
  const char* shortName;  // nullptr when there is none
  const char* longName;
  const char* valueName;  // nullptr for an option without a value
  Apply apply;
  const char* help;  // for --help; "%1" stands for the method ids
};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Digits only, no sign, no spaces; nullopt beyond max.
std::optional<uint64_t> parseDecimal(std::string_view text, uint64_t max) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

std::string methodIds() {
  std::string ids;
  for (const maze::Method& m : maze::methods())
    ids += (ids.empty() ? "" : ", ") + std::string(m.id);
  return ids;
}

std::string applyMethod(MazegenOptions& o, std::string_view value) {
  o.method = maze::methodNamed(value);
  return o.method ? "" : "unknown method " + quoted(value) + " (" + methodIds() + ")";
}

// Rounded down to odd numbers, as the window lays out its grid.
std::string applySize(MazegenOptions& o, std::string_view value) {
  const size_t x = value.find('x');
  constexpr uint64_t kLarge = 1'000'000'000;
  const auto cols =
      x == std::string_view::npos ? std::nullopt : parseDecimal(value.substr(0, x), kLarge);
  const auto rows =
      x == std::string_view::npos ? std::nullopt : parseDecimal(value.substr(x + 1), kLarge);
  if (!cols || !rows) return "size " + quoted(value) + " is not COLSxROWS";
  const auto odd = [](uint64_t n) { return static_cast<int64_t>(n % 2 == 0 && n > 0 ? n - 1 : n); };
  const int64_t c = odd(*cols);
  const int64_t r = odd(*rows);
  if (c < 7 || r < 7) return "size " + std::string(value) + " is below 7x7";
  const int32_t max = MazegenOptions::kMaxSide;
  if (c > max || r > max)
    return "size " + std::string(value) + " is above " + std::to_string(max) + "x" +
           std::to_string(max);
  o.cols = static_cast<int32_t>(c);
  o.rows = static_cast<int32_t>(r);
  return "";
}

std::string applyNumber(MazegenOptions& o, std::string_view value) {
  o.number = parseDecimal(value, maze::kMaxMazeNumber);
  return o.number
             ? ""
             : "number " + quoted(value) + " is not 0 to " + std::to_string(maze::kMaxMazeNumber);
}

std::string checkPath(std::string_view value) {
  if (value == "-" || pictures::formatOf(QString::fromLocal8Bit(
                          value.data(), static_cast<qsizetype>(value.size()))))
    return "";
  return quoted(value) +
         " has no known extension (.png, .svg, .pdf, .txt, or - for text on "
         "standard output)";
}

std::string applyPuzzle(MazegenOptions& o, std::string_view value) {
  o.puzzlePath = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
  return checkPath(value);
}

std::string applyAnswer(MazegenOptions& o, std::string_view value) {
  o.answerPath = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
  return checkPath(value);
}

std::string applyPitch(MazegenOptions& o, std::string_view value) {
  const auto pitch = parseDecimal(value, MazegenOptions::kMaxPitch);
  if (!pitch || *pitch == 0)
    return "cell size " + quoted(value) + " is not 1 to " +
           std::to_string(MazegenOptions::kMaxPitch) + " pixels";
  o.pitch = static_cast<int>(*pitch);
  return "";
}

std::string applyStats(MazegenOptions& o, std::string_view) {
  o.stats = true;
  return "";
}

std::string applyJson(MazegenOptions& o, std::string_view) {
  o.json = true;
  return "";
}

std::string applyCompare(MazegenOptions& o, std::string_view value) {
  const auto count = parseDecimal(value, MazegenOptions::kMaxCompare);
  if (!count || *count == 0)
    return "number of mazes " + quoted(value) + " is not 1 to " +
           std::to_string(MazegenOptions::kMaxCompare);
  o.compare = static_cast<int32_t>(*count);
  return "";
}

constexpr OptionRow kOptions[] = {
    {"-m", "--method", "METHOD", applyMethod, "生成法: %1 (日本語の名前でも可)"},
    {"-s", "--size", "COLSxROWS", applySize,
     "マスの数。奇数に切り下げます (7x7 から 16383x16383)。--compare では既定 59x37"},
    {"-n", "--number", "NUMBER", applyNumber,
     "迷路番号 (0 から 9999999999)。ないときは新しく選んで標準エラーに出します。"
     "--compare では最初の番号 (既定 1)"},
    {"-o", "--puzzle", "FILE", applyPuzzle,
     "問題 (経路なし) を書きます。拡張子で形式を選びます: .png .svg .pdf .txt、- は標準出力へ"
     "テキストで"},
    {"-a", "--answer", "FILE", applyAnswer, "解答 (経路を赤で) を書きます"},
    {nullptr, "--cell", "PX", applyPitch, "PNG の 1 マスの画素数 (1 から 100、既定 10)"},
    {nullptr, "--stats", nullptr, applyStats, "できた迷路の統計を標準出力に出します"},
    {nullptr, "--json", nullptr, applyJson, "--stats と --compare の結果を JSON で出します"},
    {nullptr, "--compare", "N", applyCompare,
     "すべての生成法で N 個ずつ迷路を作り、統計の平均と標準偏差を表にします"},
};

const OptionRow* findOption(std::string_view arg) {
  for (const OptionRow& row : kOptions)
    if ((row.shortName && arg == row.shortName) || arg == row.longName) return &row;
  return nullptr;
}

std::string checkCompare(MazegenOptions& o) {
  if (o.method) return "--compare runs every method: no -m";
  if (o.stats) return "--compare and --stats do not go together";
  if (!o.puzzlePath.isEmpty() || !o.answerPath.isEmpty())
    return "--compare writes no pictures: no -o or -a";
  if (o.cols == 0) {
    o.cols = MazegenOptions::kCompareCols;
    o.rows = MazegenOptions::kCompareRows;
  }
  const uint64_t first = o.number.value_or(1);
  const uint64_t last = first + static_cast<uint64_t>(*o.compare) - 1;
  if (last > maze::kMaxMazeNumber)
    return "maze numbers " + std::to_string(first) + " to " + std::to_string(last) + " go beyond " +
           std::to_string(maze::kMaxMazeNumber);
  o.number = first;
  return "";
}

std::string checkComplete(MazegenOptions& o) {
  if (o.compare) return checkCompare(o);
  if (!o.method) return "no method: -m " + methodIds();
  if (o.cols == 0) return "no size: -s COLSxROWS";
  if (o.puzzlePath == "-" && o.answerPath == "-")
    return "only one of the puzzle and the answer can go to standard output";
  if (o.stats && (o.puzzlePath == "-" || o.answerPath == "-"))
    return "standard output carries the statistics or the text, not both";
  if (o.json && !o.stats) return "--json goes with --stats or --compare";
  return "";
}

QString fromAscii(const char* text) { return QString::fromLatin1(text); }

}  // namespace

ParsedOptions parseMazegenArgs(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const OptionRow* row = findOption(arg);
    if (!row) {
      parsed.error =
          (arg.size() > 1 && arg[0] == '-' ? "unknown option " : "unexpected argument ") +
          quoted(arg);
      return parsed;
    }
    std::string_view value;
    if (row->valueName) {
      if (i + 1 >= args.size()) {
        parsed.error = std::string(arg) + " needs a value";
        return parsed;
      }
      value = args[++i];
    }
    parsed.error = row->apply(parsed.options, value);
    if (!parsed.error.empty()) return parsed;
  }
  parsed.error = checkComplete(parsed.options);
  return parsed;
}

std::unique_ptr<common::CommandLine> mazegenCommandLine() {
  auto line = std::make_unique<common::CommandLine>(
      QStringLiteral("mazegen"),
      QStringLiteral("迷路を作り、その画像や統計を出します。画面は要りません。\n"
                     "  mazegen -m METHOD -s COLSxROWS [-n NUMBER] [-o FILE] [-a FILE] [--cell PX] "
                     "[--stats [--json]]\n"
                     "  mazegen --compare N [-s COLSxROWS] [-n NUMBER] [--json]\n"
                     "終了コード: 0 成功、1 ファイルを書けないかメモリが足りない、2 使い方の誤り"),
      common::CommandLine::Unknown::Ignore);
  const QString ids = QString::fromStdString(methodIds());
  for (const OptionRow& row : kOptions) {
    QStringList names;
    if (row.shortName) names << fromAscii(row.shortName + 1);
    names << fromAscii(row.longName + 2);
    const QString help = QString::fromUtf8(row.help).replace(QStringLiteral("%1"), ids);
    line->addOption(row.valueName ? QCommandLineOption(names, help, fromAscii(row.valueName))
                                  : QCommandLineOption(names, help));
  }
  return line;
}

}  // namespace cli
