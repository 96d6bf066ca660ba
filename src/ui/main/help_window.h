#pragma once
// F1: the user's part of the README in a window of its own, beside the main window.
#include <QDialog>

class QTextBrowser;

// The README up to the part for developers (how the code is laid out, contributing).
QString UserHelpText(const QString& readme);

class THelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit THelpWindow(QWidget* parent);

    QTextBrowser* Text;
};
