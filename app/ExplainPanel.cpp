#include "app/ExplainPanel.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstddef>

#include "app/RunController.h"
#include "common/Language.h"
#include "maze/Method.h"
#include "maze/Solver.h"

namespace app {

namespace {

QString roomName(maze::Point p) { return QStringLiteral("(%1, %2)").arg(p.x).arg(p.y); }

QString wayName(int way) {
  // In the order of the square directions: up, down, left, right.
  switch (way) {
    case 0: return ExplainPanel::tr("北");
    case 1: return ExplainPanel::tr("南");
    case 2: return ExplainPanel::tr("西");
    case 3: return ExplainPanel::tr("東");
    default: return {};
  }
}

QString htmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// The pseudo-code's indentation kept in rich text.
QString codeHtml(const QString& line) {
  int spaces = 0;
  while (spaces < line.size() && line[spaces] == QLatin1Char(' ')) ++spaces;
  return QStringLiteral("&nbsp;").repeated(qsizetype{spaces} * 2) + htmlEscaped(line.mid(spaces));
}

QString swatchHtml(const QColor& fill, const QColor& border) {
  return QStringLiteral(
             "<td width=\"18\" style=\"background-color:%1; border: 2px solid %2\">&nbsp;</td>")
      .arg(fill.name(), border.name());
}

const QColor kCursorColour(0, 190, 0);

}  // namespace

QString sayStep(const char* saying, const maze::StepNote& note) {
  QString text = common::mazeText(saying);
  text.replace(QStringLiteral("%1"), roomName(note.from));
  text.replace(QStringLiteral("%2"), roomName(note.to));
  text.replace(QStringLiteral("%3"), wayName(note.way));
  return text;
}

ExplainPanel::ExplainPanel(RunController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setObjectName(QStringLiteral("explanations"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  const auto label = [&](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(l);
    return l;
  };
  heading_ = label("heading");
  codeView_ = label("code");
  codeView_->setFrameShape(QFrame::StyledPanel);
  sentence_ = label("sentence");
  sentence_->setTextFormat(Qt::PlainText);
  sentence_->setMinimumHeight(2 * fontMetrics().height());
  figuresView_ = label("figures");
  legendView_ = label("legend");
  layout->addStretch(1);
  later_ = new QTimer(this);
  later_->setSingleShot(true);
  connect(later_, &QTimer::timeout, this, &ExplainPanel::follow);
  connect(&controller_, &RunController::changed, this, &ExplainPanel::catchUp);
}

QString ExplainPanel::sentence() const { return sentence_->text(); }
QString ExplainPanel::heading() const { return heading_->text(); }

void ExplainPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  follow();
}

void ExplainPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  // The code and the legend are kept while the method stays; in another language they are not.
  shown_ = nullptr;
  follow();
}

void ExplainPanel::catchUp() {
  if (!isVisible()) return;
  if (controller_.standing() == Standing::Running && shownAt_.isValid() &&
      shownAt_.elapsed() < kRunningMs) {
    if (!later_->isActive()) later_->start(static_cast<int>(kRunningMs - shownAt_.elapsed()));
    return;
  }
  follow();
}

void ExplainPanel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Its run of its own is as large as the board's; a hidden panel gives the memory back.
  explainer_.clear();
}

void ExplainPanel::showCode(int lit) {
  lit_ = lit;
  QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">");
  for (int i = 0; i < code_.size(); ++i) {
    const bool on = i == lit;
    html += QStringLiteral("<tr><td%1>%2</td></tr>")
                .arg(on ? QStringLiteral(" style=\"background-color:#ffe27a\"") : QString(),
                     on ? QStringLiteral("<b>%1</b>").arg(codeHtml(code_[i])) : codeHtml(code_[i]));
  }
  html += QStringLiteral("</table>");
  codeView_->setText(html);
}

void ExplainPanel::showExplanation(const maze::Explanation* text, const QString& title) {
  heading_->setText(QStringLiteral("<b>%1</b>").arg(htmlEscaped(title)));
  if (text == shown_) return;
  shown_ = text;
  code_.clear();
  legend_.clear();
  if (!text) {
    codeView_->clear();
    legendView_->clear();
    lit_ = -1;
    return;
  }
  for (const char* line : text->code) code_ << common::mazeText(line);
  const pictures::Palette& palette = controller_.palette();
  QString html = QStringLiteral("<table cellspacing=\"3\">");
  for (const maze::LegendRow& row : text->legend) {
    QColor fill(QRgb{palette.colourOf(static_cast<maze::Cell>(row.swatch))});
    QColor border = Qt::gray;
    if (row.swatch == maze::Swatch::Cursor) {
      fill = QColor(QRgb{palette.floor});
      border = kCursorColour;
    } else if (row.swatch == maze::Swatch::Route || row.swatch == maze::Swatch::Growing) {
      fill = QColor(QRgb{palette.red});
    }
    legend_ << common::mazeText(row.text);
    html += QStringLiteral("<tr>%1<td>%2</td></tr>")
                .arg(swatchHtml(fill, border), htmlEscaped(legend_.back()));
  }
  legendView_->setText(html + QStringLiteral("</table>"));
  lit_ = -2;  // drawn afresh below
}

void ExplainPanel::follow() {
  later_->stop();
  shownAt_.start();
  if (!isVisible()) return;
  const maze::Run& run = controller_.run();
  explainer_.follow(run);
  if (!explainer_.following()) {
    showExplanation(nullptr, tr("まだ迷路はありません"));
    sentence_->setText(
        tr("ボタンか数字キー（1, 2, 3）で迷路を作り始めると、ここに一手ごとの解説が出ます。"));
    figures_.clear();
    figuresView_->clear();
    return;
  }
  const maze::Explanation* text = nullptr;
  maze::StepNote note;
  QStringList labels;
  std::array<int64_t, maze::kMaxFigures> values{};
  QString title;
  QString said;
  if (explainer_.searching()) {
    const maze::SolverKind* kind = run.searchKind();
    text = kind ? kind->explanation : nullptr;
    title = tr("経路の探索: %1").arg(kind ? common::mazeText(kind->name) : QString());
    note = explainer_.searchNote();
    const maze::SolveReport report = explainer_.searchReport();
    values = {report.visited, report.moves, report.route, 0};
    if (explainer_.phase() == maze::Phase::Idle)
      said = report.found ? tr("経路が見つかり、赤く塗った") : tr("経路は見つからなかった");
  } else if (explainer_.generating()) {
    text = run.method()->explanation;
    title = common::mazeText(run.method()->name);
    note = explainer_.note();
    values = explainer_.figures();
  } else {
    title = tr("輪を作る");
    said = tr("行き止まりの壁を開けて、輪を作っている");
  }
  showExplanation(text, title);
  if (text) {
    if (note.line != lit_) showCode(note.line);
    if (said.isEmpty() && note.saying >= 0 &&
        static_cast<size_t>(note.saying) < text->sayings.size())
      said = sayStep(text->sayings[static_cast<size_t>(note.saying)].text, note);
    for (const char* label : text->figures) labels << common::mazeText(label);
  }
  sentence_->setText(said);
  figures_.clear();
  QString html = QStringLiteral("<table cellspacing=\"2\">");
  for (int i = 0; i < labels.size() && i < static_cast<int>(maze::kMaxFigures); ++i) {
    const QString value = QString::number(values[static_cast<size_t>(i)]);
    figures_ << QStringLiteral("%1 %2").arg(labels[i], value);
    html += QStringLiteral("<tr><td>%1</td><td align=\"right\">&nbsp;&nbsp;<b>%2</b></td></tr>")
                .arg(htmlEscaped(labels[i]), value);
  }
  figuresView_->setText(html + QStringLiteral("</table>"));
}

}  // namespace app
