#include "app/AnimationDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "animation/VideoWriter.h"
#include "app/FileDialogs.h"
#include "app/RunController.h"
#include "common/Language.h"
#include "pictures/BoardImage.h"
#include "pictures/PictureFile.h"
#include "pictures/PrintPages.h"

namespace app {

namespace {

constexpr int kGifMaxFps = 50;

// Where the board's own pictures are offered, under the same name, as a GIF.
QString defaultPath(const pictures::MazeView& view) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString folder =
      documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
  const QString name = pictures::pictureName(view, pictures::PictureFormat::Png,
                                             pictures::PictureKind::Answer, true);
  return QDir(folder).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".gif"));
}

// The picture's size at the cell size: the board's cells, or two cells a room for rooms.
QSize pictureSize(const animation::AnimationRequest& run, const pictures::MazeView& view,
                  int pitch) {
  pictures::MazeView sized = view;
  sized.thinWalls = run.thinWalls;
  if (!sized.drawsRooms()) return {view.cols() * pitch, view.rows() * pitch};
  return pictures::boardImage(sized, pictures::PictureKind::Answer, pitch).size();
}

}  // namespace

AnimationDialog::AnimationDialog(const animation::AnimationRequest& run,
                                 const pictures::MazeView& view, QWidget* parent)
    : QDialog(parent),
      run_(run),
      seconds_(new QDoubleSpinBox(this)),
      fps_(new QSpinBox(this)),
      cell_(new QSpinBox(this)),
      path_(new QLineEdit(this)),
      browse_(new QPushButton(tr("参照…"), this)),
      size_(new QLabel(this)),
      reason_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      work_(*this) {
  setWindowTitle(tr("動画を保存"));
  seconds_->setObjectName(QStringLiteral("seconds"));
  fps_->setObjectName(QStringLiteral("fps"));
  cell_->setObjectName(QStringLiteral("cell"));
  path_->setObjectName(QStringLiteral("path"));
  browse_->setObjectName(QStringLiteral("browse"));
  size_->setObjectName(QStringLiteral("size"));
  reason_->setObjectName(QStringLiteral("reason"));
  buttons_->setObjectName(QStringLiteral("buttons"));

  seconds_->setRange(0.1, animation::AnimationRequest::kMaxSeconds);
  seconds_->setDecimals(1);
  seconds_->setSuffix(tr(" 秒"));
  seconds_->setValue(run.seconds);
  fps_->setRange(1, animation::AnimationRequest::kMaxFps);
  fps_->setValue(run.fps);
  cell_->setRange(1, animation::AnimationRequest::kMaxPitch);
  cell_->setSuffix(tr(" 画素"));
  cell_->setValue(run.pitch);
  path_->setText(defaultPath(view));
  reason_->setStyleSheet(QStringLiteral("color: #b00000"));

  auto* file = new QHBoxLayout;
  file->addWidget(path_, 1);
  file->addWidget(browse_);
  auto* form = new QFormLayout;
  form->addRow(tr("迷路"),
               new QLabel(tr("%1　%2　迷路番号 %3")
                              .arg(common::mazeText(run.method->name), pictures::sizeText(view))
                              .arg(run.number),
                          this));
  form->addRow(tr("長さ"), seconds_);
  form->addRow(tr("1 秒の枚数"), fps_);
  form->addRow(tr("1 マスの大きさ"), cell_);
  form->addRow(QString(), size_);
  form->addRow(tr("ファイル"), file);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(new QLabel(tr("形式はファイルの拡張子で選びます: .gif、.webm "
                                  "(VP9)、.mp4 (H.264)。最後の絵は 2 秒止めます。"),
                               this));
  column->addWidget(reason_);
  column->addWidget(buttons_);

  // The size follows the cell size; a picture is worked out once for each.
  connect(cell_, &QSpinBox::valueChanged, this, [this, shown = view] {
    const QSize picture = pictureSize(run_, shown, cell_->value());
    size_->setProperty("picture", picture);
    check();
  });
  size_->setProperty("picture", pictureSize(run_, view, cell_->value()));
  connect(buttons_, &QDialogButtonBox::accepted, this, &AnimationDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &AnimationDialog::reject);
  connect(browse_, &QPushButton::clicked, this, &AnimationDialog::browse);
  connect(seconds_, &QDoubleSpinBox::valueChanged, this, &AnimationDialog::check);
  connect(fps_, &QSpinBox::valueChanged, this, &AnimationDialog::check);
  connect(path_, &QLineEdit::textChanged, this, &AnimationDialog::check);
  connect(&work_, &BackgroundWork::finished, this, &AnimationDialog::finished);
  check();
}

animation::AnimationRequest AnimationDialog::request() const {
  animation::AnimationRequest r = run_;
  r.seconds = seconds_->value();
  r.fps = fps_->value();
  r.pitch = cell_->value();
  return r;
}

QString AnimationDialog::path() const { return path_->text().trimmed(); }

// OK only for an animation that can be written: a file of a known kind, at a rate it plays.
void AnimationDialog::check() {
  const QSize picture = size_->property("picture").toSize();
  size_->setText(tr("%1×%2 画素、%3 枚 (最後の絵は 2 秒止めます)")
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(request().frames()));
  const auto format = animation::animationFormatOf(path());
  QString reason;
  if (path().isEmpty())
    reason = tr("保存するファイルを選んでください。");
  else if (!format)
    reason = tr("ファイルの名前は .gif、.webm、.mp4 のどれかで終えてください。");
  else if (*format == animation::AnimationFormat::Gif && fps_->value() > kGifMaxFps)
    reason = tr("GIF は 1 秒に %1 枚までです。").arg(kGifMaxFps);
  else if (*format != animation::AnimationFormat::Gif && !animation::canEncode(*format))
    reason =
        tr("この形式で書く符号化器がこのシステムにありません。.gif か .webm "
           "を選んでください。");
  reason_->setText(reason);
  reason_->setVisible(!reason.isEmpty());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(reason.isEmpty() && !running());
}

void AnimationDialog::browse() {
  const QString chosen = chooseFile(this, QFileDialog::AcceptSave, tr("動画の保存先"), path(),
                                    tr("GIF 動画 (*.gif);;WebM 動画 (*.webm);;MP4 動画 (*.mp4)"));
  if (!chosen.isEmpty()) path_->setText(chosen);
}

void AnimationDialog::accept() {
  if (running() || !buttons_->button(QDialogButtonBox::Ok)->isEnabled()) return;
  const animation::AnimationRequest animation = request();
  const QString file = path();
  reason_->setVisible(false);
  work_.start(
      tr("動画を作っています…"), animation.frames(),
      [animation, file](const std::atomic<bool>& cancel, const BackgroundWork::Progress& progress) {
        return animation::writeAnimation(file, animation, cancel, progress);
      });
  check();
}

void AnimationDialog::done(int result) {
  // Closed while writing: the work stops and leaves nothing.
  work_.stop();
  QDialog::done(result);
}

void AnimationDialog::finished(const QString& error, bool cancelled) {
  check();
  if (sayHowWritingEnded(*this, *reason_, path(), error, cancelled)) QDialog::accept();
}

void saveAnimation(QWidget& window, const RunController& controller) {
  const maze::Run& run = controller.run();
  if (!run.finished()) return;
  animation::AnimationRequest request;
  request.method = run.method();
  request.layout = run.layout();
  request.number = run.number();
  request.puzzle = run.puzzle();
  request.solver = run.solver();
  request.watchedSearch = controller.watchesSearch();
  const pictures::MazeView view = controller.view();
  request.thinWalls = view.thinWalls;
  request.palette = view.palette;
  AnimationDialog dialog(request, view, &window);
  if (dialog.exec() == QDialog::Accepted)
    QMessageBox::information(
        &window, dialog.windowTitle(),
        QCoreApplication::translate("app::AnimationDialog", "動画を書きました。\n%1")
            .arg(dialog.path()));
  window.activateWindow();
}

}  // namespace app
