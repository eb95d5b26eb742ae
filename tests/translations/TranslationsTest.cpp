// The English translation: every text of the program has its English, and the translation holds
// exactly the texts the sources mark, so that a new Japanese text without English fails here.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

struct Message {
  QString context;
  QString source;
  QString type;              // unfinished, vanished, obsolete or empty when finished
  QStringList translations;  // one, or each plural form
  QString where() const { return context + QStringLiteral(" | ") + source; }
};

std::vector<Message> readTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      messages.push_back({context, {}, {}, {}});
    } else if (name == QLatin1String("source") && !messages.empty()) {
      messages.back().source = xml.readElementText();
    } else if (name == QLatin1String("translation") && !messages.empty()) {
      messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
      // A numerus message holds its forms in numerusform elements.
      QString text;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          messages.back().translations << xml.readElementText();
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
      }
      if (messages.back().translations.isEmpty()) messages.back().translations << text;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// The places a text fills in: %1 to %99, and %n for a count.
QStringList placeholders(const QString& text) {
  static const QRegularExpression mark(QStringLiteral("%(\\d{1,2}|n)"));
  QStringList found;
  for (const auto& match : mark.globalMatch(text)) found << match.captured();
  found.removeDuplicates();
  std::sort(found.begin(), found.end());
  return found;
}

QSet<QString> textsOf(const std::vector<Message>& messages) {
  QSet<QString> texts;
  for (const Message& m : messages) texts.insert(m.where());
  return texts;
}

TEST(TranslationsTest, EveryTextHasItsEnglish) {
  const std::vector<Message> messages = readTs(QStringLiteral(MAZE_TS_FILE));
  ASSERT_FALSE(messages.empty());
  QStringList untranslated;
  for (const Message& m : messages) {
    QString problem;
    if (!m.type.isEmpty())
      problem = m.type;
    else if (std::any_of(m.translations.begin(), m.translations.end(),
                         [](const QString& t) { return t.trimmed().isEmpty(); }))
      problem = QStringLiteral("empty");
    else if (std::any_of(m.translations.begin(), m.translations.end(), [&](const QString& t) {
               return placeholders(t) != placeholders(m.source);
             }))
      problem = QStringLiteral("fills in other places than its source");
    if (!problem.isEmpty()) untranslated << problem + QStringLiteral(": ") + m.where();
  }
  EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " texts are not translated:\n"
                                      << untranslated.join('\n').toStdString();
}

// lupdate, run on a copy as the update_translations target runs it, neither adds a text nor
// drops one.
TEST(TranslationsTest, TranslationFollowsTheSources) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString copy = dir.filePath(QStringLiteral("mazetest_en.ts"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(MAZE_TS_FILE), copy));
  QProcess lupdate;
  QStringList arguments = QStringLiteral(MAZE_LUPDATE_OPTIONS).split(' ', Qt::SkipEmptyParts);
  arguments << QStringLiteral("@" MAZE_LUPDATE_SOURCES) << QStringLiteral("-ts") << copy;
  lupdate.start(QStringLiteral(MAZE_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  const QSet<QString> kept = textsOf(readTs(QStringLiteral(MAZE_TS_FILE)));
  const QSet<QString> marked = textsOf(readTs(copy));
  QStringList added = (marked - kept).values();
  QStringList gone = (kept - marked).values();
  added.sort();
  gone.sort();
  EXPECT_TRUE(added.isEmpty()) << "marked in the sources, not in the translation (build the "
                                  "target update_translations and translate them):\n"
                               << added.join('\n').toStdString();
  EXPECT_TRUE(gone.isEmpty()) << "in the translation, no longer in the sources:\n"
                              << gone.join('\n').toStdString();
}

// The program looks up a core text in the context "maze"; MAZE_TEXT inside a class would put it
// in the class's context instead, where that lookup never finds it.
TEST(TranslationsTest, CoreTextsAreInTheContextMaze) {
  QStringList misplaced;
  for (const Message& m : readTs(QStringLiteral(MAZE_TS_FILE)))
    if (m.context.startsWith(QLatin1String("maze::"))) misplaced << m.where();
  EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join('\n').toStdString();
}

}  // namespace
