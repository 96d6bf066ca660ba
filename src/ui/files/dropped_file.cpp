/*
 * Finds an evaluation file among dragged items and opens it when it is dropped anywhere on one
 * window. An event filter installed on the whole application sees drags over every widget. It
 * claims only the drags that carry such a file, and it delays the opening until the drop has been
 * delivered.
 */
#include "ui/files/dropped_file.h"

#include "ui/files/evaluation_file_name.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

QString DroppedEvaluationFile(const QMimeData& data)
{
    // A URL that is not a local file gives an empty path and is skipped.
    for (const QUrl& url : data.urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && HasEvaluationExtension(path))
            return path;
    }
    return {};
}

TDroppedFileOpener::TDroppedFileOpener(QWidget& window, std::function<void(const QString&)> open)
    : QObject(&window), Window(window), Open(std::move(open))
{
    window.setAcceptDrops(true);
    // Drag events go to the widget under the mouse, so the whole application's events are watched.
    qApp->installEventFilter(this);
}

bool TDroppedFileOpener::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Drags over the widgets of other top-level windows pass through untouched.
    if (!widget || widget->window() != &Window)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QString file = drag->mimeData() ? DroppedEvaluationFile(*drag->mimeData()) : QString();
    if (file.isEmpty())
        return false;
    // Accepting on DragEnter and DragMove lets the drag show that a drop is possible. Returning
    // true keeps the event away from the widget under the mouse.
    drag->acceptProposedAction();
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(this, [this, file] { Open(file); }, Qt::QueuedConnection);
    return true;
}
