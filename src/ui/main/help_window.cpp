#include "ui/main/help_window.h"

#include "qt/text_convert.h"
#include "text/language.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The text is compiled into this static library, whose resources the linker keeps only when asked for
// (outside any namespace, as the resource's own functions are).
static void LoadHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace {
QString ReadmeText()
{
    LoadHelpResource();
    QFile file(u":/help/README.md"_s);
    if (!file.open(QIODevice::ReadOnly))
        return Tr3("Довідку не знайдено.", "Справка не найдена.", "The help text is missing.");
    return QString::fromUtf8(file.readAll());
}
} // namespace

QString UserHelpText(const QString& readme)
{
    const qsizetype developers = readme.indexOf(u"\n## How the code is laid out"_s);
    return developers < 0 ? readme : readme.left(developers + 1);
}

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(Tr3("Довідка — Ormeta", "Справка — Ormeta", "Help — Ormeta"));
    resize(760, 640);
    Text = new QTextBrowser(this);
    Text->setObjectName(u"HelpText"_s);
    Text->setOpenExternalLinks(true);
    // The README is written in English only; the other languages say so before it.
    QString text = UserHelpText(ReadmeText());
    if (CurrentLanguage() != TLanguage::English)
        text.prepend(Tr3("*Довідка поки що написана лише англійською мовою.*\n\n",
                         "*Справка пока написана только на английском языке.*\n\n", ""));
    Text->setMarkdown(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(buttons);
}
