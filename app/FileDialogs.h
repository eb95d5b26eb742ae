#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

namespace app {

// The kernel's folders, /proc and /sys, however the path reaches them (through a link or ".."):
// nothing of a maze is read from or written to them, and some of their files block whoever reads
// them (/proc/kmsg, as root), which froze Qt's own file dialog for good as it looked at the files'
// contents for their types.
bool isKernelPath(const QString& path);

// The folder to open a file dialog in: this one, unless it is gone or the kernel's, then home.
QString safeFolder(const QString& folder);

// Remembers the folder of a file chosen in a dialog as the one to open the next in; a file in the
// kernel's folders leaves the folder remembered before.
void rememberFolder(QString& remembered, const QString& chosenFile);

// Keeps Qt's own file dialog (used where the desktop has no dialog of its own) out of the
// kernel's folders: it never reads a file there for its type or icon, and when it gets into one
// (double-clicked, typed, picked from its history) it goes back to the folder it came from and
// says why. A native or portal dialog is the desktop's and is left as it is.
void keepOutOfKernelFolders(QFileDialog& dialog);

// A file to save or to open, asked for in a dialog so kept, starting at a file's name or a
// folder; empty when cancelled.
QString chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& caption,
                   const QString& start, const QString& filters);

}  // namespace app
