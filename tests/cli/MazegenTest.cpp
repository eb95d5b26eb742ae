#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "cli/Generate.h"
#include "masks/Mask.h"
#include "maze/Compare.h"
#include "maze/CompareSolvers.h"
#include "maze/Geometry.h"
#include "maze/Stats.h"
#include "pictures/BoardText.h"
#include "tests/animation/GifReader.h"
#include "tests/animation/VideoReader.h"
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
  // Starts the program in the folder, sends Ctrl+C once it catches it and checks that it ended
  // by the signal, as the shell expects.
  void interruptMidway(QProcess& process, const QStringList& args) const {
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(MAZEGEN_PATH), args);
    ASSERT_TRUE(process.waitForStarted());
    const auto pid = static_cast<pid_t>(process.processId());
    // Until the program catches the signal, it would die of it without a word.
    const auto catchesInterrupt = [pid] {
      std::ifstream status("/proc/" + std::to_string(pid) + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
          return (std::stoull(line.substr(7), nullptr, 16) & 2) != 0;
      return false;
    };
    for (int i = 0; i < 3000 && !catchesInterrupt(); ++i) QThread::msleep(10);
    ASSERT_TRUE(catchesInterrupt());
    ASSERT_EQ(kill(pid, SIGINT), 0);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), SIGINT);
  }

  QTemporaryDir dir;
};

QByteArray undated(const QByteArray& pdf);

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
      {{"-n", "１２ ３"}, "number \"１２ ３\" is not 0 to 9999999999"},
      {{"-n", "１００００００００００"},
       "number \"１００００００００００\" is not 0 to 9999999999"},
      {{"-o", "maze.gif"},
       "\"maze.gif\" has no known extension (.png, .svg, .pdf, .txt, .json, or - for text on "
       "standard output)"},
      {{"-a", "maze"},
       "\"maze\" has no known extension (.png, .svg, .pdf, .txt, .json, or - for text on "
       "standard output)"},
      {ok + QStringList{"-o", "/dev/stdout"},
       "\"/dev/stdout\" has no known extension (.png, .svg, .pdf, .txt, .json, or - for text on "
       "standard output)"},
      {ok + QStringList{"-o", "/dev/stdout", "--format", "bmp"},
       "format \"bmp\" is not png, svg, pdf, txt, json, gif, webm or mp4"},
      {ok + QStringList{"-o", "/dev/stdout", "--format", "gif"},
       "--format gif is no picture's format for \"/dev/stdout\""},
      {ok + QStringList{"--animate", "/dev/stdout", "--format", "svg"},
       "--animate writes .gif, .webm or .mp4, not \"/dev/stdout\""},
      {ok + QStringList{"-o", "p.png", "--format", "svg"},
       "--format is for a file named without a known extension, such as /dev/stdout"},
      {{"-m", "k\x1b[31mabe", "-s", "59x37"},
       "unknown method \"k\\x1b[31mabe\" (bou, ana, kabe..."},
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
      {ok + QStringList{"--json"}, "--json goes with --stats, --compare or --compare-solvers"},
      {ok + QStringList{"--braid", "101"}, "braid \"101\" is not 0 to 100 percent"},
      {ok + QStringList{"--solver", "guess"},
       "unknown solver \"guess\" (depth-first, breadth-first..."},
      {{"--compare-solvers", "2", "--solver", "depth-first"},
       "--compare-solvers runs every solver: no --solver"},
      {ok + QStringList{"--ends", "middle"},
       "ends \"middle\" are not corners, farthest, border or X1,Y1:X2,Y2"},
      {ok + QStringList{"--ends", "1,2:1"},
       "ends \"1,2:1\" are not corners, farthest, border or X1,Y1:X2,Y2"},
      {ok + QStringList{"--ends", "4,4:4,4"}, "ends 4,4:4,4 are one room; a route needs two"},
      {ok + QStringList{"--hardest", "0"}, "number of mazes \"0\" is not 1 to 100000"},
      {ok + QStringList{"--hardest", "5", "-n", "9999999999"},
       "maze numbers 9999999999 to 10000000003 go beyond 9999999999"},
      {{"--compare", "3", "--braid", "5"},
       "--compare makes perfect mazes corner to corner: no --braid, --ends or --openings"},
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
      {ok + QStringList{"--book", "1001", "-o", "b.pdf"},
       "number of puzzles \"1001\" is not 1 to 1000"},
      {ok + QStringList{"--book", "3", "-o", "b.png"}, "--book writes a PDF: -o FILE.pdf"},
      {ok + QStringList{"--book", "3", "-o", "b.pdf", "-a", "a.pdf"},
       "--book puts the answers at its back: no -a"},
      {ok + QStringList{"--per-page", "2", "-o", "b.pdf"},
       "--per-page, --paper and --title go with --book"},
      {ok + QStringList{"--book", "3", "-o", "b.pdf", "--per-page", "3"},
       "per page \"3\" is not 1, 2, 4 or 6"},
      {ok + QStringList{"--book", "3", "-o", "b.pdf", "--paper", "A3"},
       "paper \"A3\" is not A4, B5 or Letter"},
      {ok + QStringList{"--book", "3", "-o", "b.pdf", "-n", "9999999998"},
       "maze numbers 9999999998 to 10000000000 go beyond 9999999999"},
      {ok + QStringList{"--animate", "run.avi"},
       "--animate writes .gif, .webm or .mp4, not \"run.avi\""},
      {ok + QStringList{"--fps", "10"},
       "--duration, --fps, --frame and --watch-search go with --animate"},
      {ok + QStringList{"--animate", "r.gif", "--duration", "0"},
       "duration \"0\" is not 0.1 to 600 seconds"},
      {ok + QStringList{"--animate", "r.gif", "--duration", "1e3"},
       "duration \"1e3\" is not 0.1 to 600 seconds"},
      {ok + QStringList{"--animate", "r.gif", "--fps", "61"},
       "frame rate \"61\" is not 1 to 60 a second"},
      {ok + QStringList{"--animate", "r.gif", "--fps", "60"},
       "a GIF plays at most 50 frames a second"},
      {ok + QStringList{"--animate", "r.gif", "--frame", "640x480"},
       "--frame sizes a video's frames: .webm or .mp4"},
      {ok + QStringList{"--animate", "r.webm", "--frame", "641x480"},
       "frame \"641x480\" is not WIDTHxHEIGHT, even, 2 to 8192 pixels"},
      {ok + QStringList{"--animate", "r.gif", "--cell", "41"},
       "an animation takes at most 40 pixels a cell"},
      {{"--compare", "3", "--animate", "r.gif"},
       "--animate does not go with --compare, --compare-solvers or --book"},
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

// A number is read as the window's dialog reads it: spaces around it, full-width digits and
// leading zeros give the number's own maze.
TEST_F(MazegenTest, NumbersAreReadAsTheWindowReadsThem) {
  const QStringList rest = {"-m", "kabe", "-s", "21x15", "-a", "-"};
  const TRun plain = mazegen(QStringList{"-n", "123"} + rest);
  ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
  for (const char* typed : {"１２３", " 123 ", "\u3000１２３\u3000", "000123", "０００１２３"}) {
    SCOPED_TRACE(typed);
    const TRun run = mazegen(QStringList{"-n", QString::fromUtf8(typed)} + rest);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, plain.out);
  }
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
  const TRun pdf =
      mazegen(kabe + QStringList{"-o", "both.pdf", "-a", "both.pdf"}, "unset XDG_RUNTIME_DIR");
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
  // Apart, a puzzle's file holds the puzzle alone and an answer's the answer.
  ASSERT_EQ(mazegen(kabe + QStringList{"-o", "puzzle.pdf", "-a", "answer.pdf"}).status, 0);
  EXPECT_EQ(pdfPageCount(contents("puzzle.pdf")), 1);
  EXPECT_EQ(pdfPageCount(contents("answer.pdf")), 1);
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

// A failure is one line whatever it echoes: a line break or an escape sequence in a name is
// shown escaped, and libpng, cut short by a full disk, adds no line of its own.
TEST_F(MazegenTest, FailureIsOneLineWhateverItEchoes) {
  const QStringList options = {"-m", "bou", "-s", "59x37", "-n", "1"};
  TRun run = mazegen(options + QStringList{"-o", "new\nline/p.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mazegen: cannot write new\\nline/p.png: No such file or directory\n");
  run = mazegen({"-m", "bou", "-s", "2001x2001", "-n", "1", "-o", "big.png"},
                "trap '' XFSZ; ulimit -f 100");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mazegen: cannot write big.png: File too large\n");
  EXPECT_TRUE(entries().isEmpty());
}

// What is not a regular file is written in place, never replaced: standard output as
// /dev/stdout in any format --format names, byte for byte the file the same options write; a
// device, here one that is always full, says why it failed and stays a device.
TEST_F(MazegenTest, OutputThatIsNoRegularFileIsWrittenInPlace) {
  const QStringList options = {"-m", "kabe", "-s", "31x21", "-n", "7"};
  for (const char* format : {"png", "svg", "pdf", "txt", "json"}) {
    SCOPED_TRACE(format);
    const QString file = QStringLiteral("maze.") + QLatin1String(format);
    ASSERT_EQ(mazegen(options + QStringList{"-a", file}).status, 0);
    const TRun piped = mazegen(options + QStringList{"-a", "/dev/stdout", "--format", format});
    EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
    EXPECT_EQ(undated(piped.out), undated(contents(file)));
  }
  const QString gif = dir.filePath("run.gif");
  ASSERT_EQ(mazegen(options + QStringList{"--animate", gif, "--duration", "1"}).status, 0);
  const TRun animated = mazegen(
      options + QStringList{"--animate", "/dev/stdout", "--format", "gif", "--duration", "1"});
  EXPECT_EQ(animated.status, 0) << animated.err.toStdString();
  EXPECT_EQ(animated.out, contents("run.gif"));

  const QString device = dir.filePath("full");
  if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
    GTEST_SKIP() << "no right to make a device here";
  ASSERT_TRUE(QFile::link(device, dir.filePath("link.png")));
  const TRun full = mazegen(options + QStringList{"-o", "link.png"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "mazegen: cannot write link.png: No space left on device\n");
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(device).constData(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
}

// A video to a pipe cannot be gone back over to fill in its index: WebM goes without cues and
// MP4 in fragments, and either plays every frame from the stream.
TEST_F(MazegenTest, VideoToAPipePlaysWhole) {
  for (const char* format : {"webm", "mp4"}) {
    SCOPED_TRACE(format);
    const TRun run = mazegen({"-m", "kabe", "-s", "21x15", "-n", "4", "--duration", "1", "--fps",
                              "10", "--animate", "/dev/stdout", "--format", format});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString file = dir.filePath(QStringLiteral("piped.") + QLatin1String(format));
    {
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(run.out);
    }
    const auto video = animation_test::readVideo(file);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->frames.size(), 10u + 2 * 10);
  }
}

// Ctrl+C or SIGTERM at any moment, here with only named temporary files to be had (as on FAT or
// NFS): the program says so in one line and dies of the signal, the temporary file it was
// writing is gone and the earlier file of that name is as it was.
TEST_F(MazegenTest, SignalMidWriteLeavesNoTemporaryFile) {
  const QStringList big = {"-m", "bou", "-s", "4095x4095", "-n", "1"};
  const struct {
    QStringList args;
    const char* file = nullptr;  // what it writes, or nullptr while it only makes the maze
    int signal = SIGINT;
  } cases[] = {
      {big + QStringList{"-a", "out.svg"}, "out.svg", SIGTERM},
      {big + QStringList{"--cell", "3", "-o", "out.png"}, "out.png", SIGINT},
      {{"-m", "bou", "-s", "16383x16383", "-n", "1", "-a", "out.txt"}, "out.txt", SIGINT},
      {{"-m", "kabe", "-s", "59x37", "-n", "1", "--book", "1000", "-o", "out.pdf"},
       "out.pdf",
       SIGTERM},
      {{"-m", "kabe", "-s", "201x151", "-n", "1", "--fps", "50", "--duration", "600", "--animate",
        "out.gif"},
       "out.gif",
       SIGINT},
      {{"-m", "kabe", "-s", "201x151", "-n", "1", "--duration", "600", "--animate", "out.webm"},
       "out.webm",
       SIGTERM},
      {{"-m", "kabe", "-s", "16383x16383", "-n", "1"}, nullptr, SIGTERM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    if (c.file) {
      QFile earlier(dir.filePath(QLatin1String(c.file)));
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier contents");
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", NO_UNNAMED_TEMPORARIES);
    // The sanitizers' runtime would have to come first among the libraries.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                           QStringLiteral(":verify_asan_link_order=0"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(MAZEGEN_PATH), c.args);
    ASSERT_TRUE(process.waitForStarted());
    // Signalled once its temporary file is there, or a moment into the maze.
    const auto writing = [&] { return entries().size() > 1; };
    for (int i = 0; c.file && i < 12000 && !writing() && process.state() == QProcess::Running; ++i)
      QThread::msleep(5);
    if (!c.file) QThread::msleep(300);
    ASSERT_TRUE(!c.file || writing()) << "no temporary file appeared";
    ASSERT_EQ(kill(static_cast<pid_t>(process.processId()), c.signal), 0);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), c.signal);
    EXPECT_EQ(process.readAllStandardError(), "mazegen: interrupted\n");
    if (c.file) {
      EXPECT_EQ(entries(), QStringList{QLatin1String(c.file)});
      EXPECT_EQ(contents(QLatin1String(c.file)), "earlier contents");
      QFile::remove(dir.filePath(QLatin1String(c.file)));
    }
    EXPECT_TRUE(entries().isEmpty());
  }
}

// A size this machine has no memory for is refused before any work, with the figures, in one
// line; when the pixels a cell are what takes the memory, the line says so and what to ask for.
TEST_F(MazegenTest, SizeBeyondTheMemoryIsRefusedUpFront) {
  const struct {
    QStringList output;
    const char* cause;
  } cases[] = {
      {{"--cell", "100", "-o", "huge.png"}, "the pictures at 100 pixels a cell"},
      {{"--cell", "40", "--animate", "huge.gif"}, "the animation's frames at 40 pixels a cell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    const TRun run = mazegen(QStringList{"-m", "kabe", "-s", "16383x16383"} + c.output);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("mazegen: 16383x16383 needs about ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(" GiB of memory, and ")) << run.err.toStdString();
    const QString advice = QStringLiteral("; most of it is %1 (with --cell 1 about ").arg(c.cause);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(advice)) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(" GiB)\n")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_TRUE(entries().isEmpty());
  }
}

// The memory a run may take is the least of what the machine has free and what the control
// groups above the process leave, a container's limit included; a group without a limit ("max")
// or a system without groups does not count.
TEST_F(MazegenTest, MemoryAvailableIsTheLeastOfTheMachineAndItsControlGroups) {
  const auto write = [&](const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(dir.filePath(path)).path());
    QFile file(dir.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  constexpr uint64_t kMiB = 1 << 20;
  const struct {
    const char* name;
    QByteArray group;                                   // the process's line in /proc/self/cgroup
    std::vector<std::pair<QString, QByteArray>> files;  // under the groups' folder
    std::optional<uint64_t> want;
  } cases[] = {
      {"no groups", "", {}, 4096 * kMiB},
      {"a limit below",
       "0::/box/job\n",
       {{"box/job/memory.max", "314572800\n"}, {"box/job/memory.current", "104857600\n"}},
       200 * kMiB},
      {"the parent's limit",
       "0::/box/job\n",
       {{"box/job/memory.max", "max\n"},
        {"box/job/memory.current", "10\n"},
        {"box/memory.max", "209715200\n"},
        {"box/memory.current", "104857600\n"}},
       100 * kMiB},
      {"a limit above the machine",
       "0::/big\n",
       {{"big/memory.max", "10737418240\n"}, {"big/memory.current", "0\n"}},
       4096 * kMiB},
      {"used beyond the limit",
       "0::/full\n",
       {{"full/memory.max", "1000\n"}, {"full/memory.current", "2000\n"}},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(dir.filePath("fake")).removeRecursively();
    write("fake/proc/meminfo", "MemTotal:  8388608 kB\nMemAvailable:  4194304 kB\n");
    write("fake/proc/self/cgroup", c.group);
    for (const auto& [path, text] : c.files) write("fake/groups/" + path, text);
    const auto got = cli::memoryAvailable(
        {dir.filePath("fake/proc").toStdString(), dir.filePath("fake/groups").toStdString()});
    EXPECT_EQ(got, c.want);
  }
}

// Under an address-space limit (ulimit -v), the sizes that crashed or aborted before are refused
// up front in one line, status 1, with nothing written. The sanitizers need the whole address
// space, so their build cannot run under a limit.
TEST_F(MazegenTest, AddressSpaceLimitIsRefusedUpFront) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#else
  const QStringList cases[] = {
      {"-m", "bou", "-s", "5601x5601", "-n", "1", "-o", "out.pdf"},
      {"-m", "bou", "-s", "8001x8001", "-n", "1", "-o", "out.png"},
      {"-m", "bou", "-s", "9001x9001", "-n", "1", "--stats"},
      {"--compare", "1", "-s", "7001x7001"},
  };
  for (const QStringList& args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const TRun run = mazegen(args, "ulimit -v 600000");
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(" of memory, and ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(entries().isEmpty());
  }
#endif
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

// Every solver over the same mazes, as the core compares them; --solver picks the answer's route.
TEST_F(MazegenTest, CompareSolversHasARowPerSolverAndSolverPicksTheRoute) {
  const QStringList args = {"--compare-solvers", "3", "-m", "kabe", "-s", "21x15", "-n", "8",
                            "--braid",           "70"};
  const TRun text = mazegen(args);
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  const QList<QByteArray> lines = text.out.trimmed().split('\n');
  ASSERT_EQ(static_cast<size_t>(lines.size()), 2 + maze::solvers().size());
  for (size_t k = 0; k < maze::solvers().size(); ++k)
    EXPECT_TRUE(lines[2 + static_cast<qsizetype>(k)].startsWith(maze::solvers()[k].id));

  const TRun json = mazegen(args + QStringList{"--json"});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(json.out).object()["solvers"].toArray();
  maze::SolverCompareRequest request;
  request.method = maze::methodNamed("kabe");
  request.layout = maze::Layout::square(21, 15);
  request.puzzle.braid = 70;
  request.count = 3;
  request.firstNumber = 8;
  const std::atomic<bool> goOn{false};
  const maze::SolverComparison want = maze::compareSolvers(request, goOn);
  ASSERT_EQ(static_cast<size_t>(rows.size()), want.solvers.size());
  for (size_t k = 0; k < want.solvers.size(); ++k) {
    const QJsonObject row = rows[static_cast<qsizetype>(k)].toObject();
    EXPECT_EQ(row["solver"].toString(), want.solvers[k].solver->id);
    EXPECT_DOUBLE_EQ(row["moves"].toObject()["mean"].toDouble(-1), want.solvers[k].moves.mean);
    EXPECT_EQ(row["shortest"].toInt(-1), want.solvers[k].shortest);
  }

  for (const maze::SolverKind& solver : maze::solvers()) {
    SCOPED_TRACE(solver.id);
    const TRun answer = mazegen({"-m", "kabe", "-s", "21x15", "-n", "8", "--braid", "70",
                                 "--solver", solver.id, "-a", "-"});
    ASSERT_EQ(answer.status, 0) << answer.err.toStdString();
    maze::Run run;
    run.setAnimated(false);
    run.layOut(21, 15);
    run.setPuzzle(request.puzzle);
    run.setSolver(&solver);
    ASSERT_TRUE(run.start(*request.method, 8));
    run.end();
    EXPECT_EQ(answer.out, pictures::boardText(run.grid(), pictures::PictureKind::Answer));
  }
}

// Ctrl+C stops a long comparison where it stands: a line on stderr, nothing on stdout, and the
// program ends by the signal, as the shell expects.
TEST_F(MazegenTest, InterruptStopsACompareCleanly) {
  QProcess process;
  interruptMidway(process, {"--compare", "100000"});
  EXPECT_EQ(process.readAllStandardError(), "mazegen: interrupted\n");
  EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// The PDF without the moment it was made, which is all that tells two of the same pages apart.
QByteArray undated(const QByteArray& pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
  return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// A booklet: as many pages as the count, per page and the answers' four or six to a page make,
// on the paper asked for, and a line that says so. A number drawn afresh is said, and is the
// first: the same booklet comes of it given with -n; every option of the mazes reaches them.
TEST_F(MazegenTest, BookHasThePagesAskedForAndSaysSo) {
  const QStringList kabe = {"-m", "kabe", "-s", "21x15", "-n", "7", "-o", "book.pdf"};
  const struct {
    QStringList args;
    const char* said = "";
    int pages = 0;
    QSizeF paper;  // points, as the page stands
  } cases[] = {
      {kabe + QStringList{"--book", "5", "--per-page", "2"},
       "5 puzzles on 3 pages, answers on 2 pages",
       5,
       {595, 842}},
      {kabe + QStringList{"--book", "1", "--paper", "Letter", "--title", "迷路"},
       "1 puzzle on 1 page, answers on 1 page",
       2,
       {792, 612}},
      {kabe + QStringList{"--book", "13", "--per-page", "6", "--paper", "B5"},
       "13 puzzles on 3 pages, answers on 3 pages",
       6,
       {516, 729}},
      {{"-m", "prim", "--shape", "circle", "-s", "6", "--book", "9", "--per-page", "4", "-o",
        "book.pdf"},
       "9 puzzles on 3 pages, answers on 3 pages",
       6,
       {595, 842}},
  };
  static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TRun run = mazegen(c.args);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const bool drawn = !c.args.contains("-n");
    EXPECT_EQ(run.err.split('\n').size(), drawn ? 3 : 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("mazegen: wrote book.pdf: " + QByteArray(c.said) + "\n"))
        << run.err.toStdString();
    const QByteArray pdf = contents("book.pdf");
    EXPECT_EQ(pdfPageCount(pdf), c.pages);
    const auto size = box.match(QString::fromLatin1(pdf));
    EXPECT_NEAR(size.captured(1).toDouble(), c.paper.width(), 1);
    EXPECT_NEAR(size.captured(2).toDouble(), c.paper.height(), 1);
    EXPECT_EQ(entries(), QStringList{"book.pdf"});
  }

  const QStringList ana = {"-m", "ana", "-s", "21x15", "--book", "3"};
  const TRun fresh = mazegen(ana + QStringList{"-o", "fresh.pdf"});
  ASSERT_EQ(fresh.status, 0) << fresh.err.toStdString();
  ASSERT_TRUE(fresh.err.startsWith("mazegen: number ")) << fresh.err.toStdString();
  const QString number = QString::fromLatin1(fresh.err.mid(16, fresh.err.indexOf('\n') - 16));
  const QStringList given = ana + QStringList{"-n", number};
  ASSERT_EQ(mazegen(given + QStringList{"-o", "given.pdf"}).status, 0);
  EXPECT_EQ(undated(contents("given.pdf")), undated(contents("fresh.pdf")));
  const QStringList next = ana + QStringList{"-n", QString::number(number.toULongLong() + 1)};
  ASSERT_EQ(mazegen(next + QStringList{"-o", "next.pdf"}).status, 0);
  EXPECT_NE(undated(contents("next.pdf")), undated(contents("given.pdf")));
  for (const QStringList& option :
       {QStringList{"--braid", "100"}, QStringList{"--ends", "farthest"}, QStringList{"--openings"},
        QStringList{"--walls", "lines"}, QStringList{"--title", "迷路"}}) {
    SCOPED_TRACE(option.join(' ').toStdString());
    ASSERT_EQ(mazegen(given + option + QStringList{"-o", "other.pdf"}).status, 0);
    EXPECT_NE(undated(contents("other.pdf")), undated(contents("given.pdf")));
  }
}

// Whole or not at all: nowhere to write it is a reason and no file; Ctrl+C stops a long booklet
// where it stands, leaving the file of its name as it was, and the program ends by the signal.
TEST_F(MazegenTest, BookIsWrittenWholeOrNotAtAll) {
  const QStringList big = {"-m", "kabe", "-s", "1001x1001", "-n", "1", "--book", "1000"};
  TRun run = mazegen(big + QStringList{"-o", "missing/book.pdf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mazegen: cannot write missing/book.pdf: No such file or directory\n");
  EXPECT_TRUE(entries().isEmpty());

  {
    QFile earlier(dir.filePath("book.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier contents");
  }
  QProcess process;
  interruptMidway(process, big + QStringList{"-o", "book.pdf"});
  EXPECT_EQ(process.readAllStandardError(), "mazegen: interrupted\n");
  EXPECT_EQ(contents("book.pdf"), "earlier contents");
  EXPECT_EQ(entries(), QStringList{"book.pdf"});
}

// A run kept as a GIF, its frames the length times the rate, said in one line; Ctrl+C during a long
// one leaves the earlier file of its name as it was and nothing else.
TEST_F(MazegenTest, AnimateWritesTheRunWholeOrNotAtAll) {
  const QStringList kabe = {"-m", "kabe", "-s", "21x15", "-n", "4"};
  TRun run = mazegen(kabe + QStringList{"--animate", "run.gif", "--duration", "1.5", "--fps", "4"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "mazegen: wrote run.gif: 6 frames at 4 a second, the last held 2 s\n");
  const auto gif = animation_test::readGif(dir.filePath("run.gif"));
  ASSERT_TRUE(gif);
  ASSERT_EQ(gif->frames.size(), 6u);
  const auto maze = finishedMaze(*maze::methodNamed("kabe"), 21, 15, 4);
  EXPECT_EQ(boardFault(gif->frames.back(), maze->painter.picture(), maze->painter.layout()), "");

  run = mazegen(kabe + QStringList{"--animate", "missing/run.gif"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mazegen: cannot write missing/run.gif: No such file or directory\n");

  {
    QFile earlier(dir.filePath("run.gif"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier contents");
  }
  QProcess process;
  interruptMidway(process, {"-m", "kabe", "-s", "1001x1001", "-n", "1", "--cell", "1", "--duration",
                            "600", "--fps", "50", "--animate", "run.gif"});
  EXPECT_EQ(process.readAllStandardError(), "mazegen: interrupted\n");
  EXPECT_EQ(contents("run.gif"), "earlier contents");
  EXPECT_EQ(entries(), QStringList{"run.gif"});
}

// The arrangements' options and what goes wrong with them: usage errors (status 2) before any
// work, a mask that cannot be made (status 1) with the reason; one line, no file either way.
TEST_F(MazegenTest, ArrangementOptionsRefuseWhatCannotBeMade) {
  ASSERT_TRUE(QImage(QSize(8, 8), QImage::Format_RGB32).save(dir.filePath("black.png")));
  {
    QImage light(8, 8, QImage::Format_RGB32);
    light.fill(QColor(170, 170, 170));
    ASSERT_TRUE(light.save(dir.filePath("light.png")));
  }
  const QStringList prim = {"-m", "prim"};
  const struct {
    QStringList args;
    int status = 0;
    const char* message = "";
  } cases[] = {
      {{"--shape", "oval"}, 2, "shape \"oval\" is not square, hex, triangle or circle"},
      {{"--shape"}, 2, "--shape needs a value"},
      {{"-m", "binary-tree", "--shape", "hex", "-s", "9x9"},
       2,
       "binary-tree needs square rows and columns; it does not run on hex"},
      {{"-s", "9x9", "--shape", "triangle", "-m", "eller"},
       2,
       "eller needs square rows and columns; it does not run on triangle"},
      {{"-m", "bou", "--text", "A", "-s", "9x9"},
       2,
       "bou needs square rows and columns; it does not run on a mask"},
      // -s reads as the arrangement says, wherever --shape stands.
      {prim + QStringList{"-s", "9x9", "--shape", "circle"}, 2,
       "size \"9x9\" is not a number of rings"},
      {prim + QStringList{"--shape", "circle", "-s", "3"}, 2, "size 3 is below 4 rings"},
      {prim + QStringList{"--shape", "circle", "-s", "1001"}, 2, "size 1001 is above 1000 rings"},
      {prim + QStringList{"--shape", "hex", "-s", "12"}, 2, "size \"12\" is not COLSxROWS"},
      {prim + QStringList{"--shape", "hex", "-s", "2x9"}, 2, "size 2x9 is below 3x3"},
      {prim + QStringList{"--mask", "black.png", "-s", "8192x3"}, 2,
       "size 8192x3 is above 8191x8191"},
      {prim + QStringList{"--shape", "triangle"}, 2, "no size: -s COLSxROWS"},
      {prim + QStringList{"--shape", "circle"}, 2, "no size: -s RINGS"},
      {{"--shape", "hex", "--mask", "black.png"}, 2, "--shape and --mask do not go together"},
      {{"--text", "A", "--mask", "black.png"}, 2, "--text and --mask do not go together"},
      {{"--text", " "}, 2, "--text needs something to draw"},
      {{"--mask", ""}, 2, "--mask needs a picture file"},
      {{"--walls", "thin"}, 2, "walls \"thin\" are not cells or lines"},
      {prim + QStringList{"--shape", "hex", "-s", "9x9", "--walls", "cells"}, 2,
       "hex mazes have walls of lines only: no --walls cells"},
      {prim + QStringList{"--shape", "hex", "-s", "9x9", "-o", "-"}, 2,
       "text is of square cells only: hex goes to .png, .svg, .pdf or .json"},
      {prim + QStringList{"--text", "A", "-s", "9x9", "-a", "maze.txt"}, 2,
       "text is of square cells only: a mask goes to .png, .svg, .pdf or .json"},
      {{"--compare", "3", "--shape", "hex"}, 2, "no size: -s COLSxROWS"},
      {prim + QStringList{"--mask", "missing.png", "-s", "9x9", "-o", "m.json"}, 1,
       "cannot read missing.png: No such file or directory"},
      {prim + QStringList{"--mask", "light.png", "-s", "9x9", "-o", "m.json"}, 1,
       "light.png has nothing dark to make rooms of at 9x9"},
      {{"--compare", "2", "--mask", "light.png", "-s", "9x9"},
       1,
       "light.png has nothing dark to make rooms of at 9x9"},
      {prim + QStringList{"--shape", "hex", "-s", "9x9", "-n", "1", "-o", "missing/m.json"}, 1,
       "cannot write missing/m.json: No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TRun run = mazegen(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.toStdString(), std::string("mazegen: ") + c.message + "\n");
  }
  EXPECT_EQ(entries(), (QStringList{"black.png", "light.png"}));
}

// A maze as a graph, read back: the rooms at their centres, the passages exactly the grid's
// open ones, one fewer than the rooms, and the route the red rooms in order from start to goal.
struct TGraph {
  int32_t rooms = 0;
  std::vector<maze::Vec> centres;
  std::set<std::pair<int32_t, int32_t>> passages;
  size_t passageCount = 0;
  std::vector<int32_t> route;
  int32_t start = -1, goal = -1;
};

TGraph readGraph(const QByteArray& json, QJsonObject* whole) {
  QJsonParseError error;
  *whole = QJsonDocument::fromJson(json, &error).object();
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  TGraph g;
  for (const QJsonValue room : (*whole)["rooms"].toArray())
    g.centres.push_back({room.toArray()[0].toDouble(), room.toArray()[1].toDouble()});
  g.rooms = static_cast<int32_t>(g.centres.size());
  for (const QJsonValue pair : (*whole)["passages"].toArray()) {
    const auto a = pair.toArray()[0].toInt(-1);
    const auto b = pair.toArray()[1].toInt(-1);
    EXPECT_LT(a, b) << "lower room first";
    g.passages.insert({a, b});
    ++g.passageCount;
  }
  for (const QJsonValue room : (*whole)["route"].toArray()) g.route.push_back(room.toInt(-1));
  g.start = (*whole)["start"].toInt(-1);
  g.goal = (*whole)["goal"].toInt(-1);
  return g;
}

// Empty when the graph is the maze on the run's grid; else the first difference.
std::string graphFault(const TGraph& g, const maze::Run& run) {
  const maze::Layout& layout = run.layout();
  const maze::Grid& grid = run.grid();
  const bool square = layout.shape() == maze::Shape::Square;
  const maze::Geometry geometry(layout, square ? run.method()->ends.inset : 1);
  std::ostringstream why;
  if (g.rooms != geometry.count()) return (why << g.rooms << " rooms", why.str());
  for (int32_t room = 0; room < g.rooms; ++room) {
    const maze::Vec c = geometry.centre(room);
    if (std::abs(c.x - g.centres[room].x) > 1e-4 || std::abs(c.y - g.centres[room].y) > 1e-4)
      return (why << "room " << room << " is not at its centre", why.str());
  }
  if (g.passageCount != g.passages.size()) return "a passage twice";
  // A perfect maze is a tree; loops add a passage each.
  if (static_cast<int32_t>(g.passages.size()) != g.rooms - 1 + run.loopsOpened())
    return (why << g.passages.size() << " passages", why.str());
  // Every open cell of the grid between two rooms, and the red rooms.
  std::set<std::pair<int32_t, int32_t>> open;
  std::set<std::pair<int32_t, int32_t>> redWays;
  std::set<int32_t> red;
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) {
      const auto [a, b] = geometry.roomsOfCell({x, y});
      const maze::Cell cell = grid.at(x, y);
      if (a < 0 || cell == maze::Cell::Wall) continue;
      if (b < 0 && cell == maze::Cell::Route) red.insert(a);
      if (b < 0) continue;
      open.insert({std::min(a, b), std::max(a, b)});
      if (cell == maze::Cell::Route) redWays.insert({std::min(a, b), std::max(a, b)});
    }
  if (open != g.passages) return "the passages are not the grid's open ones";
  const maze::Point startCell = run.ends().start;
  const maze::Point goalCell = run.ends().goal;
  if (g.start != geometry.roomAtCell(startCell) || g.goal != geometry.roomAtCell(goalCell))
    return "the ends are not the route's";
  if (g.route.empty() || g.route.front() != g.start || g.route.back() != g.goal)
    return "the route does not run from start to goal";
  if (std::set<int32_t>(g.route.begin(), g.route.end()) != red || g.route.size() != red.size())
    return "the route is not the red rooms";
  for (size_t k = 1; k < g.route.size(); ++k)
    if (!redWays.count(
            {std::min(g.route[k - 1], g.route[k]), std::max(g.route[k - 1], g.route[k])}))
      return (why << "no red passage from " << g.route[k - 1] << " to " << g.route[k], why.str());
  return "";
}

// Every arrangement, a few methods each: the graph written for a maze is the maze the core makes
// for the same arrangement, method, size and number. The square ones name their grid in cells as
// --stats does; hole-digging's rooms lie on its lattice further in.
TEST_F(MazegenTest, GraphIsTheMazeDrawn) {
  // A T with a dot of its own in a corner, left out.
  const QString tee = dir.filePath("tee.png");
  {
    QImage picture(12, 9, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 12; ++x)
        if (y < 3 || (x >= 4 && x < 8) || (x == 11 && y == 8))
          picture.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(picture.save(tee));
  }
  const auto teeMask = masks::maskFromPicture(tee, 12, 9);
  ASSERT_TRUE(teeMask);
  const auto textMask = masks::maskFromText(QStringLiteral("迷"), 20, 16);
  ASSERT_TRUE(textMask);
  const struct {
    QStringList args;
    maze::Layout layout;
    const char* shape = "";
    const char* method = "";
  } cases[] = {
      {{"-s", "15x11"}, maze::Layout::square(15, 11), "square", "kabe"},
      {{"-s", "15x11"}, maze::Layout::square(15, 11), "square", "ana"},
      {{"--shape", "square", "-s", "16x12"}, maze::Layout::square(15, 11), "square", "division"},
      {{"--shape", "hex", "-s", "9x7"}, maze::Layout::hex(9, 7), "hex", "backtracker"},
      {{"--shape", "hex", "-s", "9x7"}, maze::Layout::hex(9, 7), "hex", "wilson"},
      {{"--shape", "triangle", "-s", "11x6"}, maze::Layout::triangle(11, 6), "triangle", "prim"},
      {{"--shape", "circle", "-s", "6"}, maze::Layout::circle(6), "circle", "kruskal"},
      {{"--shape", "circle", "-s", "5"}, maze::Layout::circle(5), "circle", "hunt-and-kill"},
      {{"--mask", "tee.png", "-s", "12x9"},
       maze::Layout::masked(teeMask->mask),
       "mask",
       "growing-tree"},
      {{"--text", "迷", "-s", "20x16"},
       maze::Layout::masked(textMask->mask),
       "mask",
       "simple-prim"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString() + " " + c.method);
    const QStringList args = QStringList{"-m", c.method, "-n", "31337", "-o", "maze.json"} + c.args;
    const TRun made = mazegen(args);
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    QJsonObject whole;
    const TGraph graph = readGraph(contents("maze.json"), &whole);
    EXPECT_EQ(whole["shape"].toString(), c.shape);
    EXPECT_EQ(whole["method"].toString(), c.method);
    EXPECT_EQ(whole["number"].toInteger(), 31337);

    maze::Run run;
    run.setRecording(false);
    run.setAnimated(false);
    run.layOut(c.layout);
    ASSERT_TRUE(run.start(*maze::methodNamed(c.method), 31337));
    run.end();
    EXPECT_EQ(graphFault(graph, run), "");
    if (c.layout.shape() == maze::Shape::Circle) {
      EXPECT_EQ(whole["rings"].toInt(), c.layout.across());
    } else if (c.layout.shape() == maze::Shape::Square) {
      EXPECT_EQ(whole["cols"].toInt(), c.layout.cols());
      EXPECT_EQ(whole["rows"].toInt(), c.layout.rows());
    } else {
      EXPECT_EQ(whole["cols"].toInt(), c.layout.across());
      EXPECT_EQ(whole["rows"].toInt(), c.layout.down());
    }
    // The mask in pieces says so; nothing else goes to standard error.
    EXPECT_EQ(made.err.toStdString(),
              c.args.contains("tee.png")
                  ? "mazegen: the mask falls into 2 pieces; the largest, of " +
                        std::to_string(c.layout.roomCount()) + " rooms, is used\n"
              : c.args.contains("--text") && textMask->pieces > 1
                  ? "mazegen: the mask falls into " + std::to_string(textMask->pieces) +
                        " pieces; the largest, of " + std::to_string(c.layout.roomCount()) +
                        " rooms, is used\n"
                  : "");
  }
}

// The maze maker's options give the maze the core makes with them, the graph's ends and route
// included, and the text marks the ends; ends the maze does not have are refused.
TEST_F(MazegenTest, PuzzleOptionsMakeTheCoresMaze) {
  const struct {
    QStringList args;
    maze::Layout layout;
    const char* method;
    maze::PuzzleOptions puzzle;
  } cases[] = {
      {{"-s", "21x15", "--braid", "60", "--ends", "farthest", "--openings"},
       maze::Layout::square(21, 15),
       "kabe",
       {60, maze::EndsChoice::Farthest, {}, {}, true}},
      {{"-s", "21x15", "--ends", "3,2:0,5"},
       maze::Layout::square(21, 15),
       "ana",
       {0, maze::EndsChoice::Given, {3, 2}, {0, 5}, false}},
      {{"--shape", "hex", "-s", "9x7", "--braid", "100", "--ends", "border"},
       maze::Layout::hex(9, 7),
       "wilson",
       {100, maze::EndsChoice::Border, {}, {}, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TRun made = mazegen(QStringList{"-m", c.method, "-n", "77", "-o", "maze.json"} + c.args);
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    maze::Run run;
    run.setRecording(false);
    run.setAnimated(false);
    run.layOut(c.layout);
    run.setPuzzle(c.puzzle);
    ASSERT_TRUE(run.start(*maze::methodNamed(c.method), 77));
    run.end();
    QJsonObject whole;
    EXPECT_EQ(graphFault(readGraph(contents("maze.json"), &whole), run), "");
    if (c.layout.shape() != maze::Shape::Square) continue;
    const TRun text = mazegen(QStringList{"-m", c.method, "-n", "77", "-a", "-"} + c.args);
    const QList<QByteArray> lines = text.out.split('\n');
    const maze::Ends ends = run.ends();
    EXPECT_EQ(lines.value(ends.start.y).at(ends.start.x), 'S');
    EXPECT_EQ(lines.value(ends.goal.y).at(ends.goal.x), 'G');
  }
  const TRun outside = mazegen({"-m", "kabe", "-s", "21x15", "--ends", "9,0:0,7"});
  EXPECT_EQ(outside.status, 2);
  EXPECT_EQ(outside.err.toStdString(), "mazegen: end 0,7 is no room of 21x15\n");
}

// The same arrangement, method, size and number give the same maze, and another number another;
// --stats counts every arrangement's maze as the core does; --walls lines reaches the picture.
TEST_F(MazegenTest, ArrangementsKeepTheirNumbersAndStatistics) {
  const QStringList hex = {"-m", "aldous-broder", "--shape", "hex", "-s", "10x8"};
  ASSERT_EQ(mazegen(hex + QStringList{"-n", "5", "-o", "a.json"}).status, 0);
  ASSERT_EQ(mazegen(hex + QStringList{"-n", "5", "-a", "b.json"}).status, 0);
  ASSERT_EQ(mazegen(hex + QStringList{"-n", "6", "-o", "c.json"}).status, 0);
  EXPECT_EQ(contents("a.json"), contents("b.json"));
  EXPECT_NE(contents("a.json"), contents("c.json"));

  const struct {
    QStringList args;
    maze::Layout layout;
  } cases[] = {
      {{"--shape", "hex", "-s", "10x8"}, maze::Layout::hex(10, 8)},
      {{"--shape", "triangle", "-s", "12x7"}, maze::Layout::triangle(12, 7)},
      {{"--shape", "circle", "-s", "7"}, maze::Layout::circle(7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TRun json = mazegen(QStringList{"-m", "wilson", "-n", "8", "--stats", "--json"} + c.args);
    const TRun text = mazegen(QStringList{"-m", "wilson", "-n", "8", "--stats"} + c.args);
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    maze::Run run;
    run.setRecording(false);
    run.setAnimated(false);
    run.layOut(c.layout);
    ASSERT_TRUE(run.start(*maze::methodNamed("wilson"), 8));
    run.end();
    const maze::Statistics want = maze::statistics(run);
    const auto list = maze::statisticList(c.layout.shape());
    const QJsonObject figures = QJsonDocument::fromJson(json.out).object()["statistics"].toObject();
    EXPECT_EQ(static_cast<size_t>(figures.size()), list.size());
    for (const maze::Statistic& s : list) {
      SCOPED_TRACE(s.id);
      EXPECT_DOUBLE_EQ(figures[s.id].toDouble(-1), s.value(want));
      if (!s.percent) {
        EXPECT_TRUE(text.out.contains("\n" + QByteArray(s.id) + " ")) << text.out.toStdString();
      }
    }
  }

  // A graph the disk cannot take leaves an earlier file of its name as it was.
  {
    QFile earlier(dir.filePath("earlier.json"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("{}");
  }
  const TRun full = mazegen(hex + QStringList{"-s", "60x60", "-n", "5", "-o", "earlier.json"},
                            "trap '' XFSZ; ulimit -f 8");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err,
            "mazegen: cannot write earlier.json: " + QByteArray(std::strerror(EFBIG)) + "\n");
  EXPECT_EQ(contents("earlier.json"), "{}");

  const QStringList square = {"-m", "kabe", "-s", "21x15", "-n", "3", "--cell", "4"};
  ASSERT_EQ(mazegen(square + QStringList{"-o", "plain.png"}).status, 0);
  ASSERT_EQ(mazegen(square + QStringList{"--walls", "cells", "-o", "cells.png"}).status, 0);
  ASSERT_EQ(mazegen(square + QStringList{"--walls", "lines", "-o", "lines.png"}).status, 0);
  EXPECT_EQ(contents("cells.png"), contents("plain.png"));
  EXPECT_NE(contents("lines.png"), contents("plain.png"));
}

// A comparison over an arrangement has a row for each method that runs on it, the core's
// figures, and names the methods it leaves out.
TEST_F(MazegenTest, CompareOverAnArrangementLeavesOutWhatDoesNotRun) {
  const QStringList compare = {"--compare", "2", "--shape", "circle", "-s", "5", "-n", "4"};
  const TRun text = mazegen(compare);
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  const QList<QByteArray> lines = text.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 2 + 8) << text.out.toStdString();
  EXPECT_EQ(lines[0],
            "circle 5 rings, maze numbers 4 to 5 of each method that runs on circle (8 of 15): "
            "mean ± standard deviation");
  const TRun json = mazegen(compare + QStringList{"--json"});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  const QJsonObject table = QJsonDocument::fromJson(json.out).object();
  EXPECT_EQ(table["shape"].toString(), "circle");
  EXPECT_EQ(table["rings"].toInt(), 5);
  EXPECT_EQ(table["skipped"].toArray().size(), 7);
  EXPECT_EQ(table["skipped"].toArray()[0].toString(), "bou");
  maze::CompareRequest request{0, 0, 2, 4, 1};
  request.layout = maze::Layout::circle(5);
  const std::atomic<bool> goOn{false};
  const maze::Comparison want = maze::compare(request, goOn);
  const QJsonArray rows = table["methods"].toArray();
  ASSERT_EQ(static_cast<size_t>(rows.size()), want.methods.size());
  for (size_t m = 0; m < want.methods.size(); ++m) {
    const QJsonObject row = rows[static_cast<qsizetype>(m)].toObject();
    EXPECT_EQ(row["method"].toString(), want.methods[m].method->id);
    const QJsonObject figures = row["statistics"].toObject();
    const auto list = maze::statisticList(maze::Shape::Circle);
    for (size_t f = 0; f < list.size(); ++f)
      EXPECT_DOUBLE_EQ(figures[list[f].id].toObject()["mean"].toDouble(-1),
                       want.methods[m].figures[f].mean)
          << list[f].id;
  }
}

}  // namespace
