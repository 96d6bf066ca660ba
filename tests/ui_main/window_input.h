#pragma once
// A shown, active main window driven by mouse clicks and keys, as a user drives it.
#include "ui/main/TMainForm.h"
#include "ui/main/budget_tab.h"
#include "ui/main/labeled_edit.h"

#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The keys to the widget with the focus (else to fallback); a letter beyond ASCII (Alt+Ф) goes with its
// text, as a keyboard sends it.
inline void PressKeys(const QKeySequence& keys, QWidget* fallback)
{
    QWidget* focus = QApplication::focusWidget();
    const QKeyCombination combination = keys[0];
    const QString text = combination.key() < Qt::Key_Escape ? QString(QChar(combination.key())).toLower() : QString();
    QTest::sendKeyEvent(QTest::Click, focus ? focus : fallback, combination.key(), text, combination.keyboardModifiers());
}

// F5 where the focus is, on the shown, active window.
inline void PressCalculate(TMainForm& form)
{
    if (!form.isActiveWindow())
        ShowActive(form);
    PressKeys(QKeySequence(Qt::Key_F5), &form);
}

inline void ClickTab(TMainForm& form, int index)
{
    QTabBar* bar = form.PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

inline void ClickEvaluation(TMainForm& form, int row)
{
    QListWidget* list = form.ListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// A menu of the menu bar opened with Alt and its title's letter (what it shows is brought up to date),
// then closed with Escape.
inline void OpenAndCloseMenu(TMainForm& form, QMenu& menu)
{
    if (!form.isActiveWindow())
        ShowActive(form);
    // The menu bar takes Alt+letter from the focused widget; without one the user clicks into the window.
    if (!QApplication::focusWidget())
        ClickEvaluation(form, form.CurrentEvaluation);
    PressKeys(QKeySequence::mnemonic(menu.title()), &form);
    ASSERT_TRUE(menu.isVisible()) << menu.title().toStdString();
    QTest::keyClick(&menu, Qt::Key_Escape);
}

// Clicks into the level of confidence and types text over it.
inline void TypeLevel(TMainForm& form, const QString& text)
{
    TLabeledEdit* level = form.TabSheet3->LabeledEdit8;
    QTest::mouseClick(level, Qt::LeftButton);
    level->selectAll();
    QTest::keyClicks(level, text);
}
