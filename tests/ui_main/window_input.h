#pragma once
// A shown, active main window driven by mouse clicks and keys, as a user drives it.
#include "ui/main/TMainForm.h"
#include "ui/main/budget_tab.h"
#include "ui/main/labeled_edit.h"

#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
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

// Clicks into the level of confidence and types text over it.
inline void TypeLevel(TMainForm& form, const QString& text)
{
    TLabeledEdit* level = form.TabSheet3->LabeledEdit8;
    QTest::mouseClick(level, Qt::LeftButton);
    level->selectAll();
    QTest::keyClicks(level, text);
}
