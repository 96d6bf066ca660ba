/*
 * A per-grid event filter turns the Paste key into parsing the clipboard as a number table and
 * handing the block to the caller's placement function. A parse error or a refusal by the
 * placement becomes one message, and the grid is left as it was. Helpers flatten a block into
 * reading order and confirm overwriting filled cells. The filter is a child of the grid, so it is
 * deleted with it.
 */
#include "ui/common/grid_paste.h"

#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "text/convert_error.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

class TGridPasteFilter : public QObject {
  public:
    TGridPasteFilter(QAbstractItemView* grid, TBlockPlacement place)
        : QObject(grid), Grid(grid), Place(std::move(place))
    {
        grid->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Both ShortcutOverride (sent first, where accepting keeps a window action with the same
        // key from firing) and KeyPress are taken, but only KeyPress pastes, so one press pastes
        // once.
        if (watched != Grid || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
            return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        // The key is the grid's, not a window command's of the same shortcut.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            Paste();
        return true;
    }

  private:
    void Paste()
    {
        try {
            const TNumberTable block = ParseNumberTable(ToStd(QGuiApplication::clipboard()->text()));
            // An empty clipboard, or text with no rows, pastes nothing and shows no message.
            if (!block.Rows.empty())
                Place(block);
        }
        catch (const EConvertError& error) {
            ShowMessage(Grid,
                        Tr3("Нічого не вставлено. ", "Ничего не вставлено. ", "Nothing pasted. ") + ToQt(error.what()));
        }
    }

    QAbstractItemView* Grid;
    TBlockPlacement Place;
};

} // namespace

void WatchGridPaste(QAbstractItemView* grid, TBlockPlacement place)
{
    new TGridPasteFilter(grid, std::move(place));
}

std::vector<double> ValuesInReadingOrder(const TNumberTable& block)
{
    std::vector<double> values;
    for (const std::vector<double>& row : block.Rows)
        values.insert(values.end(), row.begin(), row.end());
    return values;
}

bool MayReplaceTexts(QWidget* parent, const QStringList& replaced)
{
    const auto filled =
        std::count_if(replaced.begin(), replaced.end(), [](const QString& t) { return !t.trimmed().isEmpty(); });
    if (filled == 0)
        return true;
    return AskYesNo(parent, Tr3("Вставка замінить уже введені значення (їх %1). Замінити?",
                                "Вставка заменит уже введённые значения (их %1). Заменить?",
                                "The paste replaces values already entered (%1 of them). Replace them?")
                                .arg(filled));
}
