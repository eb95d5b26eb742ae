/*
 * Collects the settings for a printable set of mazes in a form and has the set written to a file
 * on a worker thread. Edits to the count, the puzzles per page, the first number or the path run
 * check(), which decides whether OK is enabled. OK leads to accept(), which reads the widgets once
 * and hands copies to work_. The finished signal of work_ comes back to the dialog, which closes
 * on success and otherwise stays open. Closing goes through done(), which stops the work first.
 */
#include "app/BookletDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/FileDialogs.h"
#include "common/Language.h"
#include "maze/Random.h"
#include "pictures/PrintPages.h"

namespace app {

namespace {

constexpr int kDefaultCount = 20;
constexpr int kMaxCount = 1000;
constexpr int kPerPage[] = {1, 2, 4, 6};

// Falls back to the home folder when the system names no documents folder, or names one that does
// not exist, so that the suggestion does not point into a missing folder.
QString defaultPath() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString folder =
      documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
  return QDir(folder).filePath(QCoreApplication::translate("app::BookletDialog", "問題集.pdf"));
}

// What the mazes are, as the pages' captions give it.
QString mazesText(const BookletSetup& setup) {
  QString size;
  if (setup.layout.shape() == maze::Shape::Square) {
    size = QStringLiteral("%1×%2").arg(setup.layout.cols()).arg(setup.layout.rows());
  } else {
    // sizeText() takes a view, so one is made with just its layout set.
    pictures::MazeView view;
    view.layout = setup.layout;
    size = pictures::sizeText(view);
  }
  // Without a method the name is empty and the text starts at the wide space.
  const QString method = setup.method ? common::mazeText(setup.method->name) : QString();
  // Both values go into one arg() call, which fills the places in a single pass, so a percent sign
  // in the method's name is not taken for a place.
  return QCoreApplication::translate("app::BookletDialog", "%1　%2 の迷路").arg(method, size);
}

}  // namespace

BookletDialog::BookletDialog(const BookletSetup& setup, QWidget* parent)
    : QDialog(parent),
      setup_(setup),
      count_(new QSpinBox(this)),
      perPage_(new QComboBox(this)),
      paper_(new QComboBox(this)),
      title_(new QLineEdit(this)),
      first_(new QLineEdit(this)),
      path_(new QLineEdit(this)),
      browse_(new QPushButton(tr("参照…"), this)),
      answers_(new QLabel(this)),
      reason_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      work_(*this) {
  setWindowTitle(tr("問題集を作る"));
  count_->setObjectName(QStringLiteral("count"));
  perPage_->setObjectName(QStringLiteral("perPage"));
  paper_->setObjectName(QStringLiteral("paper"));
  title_->setObjectName(QStringLiteral("title"));
  first_->setObjectName(QStringLiteral("first"));
  path_->setObjectName(QStringLiteral("path"));
  browse_->setObjectName(QStringLiteral("browse"));
  reason_->setObjectName(QStringLiteral("reason"));
  buttons_->setObjectName(QStringLiteral("buttons"));

  count_->setRange(1, kMaxCount);
  count_->setValue(kDefaultCount);
  // The number is kept as item data, and check() and request() read currentData(), so an entry's
  // position does not matter to them. The paper's id below is stored the same way, as an int that
  // request() casts back.
  for (const int n : kPerPage) perPage_->addItem(QString::number(n), n);
  for (const pictures::BookletPaper& paper : pictures::bookletPapers())
    paper_->addItem(QString::fromLatin1(paper.name), static_cast<int>(paper.id));
  title_->setPlaceholderText(tr("なし"));
  // Ten digits at most: a maze number.
  first_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), first_));
  first_->setText(QString::number(setup.firstNumber));
  path_->setText(defaultPath());
  reason_->setStyleSheet(QStringLiteral("color: #b00000"));

  auto* file = new QHBoxLayout;
  file->addWidget(path_, 1);
  file->addWidget(browse_);
  auto* form = new QFormLayout;
  form->addRow(tr("迷路"), new QLabel(mazesText(setup), this));
  form->addRow(tr("問題の数"), count_);
  form->addRow(tr("1 ページの問題数"), perPage_);
  form->addRow(QString(), answers_);
  form->addRow(tr("用紙"), paper_);
  form->addRow(tr("見出し"), title_);
  form->addRow(tr("最初の番号"), first_);
  form->addRow(tr("ファイル"), file);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(reason_);
  column->addWidget(buttons_);

  // Connected after the fields are filled, so that filling them does not run check(); the one call
  // at the end sets the first state of OK and of the reason.
  connect(buttons_, &QDialogButtonBox::accepted, this, &BookletDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &BookletDialog::reject);
  connect(browse_, &QPushButton::clicked, this, &BookletDialog::browse);
  connect(count_, &QSpinBox::valueChanged, this, &BookletDialog::check);
  connect(perPage_, &QComboBox::currentIndexChanged, this, &BookletDialog::check);
  connect(first_, &QLineEdit::textChanged, this, &BookletDialog::check);
  connect(path_, &QLineEdit::textChanged, this, &BookletDialog::check);
  connect(&work_, &BackgroundWork::finished, this, &BookletDialog::finished);
  check();
}

BookletDialog::~BookletDialog() = default;

// Reads the widgets afresh and checks nothing: an empty number field gives 0. accept() relies on
// check() having disabled OK in that case.
pictures::BookletRequest BookletDialog::request() const {
  pictures::BookletRequest r;
  r.method = setup_.method;
  r.layout = setup_.layout;
  r.puzzle = setup_.puzzle;
  r.thinWalls = setup_.thinWalls;
  r.first = first_->text().toULongLong();
  r.count = count_->value();
  r.perPage = perPage_->currentData().toInt();
  r.paper = static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt());
  r.title = title_->text().trimmed();
  return r;
}

QString BookletDialog::path() const { return path_->text().trimmed(); }

// OK only for a booklet that can be written: every number a maze number, and a file to go to.
void BookletDialog::check() {
  answers_->setText(tr("解答は後ろに 1 ページ %1 問ずつ")
                        .arg(pictures::answersPerPage(perPage_->currentData().toInt())));
  QString reason;
  bool number = false;
  const uint64_t first = first_->text().toULongLong(&number);
  // The range includes its first number: 20 puzzles from 5 end at 24, hence the minus one.
  const uint64_t last = first + static_cast<uint64_t>(count_->value()) - 1;
  // The first reason that holds is the one shown. An empty number field fails to parse and is
  // caught here, before the last number worked out from 0 is looked at.
  if (!number)
    reason = tr("最初の番号を入れてください。");
  else if (last > maze::kMaxMazeNumber)
    reason = tr("最後の番号 %1 が %2 を超えます。").arg(last).arg(maze::kMaxMazeNumber);
  else if (path().isEmpty())
    reason = tr("保存するファイルを選んでください。");
  reason_->setText(reason);
  reason_->setVisible(!reason.isEmpty());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(reason.isEmpty() && !running());
}

void BookletDialog::browse() {
  QString chosen = chooseFile(this, QFileDialog::AcceptSave, tr("問題集の保存先"), path(),
                              QStringLiteral("PDF (*.pdf)"));
  if (chosen.isEmpty()) return;
  // The suffix is compared without regard to case: "a.PDF" stays as it is, while "a.txt" becomes
  // "a.txt.pdf". Setting the text then runs check() through textChanged.
  if (QFileInfo(chosen).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
    chosen += QStringLiteral(".pdf");
  path_->setText(chosen);
}

// Starts the writing instead of closing the dialog. The guard is needed because this is a public
// slot that can be called without the OK button.
void BookletDialog::accept() {
  if (running() || !buttons_->button(QDialogButtonBox::Ok)->isEnabled()) return;
  const pictures::BookletRequest booklet = request();
  const QString file = path();
  // The bar gets two steps per puzzle, so 20 puzzles make 40. The work captures the request and
  // the path by value, so the worker thread reads no widget.
  work_.start(
      tr("問題集を作っています…"), 2 * booklet.count,
      [booklet, file](const std::atomic<bool>& cancel, const BackgroundWork::Progress& progress) {
        return pictures::writeBooklet(file, booklet, cancel, progress);
      });
  check();
}

// QDialog's accept and reject both end here, and so does closing the window, which makes this the
// one place to stop the work. After stop() no finished() can reach a dialog that has closed.
void BookletDialog::done(int result) {
  // Closed while writing: the work stops and leaves nothing.
  work_.stop();
  QDialog::done(result);
}

// check() has to come first: it rewrites and may hide the reason label, which would wipe out the
// line sayHowWritingEnded() puts there after a cancel. The base class's accept() is named in full
// because this class's own would start the writing again.
void BookletDialog::finished(const QString& error, bool cancelled) {
  check();
  if (sayHowWritingEnded(*this, *reason_, path(), error, cancelled)) QDialog::accept();
}

void showBookletDialog(QWidget* parent, const BookletSetup& setup) {
  BookletDialog dialog(setup, parent);
  if (dialog.exec() == QDialog::Accepted) {
    // The closed dialog still holds its fields, so the request read here has the settings that
    // were written, and the page counts follow from it.
    const pictures::BookletPlan plan = pictures::planBooklet(dialog.request());
    // The path is filled in last: a "%1" inside a file name would otherwise be replaced by a later
    // arg().
    QMessageBox::information(
        parent, dialog.windowTitle(),
        QCoreApplication::translate("app::BookletDialog",
                                    "%1 問の問題集を書きました (問題 %2 ページ、解答 %3 "
                                    "ページ)。\n%4")
            .arg(dialog.request().count)
            .arg(plan.puzzlePages)
            .arg(plan.answerPages)
            .arg(dialog.path()));
  }
  if (parent) parent->activateWindow();
}

}  // namespace app
