#pragma once
// What a drag onto the main window carries that the window can open, and where it may be dropped.
#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// The first local file with the extension ".orm" (any case) among the dragged items; empty when none.
QString DroppedEvaluationFile(const QMimeData& data);

// An evaluation file dropped anywhere on the window is opened, whichever field is under the mouse: a
// text field would otherwise take the file's address as typed text. Other drags go their usual way.
class TDroppedFileOpener : public QObject {
  public:
    // Watches every widget of window; open runs after the drop has finished, so the source application
    // is not kept waiting by the save question or a message.
    TDroppedFileOpener(QWidget& window, std::function<void(const QString& file)> open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& Window;
    std::function<void(const QString&)> Open;
};
