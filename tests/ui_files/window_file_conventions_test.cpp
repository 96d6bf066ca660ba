// Opening files the usual ways (the file named on the command line, recent files, drag and drop) and
// the title that names the open file with its modified mark.
#include "file_fixture.h"

#include "text/recent_files.h"
#include "ui/files/recent_files_menu.h"
#include "ui/main/input_editor.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class WindowFilesTest : public FileFixture {
  protected:
    // Writes an evaluation with the description "опис", the given output name and the unit "В".
    // ListEntries can then recognise which file was opened by its output name.
    QString SavedModel(const QString& name, const std::string& outputName = "Y")
    {
        const QString path = PathOf(name);
        // The path is converted with QFile::encodeName because the save call takes a local 8-bit
        // std::string.
        SaveEvaluationToFile(*CreateCalc("опис", outputName, "В"), QFile::encodeName(path).toStdString());
        return path;
    }

    // The work changed the way a user changes it: typing into the description.
    void TypeIntoDescription()
    {
        // The focus is set first so that the key clicks reach the description as a user's typing
        // would.
        Form->TabSheet1->Memo1->setFocus();
        QTest::keyClicks(Form->TabSheet1->Memo1, u"changed"_s);
        // A fatal failure here returns only from this helper. The calling test goes on, so its
        // later expectations show what followed.
        ASSERT_TRUE(Form->IsModified());
    }

    // The file list of the menu as the user sees it when opening it.
    QStringList RecentItems()
    {
        // Refills the menu from the stored list, as happens when the user opens it, so a stale
        // menu is never read.
        Form->RecentFiles->Refill();
        // Each file entry carries its path in data(). An entry without data, such as the
        // "(порожньо)" placeholder, is read by its text instead.
        QStringList items;
        for (const QAction* item : Form->RecentFiles->actions())
            items << (item->data().isValid() ? item->data().toString() : item->text());
        return items;
    }

    // The drag enters the widget under the mouse (the window itself unless told) and is dropped there.
    bool Drop(const QList<QUrl>& urls, QWidget* target = nullptr)
    {
        if (!target)
            target = Form.get();
        QMimeData data;
        data.setUrls(urls);
        // The drag is sent as a user's drag would arrive. The drop follows only when the widget
        // accepted the enter. The return value tells whether it did.
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // Runs any work the drop posted, so the caller sees the file already opened.
        QApplication::processEvents();
        return true;
    }
};

TEST_F(WindowFilesTest, TitleNamesTheFileAndMarksUnsavedChanges)
{
    // Qt replaces "[*]" in the title with the modified mark while isWindowModified() is true. It
    // shows nothing while the flag is false.
    EXPECT_EQ(Form->windowTitle(), u"Без назви[*] — Ormeta"_s);
    EXPECT_FALSE(Form->isWindowModified());

    ASSERT_TRUE(OpenThroughMenu(SavedModel(u"thermometer.orm"_s)));
    EXPECT_EQ(Form->windowTitle(), u"thermometer.orm[*] — Ormeta"_s);
    EXPECT_FALSE(Form->isWindowModified());

    TypeIntoDescription();
    EXPECT_TRUE(Form->isWindowModified());

    // The queued name has no extension. The title below shows that Save As writes copy.ormj.
    DialogNames.push_back(PathOf(u"copy"_s));
    ASSERT_TRUE(PressSaveAs());
    EXPECT_EQ(Form->windowTitle(), u"copy.ormj[*] — Ormeta"_s);
    EXPECT_FALSE(Form->isWindowModified());

    PressNew();
    EXPECT_EQ(Form->windowTitle(), u"Без назви[*] — Ormeta"_s);
}

// About the entry the command line's file argument takes (no dialog, no key): called directly.
TEST_F(WindowFilesTest, FileArgumentOpensLikeOpenAndAnUnreadableOneLeavesTheNewEvaluation)
{
    const QString broken = PathOf(u"broken.orm"_s);
    // A two-byte file that cannot be read as an evaluation.
    WriteFile(broken, "\x05\x00");
    EXPECT_FALSE(Commands().OpenEvaluationFile(broken));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(u"Не вдалося прочитати файл «"_s + broken + u"»"_s)) << Messages[0].toStdString();
    // A failed open leaves the new evaluation in place, with no file name and no entry in the
    // recent files.
    EXPECT_EQ(ListEntries(), QStringList{u"<головна>"_s});
    EXPECT_TRUE(Form->CurrentFileName.isEmpty());
    EXPECT_TRUE(ReadRecentFiles().empty());

    Messages.clear();
    Statuses.clear();
    EXPECT_FALSE(Commands().OpenEvaluationFile(PathOf(u"missing.orm"_s)));
    EXPECT_EQ(Messages.size(), 1);

    // Unsaved work is asked about first; "Повернутися" keeps it.
    TypeIntoDescription();
    // One Return answer for the question raised by the pending unsaved work. The open is refused
    // and the window keeps "<головна>".
    Answers.push_back(TSaveAnswer::Return);
    EXPECT_FALSE(Commands().OpenEvaluationFile(SavedModel(u"a.orm"_s)));
    EXPECT_EQ(QuestionCaptions, QStringList{u"Відкрити"_s});
    EXPECT_EQ(ListEntries(), QStringList{u"<головна>"_s});
}

TEST_F(WindowFilesTest, RecentFilesListOpenedAndSavedFilesNewestFirst)
{
    const QString a = SavedModel(u"a.orm"_s, "A");
    const QString b = SavedModel(u"b.orm"_s, "B");
    EXPECT_EQ(RecentItems(), QStringList{u"(порожньо)"_s});
    ASSERT_TRUE(OpenThroughMenu(a));
    ASSERT_TRUE(OpenThroughMenu(b));
    DialogNames.push_back(PathOf(u"c.orm"_s));
    ASSERT_TRUE(PressSaveAs());
    // The file saved as c.orm comes first, then b.orm, then a.orm, in the order they were last
    // used.
    EXPECT_EQ(RecentItems(), (QStringList{PathOf(u"c.orm"_s), b, a}));
    // The third stored setting holds a.orm, the oldest entry.
    EXPECT_EQ(ReadSettingString("RecentFiles", "File3", ""), a.toStdString());

    // Choosing an entry opens it.
    Form->RecentFiles->actions()[2]->trigger();
    // Choosing the third entry opened a.orm, whose output name is A. Opening it moved a.orm to the
    // top of the list.
    EXPECT_EQ(ListEntries(), QStringList{u"A"_s});
    EXPECT_EQ(RecentItems().first(), a);
}

TEST_F(WindowFilesTest, RecentFileThatNoLongerExistsIsDroppedWithAMessage)
{
    const QString gone = SavedModel(u"gone.orm"_s, "G");
    ASSERT_TRUE(OpenThroughMenu(gone));
    PressNew();
    // Removing the file leaves its recent entry pointing at nothing.
    ASSERT_TRUE(QFile::remove(gone));

    Form->RecentFiles->Refill();
    // The only entry is the removed file. Choosing it must report the path, drop the entry and
    // leave the window on a new evaluation.
    Form->RecentFiles->actions()[0]->trigger();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(gone)) << Messages[0].toStdString();
    EXPECT_TRUE(ReadRecentFiles().empty());
    EXPECT_EQ(RecentItems(), QStringList{u"(порожньо)"_s});
    EXPECT_EQ(ListEntries(), QStringList{u"<головна>"_s});
}

TEST_F(WindowFilesTest, DroppedEvaluationFileIsOpenedAfterTheSaveQuestion)
{
    // The upper-case ".ORM" extension is still taken as an evaluation file.
    const QString path = SavedModel(u"dropped.ORM"_s, "D");
    // A text file alone and a web address are refused when the drag enters, so no drop event is
    // sent.
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(PathOf(u"notes.txt"_s))}));
    EXPECT_FALSE(Drop({QUrl(u"https://example.org/a.orm"_s)}));

    TypeIntoDescription();
    Answers.push_back(TSaveAnswer::No);
    // One evaluation file among the dropped URLs is enough for the drag to be accepted. The No
    // answer then lets the open go on without saving.
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(PathOf(u"notes.txt"_s)), QUrl::fromLocalFile(path)}));
    EXPECT_EQ(QuestionCaptions, QStringList{u"Відкрити"_s});
    EXPECT_EQ(ListEntries(), QStringList{u"D"_s});
    EXPECT_EQ(Form->CurrentFileName, path);
}

TEST_F(WindowFilesTest, EvaluationFileDroppedOnATextFieldIsOpenedNotTyped)
{
    const QString path = SavedModel(u"dropped.orm"_s, "D");
    // A QPlainTextEdit handles drags on its viewport, so the drop is sent there. The two other
    // targets are the labeled edits themselves.
    const std::pair<const char*, QWidget*> targets[] = {
        {"description", Form->TabSheet1->Memo1->viewport()},
        {"unit field", Form->TabSheet1->LabeledEdit13},
        {"input name field", Form->TabSheet2->LabeledEdit1},
    };
    for (const auto& [what, target] : targets) {
        SCOPED_TRACE(what);
        // Each drop starts on a new, unmodified window, so no save question is expected and
        // IsModified stays false after the open.
        PressNew();
        ASSERT_TRUE(Drop({QUrl::fromLocalFile(path)}, target));
        EXPECT_EQ(ListEntries(), QStringList{u"D"_s});
        EXPECT_FALSE(Form->IsModified());
        EXPECT_FALSE(Form->TabSheet1->Memo1->toPlainText().contains(u"file:"_s));
        EXPECT_FALSE(Form->TabSheet1->LabeledEdit13->text().contains(u"file:"_s));
        EXPECT_TRUE(QuestionCaptions.isEmpty());
    }
}
