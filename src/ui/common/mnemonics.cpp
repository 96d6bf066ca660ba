/*
 * Assigns Alt-key mnemonics automatically. WithMnemonics is the core: it picks an unused letter
 * for each text and records it in a taken set that the caller shares across one scope. The menu,
 * action and page helpers gather the captions of a scope, run it, and write back through the
 * "text" property only the texts that changed. Letters are compared lowercased. The menu bar's
 * titles form one scope and each menu a fresh one; a page starts from the letters passed in, and
 * each exclusive group starts from a copy of the page's set.
 */
#include "ui/common/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// A '&' followed by anything but another '&' is a mnemonic, while "&&" is a literal ampersand
// skipped as a pair: "&File" gives true, "a&&b" false, and a lone trailing '&' is not counted.
bool HasMnemonic(const QString& text)
{
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != u'&')
            continue;
        if (text[k + 1] != u'&')
            return true;
        ++k;
    }
    return false;
}

// The place of the letter to mark, or -1. Where no letter is free a digit serves ("а1", "а2").
qsizetype ChooseLetter(const QString& text, const QSet<QChar>& taken)
{
    // A free letter that starts a word wins at once; otherwise the first free letter anywhere,
    // else the first free digit. Example: "Save As" with 's' taken skips 'S', notes 'a' at 1, then
    // returns 5 for the word-start 'A'.
    qsizetype anyFree = -1;
    qsizetype freeDigit = -1;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar letter = text[k].toLower();
        if (!text[k].isLetterOrNumber() || taken.contains(letter))
            continue;
        if (!text[k].isLetter()) {
            if (freeDigit < 0)
                freeDigit = k;
            continue;
        }
        const bool wordStart = k == 0 || !text[k - 1].isLetterOrNumber();
        if (wordStart)
            return k;
        if (anyFree < 0)
            anyFree = k;
    }
    return anyFree >= 0 ? anyFree : freeDigit;
}

// Actions, buttons and labels all hold their caption in the "text" property.
void MarkTexts(const QList<QObject*>& owners, QSet<QChar>& taken)
{
    QStringList texts;
    for (const QObject* owner : owners)
        texts << owner->property("text").toString();
    const QStringList marked = WithMnemonics(texts, taken);
    for (qsizetype k = 0; k < owners.size(); ++k)
        if (marked[k] != texts[k])
            owners[k]->setProperty("text", marked[k]);
}

void AssignActionMnemonics(const QList<QAction*>& actions, QSet<QChar>& taken)
{
    QList<QObject*> owners;
    for (QAction* action : actions)
        if (!action->isSeparator() && !action->text().isEmpty())
            owners << action;
    MarkTexts(owners, taken);
}

void AssignMenuItems(QMenu& menu)
{
    // Each menu starts a fresh set, so items of different menus may share letters and need not
    // avoid the bar's title letters; submenus recurse with their own sets.
    QSet<QChar> taken;
    AssignActionMnemonics(menu.actions(), taken);
    for (QAction* action : menu.actions())
        if (action->menu())
            AssignMenuItems(*action->menu());
}

// A caption that takes the focus to a field one types or chooses in.
bool IsFieldCaption(const QLabel& label)
{
    const QWidget* buddy = label.buddy();
    return buddy && (qobject_cast<const QLineEdit*>(buddy) || qobject_cast<const QComboBox*>(buddy) ||
                     qobject_cast<const QPlainTextEdit*>(buddy));
}
} // namespace

QStringList WithMnemonics(const QStringList& texts, QSet<QChar>& taken)
{
    for (const QString& text : texts) {
        // Letters already marked in any text are reserved before choosing, so no new choice
        // collides with them.
        const qsizetype marker = text.indexOf(u'&');
        if (HasMnemonic(text) && marker + 1 < text.size())
            taken.insert(text[marker + 1].toLower());
    }
    // The shortest texts choose first: they have the fewest letters to choose from.
    QList<qsizetype> order;
    for (qsizetype k = 0; k < texts.size(); ++k)
        order << k;
    // stable_sort keeps texts of equal length in their list order.
    std::stable_sort(order.begin(), order.end(),
                     [&texts](qsizetype a, qsizetype b) { return texts[a].size() < texts[b].size(); });
    QStringList marked = texts;
    for (const qsizetype t : order) {
        const QString& text = texts[t];
        const qsizetype k = HasMnemonic(text) ? -1 : ChooseLetter(text, taken);
        if (k < 0)
            continue;
        taken.insert(text[k].toLower());
        marked[t] = text.left(k) + u'&' + text.mid(k);
    }
    return marked;
}

QString WithoutMnemonic(QString text)
{
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k] == u'&')
            text.remove(k, 1); // "&&" leaves one '&', which the next step passes over
    return text;
}

QSet<QChar> AssignMenuMnemonics(QMenuBar& bar)
{
    QSet<QChar> taken;
    AssignActionMnemonics(bar.actions(), taken);
    for (QAction* action : bar.actions())
        if (action->menu())
            AssignMenuItems(*action->menu());
    return taken;
}

void AssignPageMnemonics(QWidget& page, QSet<QChar> taken, const QList<QWidget*>& exclusiveGroups)
{
    const auto inGroup = [&exclusiveGroups](const QWidget* widget) {
        for (const QWidget* group : exclusiveGroups)
            if (group->isAncestorOf(widget))
                return true;
        return false;
    };
    const auto captions = [](const QWidget& scope, const std::function<bool(const QWidget*)>& take) {
        QList<QObject*> owners;
        // findChildren is recursive, so nested buttons and labels count; labels only when their
        // buddy is a line edit, combo box or plain-text edit.
        for (QAbstractButton* button : scope.findChildren<QAbstractButton*>())
            if (!button->text().isEmpty() && take(button))
                owners << button;
        for (QLabel* label : scope.findChildren<QLabel*>())
            if (IsFieldCaption(*label) && !label->text().isEmpty() && take(label))
                owners << label;
        return owners;
    };
    // The page pass leaves out widgets inside exclusive groups; each group then marks from a copy
    // of the page's letters, so a group never clashes with the page but may repeat another group's
    // letters.
    MarkTexts(captions(page, [&inGroup](const QWidget* widget) { return !inGroup(widget); }), taken);
    for (const QWidget* group : exclusiveGroups) {
        QSet<QChar> groupTaken = taken;
        MarkTexts(captions(*group, [](const QWidget*) { return true; }), groupTaken);
    }
}
