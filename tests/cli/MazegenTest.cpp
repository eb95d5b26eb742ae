#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "maze/Compare.h"
#include "maze/Stats.h"
#include "tests/pictures/Mazes.h"

namespace {

struct TRun {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

class MazegenTest : public testing::Test {
 protected:
  // The program with these arguments, in a folder of its own; through the shell first when
  // a prelude (a limit, a trap) should apply to it.
  TRun mazegen(const QStringList& args, const QString& prelude = {},
               const QString& outputFile = {}) const {
    QProcess process;
    process.setWorkingDirectory(dir.path());
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    if (prelude.isEmpty()) {
      process.start(QStringLiteral(MAZEGEN_PATH), args);
    } else {
      process.start(QStringLiteral("/bin/sh"),
                    QStringList{"-c", prelude + "; exec \"$0\" \"$@\"", MAZEGEN_PATH} + args);
    }
    TRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
      return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
  }
  QByteArray contents(const QString& name) const {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir dir;
};

struct UsageCase {
  QStringList args;
  const char* message;  // what stderr's one line says after "mazegen: ", or begins with ("...")
};

// Each usage error: status 2, one line on stderr naming what is wrong, nothing else done.
TEST_F(MazegenTest, UsageErrorsExitWithTwoAndOneLine) {
  const QStringList ok = {"-m", "kabe", "-s", "59x37"};
  const UsageCase cases[] = {
      {{}, "no method: -m bou, ana, kabe..."},
      {{"-s", "59x37"}, "no method: -m bou, ana, kabe..."},
      {{"-m", "kabe"}, "no size: -s COLSxROWS"},
      {{"-m", "maze", "-s", "59x37"}, "unknown method \"maze\" (bou, ana, kabe..."},
      {{"-m", "Kabe"}, "unknown method \"Kabe\" (bou, ana, kabe..."},
      {{"-s", "59"}, "size \"59\" is not COLSxROWS"},
      {{"-s", "59x"}, "size \"59x\" is not COLSxROWS"},
      {{"-s", "59X37"}, "size \"59X37\" is not COLSxROWS"},
      {{"-s", "-59x37"}, "size \"-59x37\" is not COLSxROWS"},
      {{"-s", "59x37x3"}, "size \"59x37x3\" is not COLSxROWS"},
      {{"-s", "99999999999999999999x7"}, "size \"99999999999999999999x7\" is not COLSxROWS"},
      {{"-s", "5x37"}, "size 5x37 is below 7x7"},
      {{"-s", "59x6"}, "size 59x6 is below 7x7"},  // rounds down to 5
      {{"-s", "16385x7"}, "size 16385x7 is above 16383x16383"},
      {{"-n", "10000000000"}, "number \"10000000000\" is not 0 to 9999999999"},
      {{"-n", "-1"}, "number \"-1\" is not 0 to 9999999999"},
      {{"-n", "12a"}, "number \"12a\" is not 0 to 9999999999"},
      {{"-n", ""}, "number \"\" is not 0 to 9999999999"},
      {{"-o", "maze.gif"},
       "\"maze.gif\" has no known extension (.png, .svg, .pdf, .txt, or - for text on standard "
       "output)"},
      {{"-a", "maze"},
       "\"maze\" has no known extension (.png, .svg, .pdf, .txt, or - for text on standard "
       "output)"},
      {{"--cell", "0"}, "cell size \"0\" is not 1 to 100 pixels"},
      {{"--cell", "101"}, "cell size \"101\" is not 1 to 100 pixels"},
      {{"-m"}, "-m needs a value"},
      {ok + QStringList{"-o"}, "-o needs a value"},
      {ok + QStringList{"--colour", "red"}, "unknown option \"--colour\""},
      {ok + QStringList{"maze.png"}, "unexpected argument \"maze.png\""},
      {ok + QStringList{"-o", "-", "-a", "-"},
       "only one of the puzzle and the answer can go to standard output"},
      {ok + QStringList{"--stats", "-a", "-"},
       "standard output carries the statistics or the text, not both"},
      {ok + QStringList{"--json"}, "--json goes with --stats or --compare"},
      {{"--stats", "--json"}, "no method: -m bou, ana, kabe..."},
      {{"--compare", "0"}, "number of mazes \"0\" is not 1 to 100000"},
      {{"--compare", "x"}, "number of mazes \"x\" is not 1 to 100000"},
      {{"--compare", "100001"}, "number of mazes \"100001\" is not 1 to 100000"},
      {{"--compare"}, "--compare needs a value"},
      {{"--compare", "10", "-s", "5x5"}, "size 5x5 is below 7x7"},
      {ok + QStringList{"--compare", "10"}, "--compare runs every method: no -m"},
      {{"--compare", "10", "--stats"}, "--compare and --stats do not go together"},
      {{"--compare", "10", "-o", "p.png"}, "--compare writes no pictures: no -o or -a"},
      {{"--compare", "10", "-n", "9999999991"},
       "maze numbers 9999999991 to 10000000000 go beyond 9999999999"},
  };
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TRun run = mazegen(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    const std::string err = run.err.toStdString();
    std::string want = std::string("mazegen: ") + c.message;
    if (want.ends_with("...")) {
      want.resize(want.size() - 3);
      EXPECT_TRUE(err.starts_with(want)) << err;
      EXPECT_TRUE(err.ends_with(")\n") || err.ends_with("\n")) << err;
    } else {
      EXPECT_EQ(err, want + "\n");
    }
    EXPECT_EQ(run.err.count('\n'), 1);
  }
  EXPECT_TRUE(entries().isEmpty());
}

// Text on standard output is the grid alone; the number drawn goes to stderr and brings the same
// maze back.
TEST_F(MazegenTest, FreshNumberIsReportedAndRepeatsTheMaze) {
  const TRun fresh = mazegen({"-m", "ana", "-s", "31x21", "-o", "-"});
  ASSERT_EQ(fresh.status, 0) << fresh.err.toStdString();
  ASSERT_TRUE(fresh.err.startsWith("mazegen: number ")) << fresh.err.toStdString();
  const QByteArray number = fresh.err.mid(16).trimmed();
  const QList<QByteArray> lines = fresh.out.split('\n');
  ASSERT_EQ(lines.size(), 21 + 1);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(lines[i].size(), 31);

  const TRun again =
      mazegen({"-m", "ana", "-s", "31x21", "-n", QString::fromLatin1(number), "-o", "-"});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, fresh.out);
  EXPECT_TRUE(again.err.isEmpty()) << again.err.toStdString();
}

// Every method of the table by its id and by its Japanese name; a size rounded down to odd
// numbers as the window does it; the puzzle is the answer without its route.
TEST_F(MazegenTest, MethodsByIdOrNameAndSizesRoundedDown) {
  for (const maze::Method* m : allMethods()) {
    SCOPED_TRACE(m->id);
    const QStringList rest = {"-s", "60x38", "-n", "123", "-a", "-"};
    const TRun byId = mazegen(QStringList{"-m", m->id} + rest);
    const TRun byName = mazegen(QStringList{"-m", QString::fromUtf8(m->name)} + rest);
    ASSERT_EQ(byId.status, 0) << byId.err.toStdString();
    EXPECT_EQ(byName.out, byId.out);
    const QList<QByteArray> lines = byId.out.split('\n');
    ASSERT_EQ(lines.size(), 37 + 1);
    EXPECT_EQ(lines[0].size(), 59);
    EXPECT_TRUE(byId.out.contains('*'));

    const TRun puzzle = mazegen({"-m", m->id, "-s", "59x37", "-n", "123", "-o", "-"});
    EXPECT_EQ(puzzle.out, QByteArray(byId.out).replace('*', ' '));
  }
  const TRun smallest = mazegen({"-m", "bou", "-s", "8x8", "-o", "-"});
  EXPECT_EQ(smallest.status, 0);
  EXPECT_EQ(smallest.out.count('\n'), 7);
  EXPECT_EQ(smallest.out.indexOf('\n'), 7);
}

// The extension picks the format; -o is the puzzle, -a the answer, a PDF holds both pages.
TEST_F(MazegenTest, ExtensionPicksTheFormat) {
  const TRun run = mazegen({"-m", "kabe", "-s", "59x37", "-n", "3141592653", "--cell", "3", "-o",
                            "p.png", "-a", "a.PNG", "-o", "p.svg", "-a", "a.txt"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty());
  // The last -o and -a win.
  EXPECT_EQ(entries(), (QStringList{"a.txt", "p.svg"}));
  EXPECT_TRUE(contents("p.svg").contains("<svg"));
  EXPECT_TRUE(contents("a.txt").contains('*'));

  const QStringList kabe = {"-m", "kabe", "-s", "59x37", "-n", "3141592653"};
  ASSERT_EQ(mazegen(kabe + QStringList{"--cell", "3", "-o", "p.png", "-a", "a.PNG"}).status, 0);
  // Over a remote shell, with no session of Qt's liking: still a line on stderr only for a reason.
  const TRun pdf = mazegen(kabe + QStringList{"-a", "both.pdf"}, "unset XDG_RUNTIME_DIR");
  ASSERT_EQ(pdf.status, 0);
  EXPECT_EQ(pdf.err, "");
  const QImage puzzle(dir.filePath("p.png"));
  EXPECT_EQ(puzzle.size(), QSize(177, 111));
  const QImage answer(dir.filePath("a.PNG"));
  EXPECT_EQ(answer.size(), QSize(177, 111));
  const auto painted = finishedMaze(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  const maze::Grid& grid = painted->run.grid();
  EXPECT_EQ(pictureFault(answer, grid, pictures::PictureKind::Answer, 3, 3), "");
  EXPECT_EQ(pictureFault(puzzle, grid, pictures::PictureKind::Puzzle, 3, 3), "");
  EXPECT_EQ(pdfPageCount(contents("both.pdf")), 2);
}

// A file that cannot be written: status 1 and the reason; nothing partial left, an earlier file
// untouched.
TEST_F(MazegenTest, UnwritableOutputExitsWithOneAndLeavesNoPartialFile) {
  const QStringList options = {"-m", "bou", "-s", "59x37", "-n", "1"};
  TRun run = mazegen(options + QStringList{"-o", "missing/p.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mazegen: cannot write missing/p.png: No such file or directory\n");
  EXPECT_TRUE(entries().isEmpty());

  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.svg"));
  run = mazegen(options + QStringList{"-a", "taken.svg"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith("mazegen: cannot write taken.svg: ")) << run.err.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath("taken.svg")).isDir());

  {
    QFile earlier(dir.filePath("earlier.txt"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier contents");
  }
  // The disk fills during the write: a file size limit does that even for root.
  run = mazegen(options + QStringList{"-a", "earlier.txt"}, "trap '' XFSZ; ulimit -f 1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "mazegen: cannot write earlier.txt: " + QByteArray(std::strerror(EFBIG)) + "\n");
  EXPECT_EQ(contents("earlier.txt"), "earlier contents");
  EXPECT_EQ(entries(), (QStringList{"earlier.txt", "taken.svg"}));

  for (const QStringList& out : {QStringList{"-o", "-"}, QStringList{"--stats"}}) {
    run = mazegen(options + out, {}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "mazegen: cannot write -: " + QByteArray(std::strerror(ENOSPC)) + "\n");
  }
}

// A size this machine has no memory for is refused before any work, with the figures.
TEST_F(MazegenTest, SizeBeyondTheMemoryIsRefusedUpFront) {
  const TRun run = mazegen({"-m", "kabe", "-s", "16383x16383", "--cell", "100", "-o", "huge.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith("mazegen: 16383x16383 needs about ")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(" GiB of memory, and ")) << run.err.toStdString();
  EXPECT_TRUE(entries().isEmpty());
}

// --stats gives the figures of the statistics dialog for the very maze the options name, as a line
// per count with its share beside it, or with --json every figure by its id.
TEST_F(MazegenTest, StatsAreThoseOfTheMazeMade) {
  for (const char* id : {"bou", "ana", "kabe", "wilson", "division"}) {
    SCOPED_TRACE(id);
    const maze::Statistics want =
        maze::statistics(finishedMaze(*maze::methodNamed(id), 41, 29, 271828)->run);
    const QStringList options = {"-m", id, "-s", "41x29", "-n", "271828", "--stats"};
    const TRun text = mazegen(options);
    const TRun json = mazegen(options + QStringList{"--json"});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    EXPECT_TRUE(text.err.isEmpty() && json.err.isEmpty());

    // "dead_ends   147   28.2 %  行き止まり": id, count, share of the count before it.
    std::map<QString, QString> shown;
    const QList<QByteArray> lines = text.out.split('\n');
    EXPECT_TRUE(lines[0].startsWith(QByteArray(id) + " 41x29 number 271828")) << lines[0].data();
    for (const QByteArray& line : lines.mid(1)) {
      const QStringList words = QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts);
      if (words.size() < 3) continue;
      shown[words[0]] = words[1];
      if (words.size() > 3 && words[3] == "%") shown[words[0] + "_pct"] = words[2];
    }
    QJsonParseError error;
    const QJsonObject figures =
        QJsonDocument::fromJson(json.out, &error).object()["statistics"].toObject();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(static_cast<size_t>(figures.size()), maze::statisticList().size());
    for (const maze::Statistic& s : maze::statisticList()) {
      SCOPED_TRACE(s.id);
      const double value = s.value(want);
      EXPECT_DOUBLE_EQ(figures[s.id].toDouble(-1), value);
      EXPECT_EQ(shown[s.id], QString::number(value, 'f', s.percent ? 1 : 0));
    }
  }
}

// --compare: every method of the table, one row each in the table's order under a line naming the
// mazes, or as JSON; the figures are the core's comparison of the same mazes.
TEST_F(MazegenTest, CompareHasARowPerMethodWithTheCoresFigures) {
  const QStringList compare = {"--compare", "3", "-s", "21x15", "-n", "5"};
  const TRun text = mazegen(compare);
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_TRUE(text.err.isEmpty()) << "no progress bar off a terminal";
  const QList<QByteArray> lines = text.out.trimmed().split('\n');
  const auto methods = maze::methods();
  ASSERT_EQ(static_cast<size_t>(lines.size()), 2 + methods.size()) << text.out.toStdString();
  EXPECT_EQ(lines[0], "21x15, maze numbers 5 to 7 of each method: mean ± standard deviation");
  EXPECT_TRUE(lines[1].simplified().startsWith("method rooms passages dead_ends"));
  for (size_t m = 0; m < methods.size(); ++m)
    EXPECT_TRUE(lines[2 + static_cast<qsizetype>(m)].startsWith(QByteArray(methods[m].id) + " "));

  const TRun json = mazegen(compare + QStringList{"--json"});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  QJsonParseError error;
  const QJsonObject table = QJsonDocument::fromJson(json.out, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(table["first_number"].toInt(), 5);
  EXPECT_EQ(table["count"].toInt(), 3);
  const std::atomic<bool> goOn{false};
  const maze::Comparison want = maze::compare({21, 15, 3, 5, 1}, goOn);
  const QJsonArray rows = table["methods"].toArray();
  ASSERT_EQ(static_cast<size_t>(rows.size()), want.methods.size());
  for (size_t m = 0; m < want.methods.size(); ++m) {
    const QJsonObject row = rows[static_cast<qsizetype>(m)].toObject();
    EXPECT_EQ(row["method"].toString(), want.methods[m].method->id);
    const QJsonObject figures = row["statistics"].toObject();
    for (size_t f = 0; f < maze::statisticList().size(); ++f) {
      const QJsonObject got = figures[maze::statisticList()[f].id].toObject();
      const maze::Summary& s = want.methods[m].figures[f];
      SCOPED_TRACE(std::string(want.methods[m].method->id) + " " + maze::statisticList()[f].id);
      EXPECT_DOUBLE_EQ(got["mean"].toDouble(-1), s.mean);
      EXPECT_DOUBLE_EQ(got["sd"].toDouble(-1), s.sd);
      EXPECT_DOUBLE_EQ(got["min"].toDouble(-1), s.min);
      EXPECT_DOUBLE_EQ(got["max"].toDouble(-1), s.max);
    }
  }
}

// Ctrl+C stops a long comparison where it stands: a line on stderr, nothing on stdout, and the
// program ends by the signal, as the shell expects.
TEST_F(MazegenTest, InterruptStopsACompareCleanly) {
  QProcess process;
  process.start(QStringLiteral(MAZEGEN_PATH), {"--compare", "100000"});
  ASSERT_TRUE(process.waitForStarted());
  const auto pid = static_cast<pid_t>(process.processId());
  // Until the program catches the signal, it would die of it without a word.
  const auto catchesInterrupt = [pid] {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) & 2) != 0;
    return false;
  };
  for (int i = 0; i < 3000 && !catchesInterrupt(); ++i) QThread::msleep(10);
  ASSERT_TRUE(catchesInterrupt());
  ASSERT_EQ(kill(pid, SIGINT), 0);
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(process.exitCode(), SIGINT);
  EXPECT_EQ(process.readAllStandardError(), "mazegen: interrupted\n");
  EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

}  // namespace
