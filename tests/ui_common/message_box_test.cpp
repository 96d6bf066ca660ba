// Failures carry the warning icon, hints and confirmations the information icon.
#include "qt/message_box.h"

#include <QMessageBox>
#include <gtest/gtest.h>

TEST(MessageBoxTest, FailuresWarnNoticesInform)
{
    const auto failure = MakeMessageBox(nullptr, QStringLiteral("Помилка"), TMessageKind::Failure);
    EXPECT_EQ(failure->icon(), QMessageBox::Warning);
    EXPECT_EQ(failure->text(), QStringLiteral("Помилка"));
    EXPECT_EQ(failure->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(MakeMessageBox(nullptr, QStringLiteral("Збережено"), TMessageKind::Notice)->icon(),
              QMessageBox::Information);
}
