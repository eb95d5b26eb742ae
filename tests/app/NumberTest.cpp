// Reading a typed maze number, and the dialog that asks for one.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/NumberDialog.h"

namespace {

const char* const kEmpty = "迷路番号を入力してください";
const char* const kDigits = "数字だけを入力してください";
const char* const kRange = "迷路番号は 0 から 9999999999 までです";

struct TCase {
  const char* typed = nullptr;
  std::optional<uint64_t> number;
  const char* reason = nullptr;
};

const TCase kCases[] = {
    {"", {}, kEmpty},
    {"  ", {}, kEmpty},
    {"abc", {}, kDigits},
    {"12a", {}, kDigits},
    {"-1", {}, kDigits},
    {"+1", {}, kDigits},
    {"1.5", {}, kDigits},
    {"12 34", {}, kDigits},
    {"99999999999x", {}, kDigits},  // not a number at all, whatever its length
    {"１２３", 123, ""},            // what a Japanese input method types
    {"\u3000７\u3000", 7, ""},      // and its full-width space
    {"٣", {}, kDigits},             // other scripts' digits are not taken
    {"0", 0, ""},
    {"9999999999", 9999999999, ""},
    {"10000000000", {}, kRange},
    {"99999999999999999999999", {}, kRange},  // beyond 64 bits
    {"00000000042", 42, ""},                  // leading zeros leave the number as it is
    {"0000000000009999999999", 9999999999, ""},
    {" 42 ", 42, ""},
    {"\t3141592653\n", 3141592653, ""},
};

TEST(MazeNumberInputTest, GivesTheNumberOrWhyNot) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.typed);
    const app::NumberInput input = app::parseMazeNumber(QString::fromUtf8(c.typed));
    EXPECT_EQ(input.number, c.number);
    EXPECT_EQ(input.reason, QString::fromUtf8(c.reason));
  }
}

TEST(MazeNumberInputTest, DialogShowsTheReasonAndAllowsOkOnlyForANumber) {
  app::NumberDialog dialog(3141592653, nullptr);
  QPushButton* ok =
      dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttons"))->button(QDialogButtonBox::Ok);
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("number"))->text(),
            QStringLiteral("3141592653"));
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("reason"))->text(), QString());
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.typed);
    dialog.findChild<QLineEdit*>(QStringLiteral("number"))->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(ok->isEnabled(), c.number.has_value());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("reason"))->text(),
              QString::fromUtf8(c.reason));
  }
  dialog.findChild<QLineEdit*>(QStringLiteral("number"))->setText(QStringLiteral(" 0042"));
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.number(), 42u);
}

}  // namespace
