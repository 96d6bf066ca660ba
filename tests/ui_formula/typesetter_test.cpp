// The typesetter: grouping as the calculation groups, plain text for what does not parse, pictures
// for any text.
#include "ui/formula/formula_layout.h"
#include "ui/formula/formula_picture.h"
#include "ui/formula/formula_tree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {
// A compact form of the structure: binary nodes as (left op right), functions as f[x], groups as
// {x}, unary as (op x), rows as <x y>, plain text as 'x', an empty operand as _.
QString Shape(const TFormulaExpr& e)
{
    // Each kind is printed in the compact form described above. Shape recurses into Items, so
    // nesting shows as nested brackets.
    switch (e.Kind) {
    case TExprKind::Empty:
        return u"_"_s;
    case TExprKind::Number:
    case TExprKind::Name:
        return e.Text;
    case TExprKind::Plain:
        return u"'"_s + e.Text + u"'"_s;
    case TExprKind::Function:
        // A function prints only its first item, its argument.
        return e.Text + u"["_s + Shape(e.Items[0]) + u"]"_s;
    case TExprKind::Group:
        return u"{"_s + Shape(e.Items[0]) + u"}"_s;
    case TExprKind::Unary:
        return u"("_s + e.Text + Shape(e.Items[0]) + u")"_s;
    case TExprKind::Binary:
        return u"("_s + Shape(e.Items[0]) + e.Text + Shape(e.Items[1]) + u")"_s;
    case TExprKind::Row: {
        QStringList parts;
        for (const TFormulaExpr& item : e.Items)
            parts << Shape(item);
        return u"<"_s + parts.join(u' ') + u">"_s;
    }
    }
    // Reached only by a kind the switch does not list.
    return {};
}
} // namespace

TEST(TypesetterStructure, GroupsAsTheCalculationDoes)
{
    // Examples of the grouping rules. a-b-c and a/b/c group to the left, while 2^3^2 groups to the
    // right. In -a^2 the power binds tighter than the sign. "2,5e-3" stays one number and "d t"
    // stays one name. A mismatched "[a+b}" still forms a group.
    const std::pair<QString, QString> cases[] = {
        {u"U1/R1*k+dU"_s, u"(((U1/R1)*k)+dU)"_s},
        {u"a-b-c"_s, u"((a-b)-c)"_s},
        {u"a/b/c"_s, u"((a/b)/c)"_s},
        {u"a^2*b"_s, u"((a^2)*b)"_s},
        {u"2^3^2"_s, u"(2^(3^2))"_s},
        {u"-a^2"_s, u"(-(a^2))"_s},
        {u"-a*b+c"_s, u"(((-a)*b)+c)"_s},
        {u"+a-b"_s, u"((+a)-b)"_s},
        {u"a*-b"_s, u"(a*(-b))"_s},
        {u"x*2e5"_s, u"(x*2e5)"_s},
        {u"(a+b)*c+d"_s, u"(({(a+b)}*c)+d)"_s},
        {u"sqrt(x^2+y^2)"_s, u"sqrt[((x^2)+(y^2))]"_s},
        {u"sin(x)*2+y"_s, u"((sin[x]*2)+y)"_s},
        {u"2,5e-3*x"_s, u"(2,5e-3*x)"_s},
        {u"d t*2"_s, u"(d t*2)"_s},
        {u"[a+b}/2"_s, u"({(a+b)}/2)"_s},
    };
    for (const auto& [text, shape] : cases)
        EXPECT_EQ(Shape(ParseFormulaForTypesetting(text)), shape) << text.toStdString();
}

TEST(TypesetterStructure, KeepsWhatItCannotReadAsText)
{
    const std::pair<QString, QString> cases[] = {
        {u""_s, u"_"_s},       {u"(a+b"_s, u"(<'(' a>+b)"_s}, {u"a*b)+c"_s, u"((a*<b ')'>)+c)"_s},
        {u"2a"_s, u"<2 a>"_s}, {u"(a)b"_s, u"<{a} b>"_s},     {u"a*/b"_s, u"(a*<'/' b>)"_s},
        {u"x+"_s, u"(x+_)"_s}, {u"sin x"_s, u"sin x"_s},
    };
    for (const auto& [text, shape] : cases)
        EXPECT_EQ(Shape(ParseFormulaForTypesetting(text)), shape) << text.toStdString();
}

TEST(TypesetterPicture, PaintsAnyTextWithAMargin)
{
    const QString texts[] = {u""_s,         u" "_s,
                             u"((("_s,      u")))"_s,
                             u"^^^"_s,      u"/"_s,
                             u"sqrt()"_s,   u"a/(b/(c/(d/e)))"_s,
                             u"x^y^z^w"_s,  u"ё + Ж_1 * R12"_s,
                             u"1,2,3..e+"_s};
    for (const QString& text : texts) {
        // 13 is the size, the same value the editor uses for FormulaZoom.
        const QImage picture = PaintFormula(u"Y"_s, text, 13);
        EXPECT_FALSE(picture.isNull()) << text.toStdString();
        EXPECT_GT(picture.width(), 10) << text.toStdString();
        // The white top-left pixel shows that a margin is kept around the painted text.
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
    }
}

TEST(TypesetterPicture, SurvivesRandomAndDeeplyNestedTexts)
{
    const QString alphabet = u"ab1,.e+-*/^()[]{} sinqrtE_"_s;
    // A fixed seed makes the same 300 texts every run, so a failure can be repeated from its
    // printed text.
    quint32 seed = 12345;
    for (int n = 0; n < 300; ++n) {
        QString text;
        // Lengths cycle from 1 to 40 as n grows.
        for (int k = 0; k < 1 + n % 40; ++k) {
            // A linear congruential step. The character is taken from the upper bits, because the
            // lowest bits of such a generator repeat with short periods.
            seed = seed * 1664525u + 1013904223u;
            text += alphabet[static_cast<int>((seed >> 16) % alphabet.size())];
        }
        EXPECT_FALSE(PaintFormula(u"Y"_s, text, 13).isNull()) << text.toStdString();
    }
    // Far deeper than any model: what is too deep is kept as text.
    EXPECT_FALSE(PaintFormula(u"Y"_s, u"("_s.repeated(20000) + u"a"_s + u")"_s.repeated(20000), 2).isNull());
    // A chain of 20000 additions nests as deeply as 20000 brackets would, through the
    // left-grouping of "+".
    EXPECT_FALSE(PaintFormula(u"Y"_s, u"a+"_s.repeated(20000) + u"a"_s, 2).isNull());
}

TEST(TypesetterPicture, SizeAndFractionsMakeItLarger)
{
    const QImage small = PaintFormula(u"Y"_s, u"a+b"_s, 7);
    const QImage large = PaintFormula(u"Y"_s, u"a+b"_s, 13);
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    // A fraction stacks its numerator over its denominator, so it is taller than "a+b" at the same
    // size.
    const QImage fraction = PaintFormula(u"Y"_s, u"a/b"_s, 13);
    EXPECT_GT(fraction.height(), large.height());
}

// «x1^2/(x1+1)» reads x1^(2/(x1+1)): an indexed name raised to a fraction, whose denominator once ran
// down into the index.
TEST(TypesetterPicture, ExponentOfAnIndexedNameClearsTheIndexAndTheBaseline)
{
    const int px = 20;
    // The base is set at 20 pixels, and the exponent and index in a 14-pixel script.
    const TFormulaStyle style{FormulaFont(px), Qt::black};
    const TFormulaStyle script{FormulaFont(14), Qt::black};
    const TFormulaBoxPtr base = LayoutText(u"x"_s, style);
    const TFormulaBoxPtr index = LayoutText(u"1"_s, script);
    for (const QString& text : {u"2"_s, u"2/(x1+1)"_s, u"x3/x4"_s, u"a/(b/(c/d))"_s}) {
        const TFormulaBoxPtr exponent = LayoutExpression(ParseFormulaForTypesetting(text), script);
        // Raise lifts the exponent's baseline above the base's baseline, and Drop lowers the
        // index's baseline below it.
        const TScriptShift both = PlaceScripts(*base, exponent.get(), index.get(), px);
        // Both bounds are measured upward from the base's baseline. The exponent's bottom must
        // stay above the index's top. For example, with Raise 12 and Descent 4 the bottom is at 8,
        // so the index's Ascent less its Drop must be below 8.
        const double exponentBottom = both.Raise - exponent->Descent; // above the baseline
        const double indexTop = index->Ascent - both.Drop;
        EXPECT_GT(exponentBottom, indexTop) << text.toStdString();
        // Without an index, the exponent's bottom must still stay above the baseline.
        const TScriptShift alone = PlaceScripts(*base, exponent.get(), nullptr, px);
        EXPECT_GT(alone.Raise - exponent->Descent, 0) << text.toStdString();
    }
    // The pictures themselves are made whole, with room for the raised exponent.
    EXPECT_GT(PaintFormula(u"Y"_s, u"x2^(x3/x4)"_s, 13).height(), PaintFormula(u"Y"_s, u"x3/x4"_s, 13).height());
}
