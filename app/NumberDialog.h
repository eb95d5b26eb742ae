#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace app {

// A maze number as typed: the number, or why the text is not one.
struct NumberInput {
  std::optional<uint64_t> number;
  QString reason;
};

// Read as maze::readMazeNumber reads it (spaces around dropped, full-width digits, leading zeros
// not counted), with the reason in the user's words.
NumberInput parseMazeNumber(const QString& text);

// Asks for a maze number. OK stays disabled, and the reason is shown, until the text is one. Its
// parts are named number, reason and buttons.
class NumberDialog final : public QDialog {
  Q_OBJECT

 public:
  NumberDialog(uint64_t current, QWidget* parent);

  // The number typed; meaningful once the dialog was accepted.
  uint64_t number() const { return number_; }

 private:
  void check();

  QLineEdit* edit_ = nullptr;
  QLabel* reason_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  uint64_t number_ = 0;
};

class RunController;

// N: the run on the board again with a number the user types; nothing when cancelled.
void askMazeNumber(QWidget& window, RunController& controller);

}  // namespace app
