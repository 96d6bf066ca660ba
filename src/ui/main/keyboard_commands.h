#pragma once
// The keyboard reaches every command: Ctrl+Shift+S (Save As), Ctrl+Q (Exit), Ctrl+E (the formula
// editor), F1 (help), F10 (the menu bar), Alt+letter on menus, buttons and field captions, and Tab
// out of the description fields.
class QMenu;
class TMainForm;

// Once the menus and tabs exist; the formula editor's command joins the edit menu.
void AddKeyboardCommands(TMainForm& form, QMenu& editMenu);
