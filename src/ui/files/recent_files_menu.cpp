/*
 * A menu of recent files that is rebuilt from the stored list each time it is about to show.
 * Choosing an existing file passes it to the open callback. Choosing a missing one forgets it,
 * reports it and rebuilds the menu.
 */
#include "ui/files/recent_files_menu.h"

#include "text/recent_files.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

TRecentFilesMenu::TRecentFilesMenu(TOpenFile open, QWidget* parent)
    : QMenu(tr("Останні файли"), parent), Open(std::move(open))
{
    setObjectName(u"RecentFiles"_s);
    connect(this, &QMenu::aboutToShow, this, &TRecentFilesMenu::Refill);
    // The menu is also filled right away, not only when it is first shown.
    Refill();
}

void TRecentFilesMenu::Refill()
{
    clear();
    // Numbering starts at 1. For example, the third file reads "&3 calc.ormj   (its folder)".
    int number = 0;
    for (const std::string& file : ReadRecentFiles()) {
        const QString path = ToQt(file);
        // "&1 name" lets the keyboard pick it; the folder tells apart files of the same name.
        QAction* item = addAction(u"&%1 %2   (%3)"_s.arg(++number).arg(QFileInfo(path).fileName(),
                                                                    QFileInfo(path).absolutePath()));
        // The full path is kept on the item, in its hint and in the lambda's copy.
        item->setData(path);
        item->setToolTip(path);
        connect(item, &QAction::triggered, this, [this, path] { Choose(path); });
    }
    if (number == 0)
        addAction(tr("(порожньо)"))->setEnabled(false);
}

void TRecentFilesMenu::Choose(const QString& path)
{
    // isFile is false for a folder as well as for a missing path, and both are forgotten.
    if (QFileInfo(path).isFile()) {
        Open(path);
        return;
    }
    ForgetRecentFile(ToStd(path));
    ShowMessage(parentWidget(), Tr3("Файл «%1» не знайдено. Його вилучено зі списку останніх файлів.",
                                    "Файл «%1» не найден. Он удален из списка последних файлов.", "The file «%1» was not found. It has been removed from the list of recent files.")
                                    .arg(path));
    Refill();
}
