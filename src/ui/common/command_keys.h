#pragma once
// A text field takes some keys of the window's commands for its own editing where the platform binds
// them so (on X11 a line edit moves to the end of its line on Ctrl+E, which End does as well): such
// keys stay the command's while its window is active.
class QAction;
class QWidget;

void KeepKeysFromTextFields(QAction& command, QWidget& window);
