#pragma once
// Every message box of the program goes through ShowMessage or AskYesNo, so tests can record the
// messages and answer the questions instead of blocking on a modal box.
#include <QString>

#include <functional>

class QWidget;

using MessageHandler = std::function<void(QWidget* parent, const QString& text)>;

// Shows text in a modal message box (or hands it to the installed handler).
void ShowMessage(QWidget* parent, const QString& text);
// Installs a replacement (tests); an empty handler restores the real message box.
void SetMessageHandler(MessageHandler handler);

using QuestionHandler = std::function<bool(QWidget* parent, const QString& text)>;

// Asks a question in a modal box with "Так" and "Ні" ("Да", "Нет"), "Ні" the default: true for "Так".
bool AskYesNo(QWidget* parent, const QString& text);
// Installs a replacement that answers (tests); an empty handler restores the real box.
void SetQuestionHandler(QuestionHandler handler);
