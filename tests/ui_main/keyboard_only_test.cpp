// The five-input evaluation P = U²/R·(1 + a·(t − t0)) built, calculated, saved and reported with the
// keyboard alone: Tab and the arrows, F2, Alt+letter to the fields, F3, Ctrl+E, F5, Ctrl+S, Ctrl+P. The
// windows it opens are the real ones (new variable, observation values, formula editor, file dialog,
// report options and preview), worked with keys too. The numbers are those the command line calculates
// from the saved file.
#include "ui_main/window_fixture.h"
#include "ui_main/window_input.h"

#include "app/calc_command.h"
#include "model/input_order.h"
#include "ui/main/input_editor.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"
#include "ui/main/type_b_fields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {
struct ModalStep {
    const char* WindowClass;
    std::function<void()> Keys;
};

class KeyboardOnlyTest : public UiFixture {
  protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The report command reads its templates beside the running program: the build's, for this test.
        for (const char* name : kTemplates)
            ASSERT_TRUE(QFile::copy(QStringLiteral(ORMETA_BINARY_DIR "/src/") + QLatin1StringView(name),
                                    BesideProgram(name)));
        Form = std::make_unique<TMainForm>();
        ShowActive(*Form);
        // A modal window blocks the key that opened it: its keys come from here once it is active.
        QObject::connect(&ModalWatch, &QTimer::timeout, [this] { WorkModal(); });
        ModalWatch.start(20);
    }
    void TearDown() override
    {
        ModalWatch.stop();
        EXPECT_TRUE(ModalSteps.empty()) << "a window that was to open did not: " << ModalSteps.front().WindowClass;
        Form.reset();
        for (const char* name : kTemplates)
            QFile::remove(BesideProgram(name));
        UiFixture::TearDown();
    }
    static constexpr const char* kTemplates[] = {"data_report1.fr3", "data_report2.fr3"};
    static QString BesideProgram(const char* name)
    {
        return QCoreApplication::applicationDirPath() + u'/' + QLatin1StringView(name);
    }

    // The keys where the focus is, then what is queued runs, as between two keys of a user (a grid's
    // editor closes after Enter that way). The offscreen platform activates no window when a modal one
    // closes: the main window gets it back here, as a window manager gives it.
    void Key(const QKeySequence& keys)
    {
        if (!QApplication::activeWindow())
            ShowActive(*Form);
        PressKeys(keys, QApplication::activeWindow());
        QCoreApplication::processEvents();
    }
    // Each character pressed where the focus is, as typing does (a grid's first key opens its editor).
    void Type(const QString& text)
    {
        for (const QChar c : text) {
            if (!QApplication::activeWindow())
                ShowActive(*Form);
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : QApplication::activeWindow(), c.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    // Alt and the letter of the control's caption: a button is pressed, a field takes the focus.
    void AltTo(QWidget* control)
    {
        QString caption;
        if (const auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        for (const QLabel* label : Form->findChildren<QLabel*>())
            if (label->buddy() == control && label->isVisible())
                caption = label->text();
        const QKeySequence letter = QKeySequence::mnemonic(caption);
        ASSERT_FALSE(letter.isEmpty()) << control->objectName().toStdString();
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button) {
            Key(letter);
            ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
            return;
        }
        // The letter's click is animated: the user sees it, and what it opens, a moment later.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        Key(letter);
        ASSERT_TRUE(!clicked.isEmpty() || clicked.wait()) << button->objectName().toStdString();
    }
    // An item of a list box: its caption's letter, Home, then Down to it.
    void Choose(QComboBox* box, int item)
    {
        AltTo(box);
        Key(Qt::Key_Home);
        for (int k = 0; k < item; ++k)
            Key(Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), item) << box->objectName().toStdString();
    }
    void InModal(const char* windowClass, std::function<void()> keys)
    {
        ModalSteps.push_back({windowClass, std::move(keys)});
    }
    // F2, the symbol typed into the new-variable window.
    void Add(const QString& name)
    {
        InModal("TNewDialog", [this, name] {
            Type(name);
            Key(Qt::Key_Return);
        });
        Key(Qt::Key_F2);
    }
    // Type A: the count, then the observation values window by its button's letter, a value a row.
    void EnterObservations(const QStringList& values)
    {
        TInputEditor& inputs = *Form->TabSheet2;
        Choose(inputs.ComboBox1, static_cast<int>(TKindItem::TypeA));
        AltTo(inputs.LabeledEdit3);
        Type(QString::number(values.size()));
        InModal("TValuesF", [this, values] {
            for (qsizetype k = 0; k < values.size(); ++k) {
                Type(values[k]);
                Key(k + 1 < values.size() ? Qt::Key_Down : Qt::Key_Return);
            }
            Key(Qt::Key_Escape);
        });
        AltTo(inputs.EnterVal);
    }
    // Type B by centre and half-width.
    void EnterCentreAndHalfWidth(TDistributionItem distribution, const QString& centre, const QString& halfWidth)
    {
        TInputEditor& inputs = *Form->TabSheet2;
        Choose(inputs.ComboBox1, static_cast<int>(TKindItem::TypeB));
        Choose(inputs.ComboBox3, static_cast<int>(distribution));
        Choose(inputs.ComboBox8, 1);
        // A normal distribution's first parameter is the probability of its interval.
        const bool normal = distribution == TDistributionItem::Normal;
        AltTo(normal ? inputs.LabeledEdit6 : inputs.LabeledEdit5);
        Type(centre);
        AltTo(normal ? inputs.LabeledEdit7 : inputs.LabeledEdit6);
        Type(halfWidth);
        if (normal) {
            AltTo(inputs.LabeledEdit5);
            Type(u"0.95"_s);
        }
    }

    std::unique_ptr<TMainForm> Form;

  private:
    void WorkModal()
    {
        // A window closed by its default button stays a moment (the button's click is animated).
        if (Worked && !Worked->isVisible())
            Worked = nullptr;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == Worked && Stuck.isValid() && Stuck.hasExpired(StuckMs)) {
            // Its keys were given and it is still open: a failure to read, not a test that never ends.
            ADD_FAILURE() << "a window stayed open after its keys: " << modal->metaObject()->className();
            Stuck.invalidate();
            modal->close();
            return;
        }
        // Keys sent before the window has the focus would land in the window under it, which a test
        // event reaches whatever the modality; on a busy machine the focus follows the activation late.
        const QWidget* focus = QApplication::focusWidget();
        if (!modal || !modal->isActiveWindow() || modal == Worked || !focus || focus->window() != modal)
            return;
        Worked = modal;
        Stuck.start();
        // A dialog shown again (the same object) is new work even where no tick saw it closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            QObject::connect(dialog, &QDialog::finished, dialog, [this] { Worked = nullptr; }, Qt::SingleShotConnection);
        if (ModalSteps.empty() || !modal->inherits(ModalSteps.front().WindowClass)) {
            ADD_FAILURE() << "an unexpected window: " << modal->metaObject()->className();
            modal->close();
            return;
        }
        const ModalStep step = ModalSteps.front();
        ModalSteps.pop_front();
        step.Keys();
    }

    static constexpr qint64 StuckMs = 10000;
    QTimer ModalWatch;
    std::deque<ModalStep> ModalSteps;
    QPointer<QWidget> Worked;
    QElapsedTimer Stuck; // since the keys of Worked were given
};

double Number(const nlohmann::json& value)
{
    return value.get<double>();
}
} // namespace

TEST_F(KeyboardOnlyTest, TheFiveInputEvaluationIsBuiltCalculatedSavedAndReported)
{
    TInputEditor& inputs = *Form->TabSheet2;
    // From the evaluation list Tab reaches the tabs; Right shows the inputs.
    ASSERT_EQ(QApplication::focusWidget(), Form->ListBox1);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Right);
    ASSERT_EQ(Form->PageControl1->currentWidget(), Form->TabSheet2);

    Add(u"U"_s);
    AltTo(inputs.LabeledEdit12);
    Type(u"V"_s);
    EnterObservations({u"10.1"_s, u"10.0"_s, u"9.9"_s, u"10.2"_s, u"10.0"_s});
    Key(Qt::Key_F3);

    Add(u"R"_s);
    EnterCentreAndHalfWidth(TDistributionItem::Uniform, u"5"_s, u"0.01"_s);
    Key(Qt::Key_F3);

    Add(u"a"_s);
    EnterCentreAndHalfWidth(TDistributionItem::Normal, u"0.004"_s, u"0.0004"_s);
    Key(Qt::Key_F3);

    Add(u"t"_s);
    EnterObservations({u"22.1"_s, u"22.3"_s, u"21.9"_s});
    Key(Qt::Key_F3);

    Add(u"t0"_s);
    EnterCentreAndHalfWidth(TDistributionItem::Triangular, u"20"_s, u"0.5"_s);
    AltTo(inputs.LabeledEdit14);
    Type(u"50"_s);
    Key(Qt::Key_F3);
    ASSERT_EQ(CountInputs(Form->ShownEvaluation()), 5) << Messages.join(u'\n').toStdString();

    // The model in the formula editor, from the field the focus is in.
    InModal("TFormula", [this] {
        Type(u"U^2/R*(1+a*(t-t0))"_s);
        Key(Qt::SHIFT | Qt::Key_Backtab);
        Key(QKeySequence::SelectAll);
        Type(u"P"_s);
        Key(Qt::Key_Return);
    });
    Key(Qt::CTRL | Qt::Key_E);
    ASSERT_EQ(Form->TabSheet1->Edit3->text(), u"P"_s);

    Messages.clear();
    Key(Qt::Key_F5);
    ASSERT_TRUE(Form->ResultsReady) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();

    // Saved through the file dialog: the name typed, Enter.
    const QString typedName = Folder.filePath(u"power"_s);
    InModal("QFileDialog", [this, typedName] {
        Type(typedName);
        Key(Qt::Key_Return);
    });
    Key(Qt::CTRL | Qt::Key_S);
    const QString saved = Form->CurrentFileName;
    ASSERT_TRUE(saved.startsWith(typedName) && QFile::exists(saved)) << saved.toStdString();
    EXPECT_FALSE(Form->Modified);

    // The report: its options confirmed with Enter, the preview read and closed with Escape.
    int pages = 0;
    InModal("TPrintForm", [this] { Key(Qt::Key_Return); });
    InModal("TReportPreview", [this, &pages] {
        auto* number = QApplication::activeModalWidget()->findChild<QSpinBox*>(u"PageNumber"_s);
        pages = number ? number->maximum() : 0;
        Key(Qt::Key_End);
        EXPECT_EQ(number ? number->value() : 0, pages) << "End shows the last page";
        Key(Qt::Key_Escape);
    });
    Key(Qt::CTRL | Qt::Key_P);
    EXPECT_GE(pages, 2) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Form->ResultsReady) << "closing the preview changes nothing";

    // The command line's calculation of the saved file gives the window's numbers.
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCalcCommand({QFile::encodeName(saved).toStdString(), "--json"}, out, err), 0) << err.str();
    const nlohmann::json json = nlohmann::json::parse(out.str());
    const TOrmetaCalc& calc = Form->ShownEvaluation();
    const nlohmann::json& output = json["output"];
    EXPECT_DOUBLE_EQ(Number(output["value"]), calc.Value);
    EXPECT_DOUBLE_EQ(Number(output["standard_uncertainty"]), calc.CombinedUncertainty);
    EXPECT_DOUBLE_EQ(Number(output["coverage_factor"]), calc.CoverageFactor);
    EXPECT_EQ(output["effective_dof"].get<int>(), calc.EffectiveDof);
    const std::vector<InputView> shown = InputsInOrder(calc);
    ASSERT_EQ(json["inputs"].size(), shown.size());
    for (size_t k = 0; k < shown.size(); ++k) {
        const nlohmann::json& input = json["inputs"][k];
        SCOPED_TRACE(input["name"].get<std::string>());
        EXPECT_EQ(input["name"].get<std::string>(), shown[k].Name());
        EXPECT_DOUBLE_EQ(Number(input["value"]), shown[k].Value());
        EXPECT_DOUBLE_EQ(Number(input["standard_uncertainty"]), shown[k].StdUncertainty());
        EXPECT_DOUBLE_EQ(Number(input["sensitivity"]), shown[k].Sensitivity());
    }
    // And the numbers typed: P = 10.04²/5·(1 + 0.004·(22.1 − 20)).
    EXPECT_NEAR(calc.Value, 10.04 * 10.04 / 5 * (1 + 0.004 * 2.1), 1e-9);
}
