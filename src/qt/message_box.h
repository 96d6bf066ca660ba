#pragma once
// Every message box of the program goes through ShowMessage, ShowNotice or AskYesNo, so tests can
// record the messages and answer the questions instead of blocking on a modal box.
#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

using MessageHandler = std::function<void(QWidget* parent, const QString& text)>;

// What a message box says: that something failed (the warning icon) or what the user should know.
enum class TMessageKind { Failure, Notice };

// Shows a failure in a modal message box with the warning icon (or hands it to the installed handler).
void ShowMessage(QWidget* parent, const QString& text);
// Shows information (a hint, a confirmation) with the information icon, or hands it to the handler.
void ShowNotice(QWidget* parent, const QString& text);
// Installs a replacement (tests); an empty handler restores the real message box.
void SetMessageHandler(MessageHandler handler);
// The box that ShowMessage and ShowNotice show, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, TMessageKind kind);

using QuestionHandler = std::function<bool(QWidget* parent, const QString& text)>;

// Asks a question in a modal box with "Так" and "Ні" ("Да", "Нет"), "Ні" the default: true for "Так".
bool AskYesNo(QWidget* parent, const QString& text);
// Installs a replacement that answers (tests); an empty handler restores the real box.
void SetQuestionHandler(QuestionHandler handler);

// The answers of a question that may also go back.
enum class TChoice { Yes, No, Cancel };
using ChoiceHandler = std::function<TChoice(QWidget* parent, const QString& text)>;

// Asks in a modal box with "Так", "Ні" and "Скасувати" ("Так" the default); Esc and the title-bar
// button answer Cancel.
TChoice AskYesNoCancel(QWidget* parent, const QString& text);
// Installs a replacement that answers (tests); an empty handler restores the real box.
void SetChoiceHandler(ChoiceHandler handler);
