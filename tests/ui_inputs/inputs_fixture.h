#pragma once
// The inputs tab driven as a user drives it, with keys and clicks on the shown window: F2, the
// fields, F3, F4. The new-variable symbol and the colony count are answered by the test; the values,
// calibration and chart windows are not shown but recorded.
#include "ui_main/window_fixture.h"
#include "ui_main/window_input.h"

#include "ui/common/file_dialog.h"
#include "ui/dialogs/TCalibM.h"
#include "ui/dialogs/TValuesF.h"
#include "ui/main/TMainForm.h"
#include "ui/main/correlation_grid.h"
#include "ui/main/correlation_tab.h"
#include "ui/main/input_dialog_hooks.h"
#include "ui/main/input_editor.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"
#include "ui/main/type_b_fields.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

class InputsTest : public UiFixture {
  protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        SetInputDialogHooks({[this] { return NextSymbol; }, [this] { return ColonyEntry; },
                             [this](QDialog& window) {
                                 ShownWindows << window.objectName();
                                 if (WhileShown)
                                     WhileShown(window);
                             }});
        Form = std::make_unique<TMainForm>();
        Form->PageControl1->setCurrentWidget(Form->TabSheet2);
    }
    void TearDown() override
    {
        Form.reset();
        SetInputDialogHooks({});
        SetFileDialogHandler({});
        UiFixture::TearDown();
    }

  public:
    // The steps of a user, also for the tables of cases.
    TInputEditor& Editor() { return *Form->TabSheet2; }
    TOrmetaCalc& Shown() { return Form->ShownEvaluation(); }
    TCorrelationGrid& Grid() { return *Form->StringGrid2; }

    // A key pressed where the user's keys go: the focused widget of the shown, active window.
    void Press(Qt::Key key)
    {
        if (!Form->isActiveWindow())
            ShowActive(*Form);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : Form.get(), key);
    }
    // F2 with the symbol typed into the new-variable window; its hint is not kept.
    void Add(const QString& symbol)
    {
        NextSymbol = symbol;
        Press(Qt::Key_F2);
        Messages.clear();
        Statuses.clear();
    }
    void Apply() { Press(Qt::Key_F3); }
    void Delete() { Press(Qt::Key_F4); }

    // An item of a list box chosen with the keys: Home, then Down to it.
    void ChooseItem(QComboBox* box, int item)
    {
        if (!Form->isActiveWindow())
            ShowActive(*Form);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int k = 0; k < item; ++k)
            QTest::keyClick(box, Qt::Key_Down);
    }
    void ChooseKind(TKindItem kind) { ChooseItem(Editor().ComboBox1, static_cast<int>(kind)); }
    void ChooseDistribution(TDistributionItem item, bool centre)
    {
        ChooseItem(Editor().ComboBox8, centre ? 1 : 0);
        ChooseItem(Editor().ComboBox3, static_cast<int>(item));
    }
    // Clicks into the field and types the text over what it holds.
    void TypeInto(QLineEdit* field, const QString& text)
    {
        if (!Form->isActiveWindow())
            ShowActive(*Form);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // A click on a button of the shown window.
    void Click(QAbstractButton* button)
    {
        if (!Form->isActiveWindow())
            ShowActive(*Form);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Into the field and out of it with Tab: its check on leaving runs.
    void Leave(QLineEdit* field)
    {
        if (!Form->isActiveWindow())
            ShowActive(*Form);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    void SetParams(const QStringList& texts)
    {
        TLabeledEdit* fields[] = {Editor().LabeledEdit5, Editor().LabeledEdit6, Editor().LabeledEdit7};
        for (int k = 0; k < texts.size(); ++k)
            TypeInto(fields[k], texts[k]);
    }
    // Picks an input by typing its name over the name box's text, then Enter (the arrow keys would
    // move the editor through every name between).
    void Select(const QString& name)
    {
        if (!Form->isActiveWindow())
            ShowActive(*Form);
        QLineEdit* line = Editor().ComboBox2->lineEdit();
        QTest::mouseClick(line, Qt::LeftButton);
        line->selectAll();
        QTest::keyClicks(line, name);
        QTest::keyClick(line, Qt::Key_Return);
    }

    // A helper's input is created without a message box; its status message is not kept.
    void CreatedQuietly()
    {
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QStringLiteral("\n")).toStdString();
        Messages.clear();
        Statuses.clear();
    }
    // Creates a uniform Type B input around centre with half-width 1 and 10 degrees of freedom.
    void CreateUniform(const QString& name, const QString& centre = QStringLiteral("0"))
    {
        Add(name);
        ChooseDistribution(TDistributionItem::Uniform, true);
        SetParams({centre, QStringLiteral("1")});
        TypeInto(Editor().LabeledEdit14, QStringLiteral("10"));
        Apply();
        CreatedQuietly();
    }
    // Creates an experimental Type A input from observation texts.
    void CreateObserved(const QString& name, const QStringList& observations)
    {
        Add(name);
        ChooseKind(TKindItem::TypeA);
        ChooseItem(Editor().ComboBox4, 0);
        TypeInto(Editor().LabeledEdit3, QString::number(observations.size()));
        Editor().ValuesF->SetObservationTexts(observations);
        Apply();
        CreatedQuietly();
    }
    // The Type A fields of two observations 4 and 6 with a previous standard deviation 0.2 of 12 degrees
    // of freedom, not yet applied.
    void EnterPriorSdObservations()
    {
        ChooseKind(TKindItem::TypeA);
        ChooseItem(Editor().ComboBox4, 1);
        TypeInto(Editor().LabeledEdit3, QStringLiteral("2"));
        Editor().ValuesF->SetObservationTexts({QStringLiteral("4"), QStringLiteral("6")});
        TypeInto(Editor().LabeledEdit2, QStringLiteral("0.2"));
        TypeInto(Editor().LabeledEdit4, QStringLiteral("12"));
    }
    void CreateCalculated(const QString& name)
    {
        Add(name);
        ChooseKind(TKindItem::Calculated);
        Apply();
        CreatedQuietly();
    }

    // The names along the grid's top and the coefficient texts, row by row.
    QStringList GridNames()
    {
        QStringList names;
        for (int k = 0; k < Grid().columnCount(); ++k)
            names << Grid().HeaderName(k);
        return names;
    }
    QString Cell(int row, int column)
    {
        return Grid().CellText(row, column);
    }
    void SetCoefficient(int p, int q, const QString& text)
    {
        Grid().SetCellText(p, q, text);
        Grid().SetCellText(q, p, text);
    }
    QStringList ListEntries()
    {
        QStringList entries;
        for (int row = 0; row < Form->ListBox1->count(); ++row)
            entries << Form->ListBox1->item(row)->text();
        return entries;
    }

    std::unique_ptr<TMainForm> Form;
    QString NextSymbol;
    std::optional<TColonyCountEntry> ColonyEntry;
    QStringList ShownWindows;
    std::function<void(QDialog&)> WhileShown;
};
