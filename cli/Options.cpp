/*
 * Turns the arguments of mazegen into a MazegenOptions or one error message, and builds the help
 * from the same table of options. Every row of that table has a function that checks one value and
 * stores it, and returns an empty string when all is well. The arguments are read twice: first for
 * the arrangement of the rooms, because -s and --walls depend on it, then in order for everything
 * else. After that the checks across options run and fill in defaults, which is why zero or empty
 * has to keep meaning "not given" until then. The functions at the end answer later questions
 * about sizes and formats with the same rules the checks use.
 */
#include "cli/Options.h"

#include <QFileInfo>
#include <charconv>

#include "animation/Animation.h"
#include "common/Language.h"
#include "maze/Random.h"
#include "pictures/PictureFile.h"

namespace cli {

namespace {

using Apply = std::string (*)(MazegenOptions&, std::string_view value);

// One row serves both the reading and the help. Whether valueName is set decides if the next
// argument is taken as the value, so it must agree with what apply expects.
struct OptionRow {
  const char* shortName;  // nullptr when there is none
  const char* longName;
  const char* valueName;  // nullptr for an option without a value
  // Returns "" when the value was stored, or the finished message, which ends the reading. Options
  // without a value are called with an empty view.
  Apply apply;
  // "%2" is filled in as well, with the solver ids; mazegenCommandLine replaces both.
  const char* help;  // for --help; "%1" stands for the method ids
};

// The arguments as a message quotes them.
QString argument(std::string_view text) {
  // The size goes along because a string_view need not end in a zero byte.
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}
QString number(uint64_t n) { return QString::number(n); }

// mazegen's messages are English, and stay so in Japanese; they go through the translation all
// the same, so that a language of its own could say them.
std::string said(const QString& message) { return message.toStdString(); }

// Digits only, no sign, no spaces; nullopt beyond max.
std::optional<uint64_t> parseDecimal(std::string_view text, uint64_t max) {
  // The largest 64-bit number has 20 digits, so nothing longer can fit. Leading zeros count
  // towards the length: 21 characters are refused even if they spell 7.
  if (text.empty() || text.size() > 20) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Twenty digits can still overflow: 99999999999999999999 passes the checks above, and from_chars
  // then reports it through ec. Callers get nullopt for malformed and for too large alike, so
  // those that want a message of their own for large values pass a generous max and compare again.
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

std::string methodIds() {
  std::string ids;
  for (const maze::Method& m : maze::methods())
    ids += (ids.empty() ? "" : ", ") + std::string(m.id);
  return ids;
}

// The result of the lookup is stored even when nothing was found; the message then stops the
// reading, so the empty method goes no further.
std::string applyMethod(MazegenOptions& o, std::string_view value) {
  o.method = maze::methodNamed(value);
  return o.method ? ""
                  : said(common::translate("mazegen", "unknown method \"%1\" (%2)")
                             .arg(argument(value), QString::fromStdString(methodIds())));
}

// "COLSxROWS" as two numbers, or nothing.
std::optional<std::pair<uint64_t, uint64_t>> parsePair(std::string_view value) {
  // The first small x divides the value. In "10x20x30" the rest is "20x30", which parseDecimal
  // refuses for its x; "10X20" has no divider at all.
  const size_t x = value.find('x');
  // Far above the limits the callers set, so that 20000x20000 still parses and is answered with
  // the limit it breaks instead of being called malformed. Beyond it, as in 2000000000x9, the
  // value does count as malformed.
  constexpr uint64_t kLarge = 1'000'000'000;
  if (x == std::string_view::npos) return std::nullopt;
  const auto cols = parseDecimal(value.substr(0, x), kLarge);
  const auto rows = parseDecimal(value.substr(x + 1), kLarge);
  if (!cols || !rows) return std::nullopt;
  return std::pair{*cols, *rows};
}

// Square cells, rounded down to odd numbers as the window lays out its grid.
std::string applySquareSize(MazegenOptions& o, std::string_view value) {
  const auto size = parsePair(value);
  if (!size)
    return said(common::translate("mazegen", "size \"%1\" is not COLSxROWS").arg(argument(value)));
  // 60 becomes 59 and 59 stays. 0 is even too but is left alone, since 0 - 1 would wrap around in
  // an unsigned number.
  const auto odd = [](uint64_t n) { return static_cast<int64_t>(n % 2 == 0 && n > 0 ? n - 1 : n); };
  const int64_t c = odd(size->first);
  const int64_t r = odd(size->second);
  // The limits are held against the rounded size: 8x8 passes as 7x7, while 6x6 has become 5x5 and
  // fails. The message quotes the value as it was typed.
  if (c < 7 || r < 7)
    return said(
        common::translate("mazegen", "size %1 is below %2x%2").arg(argument(value), number(7)));
  const int32_t max = MazegenOptions::kMaxSide;
  if (c > max || r > max)
    return said(
        common::translate("mazegen", "size %1 is above %2x%2").arg(argument(value), number(max)));
  o.cols = static_cast<int32_t>(c);
  o.rows = static_cast<int32_t>(r);
  return "";
}

// Rooms across and down, as they are.
std::string applyRoomsSize(MazegenOptions& o, std::string_view value) {
  // Nothing is rounded here, since the numbers count rooms and not the cells of a grid with walls
  // in it: 60x38 stays 60x38.
  const auto size = parsePair(value);
  if (!size)
    return said(common::translate("mazegen", "size \"%1\" is not COLSxROWS").arg(argument(value)));
  const auto min = static_cast<uint64_t>(MazegenOptions::kMinRooms);
  if (size->first < min || size->second < min)
    return said(
        common::translate("mazegen", "size %1 is below %2x%2").arg(argument(value), number(min)));
  const auto max = static_cast<uint64_t>(MazegenOptions::kMaxRooms);
  if (size->first > max || size->second > max)
    return said(
        common::translate("mazegen", "size %1 is above %2x%2").arg(argument(value), number(max)));
  // The range checks above come first, so the narrowing to 32 bits loses nothing.
  o.cols = static_cast<int32_t>(size->first);
  o.rows = static_cast<int32_t>(size->second);
  return "";
}

// A circle's size is a single number, kept in cols. Something like 10x10 fails in parseDecimal and
// is reported as no number of rings.
std::string applyRings(MazegenOptions& o, std::string_view value) {
  const auto rings = parseDecimal(value, 1'000'000'000);
  if (!rings)
    return said(
        common::translate("mazegen", "size \"%1\" is not a number of rings").arg(argument(value)));
  if (*rings < static_cast<uint64_t>(MazegenOptions::kMinRings))
    return said(common::translate("mazegen", "size %1 is below %2 rings")
                    .arg(argument(value), number(MazegenOptions::kMinRings)));
  if (*rings > static_cast<uint64_t>(MazegenOptions::kMaxRings))
    return said(common::translate("mazegen", "size %1 is above %2 rings")
                    .arg(argument(value), number(MazegenOptions::kMaxRings)));
  o.cols = static_cast<int32_t>(*rings);
  // Rows have no meaning for a circle. The checks for a missing size look at cols alone, so this
  // zero is not taken for one.
  o.rows = 0;
  return "";
}

// Read once the arrangement is known (see parseMazegenArgs).
std::string applySize(MazegenOptions& o, std::string_view value) {
  // The same text means different things by shape: 60x38 is 59x37 cells for square and 60x38 rooms
  // for hex, and an error for circle. That is why o.shape has to be final before this runs.
  switch (o.shape) {
    case maze::Shape::Square: return applySquareSize(o, value);
    case maze::Shape::Circle: return applyRings(o, value);
    case maze::Shape::Hex:
    case maze::Shape::Triangle:
    case maze::Shape::Masked: break;
  }
  return applyRoomsSize(o, value);
}

std::string applyShape(MazegenOptions& o, std::string_view value) {
  for (const maze::Shape shape :
       {maze::Shape::Square, maze::Shape::Hex, maze::Shape::Triangle, maze::Shape::Circle}) {
    // "mask" is not in the list above, so --shape mask is an error; the masked shape is reached
    // through --mask or --text.
    if (value != shapeName(shape)) continue;
    o.shape = shape;
    return "";
  }
  return said(common::translate("mazegen", "shape \"%1\" is not square, hex, triangle or circle")
                  .arg(argument(value)));
}

// Stores the path without opening the picture, so a file that cannot be read does not show up
// here.
std::string applyMask(MazegenOptions& o, std::string_view value) {
  if (value.empty()) return said(common::translate("mazegen", "--mask needs a picture file"));
  o.shape = maze::Shape::Masked;
  o.maskPath = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
  return "";
}

std::string applyText(MazegenOptions& o, std::string_view value) {
  o.maskText = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
  // Trimming is for the test alone; spaces around the text stay in maskText. Text of nothing but
  // spaces would leave no shape to make rooms from.
  if (o.maskText.trimmed().isEmpty())
    return said(common::translate("mazegen", "--text needs something to draw"));
  o.shape = maze::Shape::Masked;
  return "";
}

std::string applyWalls(MazegenOptions& o, std::string_view value) {
  if (value != "cells" && value != "lines")
    return said(
        common::translate("mazegen", "walls \"%1\" are not cells or lines").arg(argument(value)));
  // Relies on the shape having been read beforehand, so --walls cells is refused for hex whether
  // --shape stands before or after it.
  if (value == "cells" && o.shape != maze::Shape::Square)
    return said(common::translate("mazegen", "%1 mazes have walls of lines only: no --walls cells")
                    .arg(QString::fromLatin1(shapeName(o.shape))));
  o.thinWalls = value == "lines";
  return "";
}

// As the window's number dialog reads it: spaces around, full-width digits and leading zeros.
std::string applyNumber(MazegenOptions& o, std::string_view value) {
  // Without a number in the result o.number is empty, which elsewhere means that no -n was given;
  // the message returned here keeps the two cases apart.
  o.number = maze::readMazeNumber(value).number;
  return o.number ? ""
                  : said(common::translate("mazegen", "number \"%1\" is not 0 to %2")
                             .arg(argument(value), number(maze::kMaxMazeNumber)));
}

// Takes any text as it is. The format cannot be judged yet, since --format may follow, so
// checkOutputs does that once everything is read. "-" stands for standard output, and an empty
// name counts as no -o.
std::string applyPuzzle(MazegenOptions& o, std::string_view value) {
  o.puzzlePath = argument(value);
  return "";
}

std::string applyAnswer(MazegenOptions& o, std::string_view value) {
  o.answerPath = argument(value);
  return "";
}

std::string applyPitch(MazegenOptions& o, std::string_view value) {
  const auto pitch = parseDecimal(value, MazegenOptions::kMaxPitch);
  // parseDecimal has an upper limit but no lower one, so zero needs its own test. Animations have
  // a narrower limit, which is left to checkAnimation because --animate may come later.
  if (!pitch || *pitch == 0)
    return said(common::translate("mazegen", "cell size \"%1\" is not 1 to %2 pixels")
                    .arg(argument(value), number(MazegenOptions::kMaxPitch)));
  o.pitch = static_cast<int>(*pitch);
  return "";
}

std::string applyStats(MazegenOptions& o, std::string_view) {
  o.stats = true;
  return "";
}

// Refused at the end of checkComplete without --stats; the two comparing modes return before that
// test and so accept it.
std::string applyJson(MazegenOptions& o, std::string_view) {
  o.json = true;
  return "";
}

// Having a count here is what selects the comparing mode. Zero is refused, which also keeps first
// + count - 1 from ending before the first number.
std::string applyCompare(MazegenOptions& o, std::string_view value) {
  const auto count = parseDecimal(value, MazegenOptions::kMaxCompare);
  if (!count || *count == 0)
    return said(common::translate("mazegen", "number of mazes \"%1\" is not 1 to %2")
                    .arg(argument(value), number(MazegenOptions::kMaxCompare)));
  o.compare = static_cast<int32_t>(*count);
  return "";
}

std::string solverIds() {
  std::string ids;
  for (const maze::SolverKind& k : maze::solvers())
    ids += (ids.empty() ? "" : ", ") + std::string(k.id);
  return ids;
}

std::string applySolver(MazegenOptions& o, std::string_view value) {
  o.solver = maze::solverNamed(value);
  return o.solver ? ""
                  : said(common::translate("mazegen", "unknown solver \"%1\" (%2)")
                             .arg(argument(value), QString::fromStdString(solverIds())));
}

// Selects the mode that compares solvers, with the same limit as --compare; checkCompareSolvers
// refuses the two together.
std::string applyCompareSolvers(MazegenOptions& o, std::string_view value) {
  const auto count = parseDecimal(value, MazegenOptions::kMaxCompare);
  if (!count || *count == 0)
    return said(common::translate("mazegen", "number of mazes \"%1\" is not 1 to %2")
                    .arg(argument(value), number(MazegenOptions::kMaxCompare)));
  o.compareSolvers = static_cast<int32_t>(*count);
  return "";
}

// Unlike the counts, 0 is a valid value here, so a failed parse is the one error.
std::string applyBraid(MazegenOptions& o, std::string_view value) {
  const auto percent = parseDecimal(value, maze::PuzzleOptions::kMaxBraid);
  if (!percent)
    return said(
        common::translate("mazegen", "braid \"%1\" is not 0 to 100 percent").arg(argument(value)));
  o.puzzle.braid = static_cast<int>(*percent);
  return "";
}

// "X,Y" as two room coordinates.
std::optional<maze::RoomSpot> parseSpot(std::string_view text) {
  // "3,4" gives x 3 and y 4; "3,4,5" fails on the second comma. The coordinates are held to the
  // largest side there is and not to this maze's size, which may not have been read yet.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = parseDecimal(text.substr(0, comma), MazegenOptions::kMaxSide);
  const auto y = parseDecimal(text.substr(comma + 1), MazegenOptions::kMaxSide);
  if (!x || !y) return std::nullopt;
  return maze::RoomSpot{static_cast<int32_t>(*x), static_cast<int32_t>(*y)};
}

std::string applyEnds(MazegenOptions& o, std::string_view value) {
  constexpr std::pair<const char*, maze::EndsChoice> kChoices[] = {
      {"corners", maze::EndsChoice::Corners},
      {"farthest", maze::EndsChoice::Farthest},
      {"border", maze::EndsChoice::Border}};
  // The three words are tried first; anything else has to be a pair of rooms.
  for (const auto& [name, choice] : kChoices) {
    if (value != name) continue;
    o.puzzle.ends = choice;
    return "";
  }
  const size_t colon = value.find(':');
  const auto start = parseSpot(value.substr(0, colon));
  // Without a colon, colon + 1 would wrap to 0 and the whole value would be read as the goal too.
  // With the test, "3,4" yields a start but no goal and is refused, while "0,0:5,7" gives 0,0 and
  // 5,7.
  const auto goal =
      colon == std::string_view::npos ? std::nullopt : parseSpot(value.substr(colon + 1));
  if (!start || !goal)
    return said(
        common::translate("mazegen", "ends \"%1\" are not corners, farthest, border or X1,Y1:X2,Y2")
            .arg(argument(value)));
  if (*start == *goal)
    return said(common::translate("mazegen", "ends %1 are one room; a route needs two")
                    .arg(argument(value)));
  o.puzzle.ends = maze::EndsChoice::Given;
  o.puzzle.start = *start;
  o.puzzle.goal = *goal;
  o.givenEnds = true;
  return "";
}

std::string applyOpenings(MazegenOptions& o, std::string_view) {
  o.puzzle.openings = true;
  return "";
}

// The count includes the first maze: -n 100 --hardest 5 tries 100 to 104. Whether the last number
// still exists is checked in checkPuzzles, when -n is known.
std::string applyHardest(MazegenOptions& o, std::string_view value) {
  const auto count = parseDecimal(value, MazegenOptions::kMaxHardest);
  if (!count || *count == 0)
    return said(common::translate("mazegen", "number of mazes \"%1\" is not 1 to %2")
                    .arg(argument(value), number(MazegenOptions::kMaxHardest)));
  o.hardest = static_cast<int32_t>(*count);
  return "";
}

std::string applyBook(MazegenOptions& o, std::string_view value) {
  const auto count = parseDecimal(value, MazegenOptions::kMaxBook);
  if (!count || *count == 0)
    return said(common::translate("mazegen", "number of puzzles \"%1\" is not 1 to %2")
                    .arg(argument(value), number(MazegenOptions::kMaxBook)));
  o.book = static_cast<int32_t>(*count);
  return "";
}

std::string applyPerPage(MazegenOptions& o, std::string_view value) {
  if (value != "1" && value != "2" && value != "4" && value != "6")
    return said(
        common::translate("mazegen", "per page \"%1\" is not 1, 2, 4 or 6").arg(argument(value)));
  // The comparison above leaves one-character values, so the digit's distance from '0' is the
  // number: '4' gives 4. "04" was refused. perPage stays 0 when the option is not given, and
  // checkPuzzles depends on that.
  o.perPage = value[0] - '0';
  return "";
}

// Two lists, because -o and -a take pictures while --animate takes animations; --format accepts a
// name from either, and checkOutputs decides whether it suits the file. The names are in small
// letters, as both users lower the case before looking.
constexpr const char* kPictureFormats[] = {"png", "svg", "pdf", "txt", "json"};
constexpr const char* kAnimationFormats[] = {"gif", "webm", "mp4"};

template <size_t N>
bool among(const QString& name, const char* const (&names)[N]) {
  for (const char* known : names)
    if (name == QLatin1String(known)) return true;
  return false;
}

// The name's extension where the program knows it, as --format would name it.
QString knownExtension(const QString& path) {
  // Only what follows the last dot counts: "maze.v2.PNG" gives "png". Names without an extension,
  // such as /dev/stdout, and unknown ones such as "maze.bmp" both give an empty string, which
  // sends the callers to --format.
  const QString suffix = QFileInfo(path).suffix().toLower();
  return among(suffix, kPictureFormats) || among(suffix, kAnimationFormats) ? suffix : QString();
}

std::string applyFormat(MazegenOptions& o, std::string_view value) {
  // Lower case, so that PNG and png are the same to every later comparison.
  o.format = argument(value).toLower();
  if (among(o.format, kPictureFormats) || among(o.format, kAnimationFormats)) return "";
  return said(common::translate("mazegen",
                                "format \"%1\" is not png, svg, pdf, txt, json, gif, webm or mp4")
                  .arg(argument(value)));
}

std::string applyPaper(MazegenOptions& o, std::string_view value) {
  // An exact comparison, capitals included: "a4" is refused. The paper stays empty when not given,
  // until checkPuzzles puts in A4.
  if (value != "A4" && value != "B5" && value != "Letter")
    return said(
        common::translate("mazegen", "paper \"%1\" is not A4, B5 or Letter").arg(argument(value)));
  o.paper = QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size()));
  return "";
}

// An empty title is accepted and is the same as giving none, so it does not count as an option of
// the booklet in checkPuzzles.
std::string applyTitle(MazegenOptions& o, std::string_view value) {
  o.title = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
  return "";
}

std::string applyAnimate(MazegenOptions& o, std::string_view value) {
  o.animatePath = argument(value);
  return "";
}

std::string applyDuration(MazegenOptions& o, std::string_view value) {
  double seconds = 0;
  const auto [end, ec] =
      std::from_chars(value.data(), value.data() + value.size(), seconds, std::chars_format::fixed);
  // The fixed format has no exponent, so "1e2" stops at the e and end falls short. The lower limit
  // is written as a negated >= because from_chars also reads "nan", for which seconds < 0.1 would
  // be false and let it through.
  if (ec != std::errc() || end != value.data() + value.size() || !(seconds >= 0.1) ||
      seconds > animation::AnimationRequest::kMaxSeconds)
    return said(common::translate("mazegen", "duration \"%1\" is not 0.1 to 600 seconds")
                    .arg(argument(value)));
  o.seconds = seconds;
  return "";
}

std::string applyFps(MazegenOptions& o, std::string_view value) {
  const auto fps = parseDecimal(value, animation::AnimationRequest::kMaxFps);
  // 0 must not get in, as checkAnimation takes it for "not given" and would replace it with 20.
  // The lower limit for GIF is applied there too, when the file's format is known.
  if (!fps || *fps == 0)
    return said(common::translate("mazegen", "frame rate \"%1\" is not 1 to 60 a second")
                    .arg(argument(value)));
  o.fps = static_cast<int>(*fps);
  return "";
}

std::string applyFrame(MazegenOptions& o, std::string_view value) {
  const auto size = parsePair(value);
  constexpr uint64_t kMaxFrame = 8192;
  // 1280x720 passes and 1281x720 does not. As both sides are at least 2, a frameWidth of 0 can go
  // on meaning that no --frame was given.
  if (!size || size->first < 2 || size->second < 2 || size->first > kMaxFrame ||
      size->second > kMaxFrame || size->first % 2 != 0 || size->second % 2 != 0)
    return said(
        common::translate("mazegen", "frame \"%1\" is not WIDTHxHEIGHT, even, 2 to 8192 pixels")
            .arg(argument(value)));
  o.frameWidth = static_cast<int>(size->first);
  o.frameHeight = static_cast<int>(size->second);
  return "";
}

std::string applyWatchSearch(MazegenOptions& o, std::string_view) {
  o.watchSearch = true;
  return "";
}

// A new option needs a row here and its apply function, and both the reading and the help follow.
// Names are kept with their dashes, as typed. QT_TRANSLATE_NOOP just marks the help text for
// translation, which keeps the table constant; the translation itself happens when the help is
// built.
constexpr OptionRow kOptions[] = {
    {"-m", "--method", "METHOD", applyMethod,
     QT_TRANSLATE_NOOP("mazegen", "生成法: %1 (日本語の名前でも可)")},
    {"-s", "--size", "COLSxROWS", applySize,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "マスの数。奇数に切り下げます (7x7 から 16383x16383)。--compare では既定 59x37。"
         "hex と triangle、--mask と --text では部屋の数 (横x縦、3x3 から 8191x8191)、"
         "circle では輪の数 (4 から 1000)")},
    {"-n", "--number", "NUMBER", applyNumber,
     QT_TRANSLATE_NOOP("mazegen",
                       "迷路番号 (0 から 9999999999)。ないときは新しく選んで標準エラーに出します。"
                       "--compare では最初の番号 (既定 1)")},
    {"-o", "--puzzle", "FILE", applyPuzzle,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "問題 (経路なし) を書きます。拡張子で形式を選びます: .png .svg .pdf .txt、- は標準出力へ"
         "テキストで。.json は迷路をグラフとして (部屋、通路、経路) 書きます")},
    {"-a", "--answer", "FILE", applyAnswer,
     QT_TRANSLATE_NOOP("mazegen", "解答 (経路を赤で) を書きます")},
    {nullptr, "--cell", "PX", applyPitch,
     QT_TRANSLATE_NOOP("mazegen",
                       "PNG と動画の 1 マスの画素数 (1 から 100、動画は 40 まで、既定 10)")},
    {nullptr, "--shape", "SHAPE", applyShape,
     QT_TRANSLATE_NOOP("mazegen",
                       "部屋の並べ方: square (正方形のマス、既定)、hex (六角形)、triangle "
                       "(三角形)、circle (同心円)")},
    {nullptr, "--mask", "FILE", applyMask,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "画像 (PNG、JPEG、SVG など) の暗いところを部屋にします。-s は部屋の数 (横x縦)")},
    {nullptr, "--text", "TEXT", applyText,
     QT_TRANSLATE_NOOP("mazegen",
                       "文字列 (日本語も可) を描いた形を部屋にします。-s は部屋の数 (横x縦)")},
    {nullptr, "--walls", "cells|lines", applyWalls,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "壁の描き方: cells (マスで、既定) か lines (部屋の間の細い線で)。正方形のほかはいつも線")},
    {nullptr, "--stats", nullptr, applyStats,
     QT_TRANSLATE_NOOP("mazegen", "できた迷路の統計を標準出力に出します")},
    {nullptr, "--json", nullptr, applyJson,
     QT_TRANSLATE_NOOP("mazegen", "--stats と --compare の結果を JSON で出します")},
    {nullptr, "--compare", "N", applyCompare,
     QT_TRANSLATE_NOOP("mazegen",
                       "すべての生成法で N 個ずつ迷路を作り、統計の平均と標準偏差を表にします")},
    {nullptr, "--solver", "SOLVER", applySolver,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "解き方: %2 (日本語の名前でも可)。既定はループのない迷路で depth-first、ループがあれば "
         "breadth-first")},
    {nullptr, "--compare-solvers", "N", applyCompareSolvers,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "-m の生成法 (既定 backtracker) の迷路 N 個をすべての解き方で解き、訪れた部屋、手数、"
         "経路の長さの平均と標準偏差、最短経路だった数を表にします")},
    {nullptr, "--braid", "PERCENT", applyBraid,
     QT_TRANSLATE_NOOP("mazegen",
                       "行き止まりをこの割合 (0 から 100) だけ開けて、ループのある迷路にします。"
                       "解答は最短経路です")},
    {nullptr, "--ends", "corners|farthest|border|X1,Y1:X2,Y2", applyEnds,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "経路の両端: corners (角から角、既定)、farthest (いちばん遠い二部屋)、border (外周の"
         "二部屋を乱数で)、X1,Y1:X2,Y2 (部屋の列と行、0 から。円では輪の中の位置と輪)")},
    {nullptr, "--openings", nullptr, applyOpenings,
     QT_TRANSLATE_NOOP("mazegen", "両端の外壁に出入口を開け、S と G の印を付けます")},
    {nullptr, "--hardest", "N", applyHardest,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "-n の番号から N 個の迷路を作り、経路がいちばん長いもの (同じなら行き止まりの少ない"
         "もの) を選んでその番号を標準エラーに出します")},
    {nullptr, "--book", "N", applyBook,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "N 問の問題集を -o の PDF に作ります。番号は -n から順に、解答は後ろにまとめます")},
    {nullptr, "--per-page", "1|2|4|6", applyPerPage,
     QT_TRANSLATE_NOOP("mazegen", "問題集の 1 ページの問題数 (既定 1)")},
    {nullptr, "--paper", "A4|B5|Letter", applyPaper,
     QT_TRANSLATE_NOOP("mazegen", "問題集の用紙 (既定 A4)")},
    {nullptr, "--title", "TEXT", applyTitle,
     QT_TRANSLATE_NOOP("mazegen", "問題集の各ページの見出し")},
    {nullptr, "--animate", "FILE", applyAnimate,
     QT_TRANSLATE_NOOP(
         "mazegen",
         "迷路ができていく様子を、最初の模様から経路まで動画にします。拡張子で形式を選びます: "
         ".gif、.webm (VP9)、.mp4 (H.264)。最後の絵は 2 秒止めます")},
    {nullptr, "--format", "png|svg|pdf|txt|json|gif|webm|mp4", applyFormat,
     QT_TRANSLATE_NOOP("mazegen",
                       "拡張子で形式の分からない名前 (/dev/stdout やパイプなど) に書く形式")},
    {nullptr, "--duration", "SECONDS", applyDuration,
     QT_TRANSLATE_NOOP("mazegen", "動画の長さ (0.1 から 600 秒、既定 10)")},
    {nullptr, "--fps", "N", applyFps,
     QT_TRANSLATE_NOOP("mazegen", "動画の 1 秒の枚数 (1 から 60、GIF は 50 まで、既定 20)")},
    {nullptr, "--frame", "WxH", applyFrame,
     QT_TRANSLATE_NOOP("mazegen",
                       "動画 (.webm と .mp4) の画面の大きさ (偶数)。絵は縦横比を保って収めます。"
                       "既定は絵の大きさ")},
    {nullptr, "--watch-search", nullptr, applyWatchSearch,
     QT_TRANSLATE_NOOP("mazegen", "動画で経路の探索を一手ずつ見せます")},
};

// Names must match in full: "--size=9x9" and "--siz" are both unknown. The result points into the
// table, so two results are equal exactly when they are the same option, which readArrangement
// makes use of.
const OptionRow* findOption(std::string_view arg) {
  for (const OptionRow& row : kOptions)
    if ((row.shortName && arg == row.shortName) || arg == row.longName) return &row;
  return nullptr;
}

// The options that choose the arrangement, which says how -s reads.
bool choosesArrangement(const OptionRow& row) {
  // An option added here is applied in the first reading and skipped in the second. One that sets
  // the shape but is missing here would take effect after an earlier -s had already been read for
  // the old shape.
  return row.apply == applyShape || row.apply == applyMask || row.apply == applyText;
}

// The arrangement first, wherever it stands among the arguments. Anything malformed is left for
// the reading in order to report.
std::string readArrangement(std::span<const std::string_view> args, MazegenOptions& o) {
  const OptionRow* chosen = nullptr;
  for (size_t i = 0; i < args.size(); ++i) {
    const OptionRow* row = findOption(args[i]);
    // Stopping is enough: parseMazegenArgs steps through the arguments in the same way and ends at
    // this one at the latest, so nothing behind it is used.
    if (!row || (row->valueName && i + 1 >= args.size())) break;
    // The value is stepped over for other options as well. Otherwise the title in "--title --mask"
    // would be taken for an option.
    const std::string_view value = row->valueName ? args[++i] : std::string_view();
    if (!choosesArrangement(*row)) continue;
    // The same option may be repeated, and the last one holds. Two different ones are refused,
    // even --shape square with --mask.
    if (chosen && chosen != row)
      return said(
          common::translate("mazegen", "%1 and %2 do not go together")
              .arg(QString::fromLatin1(chosen->longName), QString::fromLatin1(row->longName)));
    chosen = row;
    // An error here is reported ahead of errors in earlier arguments: "-s abc --shape oval"
    // complains about the shape.
    std::string error = row->apply(o, value);
    if (!error.empty()) return error;
  }
  return "";
}

// The arrangement as messages name it: "hex", "a mask".
QString arrangementName(maze::Shape shape) {
  return shape == maze::Shape::Masked ? common::translate("mazegen", "a mask")
                                      : QString::fromLatin1(shapeName(shape));
}

QString sizeUsage(maze::Shape shape) {
  return shape == maze::Shape::Circle ? QStringLiteral("-s RINGS") : QStringLiteral("-s COLSxROWS");
}

std::string noSize(maze::Shape shape) {
  return said(common::translate("mazegen", "no size: %1").arg(sizeUsage(shape)));
}

std::string beyond(uint64_t first, uint64_t last) {
  return said(common::translate("mazegen", "maze numbers %1 to %2 go beyond %3")
                  .arg(number(first), number(last), number(maze::kMaxMazeNumber)));
}

// Follows the method without a test, so callers make sure there is one: checkComplete refuses a
// missing method first, and checkCompareSolvers fills in its default.
std::string checkMethod(const MazegenOptions& o) {
  if (o.method->worksOn(o.shape)) return "";
  return said(
      common::translate("mazegen", "%1 needs square rows and columns; it does not run on %2")
          .arg(QString::fromLatin1(o.method->id), arrangementName(o.shape)));
}

// Called with o.compare set, after checkPuzzles and checkAnimation have refused the other modes.
// On success the size and the first number are filled in, so whoever runs the comparison need not
// know the defaults.
std::string checkCompare(MazegenOptions& o) {
  if (o.method) return said(common::translate("mazegen", "--compare runs every method: no -m"));
  if (o.stats)
    return said(common::translate("mazegen", "--compare and --stats do not go together"));
  if (!o.puzzlePath.isEmpty() || !o.answerPath.isEmpty())
    return said(common::translate("mazegen", "--compare writes no pictures: no -o or -a"));
  // cols is 0 when no -s was given. The default size is in square cells, so other arrangements
  // have to name theirs.
  if (o.cols == 0) {
    if (o.shape != maze::Shape::Square) return noSize(o.shape);
    o.cols = MazegenOptions::kCompareCols;
    o.rows = MazegenOptions::kCompareRows;
  }
  const uint64_t first = o.number.value_or(1);
  // The last number is included: -n 5 --compare 10 covers 5 to 14. The sum is made in 64 bits,
  // where a maze number and a 32-bit count cannot overflow.
  const uint64_t last = first + static_cast<uint64_t>(*o.compare) - 1;
  if (last > maze::kMaxMazeNumber) return beyond(first, last);
  o.number = first;
  return "";
}

// The booklet's and the search's options, and what goes with them.
std::string checkPuzzles(MazegenOptions& o) {
  // Options are recognized by values other than "not given", so the defaults further down may be
  // set only after this test.
  const bool bookOptions = o.perPage != 0 || !o.paper.isEmpty() || !o.title.isEmpty();
  if (bookOptions && !o.book)
    return said(common::translate("mazegen", "--per-page, --paper and --title go with --book"));
  if (o.hardest && o.book)
    return said(common::translate("mazegen", "--hardest and --book do not go together"));
  if (o.compare && (o.hardest || o.book))
    return said(common::translate("mazegen", "--compare does not go with --hardest or --book"));
  // Compares with a fresh PuzzleOptions, so an option that merely repeats a default is let
  // through.
  if (o.compare && o.puzzle != maze::PuzzleOptions{})
    return said(common::translate(
        "mazegen",
        "--compare makes perfect mazes corner to corner: no --braid, --ends or --openings"));
  const uint64_t first = o.number.value_or(0);
  // At most one of the two is set by now. Without -n there is no first number to count from yet,
  // so the range is checked only when one was given: -n 3 --book 5 ends at 7.
  if (const auto count = o.hardest ? o.hardest : o.book;
      count && o.number && first + static_cast<uint64_t>(*count) - 1 > maze::kMaxMazeNumber)
    return beyond(first, first + static_cast<uint64_t>(*count) - 1);
  if (!o.book) return "";
  // The empty name is tested first because pictureFormatOf would answer for it from --format, and
  // --format pdf would then look like a booklet without a file.
  if (o.puzzlePath.isEmpty() || pictureFormatOf(o, o.puzzlePath) != pictures::PictureFormat::Pdf)
    return said(common::translate("mazegen", "--book writes a PDF: -o FILE.pdf"));
  if (!o.answerPath.isEmpty())
    return said(common::translate("mazegen", "--book puts the answers at its back: no -a"));
  if (o.stats) return said(common::translate("mazegen", "--book and --stats do not go together"));
  // From here on a booklet has a page layout and a paper; without --book they stay at 0 and empty.
  if (o.perPage == 0) o.perPage = 1;
  if (o.paper.isEmpty()) o.paper = QStringLiteral("A4");
  return "";
}

// Unlike --compare this works with one method, so -m is allowed and so are the options that shape
// the puzzle, such as --braid.
std::string checkCompareSolvers(MazegenOptions& o) {
  if (o.compare || o.hardest || o.book)
    return said(common::translate(
        "mazegen", "--compare-solvers does not go with --compare, --hardest or --book"));
  if (o.stats)
    return said(common::translate("mazegen", "--compare-solvers and --stats do not go together"));
  if (o.solver)
    return said(common::translate("mazegen", "--compare-solvers runs every solver: no --solver"));
  if (!o.puzzlePath.isEmpty() || !o.answerPath.isEmpty())
    return said(common::translate("mazegen", "--compare-solvers writes no pictures: no -o or -a"));
  // The default is set before checkMethod, which needs a method and tests the default against the
  // shape just like a chosen one.
  if (!o.method) o.method = maze::methodNamed("backtracker");
  if (std::string error = checkMethod(o); !error.empty()) return error;
  if (o.cols == 0) {
    if (o.shape != maze::Shape::Square) return noSize(o.shape);
    o.cols = MazegenOptions::kCompareCols;
    o.rows = MazegenOptions::kCompareRows;
  }
  // Inclusive, as in checkCompare: without -n, ten mazes are numbers 1 to 10.
  const uint64_t first = o.number.value_or(1);
  const uint64_t last = first + static_cast<uint64_t>(*o.compareSolvers) - 1;
  if (last > maze::kMaxMazeNumber) return beyond(first, last);
  o.number = first;
  return "";
}

std::string checkAnimation(MazegenOptions& o) {
  // Zero stands for "not given", so this has to be evaluated before the defaults are set below.
  // frameHeight needs no test, since applyFrame sets both sides together.
  const bool animationOptions = o.seconds != 0 || o.fps != 0 || o.frameWidth != 0 || o.watchSearch;
  if (o.animatePath.isEmpty())
    return animationOptions
               ? said(common::translate(
                     "mazegen", "--duration, --fps, --frame and --watch-search go with --animate"))
               : "";
  if (o.compare || o.compareSolvers || o.book)
    return said(common::translate(
        "mazegen", "--animate does not go with --compare, --compare-solvers or --book"));
  // checkOutputs has run before and made sure that the name or --format gives an animation's
  // format.
  const bool gif = animationFormatOf(o) == animation::AnimationFormat::Gif;
  if (gif && o.frameWidth != 0)
    return said(common::translate("mazegen", "--frame sizes a video's frames: .webm or .mp4"));
  if (o.seconds == 0) o.seconds = 10;
  if (o.fps == 0) o.fps = 20;
  // applyFps lets 60 pass, as it cannot know the format yet; for a GIF it is refused here. The
  // default of 20 is set above and is within the limit.
  if (gif && o.fps > 50)
    return said(common::translate("mazegen", "a GIF plays at most 50 frames a second"));
  // --cell is shared with the PNG pictures and may be larger for them, so a value that applyPitch
  // accepted can still be too large here.
  if (o.pitch > animation::AnimationRequest::kMaxPitch)
    return said(common::translate("mazegen", "an animation takes at most %1 pixels a cell")
                    .arg(number(animation::AnimationRequest::kMaxPitch)));
  return "";
}

// Every file named has a format, from its extension or from --format, and --format is there for
// a name without a known extension.
std::string checkOutputs(const MazegenOptions& o) {
  // Remembers whether some name really needed --format. If none did, as with -o maze.png --format
  // png, the option is refused at the end instead of being silently ignored.
  bool formatUsed = false;
  for (const QString* path : {&o.puzzlePath, &o.answerPath}) {
    // "-" is text by itself and does not use --format, so "-o - --format txt" ends in the last
    // error below.
    if (path->isEmpty() || *path == QLatin1String("-")) continue;
    if (!knownExtension(*path).isEmpty() && !among(knownExtension(*path), kAnimationFormats))
      continue;
    if (o.format.isEmpty() || !among(o.format, kPictureFormats))
      return said(
          o.format.isEmpty()
              ? common::translate("mazegen",
                                  "\"%1\" has no known extension (.png, .svg, .pdf, .txt, .json, "
                                  "or - for text on standard output)")
                    .arg(*path)
              : common::translate("mazegen", "--format %1 is no picture's format for \"%2\"")
                    .arg(o.format, *path));
    formatUsed = true;
  }
  // The single --format has to suit every file that leans on it: a picture and an animation cannot
  // both go to names without an extension, because no format is in both lists.
  if (!o.animatePath.isEmpty() && !among(knownExtension(o.animatePath), kAnimationFormats)) {
    if (!among(o.format, kAnimationFormats))
      return said(common::translate("mazegen", "--animate writes .gif, .webm or .mp4, not \"%1\"")
                      .arg(o.animatePath));
    formatUsed = true;
  }
  if (!o.format.isEmpty() && !formatUsed)
    return said(common::translate(
        "mazegen", "--format is for a file named without a known extension, such as /dev/stdout"));
  return "";
}

// The order matters. checkOutputs comes first because later checks ask for the files' formats.
// checkCompareSolvers comes before checkCompare because it is the one that refuses the two modes
// together. Both modes return at once, so what follows holds for making a maze or a booklet and
// does not ask them for a method or a size.
std::string checkComplete(MazegenOptions& o) {
  if (std::string error = checkOutputs(o); !error.empty()) return error;
  if (std::string error = checkPuzzles(o); !error.empty()) return error;
  if (std::string error = checkAnimation(o); !error.empty()) return error;
  if (o.compareSolvers) return checkCompareSolvers(o);
  if (o.compare) return checkCompare(o);
  if (!o.method)
    return said(
        common::translate("mazegen", "no method: -m %1").arg(QString::fromStdString(methodIds())));
  if (std::string error = checkMethod(o); !error.empty()) return error;
  if (o.cols == 0) return noSize(o.shape);
  // Standard output can carry one thing: the puzzle, the answer or the statistics. This test and
  // the next refuse the combinations of "-" and --stats that would mix them.
  if (o.puzzlePath == "-" && o.answerPath == "-")
    return said(common::translate(
        "mazegen", "only one of the puzzle and the answer can go to standard output"));
  if (o.stats && (o.puzzlePath == "-" || o.answerPath == "-"))
    return said(common::translate("mazegen",
                                  "standard output carries the statistics or the text, not both"));
  for (const QString* path : {&o.puzzlePath, &o.answerPath}) {
    if (o.shape == maze::Shape::Square || path->isEmpty()) continue;
    // "-" is tested on its own as it has no extension; the format catches .txt files and names
    // that are text through --format txt. JSON remains possible for every shape.
    if (*path == QLatin1String("-") || pictureFormatOf(o, *path) == pictures::PictureFormat::Text)
      return said(
          common::translate("mazegen",
                            "text is of square cells only: %1 goes to .png, .svg, .pdf or .json")
              .arg(arrangementName(o.shape)));
  }
  if (o.json && !o.stats)
    return said(
        common::translate("mazegen", "--json goes with --stats, --compare or --compare-solvers"));
  return "";
}

QString fromAscii(const char* text) { return QString::fromLatin1(text); }

}  // namespace

// These names are also what --shape is compared with, so changing one changes the command line.
// The return after the switch is for a value outside the enumeration.
const char* shapeName(maze::Shape shape) {
  switch (shape) {
    case maze::Shape::Square: return "square";
    case maze::Shape::Hex: return "hex";
    case maze::Shape::Triangle: return "triangle";
    case maze::Shape::Circle: return "circle";
    case maze::Shape::Masked: return "mask";
  }
  return "";
}

// Gives the stored size, not the typed one: -s 60x38 for square cells reads "59x37" here. A circle
// shows its rings from cols, since its rows are 0.
std::string sizeText(const MazegenOptions& o) {
  if (o.shape == maze::Shape::Circle)
    return said(common::translate("mazegen", "%1 rings").arg(o.cols));
  return std::to_string(o.cols) + "x" + std::to_string(o.rows);
}

std::optional<pictures::PictureFormat> pictureFormatOf(const MazegenOptions& o,
                                                       const QString& path) {
  const QString known = knownExtension(path);
  // formatOf goes by a file's name, so a name is made up to carry the extension: /dev/stdout with
  // --format svg is asked about as "a.svg". An extension the program knows goes before --format.
  return pictures::formatOf(QStringLiteral("a.") + (known.isEmpty() ? o.format : known));
}

// Uses the same precedence as pictureFormatOf, and "maze.JSON" counts too, because knownExtension
// lowers the case.
bool isJsonOutput(const MazegenOptions& o, const QString& path) {
  const QString known = knownExtension(path);
  return (known.isEmpty() ? o.format : known) == QLatin1String("json");
}

std::optional<animation::AnimationFormat> animationFormatOf(const MazegenOptions& o) {
  const QString known = knownExtension(o.animatePath);
  // Only an animation's extension counts here; with any other, --format decides, just as
  // checkOutputs allowed it.
  return animation::animationFormatOf(QStringLiteral("a.") +
                                      (among(known, kAnimationFormats) ? known : o.format));
}

// An empty error means success. Otherwise the reading stopped at the first error, and the options
// hold just what had been stored by then, without the final checks and perhaps without defaults.
ParsedOptions parseMazegenArgs(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  parsed.error = readArrangement(args, parsed.options);
  if (!parsed.error.empty()) return parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const OptionRow* row = findOption(arg);
    if (!row) {
      // The length is tested first, so an empty argument is never indexed. A lone "-" is an
      // unexpected argument and not an unknown option, since it is meant as a file name after -o
      // or -a.
      parsed.error = said((arg.size() > 1 && arg[0] == '-'
                               ? common::translate("mazegen", "unknown option \"%1\"")
                               : common::translate("mazegen", "unexpected argument \"%1\""))
                              .arg(argument(arg)));
      return parsed;
    }
    std::string_view value;
    if (row->valueName) {
      if (i + 1 >= args.size()) {
        parsed.error = said(common::translate("mazegen", "%1 needs a value").arg(argument(arg)));
        return parsed;
      }
      // The next argument is taken whatever it looks like. That makes "-o -" work, and it also
      // means that "--title --book" is a booklet's title.
      value = args[++i];
    }
    // Skipped after its value was taken, so that the value is not read as the next argument.
    if (choosesArrangement(*row)) continue;  // already read
    parsed.error = row->apply(parsed.options, value);
    if (!parsed.error.empty()) return parsed;
  }
  // Comes after the last argument, since the rules between options must not depend on their order.
  parsed.error = checkComplete(parsed.options);
  return parsed;
}

// The caller owns the result. It describes the options through the rows of kOptions; their values
// are checked by parseMazegenArgs and not here.
std::unique_ptr<common::CommandLine> mazegenCommandLine() {
  auto line = std::make_unique<common::CommandLine>(
      QStringLiteral("mazegen"),
      common::translate(
          "mazegen",
          "迷路を作り、その画像や統計を出します。画面は要りません。\n"
          "  mazegen -m METHOD -s COLSxROWS [-n NUMBER] [-o FILE] [-a FILE] [--cell PX] "
          "[--stats [--json]]\n"
          "          [--braid PERCENT] [--ends corners|farthest|border|X1,Y1:X2,Y2] [--openings] "
          "[--hardest N]\n"
          "  mazegen --animate FILE.gif|.webm|.mp4 -m METHOD -s COLSxROWS [-n NUMBER] "
          "[--duration SECONDS] [--fps N] [--cell PX] [--frame WxH] [--watch-search]\n"
          "  mazegen --book N -o FILE.pdf -m METHOD -s COLSxROWS [-n NUMBER] [--per-page 1|2|4|6] "
          "[--paper A4|B5|Letter] [--title TEXT]\n"
          "          [--shape hex|triangle|circle | --mask FILE | --text TEXT] "
          "[--walls cells|lines]\n"
          "  mazegen --compare-solvers N [-m METHOD] [-s COLSxROWS] [-n NUMBER] [--braid PERCENT] "
          "[--json]\n"
          "  mazegen --compare N [-s COLSxROWS] [-n NUMBER] [--json] "
          "[--shape SHAPE | --mask FILE | --text TEXT]\n"
          "終了コード: 0 成功、1 ファイルを書けない、マスクを作れないかメモリが足りない、"
          "2 使い方の誤り"),
      common::CommandLine::Unknown::Ignore);
  const QString ids = QString::fromStdString(methodIds());
  for (const OptionRow& row : kOptions) {
    QStringList names;
    // QCommandLineOption wants names without dashes, so one character is skipped for "-m" and two
    // for "--method".
    if (row.shortName) names << fromAscii(row.shortName + 1);
    names << fromAscii(row.longName + 2);
    // replace() instead of arg(), because arg() fills the lowest marker it finds: the --solver row
    // has only "%2" and would receive the method ids. Texts without a marker pass through
    // unchanged.
    const QString help = common::translate("mazegen", row.help)
                             .replace(QStringLiteral("%1"), ids)
                             .replace(QStringLiteral("%2"), QString::fromStdString(solverIds()));
    // The value's name is what tells Qt that the option takes a value; without it the option is a
    // plain switch.
    line->addOption(row.valueName ? QCommandLineOption(names, help, fromAscii(row.valueName))
                                  : QCommandLineOption(names, help));
  }
  return line;
}

}  // namespace cli
