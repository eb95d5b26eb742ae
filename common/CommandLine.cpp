#include "common/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "common/Language.h"

namespace common {

namespace {

constexpr int kRefused = 2;

QString namesOf(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names())
    names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  QString text = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) text += QStringLiteral(" <%1>").arg(option.valueName());
  return text;
}

}  // namespace

CommandLine::CommandLine(QString program, QString summary, Unknown unknown)
    : program_(std::move(program)),
      summary_(std::move(summary)),
      unknown_(unknown),
      help_({QStringLiteral("h"), QStringLiteral("help")},
            translate("common::CommandLine", "この使い方を表示して終了します")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               translate("common::CommandLine", "バージョンを表示して終了します")) {
  // One dash starts a long option, so Qt's -stylesheet or -reverse is not read as -h or -v among
  // a run of one-letter options.
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser_.addOption(help_);
  parser_.addOption(version_);
}

void CommandLine::addOption(const QCommandLineOption& option) {
  parser_.addOption(option);
  own_ << option;
}

std::optional<int> CommandLine::read(const QStringList& arguments, std::ostream& out,
                                     std::ostream& err) {
  const bool parsed = parser_.parse(arguments);
  if (parser_.isSet(help_)) {
    out << helpText().toStdString() << std::flush;
    return EXIT_SUCCESS;
  }
  if (parser_.isSet(version_)) {
    out << versionText().toStdString() << std::flush;
    return EXIT_SUCCESS;
  }
  if (parsed || unknown_ == Unknown::Ignore) return std::nullopt;
  const QStringList unknown = parser_.unknownOptionNames();
  const QString reason =
      unknown.isEmpty()
          ? parser_.errorText()
          : translate("common::CommandLine", "知らないオプションです: %1").arg(unknown.join(' '));
  err << translate("common::CommandLine", "%1: %2\n使い方は %1 --help で表示します\n")
             .arg(program_, reason)
             .toStdString()
      << std::flush;
  return kRefused;
}

std::optional<int> CommandLine::read(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return read(arguments, std::cout, std::cerr);
}

QString CommandLine::helpText() const {
  QList<QCommandLineOption> listed = own_;
  listed << help_ << version_;
  qsizetype width = 0;
  for (const auto& option : listed) width = std::max(width, namesOf(option).size());
  QString text = translate("common::CommandLine", "使い方: %1 [オプション]\n%2\n\nオプション:\n")
                     .arg(program_, summary_);
  for (const auto& option : listed)
    text +=
        QStringLiteral("  %1  %2\n").arg(namesOf(option), -int(width)).arg(option.description());
  return text;
}

QString CommandLine::versionText() const {
  return QStringLiteral("%1 %2\n").arg(program_, QStringLiteral(MAZE_VERSION));
}

}  // namespace common
