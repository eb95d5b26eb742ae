#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

namespace common {

// What every program of the project answers the same way: -h/--help and -v/--version, beside the
// program's own options. It is read before any application object exists, so both answer over a
// remote shell with no display, and it needs Qt Core only.
class CommandLine {
 public:
  // Whether an option the program does not know stops it (a command-line tool) or is ignored
  // (the window, whose command line Qt reads too: -platform, -stylesheet, ...).
  enum class Unknown { Ignore, Refuse };

  CommandLine(QString program, QString summary, Unknown unknown);

  // The program's own options, listed in the help before --help and --version.
  void addOption(const QCommandLineOption& option);

  // Reads the arguments, the program's path first. After printing the help or the version to out
  // it returns the exit code for main; a refused command line is explained on err and ends with 2,
  // as in most command-line tools. Empty when the program should go on.
  std::optional<int> read(const QStringList& arguments, std::ostream& out, std::ostream& err);
  std::optional<int> read(int argc, char** argv);  // to standard output and standard error

  const QCommandLineParser& parser() const { return parser_; }
  QString helpText() const;
  QString versionText() const;

 private:
  QString program_;
  QString summary_;
  Unknown unknown_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QList<QCommandLineOption> own_;
  QCommandLineParser parser_;
};

}  // namespace common
