#pragma once
// The file menu's list of the last files opened or saved, read from the settings each time it opens.
#include <QMenu>

#include <functional>

class TRecentFilesMenu : public QMenu {
    Q_OBJECT
  public:
    using TOpenFile = std::function<void(const QString& path)>;
    // open is called with the chosen file when it still exists; a file that no longer does is dropped
    // from the list with a message.
    TRecentFilesMenu(TOpenFile open, QWidget* parent);

    // Rebuilds the items from the settings (also done whenever the menu opens).
    void Refill();

  private:
    void Choose(const QString& path);

    TOpenFile Open;
};
