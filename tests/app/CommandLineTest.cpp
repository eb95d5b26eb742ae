#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "app/Application.h"
#include "common/CommandLine.h"

namespace {

enum class TAnswer { Window, Help, Version, Refusal };

struct TLine {
  const char* name;
  QStringList arguments;  // after the program's path
  TAnswer answer;
};

void PrintTo(const TLine& line, std::ostream* os) { *os << line.name; }

struct TRead {
  std::optional<int> code;
  std::string out, err;
};

TRead readWith(common::CommandLine& line, const QStringList& arguments) {
  std::ostringstream out, err;
  TRead read;
  read.code = line.read(QStringList{QStringLiteral("/usr/bin/prog")} + arguments, out, err);
  read.out = out.str();
  read.err = err.str();
  return read;
}

void expectAnswer(common::CommandLine& line, const TLine& c) {
  const TRead read = readWith(line, c.arguments);
  switch (c.answer) {
    case TAnswer::Window:
      EXPECT_EQ(read.code, std::nullopt);
      EXPECT_EQ(read.out, "");
      EXPECT_EQ(read.err, "");
      break;
    case TAnswer::Help:
    case TAnswer::Version:
      EXPECT_EQ(read.code, 0);
      EXPECT_EQ(read.out,
                (c.answer == TAnswer::Help ? line.helpText() : line.versionText()).toStdString());
      EXPECT_EQ(read.err, "");
      break;
    case TAnswer::Refusal:
      EXPECT_EQ(read.code, 2);
      EXPECT_EQ(read.out, "");
      EXPECT_NE(read.err.find("--help"), std::string::npos) << read.err;
      break;
  }
}

class TMazetestLineTest : public ::testing::TestWithParam<TLine> {};

// Whatever else is on the line, the window opens: Qt reads its own options, the rest is ignored.
TEST_P(TMazetestLineTest, AnswersHelpAndVersionAndOpensTheWindowForAnythingElse) {
  common::CommandLine line = app::Application::commandLine();
  expectAnswer(line, GetParam());
}

const TLine kMazetestLines[] = {
    {"Nothing", {}, TAnswer::Window},
    {"Help", {"--help"}, TAnswer::Help},
    {"ShortHelp", {"-h"}, TAnswer::Help},
    {"Version", {"--version"}, TAnswer::Version},
    {"ShortVersion", {"-v"}, TAnswer::Version},
    {"HelpBeforeVersion", {"--version", "--help"}, TAnswer::Help},
    {"UnknownOption", {"--fullscreen"}, TAnswer::Window},
    {"UnknownBeforeVersion", {"--fullscreen", "--version"}, TAnswer::Version},
    {"File", {"maze.txt"}, TAnswer::Window},
    {"QtPlatform", {"-platform", "offscreen"}, TAnswer::Window},
    // Qt's one-dash words hold the letters h and v; read as one-letter options they would ask for
    // the help or the version instead of opening the window.
    {"QtStyleSheet", {"-stylesheet", "board.qss"}, TAnswer::Window},
    {"QtReverse", {"-reverse"}, TAnswer::Window},
    {"AfterDoubleDash", {"--", "--help"}, TAnswer::Window},
};

INSTANTIATE_TEST_SUITE_P(Lines, TMazetestLineTest, ::testing::ValuesIn(kMazetestLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, MazetestHelpAndVersionText) {
  const common::CommandLine line = app::Application::commandLine();
  EXPECT_EQ(line.helpText(),
            QStringLiteral("使い方: mazetest [オプション]\n"
                           "十五の生成法で迷路ができていく様子を一手ずつ見せます。六角形・三角形"
                           "・円・画像や文字の形の盤、印刷する問題と問題集、七つの解き方の比べ"
                           "合い、動画の保存もできます。\n"
                           "\n"
                           "オプション:\n"
                           "  -h, --help     この使い方を表示して終了します\n"
                           "  -v, --version  バージョンを表示して終了します\n"));
  EXPECT_EQ(line.versionText(), QStringLiteral("mazetest %1\n").arg(MAZE_VERSION));
}

// A command-line tool's use: its own options beside help and version, and a line it cannot read
// refused.
struct TTool {
  TTool() {
    line.addOption({{QStringLiteral("n"), QStringLiteral("number")},
                    QStringLiteral("迷路の番号"),
                    QStringLiteral("number")});
    line.addOption({QStringLiteral("solve"), QStringLiteral("道順も求めます")});
  }

  common::CommandLine line{QStringLiteral("tool"), QStringLiteral("迷路を作ります。"),
                           common::CommandLine::Unknown::Refuse};
};

class TToolLineTest : public ::testing::TestWithParam<TLine> {};

TEST_P(TToolLineTest, RefusesWhatItCannotReadAndAnswersTheRest) {
  TTool tool;
  expectAnswer(tool.line, GetParam());
}

const TLine kToolLines[] = {
    {"Nothing", {}, TAnswer::Window},
    {"OwnOptions", {"-n", "5", "--solve"}, TAnswer::Window},
    {"Help", {"--help"}, TAnswer::Help},
    {"Version", {"-v"}, TAnswer::Version},
    {"UnknownOption", {"--bogus"}, TAnswer::Refusal},
    {"MissingValue", {"--number"}, TAnswer::Refusal},
    {"HelpDespiteUnknown", {"--bogus", "--help"}, TAnswer::Help},
};

INSTANTIATE_TEST_SUITE_P(Lines, TToolLineTest, ::testing::ValuesIn(kToolLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, ToolOptionsGiveTheirValues) {
  TTool tool;
  common::CommandLine& line = tool.line;
  ASSERT_EQ(readWith(line, {"--number=12", "--solve"}).code, std::nullopt);
  EXPECT_EQ(line.parser().value(QStringLiteral("number")), QStringLiteral("12"));
  EXPECT_TRUE(line.parser().isSet(QStringLiteral("solve")));
}

TEST(CommandLineTest, ToolRefusalNamesTheProgramAndTheOption) {
  TTool tool;
  const TRead read = readWith(tool.line, {"--bogus"});
  EXPECT_EQ(read.err, "tool: 知らないオプションです: bogus\n使い方は tool --help で表示します\n");
}

TEST(CommandLineTest, ToolHelpListsOwnOptionsFirstInOneColumn) {
  const TTool tool;
  EXPECT_EQ(tool.line.helpText(),
            QStringLiteral("使い方: tool [オプション]\n"
                           "迷路を作ります。\n"
                           "\n"
                           "オプション:\n"
                           "  -n, --number <number>  迷路の番号\n"
                           "  --solve                道順も求めます\n"
                           "  -h, --help             この使い方を表示して終了します\n"
                           "  -v, --version          バージョンを表示して終了します\n"));
}

}  // namespace
