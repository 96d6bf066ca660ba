#include "ui/common/click_cancel.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Watches the mouse events that reach widgets (the window-level copies pass untouched) until the click
// is over; then removes itself and runs afterwards.
class TClickCanceller : public QObject {
  public:
    TClickCanceller(bool pressStillToCome, std::function<void()> afterwards)
        : AwaitingPress(pressStillToCome), Afterwards(std::move(afterwards))
    {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (AwaitingPress) {
                AwaitingPress = false;
                PressKept = true;
                return true;
            }
            // A new click: the release of the old one went elsewhere.
            Finish();
            return false;
        case QEvent::MouseButtonRelease: {
            const bool keep = PressKept;
            Finish();
            return keep;
        }
        default:
            return false;
        }
    }

  private:
    void Finish()
    {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, qApp, std::move(Afterwards));
        deleteLater();
    }

    bool AwaitingPress;
    bool PressKept = false;
    std::function<void()> Afterwards;
};

} // namespace

void AfterClickCancelled(bool pressStillToCome, std::function<void()> afterwards)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        QTimer::singleShot(0, qApp, std::move(afterwards));
        return;
    }
    new TClickCanceller(pressStillToCome, std::move(afterwards));
}
