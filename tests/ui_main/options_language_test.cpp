// The options window and the language: what is read, what is written, what the user is told.
#include "window_fixture.h"
#include "window_input.h"

#include "ui/common/mnemonics.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TfmOptions.h"
#include "ui/main/budget_tab.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/language_setting.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Drives the options dialog and the language setting through the fixture's private settings file
// and its recorded messages. The options tests check what TfmOptions reads on FormShow, what its
// OK button writes under OutFormat, and which messages refuse bad digit counts. The language tests
// check how ReadLanguageSetting maps the stored Lang value, that the menu items only write the
// setting, and that installed translations reach the main window's captions, the method box and
// Qt's own dialog buttons. Every test that installs translators removes them all right after
// building its window, so later tests see untranslated texts.
class OptionsTest : public UiFixture {};

TEST_F(OptionsTest, OpensWithTheStoredForm)
{
    // With no settings file the dialog shows the fixed form with 4 decimals, and only the field of
    // the checked form is enabled.
    TfmOptions options(nullptr);
    options.FormShow();
    EXPECT_TRUE(options.RadioButton2->isChecked());
    EXPECT_EQ(options.LabeledEdit1->text(), u"4"_s);
    EXPECT_TRUE(options.LabeledEdit1->isEnabled());
    EXPECT_FALSE(options.LabeledEdit2->isEnabled());

    WriteSettingInt("OutFormat", "Format", 1);
    WriteSettingInt("OutFormat", "Precision", 8);
    // FormShow reads the settings again on each call, so this call picks up the values written
    // just above. The exponential field shows one less than the stored Precision: 8 appears as 7.
    options.FormShow();
    EXPECT_TRUE(options.RadioButton1->isChecked());
    EXPECT_FALSE(options.RadioButton2->isChecked());
    EXPECT_EQ(options.LabeledEdit2->text(), u"7"_s);
    EXPECT_TRUE(options.LabeledEdit2->isEnabled());
    EXPECT_FALSE(options.LabeledEdit1->isEnabled());
}

TEST_F(OptionsTest, WritesTheChosenForm)
{
    // Exponential picks the radio button and the field to type into, Digits is typed over that
    // field's text, and Written holds the values expected in the settings after OK.
    struct Case {
        bool Exponential;
        QString Digits;
        TNumberFormat Written;
    };
    // Stored: the fixed form with 4 decimals and 5 significant digits (no settings file).
    const Case cases[] = {{false, u"18"_s, {2, 5, 18}}, {false, u"3"_s, {2, 5, 3}}, {true, u"3"_s, {1, 4, 2}}};
    // Each case builds a new dialog and deletes the settings file at the end, so every case starts
    // from the defaults the comment above describes.
    for (const Case& c : cases) {
        TfmOptions options(nullptr);
        ShowActive(options);
        // Clicking the radio button enables that form's field, which the first test shows is
        // otherwise disabled.
        QTest::mouseClick(c.Exponential ? options.RadioButton1 : options.RadioButton2, Qt::LeftButton);
        TLabeledEdit* field = c.Exponential ? options.LabeledEdit2 : options.LabeledEdit1;
        // Selecting all makes the typed count replace the shown one instead of being added to it.
        field->selectAll();
        QTest::keyClicks(field, c.Digits);
        QTest::mouseClick(options.Button1, Qt::LeftButton);
        // No message means the count passed the dialog's checks and OK accepted it.
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_EQ(options.result(), QDialog::Accepted);
        const TNumberFormat written = ReadNumberFormat();
        EXPECT_EQ(written.Format, c.Written.Format);
        EXPECT_EQ(written.Precision, c.Written.Precision);
        EXPECT_EQ(written.Digits, c.Written.Digits);
        QFile::remove(QString::fromStdString(SettingsFilePath()));
    }
}

TEST_F(OptionsTest, ConfirmingWithNothingChangedKeepsEverySetting)
{
    // All three values are stored so the test can tell whether confirming rewrites each of them
    // unchanged.
    const std::pair<const char*, int> stored[] = {{"Format", 2}, {"Digits", 3}, {"Precision", 5}};
    for (const auto& [key, value] : stored)
        WriteSettingInt("OutFormat", key, value);
    const TNumberFormat before = ReadNumberFormat();
    TfmOptions options(nullptr);
    ShowActive(options);
    // Return accepts the dialog with no field touched.
    QTest::keyClick(&options, Qt::Key_Return);
    EXPECT_EQ(options.result(), QDialog::Accepted);
    const TNumberFormat after = ReadNumberFormat();
    EXPECT_EQ(after.Format, before.Format);
    EXPECT_EQ(after.Digits, before.Digits);
    EXPECT_EQ(after.Precision, 5) << "the significant digits this window does not show";
}

TEST_F(OptionsTest, RefusesBadDigitCountsAndKeepsWhatWasWrittenBefore)
{
    // Both 0 and 19 lie outside 1 to 18 and get the range message; text that is no number gets the
    // other message.
    const QString range = u"Кількість знаків не може бути меншою за 1 чи більшою за 18!"_s;
    const std::pair<QString, QString> cases[] = {
        {u"0"_s, range}, {u"19"_s, range}, {u"abc"_s, u"Неправильно введено кількість знаків!"_s}};
    // Both forms are checked, since each form reads its count from its own field.
    for (const bool exponential : {false, true}) {
        for (const auto& [digits, message] : cases) {
            // Messages and the stored values are reset in every case, so each refusal is checked
            // on its own and an earlier write cannot hide a later one.
            Messages.clear();
            WriteSettingInt("OutFormat", "Digits", 4);
            WriteSettingInt("OutFormat", "Precision", 5);
            TfmOptions options(nullptr);
            // Showing without waiting for activation is enough here, because the field is filled
            // with setText rather than with keys.
            options.show();
            QTest::mouseClick(exponential ? options.RadioButton1 : options.RadioButton2, Qt::LeftButton);
            (exponential ? options.LabeledEdit2 : options.LabeledEdit1)->setText(digits);
            QTest::mouseClick(options.Button1, Qt::LeftButton);
            EXPECT_EQ(Messages, QStringList{message}) << digits.toStdString();
            // A refused count leaves the dialog open for another try.
            EXPECT_TRUE(options.isVisible());
            const TNumberFormat stored = ReadNumberFormat();
            // Format is never written in these cases, so it still reads as the default fixed form,
            // 2.
            EXPECT_EQ(stored.Format, 2) << "nothing written";
            EXPECT_EQ(stored.Digits, 4);
            EXPECT_EQ(stored.Precision, 5);
        }
    }
    // The message follows CurrentLanguage at the time of the check: with Russian set, the same
    // parse failure is reported in Russian.
    SetCurrentLanguage(TLanguage::Russian);
    Messages.clear();
    TfmOptions options(nullptr);
    options.show();
    options.LabeledEdit1->setText(u"x"_s);
    QTest::mouseClick(options.Button1, Qt::LeftButton);
    EXPECT_EQ(Messages, QStringList{u"Неправильно введено количество знаков!"_s});
}

TEST_F(OptionsTest, CloseWritesNothing)
{
    TfmOptions options(nullptr);
    // The text is typed but never confirmed. Button2 closes the dialog, and the settings file the
    // fixture points at is never created.
    options.LabeledEdit1->setText(u"7"_s);
    options.Button2->click();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFilePath())));
}

class LanguageTest : public UiFixture {};

TEST_F(LanguageTest, OnlyTheExactValuesRussianAndEnglishSelectThem)
{
    const std::pair<const char*, TLanguage> cases[] = {
        {"Russian", TLanguage::Russian},   {"English", TLanguage::English},   {"Ukrainian", TLanguage::Ukrainian},
        {"RUSSIAN", TLanguage::Ukrainian}, {"russian", TLanguage::Ukrainian}, {"english", TLanguage::Ukrainian},
        {"", TLanguage::Ukrainian}};
    // Setting English first shows that reading with no settings file resets the language to
    // Ukrainian instead of keeping the last one.
    SetCurrentLanguage(TLanguage::English);
    ReadLanguageSetting();
    EXPECT_EQ(CurrentLanguage(), TLanguage::Ukrainian) << "no settings file";
    // The match is exact and case-sensitive. Any other value, including other spellings of the two
    // names, falls back to Ukrainian.
    for (const auto& [value, language] : cases) {
        WriteSettingString("Language", "Lang", value);
        ReadLanguageSetting();
        EXPECT_EQ(CurrentLanguage(), language) << value;
    }
}

TEST_F(LanguageTest, MenuItemsWriteTheSettingAndKeepTheCheckMarks)
{
    TMainForm form;
    const struct {
        QAction* Item;
        const char* Setting;
        QString Message;
    } cases[] = {
        {form.N16, "Russian", u"Язык будет изменен на русский после следующего запуска программы"_s},
        {form.N17, "English", u"The language will change to English at the next start of the program"_s},
        {form.N15, "Ukrainian", u"Мову буде змінено на українську після наступного запуску програми"_s},
    };
    // Each item writes its value under Language/Lang and tells the user in the chosen language.
    // The check marks and CurrentLanguage stay on Ukrainian, the language the fixture set, because
    // the change applies at the next start.
    for (const auto& c : cases) {
        Messages.clear();
        c.Item->trigger();
        c.Item->trigger(); // choosing the same language again says the same
        EXPECT_EQ(ReadSettingString("Language", "Lang", ""), c.Setting);
        EXPECT_EQ(Messages, QStringList({c.Message, c.Message}));
        EXPECT_TRUE(form.N15->isChecked()) << c.Setting;
        EXPECT_FALSE(form.N16->isChecked()) << c.Setting;
        EXPECT_FALSE(form.N17->isChecked()) << c.Setting;
        EXPECT_EQ(CurrentLanguage(), TLanguage::Ukrainian);
    }
}

// One translated language: the expected tab title, the Calculate caption, the two relative
// uncertainty captions and the four method items in combo order.
struct TWindowLanguageCase {
    TLanguage Language;
    QString ModelTab;
    QString Calculate;
    QString RelativeStandard;
    QString RelativeExpanded;
    QStringList Methods;
};

class WindowLanguageTest : public UiFixture, public ::testing::WithParamInterface<TWindowLanguageCase> {};

TEST_P(WindowLanguageTest, WindowTextsComeFromTheTranslation)
{
    const TWindowLanguageCase& c = GetParam();
    // The translation files are looked for in the build's src folder, where building the ormeta
    // target puts them.
    const QString directory = QStringLiteral(ORMETA_BINARY_DIR "/src");
    if (!QFile::exists(WindowTranslationFile(directory, c.Language)))
        GTEST_SKIP() << "build the ormeta target first: it compiles the translations";
    SetCurrentLanguage(c.Language);
    InstallTranslations(*QCoreApplication::instance(), directory);
    // The form takes its texts as it is built, so the translators are removed straight after and
    // the checks below still see translated captions. Leaving them installed would translate the
    // windows of later tests.
    TMainForm form;
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);

    // An empty list shows that building the translated form reported nothing.
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(form.PageControl1->tabText(0), c.ModelTab);
    // The captions as translated; the Alt+letter marker comes on top of them.
    EXPECT_EQ(WithoutMnemonic(form.Calculate->text()), c.Calculate);
    EXPECT_EQ(form.N15->isChecked(), c.Language == TLanguage::Ukrainian);
    EXPECT_EQ(form.N16->isChecked(), c.Language == TLanguage::Russian);
    EXPECT_EQ(form.N17->isChecked(), c.Language == TLanguage::English);
    EXPECT_EQ(WithoutMnemonic(form.TabSheet3->LabeledEdit17->EditLabel()->text()), c.RelativeStandard);
    EXPECT_EQ(WithoutMnemonic(form.TabSheet3->LabeledEdit18->EditLabel()->text()), c.RelativeExpanded);
    // The method box offers the texts the Calculate command understands.
    const QComboBox& methods = *form.TabSheet3->ComboBox7;
    // The codes follow the item order of ComboBox7. Item i must map back to codes[i} both from its
    // shown text and from its index.
    const uint8_t codes[] = {MethodNormal, MethodUniform, MethodStudent, MethodAutomatic};
    for (int item = 0; item < 4; ++item) {
        EXPECT_EQ(methods.itemText(item), c.Methods[item]) << item;
        // CoverageMethodFromText must accept the translated text; otherwise a translated item
        // would not select its method.
        EXPECT_EQ(CoverageMethodFromText(methods.itemText(item)), codes[item]) << item;
    }
    // The box starts on the fourth item, the automatic choice.
    EXPECT_EQ(methods.currentIndex(), 3);
    for (int item = 0; item < 4; ++item) {
        form.TabSheet3->ComboBox7->setCurrentIndex(item);
        EXPECT_EQ(form.TabSheet3->CoverageMethod(), codes[item]) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TranslatedLanguages, WindowLanguageTest,
    ::testing::Values(TWindowLanguageCase{TLanguage::Russian,
                                          u"Модель оценивания"_s,
                                          u"Вычислить"_s,
                                          u"Относительная стандартная неопределенность"_s,
                                          u"Относительная расширенная неопределенность"_s,
                                          {u"Нормальное"_s, u"Равномерное"_s, u"Распределение Стюдента"_s,
                                           u"Не задано (автоматически)"_s}},
                      TWindowLanguageCase{TLanguage::English,
                                          u"Evaluation model"_s,
                                          u"Calculate"_s,
                                          u"Relative standard uncertainty"_s,
                                          u"Relative expanded uncertainty"_s,
                                          {u"Normal"_s, u"Uniform"_s, u"Student's t"_s, u"Not set (automatic)"_s}}),
    [](const ::testing::TestParamInfo<TWindowLanguageCase>& info) {
        // Each instance is named by its language's setting value.
        return std::string(LanguageSettingValue(info.param.Language));
    });

// The degrees-of-freedom field appears after a Student calculation; its longer captions in Russian or
// English must not make the window grow nor the evaluation list shrink.
TEST_F(LanguageTest, ResultFieldsAppearingKeepTheWindowSize)
{
    const QString directory = QStringLiteral(ORMETA_BINARY_DIR "/src");
    if (!QFile::exists(WindowTranslationFile(directory, TLanguage::Russian)))
        GTEST_SKIP() << "build the ormeta target first: it compiles the translations";
    for (const TLanguage language : {TLanguage::Ukrainian, TLanguage::Russian, TLanguage::English}) {
        // Failures name the language of the current pass.
        SCOPED_TRACE(LanguageSettingValue(language));
        SetCurrentLanguage(language);
        InstallTranslations(*QCoreApplication::instance(), directory);
        TMainForm form;
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
        form.LoadEvaluationTree(SmallModel());
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Size and list width are taken once the window is active and laid out, before the field
        // appears.
        const QSize size = form.size();
        const int listWidth = form.ListBox1->width();
        form.TabSheet3->ComboBox7->setCurrentIndex(2); // Student's distribution: the degrees of freedom are shown
        QTest::keyClick(&form, Qt::Key_F5);
        // Pending events are processed so that layout changes caused by the new field take effect
        // before measuring.
        QCoreApplication::processEvents();
        // This is asserted first: if the calculation failed the field never shows, and the
        // messages say why.
        ASSERT_TRUE(form.TabSheet3->LabeledEdit15->isVisible()) << Messages.join(u'\n').toStdString();
        EXPECT_EQ(form.size(), size);
        EXPECT_EQ(form.ListBox1->width(), listWidth);
    }
}

TEST_F(LanguageTest, QtsOwnDialogTextsFollowTheLanguage)
{
    const QString directory = QStringLiteral(ORMETA_BINARY_DIR "/src");
    const std::pair<TLanguage, QString> cases[] = {
        {TLanguage::Ukrainian, u"Скасувати"_s}, {TLanguage::Russian, u"Отмена"_s}, {TLanguage::English, u"Cancel"_s}};
    for (const auto& [language, cancel] : cases) {
        SetCurrentLanguage(language);
        // Cancel is expected in Ukrainian and Russian too, so InstallTranslations has to cover
        // Qt's own texts as well as the window's.
        InstallTranslations(*QCoreApplication::instance(), directory);
        QMessageBox box(QMessageBox::Warning, u"Ormeta"_s, u"?"_s, QMessageBox::Cancel);
        // The text is read before the translators are removed, and the mnemonic ampersand is
        // dropped so the plain word can be compared.
        const QString shown = box.button(QMessageBox::Cancel)->text().remove(u'&');
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
        EXPECT_EQ(shown, cancel);
    }
}
