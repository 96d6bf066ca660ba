#pragma once
// Dialogs are placed in the middle of the screen that holds the window they belong to, and are wide
// enough for their titles.
class QWidget;

// Centres window on the screen of reference (the primary screen when reference is null).
void CentreOnScreenOf(QWidget* window, const QWidget* reference);
// Centres window over reference (on the primary screen when reference is null).
void CentreOver(QWidget* window, const QWidget* reference);
// The width a window needs for its title bar to show the title whole: the title and the program's
// name that the window system adds, in a bold face, beside the icon and the three buttons.
int TitleRoom(const QWidget& window);
