// mazegen in English: under an English locale its help, its messages and its statistics say
// nothing in Japanese.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct TCase {
  QStringList args;
  int status;
};

TEST(MazegenLanguageTest, EnglishLocaleGivesEnglishOnly) {
  // LANGUAGE over a C locale, and an English locale that this machine may not even have.
  const QList<QPair<QString, QString>> locales = {
      {QStringLiteral("LANGUAGE"), QStringLiteral("en")},
      {QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8")},
  };
  const TCase cases[] = {
      {{"--help"}, 0},
      {{"-x"}, 2},
      {{"-s", "59x37"}, 2},
      {{"-m", "maze", "-s", "59x37"}, 2},
      {{"-m", "kabe", "-s", "5x5"}, 2},
      {{"-m", "kabe", "-s", "21x15", "--shape", "hex"}, 2},
      {{"-m", "kabe", "-s", "21x15", "-n", "1", "--stats"}, 0},
      {{"-m", "wilson", "-s", "9x7", "--shape", "triangle", "-n", "1", "--stats"}, 0},
  };
  static const QRegularExpression japanese(
      QStringLiteral("[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
  const QTemporaryDir dir;
  for (const auto& [variable, value] : locales) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      environment.remove(QString::fromLatin1(name));
    environment.insert(variable, value);
    for (const TCase& c : cases) {
      SCOPED_TRACE((variable + '=' + value + ' ' + c.args.join(' ')).toStdString());
      QProcess mazegen;
      mazegen.setProcessEnvironment(environment);
      mazegen.setWorkingDirectory(dir.path());
      mazegen.start(QStringLiteral(MAZEGEN_PATH), c.args);
      ASSERT_TRUE(mazegen.waitForFinished(60000));
      EXPECT_EQ(mazegen.exitCode(), c.status);
      const QString said =
          QString::fromUtf8(mazegen.readAllStandardOutput() + mazegen.readAllStandardError());
      EXPECT_FALSE(said.trimmed().isEmpty());
      EXPECT_FALSE(said.contains(japanese)) << said.toStdString();
    }
  }
}

}  // namespace
