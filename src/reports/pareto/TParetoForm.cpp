#include "reports/pareto/TParetoForm.h"

#include "reports/pareto/pareto_painter.h"
#include "ui/common/window_placement.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The chart at whatever size the window gives it.
class ParetoView : public QWidget {
public:
    ParetoView(const TParetoLayout& layout, QWidget* parent) : QWidget(parent), Layout(layout)
    {
        setMinimumSize(640, 400); // below this the names' font gets too small to read
    }
    // The report's width: the window opens (and is centred, which fits it to its hint) at that size.
    QSize sizeHint() const override { return {960, 520}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintParetoChart(painter, Layout, QSizeF(size()));
    }

private:
    const TParetoLayout& Layout;
};

} // namespace

TParetoForm::TParetoForm(QWidget* parent)
    : QDialog(parent), Chart1(new ParetoView(CurrentLayout, this)), Button1(new QPushButton(this))
{
    setObjectName(QStringLiteral("TParetoForm"));
    setWindowTitle(tr("Діаграма Парето джерел (складових) невизначеності"));
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(tr("Закрити"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 6);
    column->addWidget(Chart1, 1);
    column->addLayout(buttons);
}

void TParetoForm::FillParetoChart(const TOrmetaCalc& calc, double totalContribution)
{
    CurrentBars = ParetoBars(calc, totalContribution);
    CurrentLayout = LayOutPareto(CurrentBars);
    Chart1->update();
}

void TParetoForm::ShowModal()
{
    CentreOver(this, parentWidget());
    exec();
}
