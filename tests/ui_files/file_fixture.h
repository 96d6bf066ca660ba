#pragma once
// File command tests: a main window, a private folder, the file dialogs and the save question
// answered from queues the test fills, and helpers to write and read evaluation files directly.
#include "ui_main/window_fixture.h"
#include "ui_main/window_input.h"

#include "files/evaluation_file.h"
#include "ui/common/file_dialog.h"
#include "ui/files/TConfirmDlg.h"
#include "ui/files/file_commands.h"
#include "ui/main/TMainForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <deque>
#include <memory>
#include <sstream>

struct DialogCall {
    FileDialogKind Kind;
    QString Title;
    QString Filter;
};

class FileFixture : public UiFixture {
  protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        SetFileDialogHandler([this](FileDialogKind kind, QWidget*, const QString& title, const QString& filter) {
            DialogCalls.push_back({kind, title, filter});
            if (DialogNames.empty())
                return QString();
            const QString name = DialogNames.front();
            DialogNames.pop_front();
            return name;
        });
        SetConfirmRunner([this](TConfirmDlg& dialog) {
            QuestionCaptions << dialog.windowTitle();
            if (Answers.empty()) {
                ADD_FAILURE() << "the save question was not expected";
                return TSaveAnswer::Return;
            }
            const TSaveAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        });
        Form = std::make_unique<TMainForm>();
    }
    void TearDown() override
    {
        Form.reset();
        SetFileDialogHandler({});
        SetConfirmRunner({});
        UiFixture::TearDown();
    }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    TFileCommands& Commands() { return *Form->FileCommands; }

    QStringList ListEntries() const
    {
        QStringList entries;
        for (int row = 0; row < Form->ListBox1->count(); ++row)
            entries << Form->ListBox1->item(row)->text();
        return entries;
    }

    // The files in the test folder, sorted (hidden ones too: a temporary file left behind shows).
    QStringList FolderFiles() const
    {
        return QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static std::string FileContents(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }

    static void WriteFile(const QString& path, const std::string& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    static std::string Serialised(const TOrmetaCalc& calc)
    {
        std::ostringstream out(std::ios::binary);
        WriteEvaluation(calc, out);
        return out.str();
    }

    static std::unique_ptr<TOrmetaCalc> ReadBack(const QString& path)
    {
        return LoadEvaluationFromFile(QFile::encodeName(path).toStdString());
    }

    // A command's keys where the focus is, on the shown, active window.
    void Press(const QKeySequence& keys)
    {
        if (!Form->isActiveWindow())
            ShowActive(*Form);
        PressKeys(keys, Form.get());
    }
    // Opens path with Ctrl+O, the file dialog answering it; true when it is the work's file now.
    bool OpenThroughMenu(const QString& path)
    {
        DialogNames.push_back(path);
        Press(QKeySequence(Qt::CTRL | Qt::Key_O));
        return Form->CurrentFileName == path;
    }
    // Ctrl+S and Ctrl+Shift+S; true when a file was written, which the status bar confirms.
    bool PressSave() { return SavedBy(QKeySequence(Qt::CTRL | Qt::Key_S)); }
    bool PressSaveAs() { return SavedBy(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)); }
    void PressNew() { Press(QKeySequence(Qt::CTRL | Qt::Key_N)); }

    std::unique_ptr<TMainForm> Form;
    // The status bar's confirmation of a save.
    const QString Saved = QStringLiteral(u"Успішно збережено!");
    std::deque<QString> DialogNames;
    std::vector<DialogCall> DialogCalls;
    std::deque<TSaveAnswer> Answers;
    QStringList QuestionCaptions;

  private:
    bool SavedBy(const QKeySequence& keys)
    {
        const qsizetype before = Statuses.size();
        Press(keys);
        return Statuses.size() > before;
    }
};

inline void PrintTo(TSaveAnswer answer, std::ostream* out)
{
    *out << (answer == TSaveAnswer::Yes ? "Так" : answer == TSaveAnswer::No ? "Ні" : "Повернутися");
}
