// The print options window: its initial choices, kept between reports, how it is closed, and the
// laboratory's details it keeps in the settings file.
#include "report_test_support.h"
#include "reports/TPrintForm.h"
#include "text/settings.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class PrintForm : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        SetSettingsFilePath(Folder.filePath(u"ormeta.INI"_s).toStdString());
    }
    void TearDown() override { SetSettingsFilePath({}); }

    // Runs Ask with `typing` done in the open window, then a click on the button named.
    bool AskAndAnswer(const char* button, const std::function<void()>& typing = {})
    {
        QTimer::singleShot(0, &Form, [this, button, typing] {
            if (typing)
                typing();
            if (button)
                QTest::mouseClick(Form.findChild<QPushButton*>(QLatin1StringView(button)), Qt::LeftButton);
            else
                Form.close();
        });
        return Form.Ask();
    }

    QTemporaryDir Folder;
    MessageRecorder Recorder;
    TPrintForm Form;
};

TEST_F(PrintForm, ConfirmsOnlyWithOkAndKeepsTheChoices)
{
    EXPECT_TRUE(Form.cSources->isChecked());
    EXPECT_FALSE(Form.cIncl->isChecked());
    EXPECT_TRUE(Form.cPareto->isChecked());
    struct Case {
        const char* Button; // null: closed by the window's own close
        bool Confirmed;
    };
    for (const Case& c : {Case{"sSpeedButton1", true}, Case{"sSpeedButton2", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.Button ? c.Button : "close");
        Form.cIncl->setChecked(true);
        EXPECT_EQ(AskAndAnswer(c.Button), c.Confirmed);
        EXPECT_TRUE(Form.cIncl->isChecked());
    }
    EXPECT_TRUE(Recorder.Messages.isEmpty());
}

TEST_F(PrintForm, LaboratoryDetailsAreTypedOnceAndKeptInTheSettings)
{
    auto type = [this](QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        for (const QChar c : text) { // keyClicks knows ASCII keys only
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    };
    ASSERT_TRUE(AskAndAnswer("sSpeedButton1", [&] {
        type(Form.eLabName, u"  Лабораторія метрології "_s);
        type(Form.eReportNumber, u"17/2026"_s);
        type(Form.eApprover, u"Петренко"_s);
    }));
    EXPECT_EQ(Form.Details().Name, "Лабораторія метрології");
    EXPECT_EQ(ReadLaboratoryDetails().ReportNumber, "17/2026");
    EXPECT_EQ(ReadLaboratoryDetails().Customer, "");

    // Cancelled changes are neither kept nor written; the stored details come back on the next opening.
    EXPECT_FALSE(AskAndAnswer("sSpeedButton2", [&] { type(Form.eCustomer, u"ТОВ Ромашка"_s); }));
    EXPECT_EQ(ReadLaboratoryDetails().Customer, "");
    Form.eApprover->clear();
    ASSERT_TRUE(AskAndAnswer("sSpeedButton1", [&] { EXPECT_EQ(Form.eApprover->text(), u"Петренко"_s); }));
    EXPECT_EQ(Form.eCustomer->text(), QString());

    // A settings file that cannot be written is said so; the report still gets the typed details.
    // (a file stands where its folder would be made).
    QFile(Folder.filePath(u"blocked"_s)).open(QIODevice::WriteOnly);
    SetSettingsFilePath(Folder.filePath(u"blocked/ormeta.INI"_s).toStdString());
    EXPECT_TRUE(AskAndAnswer("sSpeedButton1", [&] { type(Form.eItem, u"Ваги"_s); }));
    EXPECT_EQ(Form.Details().Item, "Ваги");
    ASSERT_EQ(Recorder.Messages.size(), 1);
    EXPECT_TRUE(Recorder.Messages[0].contains(u"blocked"_s));
}

// The Monte Carlo page can always be chosen (without a result the report runs the method); a new
// result turns it on, and the user's choice stays while the result does.
TEST_F(PrintForm, MonteCarloPageFollowsTheResult)
{
    TPrintForm& form = Form;
    const auto ask = [&](bool result, bool uncheck) {
        QTimer::singleShot(0, &form, [&] {
            if (uncheck)
                form.cMonteCarlo->setChecked(false);
            form.findChild<QPushButton*>(u"sSpeedButton1"_s)->click();
        });
        EXPECT_TRUE(form.Ask(result));
    };
    ask(false, false);
    EXPECT_TRUE(form.cMonteCarlo->isEnabled());
    EXPECT_FALSE(form.cMonteCarlo->isChecked());
    ask(true, false);
    EXPECT_TRUE(form.cMonteCarlo->isEnabled());
    EXPECT_TRUE(form.cMonteCarlo->isChecked());
    ask(true, true);
    ask(true, false);
    EXPECT_FALSE(form.cMonteCarlo->isChecked());
    ask(false, false);
    ask(true, false);
    EXPECT_TRUE(form.cMonteCarlo->isChecked());
}

} // namespace
