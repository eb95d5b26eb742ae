/*
 * Shows the statistics of a finished run in a modal dialog. showStatistics() computes the figures
 * from the controller's run and hands them over, and the constructor lays them out as a table of
 * counts with their shares, so the dialog itself keeps no link to the run.
 */
#include "app/StatsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/RunController.h"
#include "common/Language.h"

namespace app {

namespace {

// The flags leave out editing; the text can still be selected.
QTableWidgetItem* cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

StatsDialog::StatsDialog(const maze::Statistics& stats, const maze::Method* method, QWidget* parent,
                         maze::Shape shape)
    : QDialog(parent) {
  setWindowTitle(tr("迷路の統計"));
  auto* layout = new QVBoxLayout(this);
  if (method) layout->addWidget(new QLabel(common::mazeText(method->name), this));

  auto* table = new QTableWidget(this);
  table->setObjectName(QStringLiteral("table"));
  table->setColumnCount(2);
  table->setHorizontalHeaderLabels({tr("数"), tr("割合")});
  // A share follows, in the list, the count it is a share of: it goes beside it.
  int row = -1;
  for (const maze::Statistic& s : maze::statisticList(shape)) {
    // A share opens no row of its own: a count followed by its share fills columns 0 and 1 of one
    // row. A count without a share leaves column 1 empty, and a share ahead of the first count is
    // skipped.
    if (s.percent) {
      if (row >= 0)
        table->setItem(row, 1, cell(QStringLiteral("%1 %").arg(s.value(stats), 0, 'f', 1)));
      continue;
    }
    row = table->rowCount();
    table->insertRow(row);
    table->setVerticalHeaderItem(row, new QTableWidgetItem(common::mazeText(s.name)));
    // The cast prints a count as a whole number, without decimals.
    table->setItem(row, 0, cell(QString::number(static_cast<qlonglong>(s.value(stats)))));
  }
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  layout->addWidget(table);

  auto* note = new QLabel(
      tr("割合は部屋の数に対するもの、経路の長さの割合は開いたマス全体に対するものです。"), this);
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so the box emits rejected rather than accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Does nothing unless the run is finished. The shape comes from the run's own layout, so the list
// of statistics fits the grid that was measured. exec() returns when the dialog is closed, and the
// window is then brought forward again.
void showStatistics(QWidget& window, const RunController& controller) {
  if (controller.standing() != Standing::Finished) return;
  StatsDialog dialog(maze::statistics(controller.run()), controller.run().method(), &window,
                     controller.run().layout().shape());
  dialog.exec();
  window.activateWindow();
}

}  // namespace app
